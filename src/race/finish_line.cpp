/*
 * Shows the finish line while its levelenableid equals the current start layout, and hides it
 * otherwise.
 */
#include "race/finish_line.hpp"

#include "game.hpp"

namespace race {

const platform::EntityDeclaration& FinishLine::Decl() {
  static const platform::EntityDeclaration decl = [] {
    platform::EntityDeclaration d;
    d.type = "Trigger";
    d.Properties = std::vector<platform::PropertyDecl>{{"levelenableid", 1.0}};
    d.Editor = {"Editor/texture/area.dds", "", "", 0};
    d.callbacks = platform::kInit | platform::kUpdate;
    return d;
  }();
  return decl;
}

void FinishLine::Update(double) {
  const bool visible = static_cast<int>(Properties().Number("levelenableid", 1)) ==
                       game_.race_manager.m_levelenableid;
  // m_visible starts empty and so equals neither value: the first Update sets the visibility, and
  // later ones do so only on a change.
  if (m_visible == visible) return;
  m_visible = visible;
  game_.entity_system.SetVisible(m_object, visible);
}

}  // namespace race
