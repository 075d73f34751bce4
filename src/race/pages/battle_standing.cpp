/*
 * Shows how the player stands in the race: rank, progress markers, HP bars with names, banners and
 * the sight. Collect finds or clones the controls, ResetMarkersAndBars puts them in their starting
 * state, and HandOut lends each car a bar and a marker. After that the frame steps read the cars'
 * components and move those controls. Rank has to run before MarkersAndBars, which uses the rank
 * it stores to decide which bars to show. Marker and bar share the car's index in the car list
 * when they are handed out, but are later reached through the car itself.
 */
#include "race/pages/battle_standing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/utf8.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/coin_icon.hpp"
#include "race/pages/battle.hpp"
#include "race/target_symbol.hpp"
#include "ui/control_behaviour.hpp"

namespace race {

namespace {

// Banner numbers index banner_symbols_, while the trophy number goes to the car; that two of them
// are 6 links nothing.
constexpr int kBannerOvertake = 1;
constexpr int kBannerFirst = 6;
constexpr int kOvertakeTrophy = 6;
// Index of the name control among an HP bar's children.
constexpr int kNameLabel = 2;
constexpr std::size_t kLongestName = 48;  // bytes of a name shown over a car
// Share of one lap that a marker may not jump in a single step.
constexpr double kMarkerJump = 0.9;

// Pads to four digits, so 7 gives "0007", the same form as the player's "0000".
std::string NameId(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

}  // namespace

BattleStanding::BattleStanding(Game& game, Battle& hud) : game_(game), hud_(hud) {
  for (std::size_t n = 0; n < rank_symbols_.size(); ++n)
    rank_symbols_[n] = "battle_num_da" + std::to_string(n);
  for (std::size_t n = 0; n < banner_symbols_.size(); ++n)
    banner_symbols_[n] = "battle_text_" + std::to_string(n);
}

// Fills m_namesid, which Name reads for races that are not online, so it has to run before
// HandOut.
void BattleStanding::InitAiName() {
  const auto& cars = game_.carlist;
  for (std::size_t i = 0; i < cars.size() && i < hud_.m_namesid.size(); ++i) {
    if (cars[i] == hud_.m_player) {
      hud_.m_namesid[i] = "0000";
      continue;
    }
    for (;;) {
      std::string id = NameId(game_.RandomInt(1, 100));
      const auto end = hud_.m_namesid.begin() + static_cast<std::ptrdiff_t>(i);
      // Only the entries before i are compared, as later ones are not drawn yet. With at most 8
      // names and a range up to 100, a free id is found after a few tries.
      if (std::find(hud_.m_namesid.begin(), end, id) != end) continue;
      hud_.m_namesid[i] = std::move(id);
      break;
    }
  }
}

void BattleStanding::Collect() {
  m_playerrank = hud_.Find("battle_num_ranking");
  m_carsnum = hud_.Find("battle_num_cars");
  m_fontshow = hud_.Find("font_show");
  m_autosafe = hud_.Find("autosafe");
  m_sight = hud_.Find("sighting_device");
  speednum_ = hud_.Find("speednum");
  leftpoint_ = hud_.Find("leftpoint");
  rightpoint_ = hud_.Find("rightpoint");
  // Cloning is done once: a second pass would add further copies to the layer. Marker 0 is the
  // player's, 1 to 5 are found by name, and 6 to 8 are copies of marker 1.
  if (m_carmarks[0] == nullptr) {
    m_carmarks[0] = hud_.Find("battle_playermark");
    for (int i = 1; i <= 5; ++i)
      m_carmarks[static_cast<std::size_t>(i)] = hud_.Find("battle_car_mark_" + std::to_string(i));
    if (m_carmarks[1] != nullptr && leftpoint_ != nullptr)
      for (std::size_t i = 6; i < kMarkers; ++i) {
        platform::Control& copy = game_.ui.Clone(*m_carmarks[1]);
        leftpoint_->AddChild(copy);
        leftpoint_->BringToBottom(copy);
        m_carmarks[i] = &copy;
      }
  }
  // The same once-only rule holds here: bars 1 to 7 are copies of bar 0 and share its parent.
  if (m_lifebars[0] == nullptr) {
    m_lifebars[0] = hud_.Find("battle_naijiu");
    if (platform::Control* layer = m_lifebars[0] ? m_lifebars[0]->Parent() : nullptr)
      for (std::size_t i = 1; i < kBars; ++i) {
        platform::Control& copy = game_.ui.Clone(*m_lifebars[0]);
        layer->AddChild(copy);
        m_lifebars[i] = &copy;
      }
  }
  // The track's length on screen, in the units of the markers' x; 0 when an end point is absent,
  // which stops MarkerAndBar from dividing by it.
  hud_.m_raceprogresslength =
      leftpoint_ != nullptr && rightpoint_ != nullptr
          ? std::fabs(rightpoint_->ScreenPosition().x - leftpoint_->ScreenPosition().x)
          : 0;
  const int laps = hud_.m_maxround;
  // The limit is a share of the whole bar: with 3 laps it is 0.9 / 3 = 0.3. It needs m_maxround to
  // be set beforehand.
  hud_.m_maxprogress = laps > 0 ? kMarkerJump / laps : 0;
}

void BattleStanding::ResetMarkersAndBars() {
  const std::size_t cars = game_.carlist.size();
  for (std::size_t i = 0; i < kMarkers; ++i) {
    platform::Control* mark = m_carmarks[i];
    if (mark == nullptr) continue;
    // A marker left at the far end by the last race would fail the jump test in MarkerAndBar and
    // stay there, so x has to return to 0.
    mark->SetPosition(0, mark->GetPosition().y);
    mark->Show(i < cars);
  }
  for (platform::Control* bar : m_lifebars) {
    if (bar == nullptr) continue;
    bar->Show(false);
    // The animation is started, set to its first moment and paused, so that the bar holds still
    // there.
    bar->PlayAnimation("ba_naijiu", false);
    bar->SetAnimationTime(0);
    bar->PauseAnimation();
  }
}

void BattleStanding::HandOut() {
  const auto& cars = game_.carlist;
  // Cars past the eighth get neither bar nor marker; the same limit keeps the index within
  // m_namesid.
  for (std::size_t i = 0; i < cars.size() && i < kBars; ++i) {
    Car* car = game_.race_manager.CarOf(cars[i]);
    if (car == nullptr) continue;
    car->m_hpbar = m_lifebars[i];
    car->m_maptag = m_carmarks[i];
    platform::Control* label = m_lifebars[i] ? m_lifebars[i]->Child(kNameLabel) : nullptr;
    // Hidden first because Name can return without finding a name, and a label from an earlier
    // race would otherwise remain.
    if (label != nullptr) label->Show(false);
    car->SetMapIcon();
    Name(i, *car, label);
  }
}

// Picks the name by source: the player's own from the bridge, a drawn id outside online races, and
// the level row's list in online ones. An entry of that list is either text or a number counting
// from 1 into m_playernameids, so car index 1 with entry 3 shows m_playernameids[2].
void BattleStanding::Name(std::size_t index, Car& car, platform::Control* label) {
  auto show_symbol = [&](std::string_view id) {
    car.m_nameid = std::string(id);
    if (label == nullptr) return;
    label->SetSymbol("playername" + car.m_nameid);
    label->Show(true);
  };
  auto show_text = [&](std::string_view text) {
    if (label == nullptr) return;
    ui::ShowUtf8Text(*label, core::CleanUtf8(text, kLongestName));
    label->Show(true);
  };
  if (car.m_object == hud_.m_player) return show_text(game_.bridge.GetPlayerName());
  if (!game_.race_manager.m_netrace) return show_symbol(hud_.m_namesid[index]);
  const data::LevelRow* row = game_.race_manager.CurrentRow();
  // The player's car is first in the list; the others take the row's names in order.
  if (row == nullptr || index == 0 || index - 1 >= row->m_playernames.size()) {
    game_.log.Print("no online name for car " + std::to_string(index + 1));
    return;
  }
  const data::PlayerName& name = row->m_playernames[index - 1];
  if (const std::string* text = std::get_if<std::string>(&name)) {
    car.m_name = core::CleanUtf8(*text, kLongestName);
    return show_text(car.m_name);
  }
  const int at = std::get<int>(name);
  if (at < 1 || at > static_cast<int>(row->m_playernameids.size())) {
    game_.log.Print("online name index " + std::to_string(at) + " has no name id");
    return;
  }
  show_symbol(row->m_playernameids[static_cast<std::size_t>(at - 1)]);
}

// Passes three name and three number controls on in matching order; one that isn't found is passed
// as null.
void BattleStanding::SetTarget() {
  TargetControls names{}, numbers{};
  for (std::size_t i = 0; i < 3; ++i) {
    names[i] = hud_.Find("battle_target_" + std::to_string(i + 1));
    numbers[i] = hud_.Find("battle_target_num_" + std::to_string(i + 1));
    for (platform::Control* c : {names[i], numbers[i]})
      if (c != nullptr) {
        c->SetSymbol("");
        c->SetText("");
      }
  }
  SetTargetSymbol(game_, names, numbers);
}

void BattleStanding::SetCoinIcon() {
  ShowCoinIcon(game_, hud_.Find("gold_icon_b"));
}

void BattleStanding::HideBanner() {
  if (m_fontshow != nullptr) m_fontshow->Show(false);
}

void BattleStanding::HideSight() {
  if (m_sight != nullptr) m_sight->Show(false);
}

void BattleStanding::SpeedDisplay() {
  if (speednum_ == nullptr) return;
  speednum_->Show(true);
  speednum_->SetText("");
}

void BattleStanding::Rank() {
  const Car* player = hud_.PlayerCar();
  const platform::CarComponent* c = player != nullptr ? player->Component() : nullptr;
  if (c == nullptr) return;
  int r = c->Place();
  // Stored before the early return, so the bars have a current rank even in frames where the rank
  // doesn't change.
  rank_now_ = r;
  if (r == hud_.m_playerranknum) return;
  // Keeps the rank within the cars still in the list: place 8 among 7 cars becomes 7.
  r = std::min(r, static_cast<int>(game_.carlist.size()));
  rank_now_ = r;
  if (m_playerrank != nullptr)
    m_playerrank->SetSymbol(rank_symbols_[static_cast<std::size_t>(
        std::clamp(r, 0, static_cast<int>(rank_symbols_.size()) - 1))]);
  // A smaller number is a better rank, so going from 3 to 2 shows the overtake banner and from 2
  // to 1 the first-place one. The stored rank starts at 0, so the first ranking shows none. The
  // trophy is given only if the banner was shown.
  if (r < hud_.m_playerranknum && SetFontShow(r == 1 ? kBannerFirst : kBannerOvertake))
    hud_.PlayerCar()->Trophy(kOvertakeTrophy);
  hud_.m_playerranknum = r;
}

void BattleStanding::MarkersAndBars() {
  // Placing marks and bars moves no car: the player's car is looked up once for all of them.
  const Car* player = hud_.PlayerCar();
  const platform::CarComponent* pc = player != nullptr ? player->Component() : nullptr;
  for (std::size_t i = 0; i < game_.carlist.size(); ++i)
    MarkerAndBar(i, player, pc);
}

void BattleStanding::MarkerAndBar(std::size_t index, const Car* player,
                                  const platform::CarComponent* pc) {
  const auto& cars = game_.carlist;
  if (index >= cars.size()) return;
  Car* car = game_.race_manager.CarOf(cars[index]);
  const platform::CarComponent* c = car != nullptr ? car->Component() : nullptr;
  if (c == nullptr) return;

  const int laps = hud_.m_maxround;
  const double length = hud_.m_raceprogresslength;
  if (hud_.m_mode != data::kModeElimination && car->m_maptag != nullptr && laps > 0 && length > 0) {
    double p = c->RaceProgress();
    const double whole = std::floor(p);
    // The fraction comes from the car's progress and the lap from the larger of its two lap
    // counts: progress 1.25 with m_round 2 gives 2.25, or 0.75 of a 3-lap bar.
    p = (p - whole) + std::max(static_cast<double>(car->m_round), whole);
    if (p < 0) p = 1 + p;
    p = std::clamp(p / laps, 0.0, 1.0);
    // A jump of most of a lap in one frame is a wrap of the progress, not a move.
    platform::Control& mark = *car->m_maptag;
    // A car just behind the start at -0.05 with m_round 0 gives 0.95, or 0.317 of 3 laps; that is
    // over the limit of 0.3, so the mark stays at 0.
    if (std::fabs(mark.GetPosition().x / length - p) < hud_.m_maxprogress)
      mark.SetPosition(p * length, mark.GetPosition().y);
  }

  if (pc == nullptr || car->m_hpbar == nullptr) return;
  const double d = car == player ? 0 : pc->TrackDistance(cars[index]);
  // Bars show for the player and for near cars placed ahead, not for those behind.
  if (d < kBarRange && c->Place() <= rank_now_)
    PlaceBar(*car->m_hpbar, *c, d);
  else
    car->m_hpbar->Show(false);
}

// Converts an anchor from the size it was measured in to the HUD's client size: x 400 of width 800
// becomes 800 on a client 1600 wide. A zero size gives 0 instead of a division by zero.
platform::Vec2 BattleStanding::Scaled(const platform::CarComponent& car) const {
  const platform::BarAnchor a = car.HpBarAnchor();
  const platform::Vec2 client = hud_.ClientSize();
  return {a.width > 0 ? a.x * client.x / a.width : 0, a.height > 0 ? a.y * client.y / a.height : 0};
}

void BattleStanding::PlaceBar(platform::Control& bar, const platform::CarComponent& car,
                              double distance) {
  const platform::Vec2 at = Scaled(car);
  // With the anchor at y 100 and a distance of 20 this is 100 + 16.2 + 46, about 162; the clamp
  // keeps the result between 50 and 450.
  const double y = std::clamp(at.y + kBarSlope * distance + kBarBase, kBarLow, kBarHigh);
  bar.SetPosition(at.x, y);
  bar.Show(true);
}

void BattleStanding::Sight() {
  if (m_sight == nullptr || !m_sight->IsVisible()) return;
  const Car* player = hud_.PlayerCar();
  const platform::CarComponent* c = player != nullptr ? player->Component() : nullptr;
  if (c == nullptr) return;
  const platform::Vec2 at = Scaled(*c);
  m_sight->SetPosition(at.x, at.y);
}

void BattleStanding::SetCarNum() {
  const int cars = static_cast<int>(game_.carlist.size());
  const std::string& symbol = rank_symbols_[static_cast<std::size_t>(
      std::clamp(cars, 0, static_cast<int>(rank_symbols_.size()) - 1))];
  if (m_carsnum != nullptr) m_carsnum->SetSymbol(symbol);
  // If the player's shown rank is now larger than the car count, the count's symbol replaces it at
  // once, without waiting for Rank.
  if (hud_.m_playerranknum > cars && m_playerrank != nullptr) m_playerrank->SetSymbol(symbol);
  // The count is tested before front(), which needs a list that isn't empty.
  if (!hud_.m_pause && hud_.m_mode == data::kModeElimination && cars == 1 &&
      game_.carlist.front() == hud_.m_player)
    hud_.EndRace("rank");
}

// Returns whether the banner was started, which Rank relies on. While the HUD is open, a new
// banner replaces one still showing.
bool BattleStanding::SetFontShow(int id) {
  if (m_fontshow == nullptr) return false;
  if (m_fontshow->IsVisible() && !hud_.m_isopen) return false;
  m_fontshow->PlayAnimation("map_ru", false);
  m_fontshow->Show(true);
  // Ids 0 to 9 use the prepared keys; others have theirs built on the spot.
  if (platform::Control* text = m_fontshow->Child(0))
    text->SetSymbol(id >= 0 && id < static_cast<int>(banner_symbols_.size())
                        ? banner_symbols_[static_cast<std::size_t>(id)]
                        : "battle_text_" + std::to_string(id));
  m_fontshow->SetAnimationEndCallback([this](platform::Control& banner, int) {
    banner.Show(false);
    if (m_autosafe != nullptr) m_autosafe->Show(false);
  });
  return true;
}

void BattleStanding::SightAnim() {
  // A sight already on screen is left to finish, so repeated calls don't restart it.
  if (!hud_.PlayerCar() || m_sight == nullptr || m_sight->IsVisible()) return;
  m_sight->Show(true);
  m_sight->PlayAnimation("b_danqitiao", false);
  // The end is reported by the ring, the sight's first child, and hides the whole sight, which
  // also stops Sight from moving it.
  if (platform::Control* ring = m_sight->Child(0))
    ring->SetAnimationEndCallback([this](platform::Control&, int) { m_sight->Show(false); });
}

}  // namespace race
