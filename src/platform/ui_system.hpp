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
  // Whether code made the call.
  bool from_code() const { return object_ == nullptr; }
  // The bound object of a call from the UI system, or nothing.
  Control* object() const { return object_; }
  // The values a call from code passes.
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

  // Binds a handler to the sender's control name.
  void Bind(std::string control_name, Handler handler) {
    Inputs[std::move(control_name)] = std::move(handler);
  }
  // The handler of a sender's name, or nothing.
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

  // Binds the behaviour to the node it drives, before anything else.
  virtual void Init(Control& object) { m_object = &object; }
  // Once, after the node and its children are built.
  virtual Result EventInit(ControlId) { return kNotDefined; }
  // Each time the page opens (or code activates it).
  virtual Result EventActive(const Caller&) { return kNotDefined; }
  // Every frame while the page is open, with the elapsed seconds.
  virtual void Update(double) { frame_defaults |= kDefaultUpdate; }
  // Every frame after every Update.
  virtual void PostUpdate(double) { frame_defaults |= kDefaultPostUpdate; }
  // A key released, by key code (27 is back).
  virtual Result EventKeyUp(int) { return kNotDefined; }
  // A key pressed, by key code.
  virtual Result EventKeyDown(int) { return kNotDefined; }
  // A touch began: finger, then the screen point.
  virtual Result EventTouchBegin(int, double, double) { return kNotDefined; }
  // A touch moved: finger, then the screen point.
  virtual Result EventTouchMove(int, double, double) { return kNotDefined; }
  // A touch ended: finger, then the screen point.
  virtual Result EventTouchEnd(int, double, double) { return kNotDefined; }
  // A touch capture it held was taken away.
  virtual void EventReleaseCapture() {}
  // A value of its Properties was set from outside.
  virtual void OnPropertyChange() {}
  // Each time the page closes (or code deactivates it).
  virtual Result EventDeactive(const Caller&) { return kNotDefined; }

  Properties properties;         // declared with defaults; the layout sets this instance's
  ControlEvents control_events;  // pages: the control events they handle
  Control* m_object = nullptr;   // the page or control it drives

  // Which frame callbacks ran as the do-nothing defaults above: a behaviour without its
  // own Update and PostUpdate says so on its first frame, and the UI system leaves it out of
  // the frames after (an override must not call these defaults).
  static constexpr unsigned kDefaultUpdate = 1, kDefaultPostUpdate = 2;
  unsigned frame_defaults = 0;
};

// A page or a control.
class Control {
 public:
  virtual ~Control() = default;

  // The tree.
  // Its name in the layout.
  virtual const std::string& Name() const = 0;
  // Its id, unique among the live controls.
  virtual ControlId Id() const = 0;
  // The control it sits in; nothing for a page.
  virtual Control* Parent() const = 0;
  // How many children it has.
  virtual int ChildCount() const = 0;
  // A child by position; nothing past the end.
  virtual Control* Child(int index) const = 0;
  // A descendant by name, depth first; nothing when none has it.
  virtual Control* Find(std::string_view name) const = 0;
  // The behaviour that drives it; a page whose behaviour sits on its child 0 answers with that one.
  virtual Behaviour* GetBehaviour() const = 0;

  // Look.
  // Shows or hides it and its children.
  virtual void Show(bool visible) = 0;
  // Whether it is shown.
  virtual bool IsVisible() const = 0;
  // Lets it and its children take input, or not.
  virtual void EnableInput(bool enabled) = 0;
  // Whether it takes input.
  virtual bool IsInputEnabled() const = 0;
  // Colours it and its children.
  virtual void SetTint(const Tint& tint) = 0;
  // Its colour.
  virtual Tint GetTint() const = 0;
  // Shows the image or localized text of a symbol key.
  virtual void SetSymbol(std::string_view key) = 0;
  // Shows a number or text in its font.
  virtual void SetText(std::string_view text) = 0;
  // Shows a UTF-8 text; follow with SetFontStyle(0, 65536).
  virtual void SetUtf8Text(std::string_view text) = 0;
  // Sets the font style and its flags.
  virtual void SetFontStyle(int style, int flags) = 0;
  // Sets the width of the text's outline.
  virtual void SetFontOutline(double width) = 0;
  // Shades the text from top to bottom; eight hexadecimal digits each, alpha first.
  virtual void SetFontGradient(std::string_view top, std::string_view bottom) = 0;
  // Draws it with a named material.
  virtual void SetMaterial(std::string_view name) = 0;
  // Plays its particle effect again from the start.
  virtual void RestartEffect() = 0;
  // Sets a value of its behaviour's Properties from outside; OnPropertyChange follows.
  // False when the behaviour declares no such value of that type.
  virtual bool SetProperty(std::string_view key, PropertyValue value) = 0;

  // Animations, by name.
  // Plays a named animation, once or looping.
  virtual void PlayAnimation(std::string_view name, bool loop) = 0;
  // Moves the animation to a relative time, 0..1.
  virtual void SetAnimationTime(double relative) = 0;
  // Holds the animation where it is.
  virtual void PauseAnimation() = 0;
  // Lets a held animation run on.
  virtual void ResumeAnimation() = 0;
  // Whether the animation has played to its end.
  virtual bool IsAnimationOver() const = 0;
  // Calls back when the animation ends; replaces the previous callback.
  virtual void SetAnimationEndCallback(AnimationEnd callback) = 0;
  // Forgets the animation-end callback.
  virtual void ClearAnimationEndCallback() = 0;

  // Geometry: screen units, y up; positions are centres relative to the parent's centre.
  // Its centre on the screen, scroll and scale included.
  virtual Vec2 ScreenPosition() const = 0;
  // Its size on the screen, scale included.
  virtual Vec2 ScreenSize() const = 0;
  // Its width and height in the layout.
  virtual Vec2 ClientSize() const = 0;
  // Its centre relative to its parent's.
  virtual Vec2 GetPosition() const = 0;
  // Moves its centre relative to its parent's.
  virtual void SetPosition(double x, double y) = 0;
  // Moves its centre, with a depth.
  virtual void SetPosition(double x, double y, double z) = 0;
  // Sets its height in the layout.
  virtual void SetHeight(double height) = 0;
  // Applies moves made this frame before positions are read.
  virtual void UpdateTransform() = 0;
  // Whether it is visible and under the screen point.
  virtual bool HitTest(double x, double y) const = 0;

  // Scrolling (never clamped to the limits); children follow their parent's scroll.
  // How far its children are scrolled.
  virtual Vec2 GetScroll() const = 0;
  // Scrolls its children.
  virtual void SetScroll(double x, double y) = 0;
  // Sets the scroll limits the list behaviours keep to.
  virtual void SetScrollLimit(double x, double y) = 0;
  // The scroll limits.
  virtual Vec2 GetScrollLimit() const = 0;

  // Children.
  // Places a control (a clone) as its last child.
  virtual void AddChild(Control& child) = 0;
  // Takes a child out of it.
  virtual void RemoveChild(Control& child) = 0;
  // Takes every child out of it.
  virtual void RemoveAllChildren() = 0;
  // Takes it out of its parent.
  virtual void RemoveFromParent() = 0;
  // Makes a child its first, drawn beneath its siblings.
  virtual void BringToBottom(Control& child) = 0;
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
  // A page, loaded on first use and kept; not opened.
  virtual Control& GetPage(std::string_view name) = 0;
  // Opens a page as a window.
  virtual Control& OpenWindow(std::string_view name) = 0;
  // Opens a page as a dialog over the others.
  virtual Control& OpenDialog(std::string_view name) = 0;
  // Closes the page the control belongs to.
  virtual void Close(Control& control) = 0;
  // Whether the named page is open.
  virtual bool IsOpen(std::string_view page_name) const = 0;
  // A control by name anywhere in the open pages; nothing when none has it.
  virtual Control* FindControl(std::string_view name) = 0;
  // A live control by id; nothing when none has it.
  virtual Control* ControlById(ControlId id) = 0;
  // The node outside every page; it carries console commands.
  virtual Control& Desktop() = 0;

  // The distribution channel the phone reports.
  virtual std::string ChannelName() const = 0;
  // The language the phone reports.
  virtual std::string Language() const = 0;
  // Whether a symbol key has an image or text.
  virtual bool HasSymbol(std::string_view key) const = 0;
  // Whether the layout editor runs; always false outside it.
  virtual bool InEditor() const = 0;

  // A copy of the control with its children and fresh behaviour instances, not yet
  // placed anywhere; every clone has a fresh id and has had Init and EventInit.
  virtual Control& Clone(Control& source) = 0;

  // Input.
  // Sends one finger's touches to the control until released.
  virtual void CaptureTouch(Control& control, int touch) = 0;
  // Ends the control's capture of one finger.
  virtual void ReleaseTouch(Control& control, int touch) = 0;
  // Sends every finger's touches to the control until released.
  virtual void CaptureAllTouches(Control& control) = 0;
  // Ends the control's capture of every finger.
  virtual void ReleaseAllTouches(Control& control) = 0;
  // Takes every capture away; each holder gets EventReleaseCapture.
  virtual void DropAllCaptures() = 0;
  // Delivers a synthetic touch to a control's behaviour.
  virtual void DeliverTouch(Control& target, TouchKind kind, int touch, double x, double y) = 0;

  // Control events.
  // Sends a control event to every open page whose ControlEvents name the sender.
  virtual void Broadcast(Control& sender, std::string_view event, int p0, int p1) = 0;
  // Sends a control event to the handler the target registered for the sender's name.
  virtual void SendEvent(Control& sender, Control& target, std::string_view event, int p0,
                         int p1) = 0;
  // Registers a handler on the target for events from senders of that name.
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
