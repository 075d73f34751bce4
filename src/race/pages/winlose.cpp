/*
 * Settles a finished race when the result page opens, then leads on from it. EventActive turns the
 * race manager's stars into task counts, gold, the level's record and festival coins, in an order
 * that matters, and saves near its end. The star display is a separate chain: the trophy_cup event
 * starts the first star, and the end of one star's animation starts the next until m_starlevel
 * have been shown. Event_Goon closes the page and either shows the card window or skips it.
 * m_starlevel, set on opening, drives these parts.
 */
#include "race/pages/winlose.hpp"

#include <string>

#include "career/career_pages.hpp"
#include "core/saturating.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/car.hpp"
#include "race/coin_icon.hpp"
#include "race/pages/race_pages.hpp"
#include "race/race_gold.hpp"
#include "race/target_symbol.hpp"
#include "ui/pages/rating_reward.hpp"

namespace race {

namespace rq = platform::system_request_type;
using state::ChannelSwitch;

namespace {
constexpr int kLostGifts = 2;
constexpr int kWonGifts = 3;
constexpr int kTitleTeachStars = 7;
constexpr int kAllRacesTask = 4;
constexpr int kCupRoundWithPrize = 3;
constexpr int kAdDrawVideo = 3;  // a draw of 1 to 10 at most this asks for a video
// The task each race mode advances (item race 1, elimination 2, duel 3); no-item races none.
constexpr std::array<int, 5> kTaskOfMode = {0, 1, 0, 2, 3};
constexpr std::array<const char*, 4> kPageAnimations = {"win_shengli", "win_zuo", "win_you_xia",
                                                        "win_you_jinbi"};

// Main levels below kDailyMain keep their stars in GameLevel and pay straight into the player's
// gold; daily ones use game.Challenge for both.
bool MapOrCup(int main) {
  return main < data::kDailyMain;
}
bool Daily(int main) {
  return main >= data::kDailyMain && main < data::kOnlineMain;
}
std::string StarAnimation(int star) {
  return "win_xing_" + std::to_string(star);
}
}  // namespace

Winlose::Winlose(Game& g) : Page(g) {
  On("btn_goon_wl", &Winlose::Event_Goon);
  On("trophy_cup", &Winlose::Event_StartStarAnim);
  for (const char* target : {"win_target_1", "win_target_2", "win_target_3"})
    On(target, &Winlose::Event_Target);
  On("btn_rate_wl", &Winlose::Event_Rate);
  OnBack(&Winlose::Event_Goon, BackAnswer::Taken);
}

// A control the page does not have is passed over, so callers need no check of their own.
void Winlose::Text(std::string_view control, std::string_view text) const {
  if (platform::Control* c = Find(control)) c->SetText(text);
}

platform::Result Winlose::EventActive(const platform::Caller&) {
  RaceManager& rm = game.race_manager;
  // RaceEnd has to come first, because EndStar compares the m_finalranking it stores with the
  // place targets. On this page a win means at least one star, which is a different test from the
  // manager's m_winlose.
  m_starlevel = rm.EndStar().stars;
  // The page object is used again for later races, so flags that RecordLevel only ever raises must
  // be lowered here.
  m_newbie = false;
  m_titleteach = false;
  m_newstar = false;
  const bool won = m_starlevel > 0;
  if (won) CountTasks();
  game.musiclist.PlayMusicKey(won ? "winlose_win" : "winlose_lose", 0);

  for (const char* page : {"battle", "pause"})
    if (game.ui.IsOpen(page)) game.ui.Close(game.ui.GetPage(page));
  if (m_wineffect == nullptr) m_wineffect = Find("wineffect");
  if (m_wineffect != nullptr) m_wineffect->Show(false);
  // The star controls are looked up on the first opening only; a star that was not found stays
  // null, hence the null checks wherever m_stars is used.
  if (!stars_found_) {
    stars_found_ = true;
    for (std::size_t i = 0; i < m_stars.size(); ++i)
      m_stars[i] = Find("win_star_" + std::to_string(i + 1));
  }
  // The stars an earlier result animated stay hidden until this one's animation shows them.
  for (platform::Control* star : m_stars)
    if (star != nullptr) star->Show(false);
  m_animstarcount = 0;
  star_anim_started_ = false;
  for (const char* anim : kPageAnimations) {
    m_object->PlayAnimation(anim, false);
    m_object->SetAnimationTime(0);
  }
  // Each star is loaded with its own animation, rewound and paused. StarEnded relies on this: for
  // the second and third star it only resumes what was prepared here.
  for (std::size_t i = 0; i < m_stars.size(); ++i) {
    if (m_stars[i] == nullptr) continue;
    m_stars[i]->PlayAnimation(StarAnimation(static_cast<int>(i) + 1), false);
    m_stars[i]->SetAnimationTime(0);
    m_stars[i]->PauseAnimation();
  }
  m_isopen = true;

  SetTargetSymbol(game, {Find("win_target_1"), Find("win_target_2"), Find("win_target_3")},
                  {Find("win_target_num1"), Find("win_target_num2"), Find("win_target_num3")});
  ShowTitleAndGifts();
  // The record is read before RecordLevel raises it. PayGold needs the stars from before this
  // race: with 1 stored and 3 won it pays for 2 new stars, but after the update it would see 3
  // stored and pay the smaller repeat share.
  const state::LevelRecord* record =
      MapOrCup(rm.m_main_level) ? game.GameLevel.Find(rm.m_main_level, rm.m_secondary_level)
                                : nullptr;
  PayGold(record != nullptr ? record->star : 0);
  RecordLevel();
  game.bridge.EventNoticeLevel(data::LevelKeyText({rm.m_main_level, rm.m_secondary_level}), "",
                               won ? 3 : 2);
  if (rm.m_netrace && !rm.m_festivalrace)
    game.bridge.UploadRaceScoreByValtorn(game.UploadScore.ToNetValue());
  ShowCoinIcon(game, Find("gold_icon_wl"));
  // Runs after PayGold because it writes the same two labels, player_gold and vip_gold, and a
  // festival race must end up showing its coins.
  if (rm.m_festivalrace) AddFestivalCoins();

  const double release = game.bridge.QueryPromotion("release", "state");
  if (game.CtrlByChannel(ChannelSwitch::ctrl_rate_dialog) && release > 0 &&
      game.playerdata.m_evaluate == 0)
    OpenDialog("rate_pop");
  // Stays behind the steps above that read m_netrace, m_festivalrace and m_netracekey, which
  // describe the online race being ended.
  rm.EndOnline();
  // One save covers the tasks, gold, stars and festival coins changed above; a change to saved
  // state added below this line would miss it.
  game.bridge.Save();
  ui::ShowRatingOffer(game, Find("btn_rate_f"), Find("rate_cry_tip2"));
  game.bridge.SystemRequest(platform::page_visibility::kResultSettled);
  return 1;
}

// Advances up to two tasks for a won race: the one of the mode and the one for all races. Mode 3
// advances tasks 2 and 4; mode 2 maps to 0, which the loop skips, so task 4 alone moves. A mode
// outside the table is treated like 0.
void Winlose::CountTasks() {
  const int mode = game.race_manager.m_mode.value_or(0);
  const int task = mode >= 0 && mode < static_cast<int>(kTaskOfMode.size())
                       ? kTaskOfMode[static_cast<std::size_t>(mode)]
                       : 0;
  for (const int id : {task, kAllRacesTask}) {
    const data::RewardRow* row = game.tables.exl_task_data.Row(id);
    if (id == 0 || row == nullptr) continue;
    // A task whose stage reached its count waits to be paid; it counts no further.
    if (int& stage = game.Task.Entry(id).stage; stage < row->count) ++stage;
  }
}

void Winlose::ShowTitleAndGifts() {
  const bool won = m_starlevel > 0;
  if (platform::Control* title = Find("win_title"))
    title->SetSymbol(won ? "win_star_shengli" : "win_star_shibai");
  // Without the shell's gift lists the previous choice stays; a list the shell left out
  // offers nothing.
  if (!game.ZvCtrl.gifts.empty()) m_gifts = won ? kWonGifts : kLostGifts;
}

// Gives null when no list was chosen yet, when the shell has no such list, or when its mode is 0,
// so callers have one test to make.
state::GiftList* Winlose::OfferingGifts() const {
  state::GiftList* list = m_gifts ? game.ZvCtrl.List(*m_gifts) : nullptr;
  return list != nullptr && list->Mode() != 0 ? list : nullptr;
}

// Collects the inputs of RaceGold, shows the result and pays it. It also reports the outcome to
// the race manager and marks the player's first loss. For 3 stars over 1 stored at 100 per star,
// 20 coins, a racer bonus of 0.1 and a title of 10 percent, the gold is (20 + 200) * 1.1 * 1.1 =
// 266.2, floored to 266.
void Winlose::PayGold(int stored_stars) {
  RaceManager& rm = game.race_manager;
  state::PlayerData& player = game.playerdata;
  const data::LevelRow* row = rm.CurrentRow();
  const Car* car = rm.PlayerCar();
  GoldInputs in;
  in.stars = m_starlevel;
  in.stored_stars = stored_stars;
  // Without a player car or a level row the amounts stay 0, so the race still settles but pays
  // less or nothing.
  in.coins = car != nullptr ? car->m_gold : 0;
  in.per_star = row != nullptr ? row->m_pointPerStar : 0;
  if (m_starlevel > 0) {
    WinVoice();
    const int role_id = rm.PlayerRoleId();
    const data::RoleRow* role = rm.GetRoleData(role_id);
    // Role ids start at 1 while m_roles starts at 0; an id outside the list counts as level 0.
    const int level = role_id >= 1 && role_id <= static_cast<int>(player.m_roles.size())
                          ? player.m_roles[static_cast<std::size_t>(role_id - 1)]
                          : 0;
    // A racer not owned (level 0) or without a row earns no racer bonus.
    if (role != nullptr && level >= 1) in.racer_bonus = role->gold_add.At(level);
    rm.SetOutcome(true);
  } else {
    if (player.m_firstlose == 0) player.m_firstlose = 1;
    rm.SetOutcome(false);
  }
  // Level and id must both be set before a title is looked up; otherwise the percentage stays 0
  // and changes nothing.
  if (player.m_title_level != 0 && player.m_title_id != 0)
    if (const data::TitleRecord* title =
            game.tables.racer_title_data.Title(player.m_title_level, player.m_title_id))
      in.title_percent = title->property.gold;
  const int gold = RaceGold(in);
  const int vip = game.VipRow().ExtraRaceGold(player.m_vip, gold);
  Text("player_gold", std::to_string(gold));
  Text("vip_gold", std::to_string(vip));
  // Both parts are ints and RaceGold may return the largest int, so the sum is made in long long
  // to keep it from overflowing.
  const long long paid = static_cast<long long>(gold) + vip;
  // The two kinds of level pay into different places. A main level from kOnlineMain up matches
  // neither test, so its gold is displayed but not paid here.
  if (MapOrCup(rm.m_main_level))
    game.pages.shop.shop.ChangeGold(paid);
  else if (Daily(rm.m_main_level) && core::AddSaturating(game.Challenge.gold, paid))
    game.log.Print("daily challenge gold held at the end of its range");
}

// Stores the stars and raises the flags for a first result. Net and festival races leave the
// level's record alone, even when they run on a map level.
void Winlose::RecordLevel() {
  const RaceManager& rm = game.race_manager;
  const int main = rm.m_main_level;
  state::LevelRecord* record = MapOrCup(main) && !rm.m_netrace && !rm.m_festivalrace
                                   ? game.GameLevel.Find(main, rm.m_secondary_level)
                                   : nullptr;
  const int stored = record != nullptr ? record->star : 0;
  // Taken before the record changes, so that the test below can tell whether this race carried the
  // total over kTitleTeachStars.
  const int total_before = game.GameLevel.GetStars();
  if (stored == 0 && main == 1 && (rm.m_secondary_level == 1 || rm.m_secondary_level == 2))
    m_newbie = true;
  // A record only ever rises; an equal or lower result leaves it as it was and does not set
  // m_newstar.
  if (record != nullptr && m_starlevel > stored) {
    record->star = m_starlevel;
    m_newstar = true;
    // GetStars is asked again now that the new stars are in the record. With 5 in total before and
    // 3 on a new level it returns 8, so the limit of 7 was crossed by this race and m_titleteach
    // is set. A later race starts at 8 and cannot set it again.
    if (stored == 0 && total_before < kTitleTeachStars &&
        game.GameLevel.GetStars() >= kTitleTeachStars)
      m_titleteach = true;
    return;
  }
  if (!Daily(main)) return;
  // Days count from 1 and the array from 0. The range test keeps a bad day from writing outside
  // the array.
  const int day = game.Challenge.day;
  if (day >= 1 && day <= state::DailyChallenge::kDays)
    game.Challenge.stars[static_cast<std::size_t>(day - 1)] = m_starlevel;
  else
    game.log.Print("daily challenge day out of range: " + std::to_string(day));
}

void Winlose::AddFestivalCoins() {
  const RaceManager& rm = game.race_manager;
  const Car* car = rm.PlayerCar();
  const int coins = car != nullptr ? car->m_gold : 0;
  Text("player_gold", std::to_string(coins));
  Text("vip_gold", "0");
  // The festival id comes from network data, so its presence and type are checked before it is
  // read. Anything unusable becomes 0, which the range test below refuses.
  const platform::NetValue* info = game.events_manager.RaceInfo(rm.m_netracekey);
  const platform::NetValue* id =
      info != nullptr && info->is_object() && info->contains("festival_id")
          ? &info->at("festival_id")
          : nullptr;
  const long long festival = id != nullptr && id->is_number_integer() ? id->get<long long>() : 0;
  if (festival < 1 || festival > state::FestivalCoins::kMaxFestivals) {
    game.log.Print("festival race without a festival: no coins added");
    return;
  }
  const int f = static_cast<int>(festival);
  // Coins are added on a copy with saturation, so a total near the int limit stops there instead
  // of wrapping to a negative number.
  int total = game.Festival.Coins(f);
  core::AddSaturating(total, coins);
  game.Festival.SetCoins(f, total);
}

void Winlose::WinVoice() {
  const data::RoleRow* role = game.race_manager.GetRoleData(game.race_manager.PlayerRoleId());
  const int line = game.RandomInt(1, 2);
  if (role != nullptr)
    game.musiclist.PlayVoice(role->m_audio, line == 1 ? "battle_win_1" : "battle_win_2");
}

int Winlose::Event_StartStarAnim(const platform::ControlEvent&) {
  // Plays once per opening: star_anim_started_ turns away a repeated event, which would otherwise
  // restart the first star and count it twice in m_animstarcount. A lost race has no star to show.
  if (!m_isopen || m_starlevel <= 0 || star_anim_started_ || m_stars[0] == nullptr) return 0;
  star_anim_started_ = true;
  platform::Control* star = m_stars[0];
  star->PlayAnimation(StarAnimation(1), false);
  star->SetAnimationTime(0);
  star->Show(true);
  star->ResumeAnimation();
  star->SetAnimationEndCallback([this](platform::Control&, int) { StarEnded(1); });
  return 1;
}

// Called with the 1-based number of the star whose animation ended. With m_starlevel 2, star 1
// brings the count to 1 and starts star 2; star 2 brings it to 2, and the win effect follows.
void Winlose::StarEnded(int star) {
  ++m_animstarcount;
  if (platform::Control* c = m_stars[static_cast<std::size_t>(star - 1)])
    c->ClearAnimationEndCallback();
  game.musiclist.PlaySoundKey("winlose_star");
  if (m_animstarcount >= m_starlevel || star >= static_cast<int>(m_stars.size())) {
    if (m_wineffect != nullptr) {
      m_wineffect->RestartEffect();
      m_wineffect->Show(true);
    }
    return;
  }
  // No + 1 is needed: the 1-based number of the star that ended is the 0-based index of the next
  // one. The size test above keeps it in range.
  platform::Control* next = m_stars[static_cast<std::size_t>(star)];
  if (next == nullptr) return;
  next->ResumeAnimation();
  next->Show(true);
  next->SetAnimationEndCallback([this, star](platform::Control&, int) { StarEnded(star + 1); });
}

int Winlose::Event_Target(const platform::ControlEvent&) {
  game.musiclist.PlaySoundKey("winlose_list_count");
  return 1;
}

int Winlose::Event_Goon(const platform::ControlEvent&) {
  // A button and the back key in one frame go on once.
  if (!m_isopen) return 0;
  game.musiclist.BtnSound();
  CloseSelf();
  // The card window is opened on each path, since card_page is also what Skip works on. It is
  // hidden at first and shown again only for a won map race.
  platform::Control* card = OpenWindow("card");
  if (card != nullptr) card->Show(false);
  const RaceManager& rm = game.race_manager;
  const int main = rm.m_main_level;
  // Still valid after CloseSelf, because EventDeactive leaves m_starlevel untouched.
  const bool won = m_starlevel > 0;
  const bool cup = main >= data::kFirstCupMain && main < data::kDailyMain;
  // Losses go to Skip, and so do cup, daily and online levels even when won. Winning cup round 3
  // also brings the cup's gift.
  if (!won || main >= data::kFirstCupMain) {
    game.pages.race.card_page.Skip();
    if (won && cup && rm.m_secondary_level == kCupRoundWithPrize)
      game.pages.career.league.GetCupGift();
  } else if (card != nullptr) {
    card->Show(true);
  }
  // Must follow CloseSelf: EventDeactive asks for the banner to be hidden, while Ads may ask for
  // it to be shown.
  Ads();
  return 1;
}

// Players with any m_vipexp get no requests. For the others, draws 1 to 3 ask for a video if
// VEDIOAD is set, and draws 4 to 10 ask for the banner. ctrl_zvad moves SE_SHOW_INTER from every
// draw to the banner draws, so a draw of 2 with ctrl_zvad and VEDIOAD set sends SE_VEDIO alone.
void Winlose::Ads() {
  if (game.playerdata.m_vipexp != 0) return;
  const int draw = game.RandomInt(1, 10);
  const bool zvad = game.CtrlByChannel(ChannelSwitch::ctrl_zvad);
  if (!zvad) game.bridge.SystemRequest(rq::SE_SHOW_INTER);
  if (draw <= kAdDrawVideo && game.VEDIOAD) game.bridge.SystemRequest(rq::SE_VEDIO);
  if (draw <= kAdDrawVideo) return;
  game.bridge.SystemRequest(rq::SE_SHOW_BANNER);
  if (zvad) game.bridge.SystemRequest(rq::SE_SHOW_INTER);
  if (!game.VEDIOAD) game.bridge.SystemRequest(rq::SE_VEDIO_LOAD);
}

int Winlose::Event_Rate(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  ui::RateGame(game);
  return 1;
}

// Clearing m_isopen makes Event_Goon and Event_StartStarAnim ignore events until the next opening.
platform::Result Winlose::EventDeactive(const platform::Caller&) {
  if (m_wineffect != nullptr) m_wineffect->Show(false);
  m_isopen = false;
  game.bridge.SystemRequest(rq::SE_HIDE_BANNER);
  game.bridge.SystemRequest(platform::page_visibility::kResultClosed);
  return 1;
}

}  // namespace race
