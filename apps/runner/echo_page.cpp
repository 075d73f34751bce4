/*
 * Binds a handler to each control below the page, at any depth, and one to "Desktop", all leading
 * to Echo, which replaces the text of the control named "echo". Key releases take the same way
 * out. Init must come first, since it sets the m_object that Echo searches.
 */
#include "runner/echo_page.hpp"

#include <memory>

#include "game.hpp"

namespace runner {

namespace {

void BindAll(EchoPage& page, platform::Control& node,
             const std::function<void(const std::string&, const platform::ControlEvent&)>& echo) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    platform::Control& child = *node.Child(i);
    const std::string name = child.Name();
    // echo and name are captured by value because the handler outlives this call and its locals.
    page.control_events.Bind(name, [echo, name](const platform::ControlEvent& e) {
      echo(name, e);
      return 1;
    });
    BindAll(page, child, echo);
  }
}

}  // namespace

void EchoPage::Init(platform::Control& page) {
  m_object = &page;
  auto echo = [this](const std::string& sender, const platform::ControlEvent& e) {
    Echo(std::string(e.name) + " " + std::to_string(e.p0) + " " + std::to_string(e.p1) + " from " +
         sender);
  };
  BindAll(*this, page, echo);
  control_events.Bind("Desktop", [echo](const platform::ControlEvent& e) {
    echo("Desktop", e);
    return 0;
  });
}

platform::Result EchoPage::EventKeyUp(int key) {
  Echo("key " + std::to_string(key));
  return 1;
}

void EchoPage::Echo(const std::string& text) {
  // A page without an "echo" control simply shows nothing.
  if (platform::Control* echo = m_object->Find("echo")) echo->SetText(text);
}

void RegisterScenarioBehaviours(Game& game) {
  game.behaviours.AddMaker("scenario_echo", [] { return std::make_unique<EchoPage>(); });
}

}  // namespace runner
