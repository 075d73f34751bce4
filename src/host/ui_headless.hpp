#pragma once
// The headless UI system: pages loaded from layout files, opened as windows or
// dialogs, input routed to the behaviours that drive them, animations advanced
// by the frame clock, and every visible change recorded.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json_document.hpp"
#include "host/record.hpp"
#include "host/touch_receivers.hpp"
#include "host/ui_node.hpp"
#include "platform/behaviour_registry.hpp"
#include "platform/ui_system.hpp"

namespace host {

class HeadlessBridge;

class HeadlessUi final : public platform::UiSystem {
 public:
  // The channel name is the one the shell bridge holds.
  HeadlessUi(Record& record, const HeadlessBridge& bridge, std::filesystem::path layouts_dir);
  HeadlessUi(const HeadlessUi&) = delete;
  HeadlessUi& operator=(const HeadlessUi&) = delete;
  ~HeadlessUi() override;

  // The behaviours that layouts name; set by whoever wires the game to the host.
  void Connect(const platform::BehaviourRegistry* registry) { registry_ = registry; }
  // Further folders searched for <page>.json, after the first.
  void AddLayoutDir(std::filesystem::path dir) { layout_dirs_.push_back(std::move(dir)); }
  // A folder searched before every other (a scenario's own fixture pages).
  void AddLayoutDirFirst(std::filesystem::path dir) {
    layout_dirs_.insert(layout_dirs_.begin(), std::move(dir));
  }
  // The folders searched for <page>.json, first first.
  const std::vector<std::filesystem::path>& LayoutDirs() const { return layout_dirs_; }
  // A layout given in place of a file (tests, benchmarks).
  void AddLayout(std::string page, const nlohmann::json& layout);
  // A layout's text given in place of a file; malformed text throws UiError naming the page.
  void AddLayoutText(std::string page, std::string_view text);
  // Back to the state of a new UI system on the same folders: no page, no node but the
  // desktop, no layout given, capture, animation or problem.
  void Clear();
  void SetLanguage(std::string language) { language_ = std::move(language); }
  // Whether a symbol key has something to draw: a layout's key, or a shell key the shell
  // registered.
  bool SymbolDrawable(std::string_view key) const;
  // The level editor runs: pages and the race start behave as inside it.
  void SetEditor(bool on) { editor_ = on; }

  // The engine's side: one frame's animations and their end callbacks, keys and touches.
  void Frame(double dt);
  void KeyDown(int key);
  void KeyUp(int key);
  void Touch(platform::TouchKind kind, int touch, double x, double y);
  // The nodes the last Touch was offered to, and whether one took it.
  const TouchReceivers& LastTouch() const { return last_touch_; }

  // Reading what is shown.
  UiNode* LoadedPage(std::string_view name) const;
  // "page.control.child": the page, then each name found below the previous one.
  UiNode* FindByPath(std::string_view path) const;
  const std::vector<UiNode*>& OpenPages() const { return open_; }  // bottom first
  // The visible tree of a page, one control a line, with its symbol and text.
  std::string Describe(const UiNode& page) const;
  const std::vector<std::string>& problems() const { return problems_; }

  // platform::UiSystem
  platform::Control& GetPage(std::string_view name) override { return Load(name); }
  platform::Control& OpenWindow(std::string_view name) override { return Open(name, false); }
  platform::Control& OpenDialog(std::string_view name) override { return Open(name, true); }
  void Close(platform::Control& control) override;
  bool IsOpen(std::string_view page_name) const override;
  platform::Control* FindControl(std::string_view name) override;
  platform::Control* ControlById(platform::ControlId id) override;
  platform::Control& Desktop() override { return *desktop_; }
  std::string ChannelName() const override;
  std::string Language() const override { return language_; }
  bool HasSymbol(std::string_view key) const override;
  bool InEditor() const override { return editor_; }
  platform::Control& Clone(platform::Control& source) override;
  void CaptureTouch(platform::Control& control, int touch) override;
  void ReleaseTouch(platform::Control& control, int touch) override;
  void CaptureAllTouches(platform::Control& control) override;
  void ReleaseAllTouches(platform::Control& control) override;
  void DropAllCaptures() override;
  void DeliverTouch(platform::Control& target, platform::TouchKind kind, int touch, double x,
                    double y) override;
  void Broadcast(platform::Control& sender, std::string_view event, int p0, int p1) override;
  void SendEvent(platform::Control& sender, platform::Control& target, std::string_view event,
                 int p0, int p1) override;
  void RegisterEvent(platform::Control& target, std::string_view sender_name,
                     platform::Handler handler) override;
  void UpdatePages(double dt) override;

  // Takes away every capture held inside the node (a closing page, a removed control).
  void ReleaseCapturesIn(const UiNode& root);

  // For the nodes and the layout loader: a line of the record made of its parts.
  template <typename... Parts>
  void Note(const Parts&... parts) {
    record_.Add("ui ", parts...);
  }
  // A node's path written into a buffer the UI system reuses, so that a line that names it
  // needs no heap; valid until the next call.
  std::string_view PathOf(const UiNode& node);
  void Problem(std::string text);
  // Benchmarks measure the logic alone: with recording off, the frequent changes a frame
  // makes (visibility, symbols, texts) are kept but not written down.
  void SetRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  void Animate(UiNode& node);  // the node has an animation that may run
  // A new node; no id takes a fresh one. Throws UiError for an id already in use.
  UiNode& NewNode(std::string name, std::string kind, std::optional<platform::ControlId> id);
  // Binds the named behaviour to the node; an error text when it cannot.
  std::optional<std::string> Bind(UiNode& node, const std::string& behaviour_name);
  const platform::BehaviourRegistry* registry() const { return registry_; }
  // Ids at or above this are the system's own (clones, controls without one).
  static constexpr platform::ControlId kFirstOwnId = 1000000;

 private:
  UiNode& Load(std::string_view name);
  UiNode& Open(std::string_view name, bool dialog);
  void InitTree(UiNode& root);
  UiNode& CloneTree(const UiNode& source);
  // The behaviour that drives a node: its own, or that of its nearest ancestor with one.
  static platform::Behaviour* Driver(UiNode& node);
  // A captured or synthetic touch goes to the node's driver alone.
  void DeliverTo(UiNode& node, platform::TouchKind kind, int touch, double x, double y);
  // Takes away the captures whose holder passes the test; each holder's driver is told.
  template <typename F>
  void TakeCaptures(const F& taken);
  // Hit-tests down the tree in one walk, each child placed from its parent's placement.
  void CollectHits(UiNode& node, const UiNode::Placement& at, double x, double y,
                   std::vector<UiNode*>& out) const;
  void RouteKey(int key, bool down);
  // A copy of the open pages, top last, for the length of a walk that callbacks may
  // nest in or leave by an error.
  struct Snapshot {
    explicit Snapshot(HeadlessUi& owner) : ui(owner), pages(owner.TakeSnapshot()) {}
    ~Snapshot() { --ui.snapshot_depth_; }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    HeadlessUi& ui;
    std::vector<UiNode*>& pages;
  };
  std::vector<UiNode*>& TakeSnapshot();

  Record& record_;
  const HeadlessBridge& bridge_;
  std::vector<std::filesystem::path> layout_dirs_;
  std::map<std::string, data::JsonDocument, std::less<>> given_layouts_;
  const platform::BehaviourRegistry* registry_ = nullptr;
  std::string language_ = "en";
  std::vector<std::string> problems_;

  std::vector<std::unique_ptr<UiNode>> nodes_;  // every node ever made; kept until the end
  std::map<std::string, UiNode*, std::less<>> pages_;
  std::vector<UiNode*> open_;
  std::unordered_map<platform::ControlId, UiNode*> ids_;
  std::set<const platform::Behaviour*> bound_objects_;
  platform::ControlId next_id_ = kFirstOwnId;
  UiNode* desktop_ = nullptr;
  bool recording_ = true;
  bool editor_ = false;

  std::map<int, UiNode*> touch_captures_;  // touch id -> holder
  UiNode* capture_all_ = nullptr;

  std::vector<UiNode*> animating_;
  std::vector<UiNode*> animation_pass_;
  std::vector<UiNode*> animation_ended_;
  std::deque<std::vector<UiNode*>> snapshots_;  // one per nesting depth; stable references
  std::size_t snapshot_depth_ = 0;
  std::vector<UiNode*> hits_;
  TouchReceivers last_touch_;
  std::string path_;
};

}  // namespace host
