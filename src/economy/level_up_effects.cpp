/*
 * Drives three optional animations as one group. Bind must come first, as the other two methods
 * skip controls that are null; Reset leaves each one paused at time 0, and Play resets and then
 * resumes them.
 */
#include "economy/level_up_effects.hpp"

#include "platform/ui_system.hpp"

namespace economy {

namespace {

// Matched by index with the controls in the order Bind stores them; kLevel is the position of the
// level badge.
constexpr std::array<std::string_view, 3> kAnimations = {"star_gif", "level_gif", "lvup_gif"};
constexpr std::size_t kLevel = 1;

}  // namespace

void LevelUpEffects::Bind(platform::Control* star, platform::Control* level,
                          platform::Control* lvup) {
  effects_ = {star, level, lvup};
}

void LevelUpEffects::Reset() {
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    if (effects_[i] == nullptr) continue;
    effects_[i]->PlayAnimation(kAnimations[i], false);
    effects_[i]->SetAnimationTime(0);
    effects_[i]->PauseAnimation();
  }
}

void LevelUpEffects::Play() {
  Reset();
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    platform::Control* effect = effects_[i];
    if (effect == nullptr) continue;
    effect->ResumeAnimation();
    // The badge's picture is set anew so that its own effect starts over.
    if (i == kLevel && effect->ChildCount() > 0) {
      platform::Control* badge = effect->Child(0);
      badge->SetSymbol("shengji1");
      badge->RestartEffect();
    }
  }
}

}  // namespace economy
