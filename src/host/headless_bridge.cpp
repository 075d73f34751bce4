/*
 * Plays the device shell towards the game logic: calls arrive through the bridge, its showcase and
 * its camera, which write to one shared record and keep some state for the host or a test to read
 * back. Replies to requests do not reach the logic inside the call; they are queued, or left to
 * the online and payment services with the current game time, and DeliverAnswers passes them on
 * when they are due. Saving and loading go through the save file, with the connected exports
 * filling, checking and receiving the table, so Connect must come first.
 */
#include "host/headless_bridge.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/format.hpp"

namespace host {

using core::NumberText;

namespace {

std::string Flag(bool b) {
  return b ? "true" : "false";
}

// A plain function with an untyped context, which the save file can call without knowing the
// exports. The cast cannot check anything, so ctx must point to a GameExports, as it does in
// Connect and LoadAdjusted.
std::optional<std::string> CheckWithExports(const platform::SaveTable& table, const void* ctx) {
  return static_cast<const platform::GameExports*>(ctx)->CheckSave(table);
}

}  // namespace

// Showcase: recorded in order, and what it shows kept.
void RecordingShowcase::Show(bool visible) {
  record_.Add("showcase Show " + Flag(visible));
  state_.visible = visible;
}
void RecordingShowcase::SetMode(std::string_view model, double height, int kind) {
  record_.Add("showcase SetMode " + std::string(model) + " " + NumberText(height) + " " +
              std::to_string(kind));
  // A new model is a new object: its seat, paint and animation start afresh.
  if (model != state_.model || kind != state_.kind) {
    state_.active_object.reset();
    state_.paintings.clear();
    state_.model_anim.reset();
  }
  state_.model = model;
  state_.height = height;
  state_.kind = kind;
}
void RecordingShowcase::SetPainting(int part, std::string_view skin) {
  record_.Add("showcase SetPainting " + std::to_string(part) + " " + std::string(skin));
  state_.paintings[part] = skin;
}
void RecordingShowcase::MoveCamera() {
  record_.Add("showcase MoveCamera");
  ++state_.camera_moves;
}
void RecordingShowcase::ModeRotate(double ratio) {
  record_.Add("showcase ModeRotate " + NumberText(ratio));
  state_.rotation = ratio;
}
void RecordingShowcase::ChangeEffect(double height) {
  record_.Add("showcase ChangeEffect " + NumberText(height));
  state_.effect_height = height;
}
void RecordingShowcase::HideModel(bool hidden) {
  record_.Add("showcase HideModel " + Flag(hidden));
  state_.hidden = hidden;
}
void RecordingShowcase::SetModelAnim(std::string_view name, int id) {
  record_.Add("showcase SetModelAnim " + std::string(name) + " " + std::to_string(id));
  state_.model_anim = std::pair{std::string(name), id};
}
void RecordingShowcase::ActiveObject(int object_index) {
  record_.Add("showcase ActiveObject " + std::to_string(object_index));
  state_.active_object = object_index;
}

// Optional values that were never set, or were reset, read "none", and paintings come in order of
// part number because they are kept in a map. The rotation is in the state but not among these
// lines.
std::vector<std::string> RecordingShowcase::Describe() const {
  const State& s = state_;
  std::vector<std::string> lines{
      "visible " + Flag(s.visible),
      "model " + (s.model.empty() ? std::string("none") : s.model) + " height " +
          NumberText(s.height) + " kind " + std::to_string(s.kind),
      "active_object " + (s.active_object ? std::to_string(*s.active_object) : "none"),
  };
  for (const auto& [part, skin] : s.paintings)
    lines.push_back("painting " + std::to_string(part) + " " + skin);
  lines.push_back("hidden " + Flag(s.hidden));
  lines.push_back("effect " + (s.effect_height ? NumberText(*s.effect_height) : "none"));
  lines.push_back("anim " + (s.model_anim
                                 ? s.model_anim->first + " " + std::to_string(s.model_anim->second)
                                 : std::string("none")));
  lines.push_back("camera_moves " + std::to_string(s.camera_moves));
  return lines;
}

// Only the file's name is recorded; the profiles in it do not become known to HasProfile.
void RecordingCamera::AddProfiles(std::string_view profile_file) {
  record_.Add("camera AddProfiles " + std::string(profile_file));
}
void RecordingCamera::AddProfiles(const platform::CameraProfileTable& table) {
  for (const platform::CameraProfile& p : table.profiles) {
    record_.Add("camera AddProfile " + p.name + " " + p.type);
    // A profile added twice is recorded twice but kept once.
    if (!HasProfile(p.name)) profiles_.push_back(p.name);
  }
}
bool RecordingCamera::HasProfile(std::string_view name) const {
  return std::find(profiles_.begin(), profiles_.end(), name) != profiles_.end();
}
void RecordingCamera::ActiveProfile(std::string_view name, double time) {
  // In pieces, so that a camera switch in a race allocates nothing.
  record_.Add("camera ActiveProfile ", name, " ", NumberText(time));
  // With no profile known there is nothing to check against, as when profiles were only named by
  // file, so no problem is recorded. An unknown name still becomes the active one below.
  if (!profiles_.empty() && !HasProfile(name))
    record_.Add("problem camera profile ", name, " was never added");
  active_ = name;
}
void RecordingCamera::AddTarget(platform::EntityHandle target) {
  record_.Add("camera AddTarget " + std::to_string(target.id));
  targets_.push_back(target);
}
void RecordingCamera::ClearTarget() {
  record_.Add("camera ClearTarget");
  targets_.clear();
}
// Emptying the list also switches off the check in ActiveProfile until a table is added again.
void RecordingCamera::ClearProfile() {
  record_.Add("camera ClearProfile");
  profiles_.clear();
  active_.clear();
}
void RecordingCamera::EnableTargetUp(bool enabled) {
  record_.Add("camera EnableTargetUp ", Flag(enabled));
  target_up_ = enabled;
}
void RecordingCamera::FreezeCamera(bool frozen) {
  record_.Add("camera FreezeCamera ", Flag(frozen));
  frozen_ = frozen;
}

HeadlessBridge::HeadlessBridge(std::filesystem::path save_dir, unsigned long long seed)
    : save_file_(std::move(save_dir)), generator_(seed) {}

// The save file's checker holds the same bare pointer as exports_, so the exports must outlive the
// connection. Connecting null clears both together.
void HeadlessBridge::Connect(platform::GameExports* exports) {
  exports_ = exports;
  if (exports_ != nullptr)
    save_file_.SetChecker(&CheckWithExports, exports_);
  else
    save_file_.SetChecker(nullptr, nullptr);
}

void HeadlessBridge::Problem(std::string text) {
  // The record line is built before text is moved into the list; the other way round it could come
  // out empty.
  record_.Add("problem " + text);
  problems_.push_back(std::move(text));
}

// The exports fill a fresh table on each save. Without exports the call is recorded but no file is
// written, and it does not count as a failed save.
void HeadlessBridge::Save() {
  record_.Add("Save");
  if (exports_ == nullptr) return;
  platform::SaveTable table;
  exports_->Save(table);
  try {
    const std::vector<std::string> refused = save_file_.Write(table);
    for (const std::string& problem : save_file_.TakeProblems())
      Problem("damaged save: " + problem);
    // A refused key is reported by name without raising failed_saves_, which counts only writes
    // that threw.
    for (const std::string& key : refused)
      Problem("save: " + key + " is not a finite number and was not stored");
  } catch (const std::exception& e) {
    // Damage noted before the write threw is taken here too, so it is reported with this save and
    // not with a later one.
    for (const std::string& problem : save_file_.TakeProblems())
      Problem("damaged save: " + problem);
    // The failure ends here as a count and a problem; the logic that asked for the save sees no
    // exception.
    ++failed_saves_;
    Problem(std::string("save not written: ") + e.what());
  }
}

void HeadlessBridge::Load() {
  LoadAdjusted(nullptr);
}

// Nothing readable means that neither adjust nor the game's own Load is called, so the game keeps
// the state it has. If there were no problems either, there was simply no save, and nothing is
// reported.
void HeadlessBridge::LoadAdjusted(const std::function<void(platform::SaveTable&)>& adjust) {
  record_.Add("Load");
  if (exports_ == nullptr) return;
  SaveFile::ReadResult result = save_file_.Read(&CheckWithExports, exports_);
  for (auto& problem : result.problems)
    Problem("damaged save: " + problem);
  if (!result.table) {
    // The damaged files stay where they are until the next save sets them aside.
    if (!result.problems.empty())
      problems_.push_back(
          "no save could be loaded: the game starts afresh, the damaged files "
          "are kept");
    return;
  }
  // Using the unfinished save only leaves a line in the record, while falling back to the backup
  // is also listed as a problem.
  if (result.from_unfinished_write)
    record_.Add("loaded the unfinished save " + save_file_.MainPath().string() + ".tmp");
  if (result.from_backup) {
    record_.Add("loaded the backup " + save_file_.BackupPath().string());
    problems_.push_back("loaded the backup " + save_file_.BackupPath().string() + " instead");
  }
  // The check ran while the file was being read, so what adjust changes reaches the game without
  // passing through it.
  if (adjust) adjust(*result.table);
  exports_->Load(*result.table);
}

void HeadlessBridge::SetChannel(std::string_view channel) {
  channel_ = std::string(channel);
  record_.Add("SetChannel " + channel_);
}

// Scripted answers are used up in the order they were added, one for each sign-in request.
void HeadlessBridge::ScriptSignIn(std::optional<bool> is_online, double after_seconds) {
  scripted_signins_.push_back({is_online, after_seconds});
}

void HeadlessBridge::AnswerIsNetwork(bool is_online) {
  answers_.push_back([is_online](auto& g) { g.IsNetwork(is_online); });
}

// Within one call the online service delivers first, then the queued answers run, with sign-ins
// now due behind those already waiting, and payments come last.
void HeadlessBridge::DeliverAnswers() {
  for (auto it = pending_signins_.begin(); it != pending_signins_.end();) {
    // An answer is due once game time reaches its mark, so one set for 12.5 goes out at exactly
    // 12.5. Those due in the same call keep the order in which they were asked for, whatever their
    // marks.
    if (it->first > game_time) {
      ++it;
      continue;
    }
    answers_.push_back([is_online = it->second](auto& g) { g.IsNetwork(is_online); });
    it = pending_signins_.erase(it);
  }
  if (exports_ != nullptr) online.Deliver(*exports_, game_time);
  auto paid = payment_.TakeDue(game_time);
  // Most frames have nothing to deliver: moving the queue out would allocate a new one.
  if (answers_.empty() && paid.empty()) return;
  // Answers that arrive while delivering wait for the next frame.
  auto due = std::move(answers_);
  // A moved-from deque has no promised content, so it is emptied explicitly. An answer that makes
  // a new request then adds to this queue and not to the one being walked below.
  answers_.clear();
  for (auto& answer : paid)
    due.push_back(std::move(answer));
  // Without exports the answers taken out here are dropped, not kept for a later connection.
  for (auto& answer : due)
    if (exports_ != nullptr) answer(*exports_);
}

bool HeadlessBridge::SystemRequest(int code) {
  record_.AddKept(Record::Kept::Requests, "SystemRequest " + std::to_string(code));
  switch (code) {
    case 107:
      // The value is copied at the time of the request, so a change to the phone's settings before
      // delivery does not alter this answer. The two cases below work the same way.
      answers_.push_back([n = phone_channel_num](auto& g) { g.SetChannelNum(n); });
      break;
    case 105:
      answers_.push_back([s = phone_channel_sub](auto& g) { g.SetChannelSub(s); });
      break;
    case 100:
      answers_.push_back([on = phone_sound](auto& g) { g.SetSoundEnable(on); });
      break;
    case 103: {
      // Unscripted requests are answered online with no delay, which makes them due at the next
      // DeliverAnswers.
      SignInAnswer answer{true, 0};
      if (!scripted_signins_.empty()) {
        answer = scripted_signins_.front();
        scripted_signins_.pop_front();
      }
      // An entry with no answer is still used up but queues nothing, so the logic goes on waiting.
      // Otherwise a request at 10 with a delay of 2.5 is due at 12.5.
      if (answer.online) pending_signins_.emplace_back(game_time + answer.after, *answer.online);
      break;
    }
    case 3:
      payment_.ExchangeCode(game_time);
      break;
    default:
      break;
  }
  // The direct result is true only for code 23 with the video ready. Requests answered through the
  // queue return false here, which does not mean that they failed.
  return code == 23 && video_ready_;
}

// Scripted numbers go first and leave the generator untouched, so the seeded sequence carries on
// from where it was once they run out.
double HeadlessBridge::RandUniform() {
  if (!scripted_uniform_.empty()) {
    const double r = scripted_uniform_.front();
    scripted_uniform_.pop_front();
    return r;
  }
  return generator_.Uniform();
}

void HeadlessBridge::Pause() {
  record_.Add("Pause");
  // The hook is optional; without one the call is only recorded.
  if (race_pause_) race_pause_(true);
}
void HeadlessBridge::Resume() {
  record_.Add("Resume");
  if (race_pause_) race_pause_(false);
}

void HeadlessBridge::PlayMusic(std::string_view path, bool loop) {
  record_.AddKept(Record::Kept::Audio, "PlayMusic " + std::string(path) + " " + Flag(loop));
}
platform::SoundHandle HeadlessBridge::PlaySound(std::string_view path, bool loop) {
  record_.AddKept(Record::Kept::Audio, "PlaySound ", path, " ", Flag(loop));
  // Handles count up from 1 and are not given out again when a sound is stopped, so each one in
  // the record names a single PlaySound.
  return next_sound_++;
}
void HeadlessBridge::StopMusic() {
  record_.AddKept(Record::Kept::Audio, "StopMusic");
}
void HeadlessBridge::StopSound(platform::SoundHandle handle) {
  record_.AddKept(Record::Kept::Audio, "StopSound " + std::to_string(handle));
}
void HeadlessBridge::SetMusicVolume(double volume) {
  record_.AddKept(Record::Kept::Audio, "SetMusicVolume " + NumberText(volume));
}
void HeadlessBridge::SetSoundVolume(double volume) {
  record_.AddKept(Record::Kept::Audio, "SetSoundVolume " + NumberText(volume));
}

void HeadlessBridge::IAPBuy(int product_id) {
  record_.Add("IAPBuy " + std::to_string(product_id));
  // The purchase is handed over with the current game time; its outcome comes back through TakeDue
  // in DeliverAnswers.
  payment_.Buy(product_id, game_time);
}

void HeadlessBridge::EventNotice(std::string_view name) {
  record_.AddKept(Record::Kept::Analytics, "EventNotice " + std::string(name));
}
void HeadlessBridge::EventNoticeEx(std::string_view name, std::string_view detail) {
  record_.AddKept(Record::Kept::Analytics,
                  "EventNoticeEx " + std::string(name) + " " + std::string(detail));
}
void HeadlessBridge::EventNoticeLevel(std::string_view level_key, std::string_view text, int kind) {
  record_.AddKept(Record::Kept::Analytics, "EventNoticeLevel " + std::string(level_key) + " \"" +
                                               std::string(text) + "\" " + std::to_string(kind));
}

void HeadlessBridge::RequestRaceInfoByValtorn() {
  record_.Add("RequestRaceInfoByValtorn");
  // The question is only lodged here. The reply reaches the exports through online.Deliver, as it
  // does for the leaderboard and festival requests.
  online.Ask(OnlineKind::kRaceInfo, "", game_time);
}
void HeadlessBridge::RequestRaceLeaderboardByValtorn(std::string_view race_key) {
  record_.Add("RequestRaceLeaderboardByValtorn " + std::string(race_key));
  online.Ask(OnlineKind::kLeaderboard, std::string(race_key), game_time);
}
void HeadlessBridge::RequestFestivalInfoByValtorn(std::string_view race_key) {
  record_.Add("RequestFestivalInfoByValtorn " + std::string(race_key));
  online.Ask(OnlineKind::kFestival, std::string(race_key), game_time);
}
// The score goes to the record alone; unlike the festival upload, nothing is passed to the online
// service.
void HeadlessBridge::UploadRaceScoreByValtorn(const platform::NetValue& score) {
  // Texts in the record (a player's name) may come from outside: never fail on broken UTF-8.
  record_.Add("UploadRaceScoreByValtorn " +
              score.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
void HeadlessBridge::UploadFestivalByValtorn(int prize_slot, std::string_view race_key,
                                             std::string_view text) {
  record_.Add("UploadFestivalByValtorn " + std::to_string(prize_slot) + " " +
              std::string(race_key) + " \"" + std::string(text) + "\"");
  online.Claim(game_time);
}

void HeadlessBridge::EnableAd(bool enabled) {
  record_.Add("EnableAd " + Flag(enabled));
}
int HeadlessBridge::GetMoreGameCount() {
  return more_game_count;
}
void HeadlessBridge::RefreshMoreGameInfo() {
  record_.Add("RefreshMoreGameInfo");
  if (more_game_count > 0) symbols.Register("_moregame_image_");
}
void HeadlessBridge::RefreshBannerInfo() {
  record_.Add("RefreshBannerInfo");
  // Icon numbers start at 1 and stop at 4: a count of 6 registers icons 1 to 4, and a count of 0
  // none. Icons registered earlier are not withdrawn here when the count falls.
  for (int n = 1; n <= std::min(more_game_count, 4); ++n)
    symbols.Register("_moregame_icon_" + std::to_string(n) + "_");
}
void HeadlessBridge::OpenGameInstall(int slot) {
  record_.Add("OpenGameInstall " + std::to_string(slot));
}
bool HeadlessBridge::IsShowQQ() {
  record_.Add(std::string("IsShowQQ ") + (show_qq ? "yes" : "no"));
  return show_qq;
}
bool HeadlessBridge::IsShowLuck() {
  return show_luck;
}
bool HeadlessBridge::IsHavePromotion() {
  return have_promotion;
}
double HeadlessBridge::QueryPromotion(std::string_view section, std::string_view key) {
  auto it = promotions.find({std::string(section), std::string(key)});
  // A missing entry reads as 0, the same as one set to 0. Using find keeps the question from
  // adding an entry to the map.
  return it == promotions.end() ? 0 : it->second;
}

// A new request replaces one not yet taken and starts progress again from 0. Clearing
// loading_complete_ holds the scene back from TakeSceneRequest until this loading has been polled
// to its end.
void HeadlessBridge::StartLoading(std::string_view scene_path) {
  record_.Add("StartLoading " + std::string(scene_path));
  scene_request_ = std::string(scene_path);
  auto_step_ = 0;
  loading_complete_ = false;
}
double HeadlessBridge::GetLoadingStep() {
  // A scripted step stops the automatic count, which resumes from where it stood once the script
  // is removed.
  if (!loading_step) auto_step_ = std::min(100.0, auto_step_ + 50);
  const double step = loading_step.value_or(auto_step_);
  // Only a poll that returns 100 or more releases the scene, so a loading that is never polled
  // never hands it over. EndLoading has no part in this.
  if (step >= 100) loading_complete_ = true;
  return step;
}
void HeadlessBridge::EndLoading() {
  record_.Add("EndLoading");
}
void HeadlessBridge::SetGoldModel(int coin_look) {
  record_.Add("SetGoldModel " + std::to_string(coin_look));
}
void HeadlessBridge::AddCar(platform::EntityHandle car) {
  record_.Add("AddCar " + std::to_string(car.id));
}
void HeadlessBridge::SetPlayer(platform::EntityHandle car) {
  record_.Add("SetPlayer " + std::to_string(car.id));
}
void HeadlessBridge::EndLevel() {
  record_.Add("EndLevel");
  // The flag stays up until TakeEndLevel collects it, so several calls before that count as one.
  end_level_ = true;
}

std::string HeadlessBridge::GetPlayerName() {
  record_.Add("GetPlayerName");
  return player_name_;
}
double HeadlessBridge::GetPlayerID() {
  record_.Add("GetPlayerID");
  return player_id_;
}

}  // namespace host
