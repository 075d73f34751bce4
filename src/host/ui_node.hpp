#pragma once
// One page or control of the headless UI system. It keeps what it shows and
// tells the system every visible change, so the host can record it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui_system.hpp"

namespace host {

class HeadlessUi;

struct UiAnimation {
  std::string name;
  double duration = 0;  // seconds
  double time = 0;      // seconds into it
  bool loop = false;
  bool paused = false;
  bool over = false;
};

class UiNode final : public platform::Control {
 public:
  UiNode(HeadlessUi& ui, std::string name, std::string kind, platform::ControlId id);

  // platform::Control
  const std::string& Name() const override { return name; }
  platform::ControlId Id() const override { return id; }
  platform::Control* Parent() const override { return parent; }
  int ChildCount() const override { return static_cast<int>(children.size()); }
  platform::Control* Child(int index) const override;
  platform::Control* Find(std::string_view name) const override;
  platform::Behaviour* GetBehaviour() const override;

  void Show(bool visible) override;
  bool IsVisible() const override { return visible; }
  void EnableInput(bool enabled) override;
  bool IsInputEnabled() const override { return input; }
  void SetTint(const platform::Tint& tint) override;
  platform::Tint GetTint() const override { return tint; }
  void SetSymbol(std::string_view key) override;
  void SetText(std::string_view text) override;
  void SetUtf8Text(std::string_view text) override;
  void SetFontStyle(int style, int flags) override;
  void SetFontOutline(double width) override;
  void SetFontGradient(std::string_view top, std::string_view bottom) override;
  void SetMaterial(std::string_view name) override;
  void RestartEffect() override;
  bool SetProperty(std::string_view key, platform::PropertyValue value) override;

  void PlayAnimation(std::string_view name, bool loop) override;
  void SetAnimationTime(double relative) override;
  void PauseAnimation() override;
  void ResumeAnimation() override;
  bool IsAnimationOver() const override;
  void SetAnimationEndCallback(platform::AnimationEnd callback) override;
  void ClearAnimationEndCallback() override { on_animation_end = nullptr; }

  platform::Vec2 ScreenPosition() const override;
  platform::Vec2 ScreenSize() const override;
  platform::Vec2 ClientSize() const override { return size; }
  platform::Vec2 GetPosition() const override { return position; }
  void SetPosition(double x, double y) override { position = {x, y}; }
  void SetPosition(double x, double y, double z_value) override {
    position = {x, y};
    z = z_value;
  }
  void SetHeight(double height) override { size.y = height; }
  void UpdateTransform() override {}
  bool HitTest(double x, double y) const override;

  platform::Vec2 GetScroll() const override { return scroll; }
  void SetScroll(double x, double y) override { scroll = {x, y}; }
  void SetScrollLimit(double x, double y) override { scroll_limit = {x, y}; }
  platform::Vec2 GetScrollLimit() const override { return scroll_limit; }

  void AddChild(platform::Control& child) override;
  void RemoveChild(platform::Control& child) override;
  void RemoveAllChildren() override;
  void RemoveFromParent() override;
  void BringToBottom(platform::Control& child) override;

  // Host side.
  // Names from the page down to this node, joined by dots.
  std::string Path() const;
  // Appends the path to OUT, for lines built in a reused buffer.
  void AppendPath(std::string& out) const;
  UiNode& Root();
  const UiNode& Root() const;
  double Scale() const;  // on-screen size per layout unit
  // Where a node sits on the screen: its centre and its on-screen size per layout unit.
  struct Placement {
    platform::Vec2 centre;
    double scale = 1;
    // The placement of a child of the holder, the node so placed.
    Placement Of(const UiNode& child, const UiNode& holder) const;
    // Whether the node so placed is visible and under the point.
    bool Covers(const UiNode& node, double x, double y) const;
  };
  // Found in one walk to the root.
  Placement Place() const;
  const UiAnimation* Animation() const { return has_animation ? &animation : nullptr; }

  HeadlessUi& ui;
  std::string name;
  std::string kind;
  platform::ControlId id;
  UiNode* parent = nullptr;
  std::vector<UiNode*> children;

  platform::Behaviour* behaviour = nullptr;       // what drives it, if anything
  std::unique_ptr<platform::Behaviour> instance;  // when it owns its behaviour
  std::string behaviour_name;
  bool is_page = false;
  bool open = false;
  bool dialog = false;                    // pages: opened last as a dialog, not as a window
  bool behaviour_on_first_child = false;  // pages: their behaviour sits on child 0

  bool visible = true;
  bool input = true;
  platform::Tint tint;
  std::string symbol;
  std::string text;
  bool utf8 = false;
  int font_style = 0, font_flags = 0;
  double outline = 0;
  std::string top_color = "ffffffff", bottom_color = "ffffffff";
  std::string material;

  platform::Vec2 position;
  double z = 0;
  platform::Vec2 size;
  double scale = 1;
  platform::Vec2 scroll;
  platform::Vec2 scroll_limit;

  std::map<std::string, double, std::less<>> animations;  // name -> duration in seconds
  UiAnimation animation;
  bool has_animation = false;
  bool animating = false;  // in the UI system's list of animations a frame advances
  platform::AnimationEnd on_animation_end;

  // Directed events: sender's name -> handler.
  std::map<std::string, platform::Handler, std::less<>> listeners;

  // The frame walks only where there is work: the nodes below, this one included, whose
  // behaviour may still do something each frame, and whether this one is among them.
  int frame_work = 0;
  bool frame_busy = false;
  // This node starts or stops counting among them.
  void SetFrameBusy(bool busy);

 private:
  void Detach();
  // Adds to the frame work of this node and every node above it.
  void AddFrameWork(int delta);
  void Start(std::string_view anim, double duration, bool loop);
};

}  // namespace host
