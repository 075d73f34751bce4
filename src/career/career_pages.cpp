#include "career/career_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace career {

CareerPages::CareerPages(Game& game) : story(game) {}

void CareerPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("story_page", story);
}

}  // namespace career
