/*
 * Deals five prizes onto five cards and pays those that were turned. EventActive resets the visit
 * and draws the prizes, Event_Flop turns the chosen card and the extra random ones, and Deal binds
 * a still unused prize to a card and starts its flip. FlipEnded then swaps back for face, and the
 * first flip to end deals the remaining cards unpaid. m_cardcount carries the stage: above zero
 * turns are left, zero means they are used up, and -1 means the rest has been dealt.
 */
#include "race/pages/card_page.hpp"

#include <algorithm>
#include <string>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/controls/button.hpp"
#include "ui/item_icons.hpp"

namespace race {

namespace {
constexpr int kGold = 1;
constexpr int kCrystal = 2;
constexpr int kItem = 3;
constexpr int kCrystalRedraws = 3;  // a crystal prize is passed over at most this often
constexpr int kAllGoldSequence = 4;
// Sequences 1 to 3 are drawn at random; without a new star kAllGoldSequence replaces the draw.
constexpr int kRandomSequences = 3;
constexpr std::string_view kFlip = "ani_card1";

std::size_t At(int n) {
  return static_cast<std::size_t>(n);
}
}  // namespace

CardPage::CardPage(Game& g) : Page(g) {
  On("btn_card_focus", &CardPage::Event_Flop);
  On("btn_goon_card", &CardPage::Event_Goon);
  On("btn_getall", &CardPage::Event_GetAll);
  operations.Add("Event_Flop", {ui::ArgType::Int}, [this](const ui::OperationArgs& a) {
    Event_Flop(platform::FromCode{a.Int(0), 0});
  });
  OnBack([this] { return Back(); });
}

platform::Result CardPage::EventActive(const platform::Caller&) {
  // In the editor nothing is reset, drawn or cloned.
  if (ui().InEditor()) return 1;
  m_open_cards.fill(0);
  m_opencount = 0;
  const int cards = game.VipRow().Level(game.playerdata.m_vip).card;
  // Only face-down cards can be turned: a row asking for more turns all five.
  m_cardcount = std::clamp(cards, 0, kCards);
  m_cardnum = kCards;
  m_getitem = false;
  DrawPrizes();
  // The clones are made on the first visit and reused, so the loop below has to undo what the last
  // visit's flips changed.
  if (!created_) CreateCards();
  m_itemstype.fill(0);
  for (int i = 1; i <= kCards; ++i) {
    platform::Control* button = buttons_[At(i)];
    if (button == nullptr) continue;
    button->Show(true);
    if (platform::Control* back = button->Child(0)) {
      // Holds the back at the first frame of its flip; Deal resumes it from there.
      back->PlayAnimation(kFlip, false);
      back->SetAnimationTime(0);
      back->PauseAnimation();
      for (int c = 0; c < 2; ++c)
        if (platform::Control* inner = back->Child(c)) inner->Show(false);
    }
    if (faces_[At(i)] != nullptr) faces_[At(i)]->Show(false);
  }
  // Continue stays disabled until FlipEnded has dealt the remaining cards.
  if (auto* goon = Control<ui::Button>("btn_goon_card")) goon->EnableButton(false);
  return 1;
}

void CardPage::DrawPrizes() {
  const data::CardGiftTable& table = game.tables.prizes.card_gift;
  int n = game.RandomInt(1, kRandomSequences);
  if (!game.pages.race.winlose.m_newstar) n = kAllGoldSequence;
  const auto& sequence = table.Sequence(n);
  for (int j = 1; j <= kCards; ++j) {
    const data::PrizeKind kind = sequence[At(j - 1)];
    // Kinds are stored from index 0, but m_items and m_itemstype from index 1: prize 3 has its
    // kind at 2 and its amount at 3.
    m_itemsname[At(j - 1)] = kind;
    if (kind == data::PrizeKind::kGold)
      m_items[At(j)] = table.gold_num.AmountForRoll(game.RandomInt(1, 100));
    else if (kind == data::PrizeKind::kCrystal)
      m_items[At(j)] = table.crystal_num.AmountForRoll(game.RandomInt(1, 100));
    else
      m_items[At(j)] = game.RandomInt(1, static_cast<int>(ui::kItemIcons.size()));
  }
}

void CardPage::CreateCards() {
  // Set before the lookups, so a layout that lacks a control is not tried again; the arrays then
  // stay null and their users skip them.
  created_ = true;
  platform::Control* table = Find("card_di");
  platform::Control* button = Find("btn_card_focus");
  platform::Control* face = Find("card_open");
  if (table == nullptr || button == nullptr || face == nullptr) return;
  const platform::Vec2 at = button->GetPosition();
  // Evenly spaced and mirrored around 0: a template at x = 200 gives 200, 100, 0, -100, -200.
  const std::array<double, kCards> xs = {at.x, at.x / 2, 0, -at.x / 2, -at.x};
  for (int i = 1; i <= kCards; ++i) {
    platform::Control& b = ui().Clone(*button);
    platform::Control& f = ui().Clone(*face);
    table->AddChild(b);
    table->AddChild(f);
    b.SetPosition(xs[At(i - 1)], at.y);
    f.SetPosition(xs[At(i - 1)], face->GetPosition().y);
    // The card's number, 1 to 5, which also indexes buttons_, faces_ and m_open_cards.
    if (auto* behaviour = platform::BehaviourAs<ui::Button>(&b)) behaviour->SetID(i);
    buttons_[At(i)] = &b;
    faces_[At(i)] = &f;
  }
  // The originals serve only as templates.
  button->Show(false);
  face->Show(false);
}

int CardPage::Event_Flop(const platform::ControlEvent& e) {
  const int i = e.p0;
  // m_getitem allows one choice a visit; later presses answer 0.
  if (i < 1 || i > kCards || m_getitem) return 0;
  if (m_cardcount <= 0 || m_cardnum <= 0 || m_open_cards[At(i)] != 0) return 0;
  --m_cardcount;
  --m_cardnum;
  m_getitem = true;
  m_open_cards[At(i)] = 1;
  Deal(i, true);
  // With three turns and card 2 pressed, two are left here, and cards already open are drawn again
  // until two others are found. The loop ends because EventActive caps the turns at the number of
  // cards.
  while (m_cardcount > 0) {
    const int k = game.RandomInt(1, kCards);
    if (m_open_cards[At(k)] != 0) continue;
    Deal(k, true);
    m_open_cards[At(k)] = 1;
    --m_cardcount;
    --m_cardnum;
  }
  return 1;
}

int CardPage::PickPrize() {
  int j = game.RandomInt(1, kCards);
  int again = 0;
  // A crystal is passed over while fewer than three redraws were made, and redraws caused by used
  // prizes count too. Four crystal draws in a row therefore accept the fourth. At least one prize
  // must be undealt, or the loop would not end.
  while ((m_itemsname[At(j - 1)] == data::PrizeKind::kCrystal && again < kCrystalRedraws) ||
         m_itemstype[At(j)] != 0) {
    j = game.RandomInt(1, kCards);
    ++again;
  }
  return j;
}

void CardPage::Deal(int card, bool pay) {
  const int j = PickPrize();
  const data::PrizeKind kind = m_itemsname[At(j - 1)];
  const int amount = m_items[At(j)];
  platform::Control* face = faces_[At(card)];
  platform::Control* icon = face != nullptr ? face->Child(1) : nullptr;
  platform::Control* number = face != nullptr ? face->Child(2) : nullptr;
  std::string_view symbol = ui::kGoldIcon;
  int type = kGold;
  if (kind == data::PrizeKind::kCrystal) {
    symbol = ui::kCrystalIcon;
    type = kCrystal;
  } else if (kind != data::PrizeKind::kGold) {
    // For an item, m_items holds which item it is, not how many, so the card shows 1.
    symbol = ui::ItemIcon(std::clamp(amount, 1, 6));
    type = kItem;
  }
  if (icon != nullptr) icon->SetSymbol(symbol);
  if (number != nullptr) number->SetText(std::to_string(type == kItem ? 1 : amount));
  // Any type other than 0 marks this prize as used for PickPrize.
  m_itemstype[At(j)] = type;

  platform::Control* button = buttons_[At(card)];
  if (platform::Control* back = button != nullptr ? button->Child(0) : nullptr) {
    for (int c = 0; c < 2; ++c)
      if (platform::Control* inner = back->Child(c)) inner->Show(true);
    back->ResumeAnimation();
    back->SetAnimationEndCallback([this, card](platform::Control&, int) { FlipEnded(card); });
  }
  // Cards revealed at the end stop here: they show their prize but give nothing.
  if (!pay) return;
  if (type == kGold) game.pages.shop.shop.ChangeGold(amount);
  if (type == kCrystal) game.pages.shop.shop.ChangeCrystal(amount);
  if (type == kItem) game.Prop.Count(std::clamp(amount, 1, 6)) += 1;
  // Paid and saved when the flip starts, so leaving before the animation ends loses nothing.
  game.bridge.Save();
}

void CardPage::FlipEnded(int card) {
  ++m_opencount;
  platform::Control* button = buttons_[At(card)];
  platform::Control* face = faces_[At(card)];
  if (button != nullptr) button->Show(false);
  if (face != nullptr) {
    face->Show(true);
    platform::Control* glow = face->Child(3);
    // Only cards turned by Event_Flop are marked open, which separates the paid ones from those
    // merely revealed.
    const bool paid = m_open_cards[At(card)] != 0;
    if (paid)
      for (const char* anim : {"card_huan", "card_guang"}) {
        face->PlayAnimation(anim, true);
        face->SetAnimationTime(0);
      }
    if (glow != nullptr) glow->Show(paid);
  }
  if (button != nullptr && button->Child(0) != nullptr)
    button->Child(0)->ClearAnimationEndCallback();
  if (m_cardcount != 0) return;
  // The first flip to end shows the other cards, unpaid, once a visit.
  m_cardcount = -1;
  // Paid cards that are still flipping have visible buttons too; the open mark keeps them from
  // being dealt twice.
  for (int k = 1; k <= kCards; ++k)
    if (buttons_[At(k)] != nullptr && buttons_[At(k)]->IsVisible() && m_open_cards[At(k)] == 0)
      Deal(k, false);
  if (auto* goon = Control<ui::Button>("btn_goon_card")) goon->EnableButton(true);
}

int CardPage::Event_Goon(const platform::ControlEvent&) {
  // A button and the back key in one frame go on once.
  if (!game.ui.IsOpen("card")) return 0;
  // Passes at 0, when the turns are used up, but after the reveal has set -1 it waits for all five
  // flips to end.
  if (m_cardcount != 0 && m_opencount < kCards) return 0;
  CloseSelf();
  OpenWindow("level_end_menu");
  game.musiclist.BtnSound();
  return 1;
}

void CardPage::Skip() {
  // Both values are set to satisfy Event_Goon's check; the page still has to be open.
  m_cardcount = 0;
  m_opencount = kCards;
  Event_Goon(platform::FromCode{});
}

int CardPage::Event_GetAll(const platform::ControlEvent&) {
  return 1;
}

// The back key opens every card still face down, or goes on once all are open.
int CardPage::Back() {
  if (m_cardcount != 0 && m_opencount < kCards) {
    // The first call uses up all turns and sets m_getitem, so the further calls return 0.
    for (int k = 1; k <= kCards; ++k)
      if (m_open_cards[At(k)] == 0) Event_Flop(platform::FromCode{k, 0});
    return 1;
  }
  Event_Goon(platform::FromCode{});
  return 1;
}

}  // namespace race
