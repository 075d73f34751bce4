#pragma once
// study_end: the end of the first race's tutorial, over the Next overlay; Next
// leaves the race for the hub.

#include "ui/page.hpp"
#include "ui/pages/nextpage.hpp"

namespace race {

class StudyEnd : public ui::Page, public ui::NextStep {
 public:
  explicit StudyEnd(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  int Event_Next(const platform::ControlEvent& e) override;
};

}  // namespace race
