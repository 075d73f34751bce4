#pragma once
// The headless shell: stores the save table in a file, records every call the
// logic makes, and answers from what the runner or a test scripted.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/random.hpp"
#include "host/online_service.hpp"
#include "host/payment_service.hpp"
#include "host/record.hpp"
#include "host/save_file.hpp"
#include "host/symbol_registry.hpp"
#include "platform/bridge.hpp"
#include "platform/exports.hpp"

namespace host {

class RecordingShowcase final : public platform::Showcase, public platform::ShowcaseModel {
 public:
  explicit RecordingShowcase(Record& record) : record_(record) {}
  void Show(bool visible) override;
  void SetMode(std::string_view model, double height, int kind) override;
  platform::ShowcaseModel& GetMode() override { return *this; }
  void SetPainting(int part, std::string_view skin) override;
  void MoveCamera() override;
  void ModeRotate(double ratio) override;
  void ChangeEffect(double height) override;
  void HideModel(bool hidden) override;
  void SetModelAnim(std::string_view name, int id) override;
  void ActiveObject(int object_index) override;

  // What the showcase shows now, kept besides the record of every call.
  struct State {
    bool visible = false;  // Show
    std::string model;     // SetMode
    double height = 0;
    int kind = 0;
    std::optional<int> active_object;                       // ActiveObject through GetMode
    std::map<int, std::string> paintings;                   // SetPainting, per part
    bool hidden = false;                                    // HideModel
    std::optional<double> effect_height;                    // ChangeEffect
    std::optional<std::pair<std::string, int>> model_anim;  // SetModelAnim
    double rotation = 0;                                    // the last ModeRotate
    int camera_moves = 0;                                   // MoveCamera
  };
  const State& state() const { return state_; }
  // The state as lines, "key value", for the runner.
  std::vector<std::string> Describe() const;

 private:
  Record& record_;
  State state_;
};

class RecordingCamera final : public platform::RaceCamera {
 public:
  explicit RecordingCamera(Record& record) : record_(record) {}
  void AddProfiles(std::string_view profile_file) override;
  // Records each profile added; activating one never added is recorded as a problem.
  void AddProfiles(const platform::CameraProfileTable& table) override;
  void ActiveProfile(std::string_view name, double time) override;
  void AddTarget(platform::EntityHandle target) override;
  void ClearTarget() override;
  void ClearProfile() override;
  void EnableTargetUp(bool enabled) override;
  void FreezeCamera(bool frozen) override;

  // The camera's state, for tests.
  const std::string& active_profile() const { return active_; }
  bool frozen() const { return frozen_; }
  bool target_up() const { return target_up_; }
  const std::vector<platform::EntityHandle>& targets() const { return targets_; }
  bool HasProfile(std::string_view name) const;

 private:
  Record& record_;
  std::vector<std::string> profiles_;
  std::vector<platform::EntityHandle> targets_;
  std::string active_;
  bool frozen_ = false, target_up_ = false;
};

class HeadlessBridge final : public platform::Bridge, private platform::UserData {
 public:
  HeadlessBridge(std::filesystem::path save_dir, unsigned long long seed);

  // The logic's entry points; set by whoever wires the game to the host.
  void Connect(platform::GameExports* exports);

  // Answers the shell gives between frames, never inside the request.
  void DeliverAnswers();

  // What the phone answers to start-up's requests.
  std::string phone_channel_num = "10000001";
  std::string phone_channel_sub;
  bool phone_sound = true;

  // Scripting.
  void QueueUniform(double r) { scripted_uniform_.push_back(r); }
  void Seed(unsigned long long seed) { generator_.Seed(seed); }
  void SetVideoReady(bool ready) { video_ready_ = ready; }
  // The answer to the next sign-in request not yet answered by script: online or
  // offline after that many seconds of game time, or (nothing) never. A request with
  // no scripted answer is answered online by the next frame.
  void ScriptSignIn(std::optional<bool> is_online, double after_seconds);
  // An answer to the sign-in request that no request asked for, by the next frame.
  void AnswerIsNetwork(bool is_online);
  // The channel the shell reports, set by the phone rather than by the logic.
  void SetShellChannel(std::string channel) { channel_ = std::move(channel); }
  void SetIdentity(std::string name, double id) {
    player_name_ = std::move(name);
    player_id_ = id;
  }
  const std::string& player_name() const { return player_name_; }
  double player_id() const { return player_id_; }

  Record& record() { return record_; }
  PaymentService& payment() { return payment_; }
  RecordingCamera& camera() { return camera_; }
  const RecordingShowcase& showcase() const { return showcase_; }
  SaveFile& save_file() { return save_file_; }
  // Problems met while loading or saving (damaged files, failed writes), each naming the file.
  const std::vector<std::string>& problems() const { return problems_; }
  // Saves the logic asked for that did not reach the file.
  int failed_saves() const { return failed_saves_; }
  const std::string& channel() const { return channel_; }
  double game_time = 0;  // advanced by the host's pump

  // The race scene the logic asked for and whether it ended the level, for the host's pump.
  // The scene is up once the logic has been told its loading is complete.
  std::optional<std::string> TakeSceneRequest() {
    return loading_complete_ ? std::exchange(scene_request_, {}) : std::nullopt;
  }
  bool TakeEndLevel() { return std::exchange(end_level_, false); }
  // Where the logic's pause (true) and resume (false) of the race go, at once: what the
  // same call goes on to do already meets the race paused or running.
  void SetRacePauseHook(std::function<void(bool)> hook) { race_pause_ = std::move(hook); }

  // The shell's load, with the table read from the file changed by `adjust` before the
  // game is given it (a scenario's set-up that must not begin a day).
  void LoadAdjusted(const std::function<void(platform::SaveTable&)>& adjust);

  // platform::Bridge
  void Save() override;
  void Load() override;
  platform::UserData& GetUserData() override { return *this; }
  void SetChannel(std::string_view channel) override;
  bool SystemRequest(int code) override;
  double RandUniform() override;
  double GetGameTime() override { return game_time; }
  void Pause() override;
  void Resume() override;
  void PlayMusic(std::string_view path, bool loop) override;
  platform::SoundHandle PlaySound(std::string_view path, bool loop) override;
  void StopMusic() override;
  void StopSound(platform::SoundHandle handle) override;
  void SetMusicVolume(double volume) override;
  void SetSoundVolume(double volume) override;
  void IAPBuy(int product_id) override;
  void EventNotice(std::string_view name) override;
  void EventNoticeEx(std::string_view name, std::string_view detail) override;
  void EventNoticeLevel(std::string_view level_key, std::string_view text, int kind) override;
  void RequestRaceInfoByValtorn() override;
  void RequestRaceLeaderboardByValtorn(std::string_view race_key) override;
  void RequestFestivalInfoByValtorn(std::string_view race_key) override;
  void UploadRaceScoreByValtorn(const platform::NetValue& score) override;
  void UploadFestivalByValtorn(int prize_slot, std::string_view race_key,
                               std::string_view text) override;
  void EnableAd(bool enabled) override;
  int GetMoreGameCount() override;
  void RefreshMoreGameInfo() override;
  void RefreshBannerInfo() override;
  void OpenGameInstall(int slot) override;
  bool IsShowQQ() override;
  bool IsShowLuck() override;
  bool IsHavePromotion() override;
  double QueryPromotion(std::string_view section, std::string_view key) override;
  void StartLoading(std::string_view scene_path) override;
  double GetLoadingStep() override;
  void EndLoading() override;
  void SetGoldModel(int coin_look) override;
  void AddCar(platform::EntityHandle car) override;
  void SetPlayer(platform::EntityHandle car) override;
  void EndLevel() override;
  platform::Showcase& GetUIBackdrop() override { return showcase_; }
  platform::RaceCamera& GetCamera() override { return camera_; }
  std::string GetPlayerName() override;
  double GetPlayerID() override;

  // The scripted online service.
  OnlineService online;

  // The symbols the shell registered, which the UI system draws.
  SymbolRegistry symbols;
  // Promotion answers by section and key.
  std::map<std::pair<std::string, std::string>, double> promotions;
  bool show_qq = false, show_luck = false, have_promotion = false;
  // Offers the shell has: their count, and whether their pictures are registered on
  // refresh (the banner's icons for the first four, the single offer's picture).
  int more_game_count = 0;
  // The loading progress answered; none rises to 100 over two polls of a loading (50, 100).
  std::optional<double> loading_step;

 private:
  void SaveData() override { Save(); }
  void Problem(std::string text);

  Record record_;
  SaveFile save_file_;
  platform::GameExports* exports_ = nullptr;
  RecordingShowcase showcase_{record_};
  RecordingCamera camera_{record_};
  PaymentService payment_{record_};
  std::deque<double> scripted_uniform_;
  std::deque<std::function<void(platform::GameExports&)>> answers_;
  struct SignInAnswer {
    std::optional<bool> online;  // nothing: never answered
    double after = 0;
  };
  std::deque<SignInAnswer> scripted_signins_;
  // Sign-in answers on their way: game time they are due, and the answer.
  std::vector<std::pair<double, bool>> pending_signins_;
  core::SeededRandom generator_;
  std::vector<std::string> problems_;
  std::string channel_ = "android_zevo";
  std::string player_name_ = "Player";
  double player_id_ = 0;
  bool video_ready_ = false;
  std::function<void(bool)> race_pause_;
  std::optional<std::string> scene_request_;
  bool end_level_ = false;
  int next_sound_ = 1;
  int failed_saves_ = 0;
  double auto_step_ = 0;
  bool loading_complete_ = false;
};

}  // namespace host
