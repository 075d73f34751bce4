#pragma once
// The per-channel image: chosen by channel and language at every opening of its page.

#include <string>

#include "ui/control_behaviour.hpp"

namespace ui {

class LocalizeddigitalSymbol : public ControlBehaviour {
 public:
  explicit LocalizeddigitalSymbol(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;

  std::string GetValue() const;
  std::string GetLocalizedValue(std::string_view channel, std::string_view language) const;
};

}  // namespace ui
