#pragma once
// The base of a page behaviour: its Game, its handlers bound by the sender's
// control name, and the calls on its own page that nearly every page makes.
//
//   class Shop : public ui::Page {
//    public:
//     explicit Shop(Game& g) : Page(g) { On("btn_close", &Shop::Event_Close); }
//     int Event_Close(const platform::ControlEvent&) { CloseSelf(); return 1; }
//   };
//
// Its page area owns the object and binds it in the area's Register under the behaviour
// name its layout gives (`registry.AddObject("shop", shop)`; see docs/CONVENTIONS.md).
// Code that calls a handler or EventActive directly passes platform::FromCode{}.
//
// Lifecycle: EventInit once, when its layout loads; then for each visit EventActive, every
// frame Update and then PostUpdate (input and control events come between frames), and
// EventDeactive when the page closes. The object lives for the whole process and keeps its
// fields from one visit to the next, so a page resets its visit state in EventActive.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui_system.hpp"
#include "ui/page_operations.hpp"

class Game;

namespace ui {

class Page : public platform::Behaviour {
 public:
  explicit Page(Game& game_ref) : game(game_ref) {}

  // What other pages may call on this one, by name (see page_operations.hpp).
  PageOperations operations;

  // The back key runs the action OnBack bound, outside the editor, and answers with it; every
  // other key goes to the page beneath. A page that bound none defines no key callback, so a
  // key it covers stops there. A page with more keys overrides this and calls it for the rest.
  platform::Result EventKeyUp(int key) override;

 protected:
  // Binds a handler of the derived page to the control events of a control name.
  template <typename T>
  void On(std::string control_name, int (T::*handler)(const platform::ControlEvent&)) {
    control_events.Bind(std::move(control_name), platform::Method(static_cast<T*>(this), handler));
  }
  // What the back key answers: the handler's answer (1 took it, 0 leaves it to the page
  // beneath), or taken whatever the handler answers.
  enum class BackAnswer { Handler, Taken };
  // Binds the back key to a handler of the derived page, called as from code.
  template <typename T>
  void OnBack(int (T::*handler)(const platform::ControlEvent&),
              BackAnswer answer = BackAnswer::Handler) {
    T* self = static_cast<T*>(this);
    back_ = [self, handler, answer] {
      const int r = (self->*handler)(platform::FromCode{});
      return answer == BackAnswer::Taken ? 1 : r;
    };
  }
  // Binds the back key to an action whose answer is the key's.
  void OnBack(std::function<int()> action) { back_ = std::move(action); }
  platform::UiSystem& ui() const;
  // A control of its own page by name (for a behaviour on child 0: below that child).
  platform::Control* Find(std::string_view name) const;
  // The behaviour of a named control of its page, as a type.
  template <typename T>
  T* Control(std::string_view name) const {
    return platform::BehaviourAs<T>(Find(name));
  }
  // Closes the page it drives.
  void CloseSelf();
  // Pages by name; a page without a layout is logged and gives nothing.
  platform::Control* GetPage(std::string_view name) const;
  platform::Control* OpenWindow(std::string_view name) const;
  platform::Control* OpenDialog(std::string_view name) const;

  Game& game;

 private:
  std::function<int()> back_;
};

}  // namespace ui
