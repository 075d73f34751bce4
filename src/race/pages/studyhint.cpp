/*
 * Shows one tutorial hint with its voice and, on a touch or the back key, closes it, stops the
 * voice and reports the hint. The page must be open before SetHint is called, because activation
 * looks up the hint control and resets the id.
 */
#include "race/pages/studyhint.hpp"

#include <array>

#include "game.hpp"

namespace race {

namespace {
// The voice (and the analytics event) of each hint; hint 4 has none.
constexpr std::array<std::string_view, 6> kVoices = {"",        "tutor_1", "tutor_2",
                                                     "tutor_3", "",        "tutor_4"};

// An id outside the table gives an empty text, which callers take as no voice and no event;
// Voice(5) is "tutor_4".
std::string_view Voice(int id) {
  return id >= 1 && id < static_cast<int>(kVoices.size()) ? kVoices[static_cast<std::size_t>(id)]
                                                          : std::string_view();
}
}  // namespace

Studyhint::Studyhint(Game& g) : Page(g) {
  operations.Add("SetHint", {ui::ArgType::Text, ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetHint(a.Text(0), a.Int(1)); });
  OnBack([this] {
    Dismiss();
    return 1;
  });
}

platform::Result Studyhint::EventActive(const platform::Caller&) {
  m_hint = Find("hint");
  m_id = 0;
  m_soundchannel = -1;
  return 1;
}

void Studyhint::SetHint(std::string_view symbol, int id) {
  if (m_hint != nullptr) m_hint->SetSymbol(symbol);
  // Id 0 changes the picture only and leaves the current stage and voice as they are.
  if (id == 0) return;
  m_id = id;
  if (const std::string_view voice = Voice(id); !voice.empty())
    m_soundchannel = game.musiclist.PlaySoundKey(voice);
}

platform::Result Studyhint::EventTouchBegin(int, double, double) {
  return Dismiss();
}

platform::Result Studyhint::Dismiss() {
  CloseSelf();
  // -1 means that no voice was started in this visit.
  if (m_soundchannel != -1) {
    game.musiclist.StopSound(m_soundchannel);
    m_soundchannel = -1;
  }
  // Dismissing the first hint leads on to the choice of controls.
  if (m_id == 1) game.ui.OpenWindow("ctrl_option");
  if (const std::string_view event = Voice(m_id); !event.empty()) game.bridge.EventNotice(event);
  return 0;
}

}  // namespace race
