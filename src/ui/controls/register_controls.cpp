/*
 * Links the behaviour names used by layouts to the classes that implement them. Each name gets a
 * maker that builds a new instance on demand, so nothing is constructed during registration.
 */
#include "ui/controls/register_controls.hpp"

#include "ui/controls/animevent.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/checkbox.hpp"
#include "ui/controls/groupbox.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/controls/listcontrol.hpp"
#include "ui/controls/localizeddigital.hpp"
#include "ui/controls/localizeddigital_symbol.hpp"
#include "ui/controls/moderotate.hpp"
#include "ui/controls/mradiobutton.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/controls/scrollbarv.hpp"
#include "ui/controls/slider.hpp"
#include "ui/controls/static.hpp"
#include "ui/controls/steerbutton.hpp"
#include "ui/controls/treecontrol.hpp"
#include "ui/controls/treeitem.hpp"

namespace ui {

namespace {

// T must be constructible from a Game&. The maker holds a reference to the game, not a copy, so
// the Game must outlive every use of the registry's makers.
template <typename T>
void Add(platform::BehaviourRegistry& registry, const char* name, Game& game) {
  registry.AddMaker(name, [&game] { return std::make_unique<T>(game); });
}

}  // namespace

// Each name is the class name in lower case, except localizeddigital_symbol, which keeps an
// underscore. A new control needs its include above and a line here before a layout can name it.
void RegisterControlBehaviours(platform::BehaviourRegistry& r, Game& game) {
  Add<Button>(r, "button", game);
  Add<Static>(r, "static", game);
  Add<Groupbox>(r, "groupbox", game);
  Add<Checkbox>(r, "checkbox", game);
  Add<Radiobutton>(r, "radiobutton", game);
  Add<Mradiobutton>(r, "mradiobutton", game);
  Add<Steerbutton>(r, "steerbutton", game);
  Add<Listcontrol>(r, "listcontrol", game);
  Add<Listboxv>(r, "listboxv", game);
  Add<Listbutton>(r, "listbutton", game);
  Add<Scrollbarv>(r, "scrollbarv", game);
  Add<Slider>(r, "slider", game);
  Add<Treecontrol>(r, "treecontrol", game);
  Add<Treeitem>(r, "treeitem", game);
  Add<Localizeddigital>(r, "localizeddigital", game);
  Add<LocalizeddigitalSymbol>(r, "localizeddigital_symbol", game);
  Add<Moderotate>(r, "moderotate", game);
  Add<Animevent>(r, "animevent", game);
}

}  // namespace ui
