#pragma once
// PageArea: the pages of one feature folder, each written once, in one line of its area,
//   ui::AreaPage<Pause> pause{*this, "pause"};
// which builds the page with the game and binds it under the behaviour name its layout
// gives when the area registers. Other code reaches it as game.pages.AREA.pause.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour_registry.hpp"

class Game;

namespace ui {

class PageArea {
 public:
  explicit PageArea(Game& game) : game_(game) {}
  PageArea(const PageArea&) = delete;
  PageArea& operator=(const PageArea&) = delete;

  // Binds every page of the area under the behaviour name its line gives.
  void Register(platform::BehaviourRegistry& registry) const {
    for (const auto& [behaviour, page] : pages_)
      registry.AddObject(std::string(behaviour), *page);
  }

 protected:
  Game& game_;

 private:
  template <class P>
  friend class AreaPage;
  std::vector<std::pair<std::string_view, platform::Behaviour*>> pages_;
};

// A page of an area: the page itself, listed with its behaviour name as it is built.
template <class P>
class AreaPage final : public P {
 public:
  AreaPage(PageArea& area, std::string_view behaviour) : P(area.game_) {
    area.pages_.emplace_back(behaviour, this);
  }
};

}  // namespace ui
