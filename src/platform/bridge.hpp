#pragma once
// The app shell's bridge: every operation the game logic calls on the shell.
// Calls without a result return at once; the shell answers some of them later
// through the entry points of GameExports.

#include <string>
#include <string_view>

#include "platform/camera_profile.hpp"
#include "platform/entity_handle.hpp"
#include "platform/net_value.hpp"

namespace platform {

using SoundHandle = int;

// The 3D showcase of cars and racers behind the menu pages.
class ShowcaseModel {
 public:
  virtual ~ShowcaseModel() = default;
  virtual void ActiveObject(int object_index) = 0;  // the racer figure seated in the car
};

class Showcase {
 public:
  virtual ~Showcase() = default;
  virtual void Show(bool visible) = 0;
  virtual void SetMode(std::string_view model, double height, int kind) = 0;  // kind 0 car, 1 racer
  virtual ShowcaseModel& GetMode() = 0;
  virtual void SetPainting(int part, std::string_view skin) = 0;
  virtual void MoveCamera() = 0;
  virtual void ModeRotate(double ratio) = 0;
  virtual void ChangeEffect(double height) = 0;
  virtual void HideModel(bool hidden) = 0;
  virtual void SetModelAnim(std::string_view name, int id) = 0;
};

// The race camera and its profiles.
class RaceCamera {
 public:
  virtual ~RaceCamera() = default;
  virtual void AddProfiles(std::string_view profile_file) = 0;
  virtual void AddProfiles(const CameraProfileTable& table) = 0;
  virtual void ActiveProfile(std::string_view name, double time) = 0;
  virtual void AddTarget(EntityHandle target) = 0;
  virtual void ClearTarget() = 0;
  virtual void ClearProfile() = 0;
  virtual void EnableTargetUp(bool enabled) = 0;
  virtual void FreezeCamera(bool frozen) = 0;
};

// The user-data saver handed out by GetUserData.
class UserData {
 public:
  virtual ~UserData() = default;
  virtual void SaveData() = 0;
};

class Bridge {
 public:
  virtual ~Bridge() = default;

  // Persistence. Save makes the shell call playerdata's Save and store the table;
  // Load makes it call playerdata's Load with the stored table, when one exists,
  // before it returns.
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual UserData& GetUserData() = 0;

  // System.
  virtual void SetChannel(std::string_view channel) = 0;
  virtual bool SystemRequest(int code) = 0;  // only code 23 has a meaningful result
  virtual double RandUniform() = 0;          // 0 <= r < 1
  virtual double GetGameTime() = 0;          // seconds
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  // Audio.
  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  virtual SoundHandle PlaySound(std::string_view path, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void StopSound(SoundHandle handle) = 0;
  virtual void SetMusicVolume(double volume) = 0;  // 0..1
  virtual void SetSoundVolume(double volume) = 0;  // 0..1

  // Purchases: answered by OnPurchased or OnRestored of the shop. 0 = restore.
  virtual void IAPBuy(int product_id) = 0;

  // Analytics.
  virtual void EventNotice(std::string_view name) = 0;
  virtual void EventNoticeEx(std::string_view name, std::string_view detail) = 0;
  virtual void EventNoticeLevel(std::string_view level_key, std::string_view text, int kind) = 0;

  // Online: answers fill the online data store, then call RequestOver.
  virtual void RequestRaceInfoByValtorn() = 0;
  virtual void RequestRaceLeaderboardByValtorn(std::string_view race_key) = 0;
  virtual void RequestFestivalInfoByValtorn(std::string_view race_key) = 0;
  virtual void UploadRaceScoreByValtorn(const NetValue& score) = 0;
  virtual void UploadFestivalByValtorn(int prize_slot, std::string_view race_key,
                                       std::string_view text) = 0;

  // Ads, more games and promotions.
  virtual void EnableAd(bool enabled) = 0;
  virtual int GetMoreGameCount() = 0;
  virtual void RefreshMoreGameInfo() = 0;
  virtual void RefreshBannerInfo() = 0;
  virtual void OpenGameInstall(int slot) = 0;  // 0..4
  virtual bool IsShowQQ() = 0;
  virtual bool IsShowLuck() = 0;
  virtual bool IsHavePromotion() = 0;
  virtual double QueryPromotion(std::string_view section, std::string_view key) = 0;

  // Race loading and the cars of a race.
  virtual void StartLoading(std::string_view scene_path) = 0;
  virtual int GetLoadingStep() = 0;  // 0..100
  virtual void EndLoading() = 0;
  virtual void SetGoldModel(int coin_look) = 0;
  virtual void AddCar(EntityHandle car) = 0;
  virtual void SetPlayer(EntityHandle car) = 0;
  virtual void EndLevel() = 0;

  // The showcase and the race camera.
  virtual Showcase& GetUIBackdrop() = 0;
  virtual RaceCamera& GetCamera() = 0;

  // Identity.
  virtual std::string GetPlayerName() = 0;
  virtual double GetPlayerID() = 0;  // 0 = none
};

}  // namespace platform
