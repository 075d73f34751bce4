/*
 * Runs the prize wheel page of one online festival: it shows the wheel and coins, takes draws,
 * pays prizes and starts the festival race. The page stays hidden behind the waiting window until
 * Event_Festival receives the prize records. A draw press requests those records again, and the
 * answer to that request performs the draw. The result is fixed and the coins are taken before the
 * wheel turns; Update notices when the dial has stopped and pays then. Real and money prizes are
 * held until a phone number event uploads the claim.
 */
#include "career/online/festival_net.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "career/career_pages.hpp"
#include "career/online/online_links.hpp"
#include "career/online/online_view.hpp"
#include "career/online/race_info.hpp"
#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/controls/dial.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

FestivalNet::FestivalNet(Game& g) : Page(g) {
  On("btn_fest_race", &FestivalNet::Event_FestivalRace);
  On("btn_lucky_draw", &FestivalNet::Event_LuckyDraw);
  On("btn_back", &FestivalNet::Event_Back);
  On("Desktop", &FestivalNet::Event_OnDesktop);
  operations.Add("SetRaceKey", {ui::ArgType::Text},
                 [this](const ui::OperationArgs& a) { SetRaceKey(a.Text(0)); });
  operations.Add("Event_Festival", {}, [this](const ui::OperationArgs&) { Event_Festival(); });
  operations.Add("NoNetData", {}, [this](const ui::OperationArgs&) { NoNetData(); });
  operations.Add("Event_FestivalRace", {},
                 [this](const ui::OperationArgs&) { Event_FestivalRace(platform::FromCode{}); });
  operations.Add("GetRealReward", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { GetRealReward(a.Int(0) != 0); });
  OnBack(&FestivalNet::Event_Back);
}

// A race that is stored but is not a festival gives nullopt as well, so callers need a single
// check.
std::optional<RaceInfo> FestivalNet::Race() const {
  auto race = StoredRace(game, m_racekey);
  if (race && !race->festival()) return std::nullopt;
  return race;
}

const data::Wheel* FestivalNet::WheelOf(const RaceInfo& race) const {
  const data::WheelSet& set =
      game.tables.net_slot_gift_info.channels.For(game.ChannelName(), game.log);
  return set.Find(race.extent.wheel);
}

platform::Result FestivalNet::EventActive(const platform::Caller&) {
  if (m_object != nullptr) m_object->Show(false);
  game.pages.career.net_waiting.Open(*this);
  m_isopen = true;
  game.pages.shell.topbar.ShowBG(true);
  // A draw asked for on an earlier visit must not start when this visit's records arrive. The
  // spinning state is deliberately absent from this reset, as it belongs to a prize still to be
  // paid.
  draw_requested = false;
  slot = 0;
  for (int i = 1; i <= 3; ++i)
    if (platform::Control* c = Find("winner" + std::to_string(i))) c->Show(false);
  if (platform::Control* c = Find("fest_race_count"))
    c->SetText(core::NumberText(game.playerdata.m_festrace_count));
  if (platform::Control* c = Find("vip_fn"))
    c->SetText("VIP" + core::NumberText(game.playerdata.m_vip));
  // ShowCoolDown computes -1 or a number from 0 up, so -2 can never match and forces a redraw.
  shown_wait_ = -2;  // shown again on the next frame
  return 1;
}

platform::Result FestivalNet::EventDeactive(const platform::Caller&) {
  // A spin left under way keeps its prize: it pays when the wheel stops here again.
  m_isopen = false;
  draw_requested = false;
  slot = 0;
  return 1;
}

int FestivalNet::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("map_net");
  game.musiclist.CloseSound();
  return 1;
}

void FestivalNet::SetRaceKey(std::optional<std::string_view> race_key) {
  // Without an argument the key from the previous call stays in use. If it names no festival, the
  // title is emptied and no request goes out.
  if (race_key) m_racekey = std::string(*race_key);
  const std::optional<RaceInfo> race = Race();
  if (platform::Control* c = Find("fest_title")) ui::ShowUtf8Text(*c, race ? race->title : "");
  if (!race) {
    game.log.Print("festival page: no festival ", m_racekey);
    return;
  }
  game.events_manager.RequestFestival(m_racekey);
}

void FestivalNet::ShowCoins(int festival_id) {
  if (platform::Control* c = Find("coin_hold"))
    c->SetText(core::NumberText(game.Festival.Coins(festival_id)));
}

void FestivalNet::Event_Festival() {
  if (!m_isopen) {
    game.log.Print("prize records kept; the festival page is closed");
    return;
  }
  const std::optional<RaceInfo> race = Race();
  if (!race) return;
  game.bridge.EventNotice("net_festival");
  if (m_object != nullptr) m_object->Show(true);
  // Must be read before the draw at the end of this method, because Draw picks its slot from these
  // records.
  slots_ = ReadPrizeSlots(game.events_manager.Prizes(m_racekey));
  const data::PrizeWheelTable& table = game.tables.net_slot_gift_info;
  const data::Wheel* wheel = WheelOf(*race);
  for (int i = 0; i < kWheelSlots; ++i) {
    const std::string n = std::to_string(i + 1);
    platform::Control* icon = Find("rewardicon" + n);
    platform::Control* num = Find("rewardnum" + n);
    if (icon != nullptr) icon->Show(wheel != nullptr);
    if (num != nullptr) num->Show(wheel != nullptr);
    if (wheel == nullptr) continue;
    const data::DialPrize& prize = wheel->gifts[static_cast<std::size_t>(i)];
    if (icon != nullptr) icon->SetSymbol(table.icons.Of(prize));
    if (num != nullptr) num->SetText(core::NumberText(prize.amount));
  }
  for (const char* name : {"fest_coin1", "fest_coin2"})
    if (platform::Control* c = Find(name)) c->SetSymbol(table.CoinIcon(race->extent.coin_look));
  if (platform::Control* c = Find("coin_need"))
    c->SetText(race->extent.cost ? core::NumberText(*race->extent.cost) : "-");
  // Creates a zero balance for a festival the coin list does not reach yet, for example festival 3
  // with two stored entries, and saves only if SetCoins accepts it.
  if (game.Festival.coins.size() < static_cast<std::size_t>(race->festival_id) &&
      game.Festival.SetCoins(race->festival_id, 0))
    game.bridge.Save();
  ShowCoins(race->festival_id);
  game.pages.career.net_waiting.CloseFor(*this);
  if (draw_requested) {
    // Cleared before drawing so that one press gives one draw, even if more records arrive later.
    draw_requested = false;
    Draw(*race);
  }
}

// Does not draw by itself: it notes the wish and asks for fresh records. Event_Festival carries
// out the draw when they arrive.
int FestivalNet::Event_LuckyDraw(const platform::ControlEvent&) {
  draw_requested = true;
  game.bridge.EventNotice("net_festival_slot");
  game.events_manager.RequestFestival(m_racekey);
  game.pages.career.net_waiting.Open(*this);
  game.musiclist.BtnSound();
  return 1;
}

void FestivalNet::Draw(const RaceInfo& race) {
  // One spin at a time, since spin_ has room for a single outstanding prize.
  if (spinning) return;
  const data::Wheel* wheel = WheelOf(race);
  if (wheel == nullptr || !race.extent.cost) {
    game.log.Print("festival draw refused: no wheel for ", m_racekey);
    OpenTip(game, kTipNetFailed);
    return;
  }
  const double now = game.bridge.GetGameTime();
  if (now - last_draw < kDrawCoolDown) {
    OpenTip(game, kTipSlotTime);
    return;
  }
  last_draw = now;
  const int coins = game.Festival.Coins(race.festival_id);
  if (coins < *race.extent.cost) {
    OpenTip(game, kTipCoinsShort);
    return;
  }
  // Coins are taken and saved before the wheel turns, so ending the game during the spin does not
  // bring them back. A balance of 50 with a cost of 20 leaves 30.
  game.Festival.SetCoins(race.festival_id, coins - *race.extent.cost);
  ShowCoins(race.festival_id);
  game.bridge.Save();
  slot = PickSlot(slots_, game.RandomInt(1, 10000));
  // The slot is already decided and the dial only displays it. Slot 1 gives 8 / 8 = 1.0, slot 2
  // gives 0.875 and slot 8 gives 0.125; the 9.0 keeps the division from truncating.
  if (auto* dial = Control<ui::Dial>("dial_net")) dial->AnimStart((9.0 - slot) / 8);
  spinning = true;
  // A copy of the slot, race and payout flag, because m_racekey and slots_ can change to another
  // festival before the wheel stops.
  spin_ = {slot, m_racekey, slots_[static_cast<std::size_t>(slot - 1)].has_prizes};
}

void FestivalNet::Update(double) {
  if (spinning) {
    auto* dial = Control<ui::Dial>("dial_net");
    // A missing dial counts as stopped, so the prize does not stay outstanding. spin_ is emptied
    // before paying, which keeps one spin from paying twice.
    if (dial == nullptr || !dial->m_animstart) {
      spinning = false;
      const Prize spin = std::exchange(spin_, {});
      if (spin.pays) PayPrize(spin);
    }
  }
  ShowCoolDown();
}

void FestivalNet::ShowCoolDown() {
  platform::Control* text = Find("lucky_draw_time");
  if (text == nullptr) return;
  // The finite check further down protects the conversion to int, which is undefined for infinity
  // and NaN.
  const double left = kDrawCoolDown - (game.bridge.GetGameTime() - last_draw);
  // Whole seconds left, as minutes and seconds with no leading zeros ("0:1"); the text
  // changes only when the second does.
  const int wait = left > 0 && std::isfinite(left) ? static_cast<int>(std::floor(left)) : -1;
  if (wait == shown_wait_) return;
  shown_wait_ = wait;
  text->Show(wait >= 0);
  if (wait < 0) return;
  // 65 seconds left is shown as "1:5".
  text->SetText(std::to_string(wait / 60) + ":" + std::to_string(wait % 60));
}

void FestivalNet::PayPrize(const Prize& spin) {
  // Uses the race stored with the spin, not the page's current one. If that race or its wheel can
  // no longer be found, the prize is logged as unpaid.
  const std::optional<RaceInfo> race = StoredRace(game, spin.race_key);
  const data::Wheel* wheel = race && race->festival() ? WheelOf(*race) : nullptr;
  if (wheel == nullptr) {
    game.log.Print("festival prize unpaid: no wheel for ", spin.race_key);
    return;
  }
  const data::DialPrize& prize = wheel->gifts[static_cast<std::size_t>(spin.slot - 1)];
  const char* kind = "gold";
  switch (prize.kind) {
    case data::DialKind::kGold:
      game.pages.shop.shop.ChangeGold(prize.amount);
      break;
    case data::DialKind::kCrystal:
      game.pages.shop.shop.ChangeCrystal(prize.amount);
      kind = "crystal";
      break;
    case data::DialKind::kItem:
      game.Prop.Count(prize.item) += prize.amount;
      kind = "item";
      break;
    case data::DialKind::kReal:
    case data::DialKind::kMoney:
      kind = prize.kind == data::DialKind::kReal ? "real" : "money";
      // These two kinds are not credited here. The spin is kept before the system request goes out
      // so that an OnPhoneNum event finds it.
      unclaimed_ = spin;
      game.bridge.SystemRequest(platform::system_request_type::SE_NET_LUCKYDRAW);
      break;
  }
  game.pages.career.item_get_net.Open(kind, prize.amount, prize.item);
  game.bridge.Save();
}

int FestivalNet::Event_OnDesktop(const platform::ControlEvent& e) {
  if (e.name != "OnPhoneNum") return 0;
  // Slots count from 1, so slot 0 means no prize is waiting. Clearing the record after the upload
  // stops a repeated event from claiming again.
  if (unclaimed_.slot == 0) {
    game.log.Print("OnPhoneNum: no prize to claim");
    return 0;
  }
  game.bridge.UploadFestivalByValtorn(unclaimed_.slot, unclaimed_.race_key, "");
  unclaimed_ = {};
  claim_pending_ = true;
  return 0;
}

void FestivalNet::GetRealReward(bool ok) {
  // Accepts one result for each uploaded claim; success needs no further step here, failure shows
  // a tip.
  if (!claim_pending_) {
    game.log.Print("GetRealReward ignored: no claim pending");
    return;
  }
  claim_pending_ = false;
  if (!ok) OpenTip(game, kTipSlotNotEnough);
}

int FestivalNet::Event_FestivalRace(const platform::ControlEvent&) {
  if (game.pages.career.net_loading.Matching()) return 0;
  const std::optional<RaceInfo> race = Race();
  if (!race || !race->start || race->over) return 0;
  if (game.playerdata.m_festrace_count <= 0) {
    game.pages.career.net_buy_ticket.Open(2);
    return 0;
  }
  auto& rm = game.race_manager;
  // The race is chosen before the loading window opens, and CancelFestival undoes the choice if it
  // does not. The entry is deducted only after that point, so a failed start costs nothing.
  rm.ChooseOnlineRace(m_racekey, true);
  rm.SetCoinLook(race->extent.coin_look);
  if (!game.pages.career.net_loading.Open(m_racekey, m_limit)) {
    rm.CancelFestival();
    return 0;
  }
  --game.playerdata.m_festrace_count;
  if (platform::Control* c = Find("fest_race_count"))
    c->SetText(core::NumberText(game.playerdata.m_festrace_count));
  game.bridge.Save();
  game.musiclist.BtnSound();
  game.bridge.EventNotice("net_festival_game");
  return 1;
}

}  // namespace career
