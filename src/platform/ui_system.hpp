#pragma once
// The engine's UI system as the logic sees it: pages and controls as a tree of
// named nodes, and the protocol of callbacks it makes on the behaviours that
// drive them. Every callback is optional: one a behaviour does not define
// answers "not defined" (no value), which routing tells apart from a 0.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui_properties.hpp"

namespace platform {

class Control;
using ControlId = int;

// The answer of a callback: 1 took it, 0 leaves it to what lies beneath, no value: not defined.
using Result = std::optional<int>;
inline constexpr Result kNotDefined = std::nullopt;

// Marks a callback or handler called by another behaviour rather than by the UI system.
// p0 and p1 carry the extra values such a call passes (a switch, a count).
struct FromCode {
  int p0 = 0;
  int p1 = 0;
};

// Who calls EventActive or EventDeactive: the UI system with the bound object, or code.
class Caller {
 public:
  Caller(Control& object) : object_(&object) {}  // NOLINT: the UI system's call
  Caller(FromCode code) : code_(code) {}         // NOLINT: a call from code
  bool from_code() const { return object_ == nullptr; }
  Control* object() const { return object_; }
  const FromCode& code() const { return code_; }

 private:
  Control* object_ = nullptr;
  FromCode code_;
};

// A control event as a handler receives it.
struct ControlEvent {
  ControlEvent(std::string_view event, int a, int b) : name(event), p0(a), p1(b) {}
  ControlEvent(FromCode code) : p0(code.p0), p1(code.p1), from_code(true) {}  // NOLINT
  std::string_view name;  // empty when code calls the handler
  int p0 = 0;
  int p1 = 0;
  bool from_code = false;
};

// 1 acted, 0 refused or only observed; the UI system ignores the result.
using Handler = std::function<int(const ControlEvent&)>;

// A member function of a behaviour as a handler.
template <typename T>
Handler Method(T* self, int (T::*method)(const ControlEvent&)) {
  return [self, method](const ControlEvent& e) { return (self->*method)(e); };
}

// Which control events a page handles: sender's control name -> handler. An empty
// handler binds nothing; a name bound twice keeps the last.
struct ControlEvents {
  std::map<std::string, Handler, std::less<>> Inputs;

  void Bind(std::string control_name, Handler handler) {
    Inputs[std::move(control_name)] = std::move(handler);
  }
  const Handler* Find(std::string_view control_name) const {
    auto it = Inputs.find(control_name);
    if (it == Inputs.end() || !it->second) return nullptr;
    return &it->second;
  }
};

// Synthetic touches use these codes.
enum class TouchKind { Begin = 3, Move = 4, End = 5 };

struct Vec2 {
  double x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

// Ambient colour of a control and its children.
struct Tint {
  double r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Tint&) const = default;
};
inline constexpr Tint kTintNormal{1, 1, 1, 1};
inline constexpr Tint kTintGrey{0.4, 0.4, 0.4, 1};

// The animation-end callback: the control and a value no handler uses.
using AnimationEnd = std::function<void(Control&, int)>;

// The behaviour of a page or control. The UI system calls these in the order
// Init, EventInit, then per visit EventActive, Update/PostUpdate per frame with
// input in between, and EventDeactive.
class Behaviour {
 public:
  virtual ~Behaviour() = default;

  virtual void Init(Control& object) { m_object = &object; }
  virtual Result EventInit(ControlId) { return kNotDefined; }
  virtual Result EventActive(const Caller&) { return kNotDefined; }
  virtual void Update(double) {}
  virtual void PostUpdate(double) {}
  virtual Result EventKeyUp(int) { return kNotDefined; }
  virtual Result EventKeyDown(int) { return kNotDefined; }
  virtual Result EventTouchBegin(int, double, double) { return kNotDefined; }
  virtual Result EventTouchMove(int, double, double) { return kNotDefined; }
  virtual Result EventTouchEnd(int, double, double) { return kNotDefined; }
  virtual void EventReleaseCapture() {}
  virtual void OnPropertyChange() {}
  virtual Result EventDeactive(const Caller&) { return kNotDefined; }

  Properties properties;         // declared with defaults; the layout sets this instance's
  ControlEvents control_events;  // pages: the control events they handle
  Control* m_object = nullptr;   // the page or control it drives
};

// A page or a control.
class Control {
 public:
  virtual ~Control() = default;

  // The tree.
  virtual const std::string& Name() const = 0;
  virtual ControlId Id() const = 0;
  virtual Control* Parent() const = 0;
  virtual int ChildCount() const = 0;
  virtual Control* Child(int index) const = 0;             // nothing past the end
  virtual Control* Find(std::string_view name) const = 0;  // a descendant, depth first
  // A page whose behaviour sits on its child 0 answers with that one.
  virtual Behaviour* GetBehaviour() const = 0;

  // Look.
  virtual void Show(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual void EnableInput(bool enabled) = 0;  // it and its children
  virtual bool IsInputEnabled() const = 0;
  virtual void SetTint(const Tint& tint) = 0;  // it and its children
  virtual Tint GetTint() const = 0;
  virtual void SetSymbol(std::string_view key) = 0;
  virtual void SetText(std::string_view text) = 0;      // a number or text in its font
  virtual void SetUtf8Text(std::string_view text) = 0;  // follow with SetFontStyle(0, 65536)
  virtual void SetFontStyle(int style, int flags) = 0;
  virtual void SetFontOutline(double width) = 0;
  // Eight hexadecimal digits, alpha first.
  virtual void SetFontGradient(std::string_view top, std::string_view bottom) = 0;
  virtual void SetMaterial(std::string_view name) = 0;
  virtual void RestartEffect() = 0;
  // A value of its behaviour's Properties set from outside; OnPropertyChange follows.
  // False when the behaviour declares no such value of that type.
  virtual bool SetProperty(std::string_view key, PropertyValue value) = 0;

  // Animations, by name.
  virtual void PlayAnimation(std::string_view name, bool loop) = 0;
  virtual void SetAnimationTime(double relative) = 0;  // 0..1
  virtual void PauseAnimation() = 0;
  virtual void ResumeAnimation() = 0;
  virtual bool IsAnimationOver() const = 0;
  virtual void SetAnimationEndCallback(AnimationEnd callback) = 0;  // replaces the previous
  virtual void ClearAnimationEndCallback() = 0;

  // Geometry: screen units, y up; positions are centres relative to the parent's centre.
  virtual Vec2 ScreenPosition() const = 0;
  virtual Vec2 ScreenSize() const = 0;
  virtual Vec2 ClientSize() const = 0;  // layout width and height
  virtual Vec2 GetPosition() const = 0;
  virtual void SetPosition(double x, double y) = 0;
  virtual void SetPosition(double x, double y, double z) = 0;
  virtual void SetHeight(double height) = 0;
  virtual void UpdateTransform() = 0;
  virtual bool HitTest(double x, double y) const = 0;  // visible and under the point

  // Scrolling (never clamped to the limits); children follow their parent's scroll.
  virtual Vec2 GetScroll() const = 0;
  virtual void SetScroll(double x, double y) = 0;
  virtual void SetScrollLimit(double x, double y) = 0;
  virtual Vec2 GetScrollLimit() const = 0;

  // Children.
  virtual void AddChild(Control& child) = 0;
  virtual void RemoveChild(Control& child) = 0;
  virtual void RemoveAllChildren() = 0;
  virtual void RemoveFromParent() = 0;
  virtual void BringToBottom(Control& child) = 0;  // drawn first, beneath its siblings
};

// A page opened without a layout, or a layout that breaks its rules.
class UiError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UiSystem {
 public:
  virtual ~UiSystem() = default;

  // Pages by page name; loading a page without a layout throws UiError naming it.
  virtual Control& GetPage(std::string_view name) = 0;
  virtual Control& OpenWindow(std::string_view name) = 0;
  virtual Control& OpenDialog(std::string_view name) = 0;
  // Closes the page the control belongs to.
  virtual void Close(Control& control) = 0;
  virtual bool IsOpen(std::string_view page_name) const = 0;
  virtual Control* FindControl(std::string_view name) = 0;  // anywhere in the open pages
  virtual Control* ControlById(ControlId id) = 0;
  virtual Control& Desktop() = 0;  // outside every page; carries console commands

  virtual std::string ChannelName() const = 0;
  virtual std::string Language() const = 0;
  virtual bool HasSymbol(std::string_view key) const = 0;
  virtual bool InEditor() const = 0;  // always false outside the layout editor

  // A copy of the control with its children and fresh behaviour instances, not yet
  // placed anywhere; every clone has a fresh id and has had Init and EventInit.
  virtual Control& Clone(Control& source) = 0;

  // Input.
  virtual void CaptureTouch(Control& control, int touch) = 0;
  virtual void ReleaseTouch(Control& control, int touch) = 0;
  virtual void CaptureAllTouches(Control& control) = 0;
  virtual void ReleaseAllTouches(Control& control) = 0;
  // Takes every capture away; each holder gets EventReleaseCapture.
  virtual void DropAllCaptures() = 0;
  virtual void DeliverTouch(Control& target, TouchKind kind, int touch, double x, double y) = 0;

  // Control events. A broadcast reaches every open page whose ControlEvents name the
  // sender; a directed event reaches the handler the target registered for the sender's name.
  virtual void Broadcast(Control& sender, std::string_view event, int p0, int p1) = 0;
  virtual void SendEvent(Control& sender, Control& target, std::string_view event, int p0,
                         int p1) = 0;
  virtual void RegisterEvent(Control& target, std::string_view sender_name, Handler handler) = 0;

  // The open pages' part of a frame: Update of every behaviour on them, then PostUpdate,
  // the bottom page first and each page's tree in order; a page closed meanwhile stops.
  virtual void UpdatePages(double dt) = 0;
};

// The behaviour of a control as a given type, or nothing.
template <typename T>
T* BehaviourAs(const Control* control) {
  return control == nullptr ? nullptr : dynamic_cast<T*>(control->GetBehaviour());
}

}  // namespace platform
