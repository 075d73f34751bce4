#pragma once
// car: the behaviour of every car the race creates, the player's and each AI
// car's. Race and lap times, laps through the three checkpoints, the finish,
// resets after a fall and the camera cycle after the race.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/vector3.hpp"
#include "data/level_data.hpp"
#include "data/role_data.hpp"
#include "platform/bridge.hpp"
#include "platform/car_component.hpp"
#include "platform/ui_system.hpp"
#include "race/entity_behaviour.hpp"
#include "race/racer.hpp"

namespace race {

class RaceEvents;

// Item keys by item id 1..6.
inline constexpr std::array<std::string_view, 6> itemstr = {"missile", "bubble", "acc",
                                                            "guard",   "banana", "shapeshift"};
// After-race camera profiles by id 1..7.
inline constexpr std::array<std::string_view, 7> CameraType = {
    "CameraFrontToCar", "CameraRightBack",  "CameraLeftBack", "CameraLeft",
    "CameraLeftFront",  "CameraRightFront", "GameCamera"};
// Trophy keys in target-slot order (slots 8..18).
inline constexpr std::array<std::string_view, 11> kTrophyKeys = {
    "item1",     "item2", "c_item", "item_nos", "kill", "overtake",
    "floor_nos", "fly",   "impact", "drift",    "gold"};

class Car final : public EntityBehaviour, public platform::CarScript, public Racer {
 public:
  explicit Car(Game& game);

  static const platform::EntityDeclaration& Decl();
  const platform::EntityDeclaration& Declaration() const override { return Decl(); }
  platform::CarScript* AsCarScript() override { return this; }

  void Init(platform::EntityHandle self) override;
  void Update(double dt) override;

  // A checkpoint of the running start layout was entered.
  void Checkpoint(int id);
  // Ends the race of an eliminated or destroyed car.
  void Eliminate();
  // Adds the pendant's HP once the start point set it.
  void ChangeMaxHp();

  // The car component of this car; nothing once the car is gone.
  platform::CarComponent* Component() const;
  // The counter of a trophy key; 0 for a key that is none.
  double TrophyCount(std::string_view key) const;

  // Items, speed changes, coins, drift and trophies.
  void AddItem(int item_id, int count = 1) override;
  // An item from a box: the player's goes to the race HUD's item draw, an AI car's is held.
  void RandonItem(int item_id) override;
  // Whether an item fired.
  bool UseItem(int item_id, bool extra = false);
  void AiItemCD(double dt);
  void AiUseItem();
  bool AttackSelf() const;
  void SetSpeedChange(double seconds) override;
  void SpeedRecover(double dt);
  void AutoSafe();
  // Two names a letter apart, both kept: Achieve adds the race gold of collected coins (the
  // HUD shows it); Achive, which the car component calls, counts an item use for the
  // achievements and saves.
  void Achieve(int coins) override;
  // Trophy counter id 1..11; only the player's car counts.
  void Trophy(int id, double amount = 1) override;
  void Imprint(double dt);
  void Task(int code) override;
  void Achive(int item_id) override;

  // Damage, stun, transform, revive, cameras, voice lines and banners.
  void CarDamage(double damage) override;
  void Killedbyplayer(bool flag) override { m_killedbyplayer = flag; }
  void Vertigo() override;
  void ShapeShiftEnd() override;
  void SetCamera(int id) override;
  void PlayRoleSound(int code) override;
  void CarContactSound() override;
  void FontShow(int id) override;
  void Revive();
  // (cool-down seconds, duration seconds), or nothing when refused.
  std::optional<std::pair<double, double>> ShapeShift();
  void SetMapIcon();
  void SetRoleAnim(int id);
  void RemoveSelf();
  void HpAnim(double dt);
  void VertigoTime(double dt);
  void RoleAnimTime(double dt);
  void SetFlyAni();
  void HideWheel(bool hide);

  bool m_isplayer = false;
  bool m_bRaceBegin = false;
  bool m_bRaceEnd = false;
  double m_racetime = 0;
  int m_round = 0;
  std::array<bool, 3> m_checkpoints{};
  std::array<double, 3> m_roundtime{};
  int m_finalranking = 0;
  double m_cameratime = 0;
  double m_resettime = 0;
  int m_carid = 0;
  int m_roleid = 0;
  std::array<int, 4> m_level{1, 1, 1, 1};
  int m_type = 0;
  double m_battle_hight = 0.08;
  bool m_anigraph = false;
  int m_rolelevel = 1;
  int m_aiid = -1;
  double m_airatio = -1;
  double m_aicd = -1;
  int m_aiAttackSelf = 1;
  double m_itemCD = 0;
  std::map<std::string, int, std::less<>> m_item{{"missile", 0}, {"bubble", 0}, {"acc", 0},
                                                 {"guard", 0},   {"banana", 0}, {"shapeshift", 0}};
  double m_useitemtime = 0;
  bool m_speedchange = false;
  double m_speedchangetime = 0;
  static constexpr const std::array<std::string_view, 11>& m_trophykey = kTrophyKeys;
  std::array<double, 11> m_trophy{};
  double m_imprinttime = 0;
  double m_hp = 0;
  double m_maxhp = 0;
  double m_inversemaxhp = 0;
  double m_tagratio = 1;
  double m_nowratio = 1;
  platform::Control* m_hpbar = nullptr;
  platform::Control* m_maptag = nullptr;
  bool m_injured = false;
  bool m_killedbyplayer = false;
  double m_vertigotime = 0;
  int m_shapeshift = 0;
  bool m_shapeshifting = false;
  double m_camerachangetime = 0;
  bool m_roleanim = false;
  double m_role_anim_time = 0;
  std::string m_nameid = "0000";
  std::string m_name;

  platform::RaceCamera* m_camera = nullptr;
  platform::UiSystem* m_uiMgr = nullptr;
  // The HUD and the other race pages, as the race sees them.
  RaceEvents* m_battle = nullptr;

 private:
  void AfterRaceCamera(double dt);
  const data::RoleRow* Role() const;
  const data::LevelRow* LevelRow() const;
  bool FreeItem();
  void VoiceLine(std::string_view line);
  bool removed_ = false;  // an AI car destroyed and taken out, credited once
  void ResetTimer(double dt);
};

}  // namespace race
