#pragma once
// A game on the headless host that starts races the way the hub does and runs
// them frame by frame.

#include <stdexcept>
#include <string>

#include "career/career_pages.hpp"
#include "game.hpp"
#include "host/car_model.hpp"
#include "race/car.hpp"
#include "race/level.hpp"
#include "race/race_start.hpp"
#include "support/game_fixture.hpp"

namespace testing_support {

class RaceFixture : public GameFixture {
 public:
  static constexpr double kDt = 1.0 / 60.0;

  race::RaceManager& rm() { return game().race_manager; }
  host::EntityWorld& world() { return host().world(); }

  // Sets the levels and starts the scene; the cars exist once Init has run.
  // Only the first tutorial race starts before the tutorial is done, as from the hub.
  bool Start(int main, int secondary) {
    if (main != 0) game().playerdata.FirstRaceTutorial() = 1;
    rm().SetMainLevel(main);
    rm().SetSecondaryLevel(secondary);
    return race::StartRaceScene(game());
  }
  // Frames of the race; a first-play dialogue that holds it is tapped through with the
  // back key, unless the test holds it itself.
  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) {
      while (skip_dialogue && game().pages.career.story.touch)
        host().ui().KeyUp(27);
      host().Frame(dt);
    }
  }
  // Runs until the race HUD is up (the event graph's last step).
  bool UntilBegun(int max_frames = 60 * 20) {
    for (int i = 0; i < max_frames && !rm().m_begin; ++i)
      Frames(1);
    return rm().m_begin;
  }
  bool UntilPlayerEnds(int max_frames = 60 * 600) {
    for (int i = 0; i < max_frames; ++i) {
      if (race::Car* c = rm().PlayerCar(); c != nullptr && c->m_bRaceEnd) return true;
      Frames(1);
    }
    return false;
  }
  bool skip_dialogue = true;

  platform::EntityHandle Handle(std::string_view name) { return world().Find(name); }
  // A control of the race HUD by its path below the page ("font_show.font_show_text").
  host::UiNode& Hud(std::string_view path) {
    host::UiNode* node = host().ui().FindByPath("battle." + std::string(path));
    if (node == nullptr) throw std::runtime_error("the HUD has no " + std::string(path));
    return *node;
  }
  race::Car& Car(std::string_view name) { return *rm().CarOf(Handle(name)); }
  // How many recorded lines are exactly the line.
  int RecordCount(std::string_view line) {
    int n = 0;
    for (const std::string& l : bridge().record().Lines())
      n += l == line;
    return n;
  }
  host::CarModel& Model(std::string_view name) { return *world().CarModelOf(Handle(name)); }
  // Places as the car component would report them, by car name.
  void SetPlaces(std::initializer_list<std::pair<std::string_view, int>> places) {
    for (const auto& [name, place] : places)
      Model(name).SetPlace(place);
  }
};

}  // namespace testing_support
