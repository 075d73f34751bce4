#pragma once
// Game: the one object that owns every table, state object and behaviour, and
// implements the entry points the shell calls.

#include <memory>
#include <vector>

#include "career/online/events_manager.hpp"
#include "core/log.hpp"
#include "core/random.hpp"
#include "core/string_list.hpp"
#include "data/game_data.hpp"
#include "economy/payment_ledger.hpp"
#include "platform/behaviour_registry.hpp"
#include "platform/exports.hpp"
#include "platform/ports.hpp"
#include "race/entity_behaviour.hpp"
#include "race/race_manager.hpp"
#include "race/upload_score.hpp"
#include "state/achievement.hpp"
#include "state/challenge.hpp"
#include "state/channel_switch.hpp"
#include "state/day_change.hpp"
#include "state/festival.hpp"
#include "state/game_level.hpp"
#include "state/music_list.hpp"
#include "state/net_race.hpp"
#include "state/player_car_data.hpp"
#include "state/player_data.hpp"
#include "state/prop.hpp"
#include "state/saved_state.hpp"
#include "state/task.hpp"
#include "state/tired_data.hpp"
#include "state/zv_ctrl.hpp"

namespace state {
class SaveReader;
}
namespace ui {
class ShellPages;
}
namespace race {
class RacePages;
}
namespace career {
class CareerPages;
}
namespace economy {
class ShopPages;
}
struct PageAreas;

// The four page areas, one per feature folder. A file that uses an area includes the
// area's header itself, so that this header (and every file that includes it) names no page.
struct Pages {
  ui::ShellPages& shell;
  race::RacePages& race;
  career::CareerPages& career;
  economy::ShopPages& shop;
};

class Game final : public platform::GameExports {
 public:
  Game(platform::Ports ports, data::GameData tables);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game() override;

  // Entry points of the shell.
  void Save(platform::SaveTable& table) override { playerdata.Save(table); }
  void Load(const platform::SaveTable& table) override { playerdata.Load(table); }
  std::optional<std::string> CheckSave(const platform::SaveTable& table) const override;

  // Start-up: runs once when the app starts, before any page opens. Returns 1.
  int GameInit() override;
  // Events the shell reports.
  void OnConsole(std::string_view command, double number) override;
  // The payment service's answers, honoured only against an open request of the ledger.
  void OnPurchased(int product_id) override;
  void OnRestored(int product_id) override;
  void OnGiftCode(std::string_view key, double value) override;
  void IsNetwork(bool online) override;
  // The online data store and the festival page's prize claim verdict.
  platform::OnlineStore& Online() override { return events_manager; }
  void GetRealReward(bool ok) override;

  // The channel the UI system reports, and its feature switches.
  std::string ChannelName() const { return ui.ChannelName(); }
  bool CtrlByChannel(state::ChannelSwitch name, std::optional<std::string_view> channel = {});
  bool IsExistingChannel(std::string_view channel);
  // The current channel's rows of the per-channel tables.
  const data::VipRow& VipRow();
  const data::ShopRow& ShopRow();
  // The promotion's network override of the end-menu gift list.
  void SetShopGiftNet();

  // Settings the shell hands over, answering start-up's requests or unasked.
  void SetChannelNum(std::string_view number) override { ChannelNum = std::string(number); }
  void SetChannelSub(std::string_view sub) override { ChannelSub = std::string(sub); }
  void SetSoundEnable(bool enabled) override;
  void SetZvCtrl(std::optional<std::string_view> gifts, int getfont, int touch, int pop,
                 int finger) override {
    ZvCtrl.Set(gifts, getfont, touch, pop, finger, log);
  }

  // What the engine binds and runs.
  const platform::BehaviourRegistry& LayoutBehaviours() const override { return behaviours; }
  platform::EntityScripts& EntityBehaviours() override { return entity_behaviours; }
  void RunFrame(double dt) override;

  // The game's random numbers, drawn from the bridge's uniform source.
  int RandomInt(int min, int max) { return core::RandomInt(bridge.RandUniform(), min, max); }
  double RandomFloat(double min, double max) {
    return core::RandomFloat(bridge.RandUniform(), min, max);
  }

  // The other state objects, in the order their keys are written after playerdata's own.
  std::vector<const state::SavedState*> SaveOrder() const;
  // The load steps that follow playerdata's own keys (day change, other objects).
  void LoadAfterPlayerData(const state::SaveReader& in);

  // Saves once at the start of the next frame, after every answer the shell delivered
  // between frames (a restored list) was applied.
  void SaveAtNextFrame() { save_after_answers_ = true; }

  // The energy maximum of a VIP level on the current channel.
  int MaxEnergy(int vip);
  // The online-race and festival-race tickets of a new day.
  std::pair<int, int> DayTickets();

  platform::Bridge& bridge;
  platform::Clock& clock;
  platform::UiSystem& ui;
  // Layout behaviour names -> the objects (pages) or makers (controls) that drive nodes.
  platform::BehaviourRegistry behaviours;
  platform::EntitySystem& entity_system;
  data::GameData tables;
  core::Log log;
  core::StringList string_list;
  core::SeededRandom rng;

  // Process-wide values the shell and the pages share.
  std::string ChannelNum;
  std::string ChannelSub;
  bool CTCC_EGAME_TEST = false;
  bool OpenIapDialog = true;
  state::ZvCtrl ZvCtrl;
  bool deblocking = false;
  std::optional<std::string> VideoType;
  // A rewarded video is ready to be shown from the hub.
  bool VEDIOAD = false;
  // Set once the title page has had the shop cache its pages, at its first opening.
  bool opengame = false;
  // The car and the racer the car shop and the racer shop show first.
  int CAR_SHOP_ID = 1;
  int ROLE_SHOP_ID = 1;

  // The behaviours the engine binds to scene entities and cars, by name.
  race::EntityBehaviourRegistry entity_behaviours;
  race::RaceManager race_manager;
  // The cars still in the race, in creation order.
  std::vector<platform::EntityHandle> carlist;
  state::PlayerData playerdata;
  state::ItemInventory Prop;
  state::LevelProgress GameLevel;
  state::MusicList musiclist;
  state::DailyTasks Task;
  state::Achievements Achievement;
  state::Energy TiredData;
  state::CarLevels PlayerCarData;
  state::DailyChallenge Challenge;
  state::FestivalCoins Festival;
  state::OnlineClaims NetRace;
  state::DayChange day_change;
  // The online data store (not saved) and the score record of an online race.
  career::EventsManager events_manager;
  race::UploadScoreRecord UploadScore;
  // The payment requests still unanswered.
  economy::PaymentLedger payments{log};

  // The pages, in their areas, built last: a page may reach every object above.
 private:
  std::unique_ptr<PageAreas> areas_;  // owns what pages refers to

 public:
  Pages pages;

 private:
  // Start-up runs once per process; again it would wipe the progress records.
  bool gameinit_ = false;
  bool save_after_answers_ = false;
};
