#pragma once
// paint_page: tries the five colours of the car the garage shows on the showcase
// and buys one for 300 gold. Leaving with a colour tried but not bought asks first
// (paint_prompt); every way out returns to the garage.

#include "ui/page.hpp"

namespace economy {

class PaintPage : public ui::Page {
 public:
  static constexpr int kPaintPrice = 300;

  explicit PaintPage(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;

  template <int K>
  int Event_Tex(const platform::ControlEvent&) {
    return TryColour(K);
  }
  int Event_Paint(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  int m_carid = 1;
  int m_roleid = 1;
  // The colour tried: 1..5, or the stored value (0 for the car's default colour).
  int m_texid = 0;

 private:
  int TryColour(int colour);
  // The car's stored colour, 0 when its list has no entry.
  int StoredColour() const;
};

}  // namespace economy
