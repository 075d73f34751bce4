#pragma once
// The per-channel text: chosen by channel and language at every opening of its page.

#include <string>

#include "ui/control_behaviour.hpp"

namespace ui {

class Localizeddigital : public ControlBehaviour {
 public:
  explicit Localizeddigital(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;

  std::string GetValue() const;
  std::string GetLocalizedValue(std::string_view channel, std::string_view language) const;
};

}  // namespace ui
