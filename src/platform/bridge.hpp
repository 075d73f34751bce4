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
  // Seats the racer figure of that index in the car on show.
  virtual void ActiveObject(int object_index) = 0;
};

class Showcase {
 public:
  virtual ~Showcase() = default;
  // Shows or hides the showcase behind the page.
  virtual void Show(bool visible) = 0;
  // Puts a model on show at a height; kind 0 is a car, 1 a racer.
  virtual void SetMode(std::string_view model, double height, int kind) = 0;
  // The model on show, to seat a racer in it.
  virtual ShowcaseModel& GetMode() = 0;
  // Paints one part of the model on show with a skin texture.
  virtual void SetPainting(int part, std::string_view skin) = 0;
  // Moves the showcase camera as a car or racer page opens or closes.
  virtual void MoveCamera() = 0;
  // Turns the model by a fraction of a full drag across the control.
  virtual void ModeRotate(double ratio) = 0;
  // Plays the transform effect at a height over the model.
  virtual void ChangeEffect(double height) = 0;
  // Hides the model on show, or shows it again.
  virtual void HideModel(bool hidden) = 0;
  // Sets a named animation parameter of the racer on show (the idle animation id).
  virtual void SetModelAnim(std::string_view name, int id) = 0;
};

// The race camera and its profiles.
class RaceCamera {
 public:
  virtual ~RaceCamera() = default;
  // Registers the camera profiles of a profile file.
  virtual void AddProfiles(std::string_view profile_file) = 0;
  // Registers the camera profiles of a table the logic builds.
  virtual void AddProfiles(const CameraProfileTable& table) = 0;
  // Switches to the named profile, blending over time seconds.
  virtual void ActiveProfile(std::string_view name, double time) = 0;
  // Adds an entity for the camera to follow.
  virtual void AddTarget(EntityHandle target) = 0;
  // Forgets every followed entity.
  virtual void ClearTarget() = 0;
  // Forgets every registered profile.
  virtual void ClearProfile() = 0;
  // Turns the camera's use of its targets' up direction on or off.
  virtual void EnableTargetUp(bool enabled) = 0;
  // Holds the camera where it is, or lets it follow again.
  virtual void FreezeCamera(bool frozen) = 0;
};

// The user-data saver handed out by GetUserData.
class UserData {
 public:
  virtual ~UserData() = default;
  // Saves the game, as the bridge's Save does.
  virtual void SaveData() = 0;
};

class Bridge {
 public:
  virtual ~Bridge() = default;

  // Persistence: save and load re-enter the logic before they return.
  // Makes the shell call playerdata's Save and store the table.
  virtual void Save() = 0;
  // Makes the shell call playerdata's Load with the stored table, when one exists.
  virtual void Load() = 0;
  // The user-data object whose SaveData saves the game.
  virtual UserData& GetUserData() = 0;

  // System.
  // Tells the shell the channel name the game runs under.
  virtual void SetChannel(std::string_view channel) = 0;
  // Sends a numbered request (system_request_type); only code 23 has a meaningful result.
  virtual bool SystemRequest(int code) = 0;
  // A uniform random number, 0 <= r < 1: the source of RandomInt.
  virtual double RandUniform() = 0;
  // The shell's game clock in seconds.
  virtual double GetGameTime() = 0;
  // Pauses the running race on the engine's side.
  virtual void Pause() = 0;
  // Resumes what Pause stopped.
  virtual void Resume() = 0;

  // Audio.
  // Plays a music file by path, replacing the music that plays.
  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  // Plays a sound file by path; the handle stops it.
  virtual SoundHandle PlaySound(std::string_view path, bool loop) = 0;
  // Stops the music.
  virtual void StopMusic() = 0;
  // Stops one sound that PlaySound started.
  virtual void StopSound(SoundHandle handle) = 0;
  // Sets the music volume, 0..1.
  virtual void SetMusicVolume(double volume) = 0;
  // Sets the volume of sounds, 0..1.
  virtual void SetSoundVolume(double volume) = 0;

  // Purchases.
  // Starts the payment of a product (0 = restore); answered by the shop's OnPurchased or
  // OnRestored.
  virtual void IAPBuy(int product_id) = 0;

  // Analytics.
  // Sends a named analytics event.
  virtual void EventNotice(std::string_view name) = 0;
  // Sends a named analytics event with a detail.
  virtual void EventNoticeEx(std::string_view name, std::string_view detail) = 0;
  // Sends a level event: 1 started, 2 quit or lost, 3 won.
  virtual void EventNoticeLevel(std::string_view level_key, std::string_view text, int kind) = 0;

  // Online: answers fill the online data store, then call RequestOver.
  // Asks for the list of online races.
  virtual void RequestRaceInfoByValtorn() = 0;
  // Asks for the leaderboard of one online race.
  virtual void RequestRaceLeaderboardByValtorn(std::string_view race_key) = 0;
  // Asks for a festival race's prizes and winners.
  virtual void RequestFestivalInfoByValtorn(std::string_view race_key) = 0;
  // Uploads the score record of a finished online race.
  virtual void UploadRaceScoreByValtorn(const NetValue& score) = 0;
  // Uploads a festival prize claim with the player's text.
  virtual void UploadFestivalByValtorn(int prize_slot, std::string_view race_key,
                                       std::string_view text) = 0;

  // Ads, more games and promotions.
  // Turns the shell's ads on or off.
  virtual void EnableAd(bool enabled) = 0;
  // How many more-games offers the shell has.
  virtual int GetMoreGameCount() = 0;
  // Refreshes the single more-games offer and its picture symbol.
  virtual void RefreshMoreGameInfo() = 0;
  // Refreshes the banner's four offers and their icon symbols.
  virtual void RefreshBannerInfo() = 0;
  // Opens the install page of an offer, slot 0..4.
  virtual void OpenGameInstall(int slot) = 0;
  // Whether the customer-service page shows the QQ contact line.
  virtual bool IsShowQQ() = 0;
  // Whether the hub shows the lucky-draw button.
  virtual bool IsShowLuck() = 0;
  // Whether a promotion is on offer now.
  virtual bool IsHavePromotion() = 0;
  // The number the shell's promotion settings hold for a section and key.
  virtual double QueryPromotion(std::string_view section, std::string_view key) = 0;

  // Race loading and the cars of a race.
  // Starts loading a race's scene file.
  virtual void StartLoading(std::string_view scene_path) = 0;
  // How far the scene has loaded, 0..100 as the shell reports it, polled every frame.
  virtual double GetLoadingStep() = 0;
  // Ends the loading once the scene is up.
  virtual void EndLoading() = 0;
  // Sets the look of the race's coin pick-ups.
  virtual void SetGoldModel(int coin_look) = 0;
  // Tells the shell of a car of the race.
  virtual void AddCar(EntityHandle car) = 0;
  // Tells the shell which car the player drives.
  virtual void SetPlayer(EntityHandle car) = 0;
  // Ends the race's scene.
  virtual void EndLevel() = 0;

  // The showcase and the race camera.
  // The showcase behind the menu pages.
  virtual Showcase& GetUIBackdrop() = 0;
  // The race camera.
  virtual RaceCamera& GetCamera() = 0;

  // Identity.
  // The player's name as the shell knows it.
  virtual std::string GetPlayerName() = 0;
  // The player's online id; 0 for none.
  virtual double GetPlayerID() = 0;
};

}  // namespace platform
