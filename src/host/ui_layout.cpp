// A layout (assets/layouts/<page>.json) is one JSON object, the page's node.
// Every node may hold these keys, and no others:
//   "name"        text; a control's name (the page's is the page name, and must equal it)
//   "kind"        text; what the control is ("button", "label", ...), shown by `show page`
//   "id"          whole number 0..999999, unique across all layouts; absent: a fresh one
//   "behaviour"   text; a name in the game's behaviour registry, which drives the node
//   "behaviour_on_first_child"  flag, pages only; default false. The page's behaviour
//                 is bound to its child 0 instead of the page (pages hosted by the top
//                 bar, and "next"); that child names none of its own
//   "properties"  object; values of the behaviour's Properties (declared names and types)
//   "x", "y"      centre relative to the parent's centre, y up; default 0
//   "w", "h"      layout width and height; default 0 (a page of size 0 covers the screen)
//   "scale"       on-screen units per layout unit; default 1
//   "visible", "input"  flags; default true
//   "symbol", "text"    the image and text it shows at first
//   "animations"  object; animation name -> duration in seconds
//   "children"    list of nodes in drawing order (the last is drawn on top)

#include "host/ui_layout.hpp"

#include <set>

#include "data/json_reader.hpp"
#include "host/ui_headless.hpp"

namespace host {

namespace {

const std::set<std::string, std::less<>> kKeys{
    "name",       "kind",    "id",    "behaviour", "behaviour_on_first_child",
    "properties", "x",       "y",     "w",         "h",
    "scale",      "visible", "input", "symbol",    "text",
    "animations", "children"};

platform::PropertyValue ValueOf(const data::JsonReader& r) {
  if (r.IsBool()) return r.Bool();
  if (r.IsNumber()) return r.Number();
  if (r.IsString()) return r.Text();
  r.Fail("must be a flag, a number or a text");
}

class Builder {
 public:
  Builder(HeadlessUi& ui, std::string_view page) : ui_(ui), page_(page) {}

  UiNode& Node(const data::JsonReader& r, UiNode* parent) {
    r.RequireObject();
    for (const std::string& key : r.Keys())
      if (!kKeys.contains(key)) r.At(key).Fail("is not a key of a layout node");
    const bool is_page = parent == nullptr;
    std::string name = r.Has("name") ? r.Text("name") : std::string(is_page ? page_ : "");
    if (is_page && name != page_) r.At("name").Fail("must be the page name \"" + page_ + "\"");
    if (name.empty()) r.Fail("needs a \"name\"");
    std::optional<platform::ControlId> id;
    if (r.Has("id")) id = r.Int("id", 0, HeadlessUi::kFirstOwnId - 1);
    UiNode* made = nullptr;
    try {
      made = &ui_.NewNode(name, r.Has("kind") ? r.Text("kind") : "", id);
    } catch (const platform::UiError& e) {
      r.At("id").Fail(e.what());
    }
    UiNode& node = *made;
    node.is_page = is_page;
    if (parent != nullptr) parent->AddChild(node);
    if (auto flag = r.Find("behaviour_on_first_child")) {
      if (!is_page) flag->Fail("only a page keeps its behaviour on its first child");
      node.behaviour_on_first_child = flag->Bool();
      if (node.behaviour_on_first_child && !r.Has("behaviour"))
        flag->Fail("needs a \"behaviour\" for the first child to hold");
    }
    Geometry(r, node);
    Behaviour(r, node, parent);
    if (auto a = r.Find("animations")) {
      a->RequireObject();
      for (const std::string& anim : a->Keys())
        node.animations[anim] = a->Number(anim, 0, 3600);
    }
    if (auto c = r.Find("children")) {
      c->RequireArray();
      for (std::size_t i = 0; i < c->Size(); ++i)
        Node(c->At(i), &node);
    }
    if (is_page && node.behaviour_on_first_child && node.children.empty())
      r.Fail("page \"" + page_ + "\" needs a first child to hold its behaviour");
    return node;
  }

 private:
  static void Geometry(const data::JsonReader& r, UiNode& node) {
    auto number = [&r](const char* key, double fallback) {
      return r.Has(key) ? r.Number(key, -1e6, 1e6) : fallback;
    };
    node.position = {number("x", 0), number("y", 0)};
    node.size = {number("w", 0), number("h", 0)};
    if (node.size.x < 0 || node.size.y < 0) r.Fail("a size must not be negative");
    node.scale = r.Has("scale") ? r.Number("scale", 0, 1000) : 1;
    node.visible = r.Has("visible") ? r.At("visible").Bool() : true;
    node.input = r.Has("input") ? r.At("input").Bool() : true;
    if (r.Has("symbol")) node.symbol = r.Text("symbol");
    if (r.Has("text")) node.text = r.Text("text");
  }

  void Behaviour(const data::JsonReader& r, UiNode& node, const UiNode* parent) {
    std::string name = r.Has("behaviour") ? r.Text("behaviour") : "";
    const bool first_child = parent != nullptr && parent->is_page &&
                             parent->behaviour_on_first_child && parent->children.size() == 1;
    if (first_child) {
      if (!name.empty())
        r.At("behaviour").Fail("page \"" + page_ + "\" keeps its behaviour on this child");
      name = first_child_behaviour_;
    }
    if (node.is_page && node.behaviour_on_first_child) {
      first_child_behaviour_ = name;
      name.clear();
    }
    if (!name.empty()) {
      if (auto error = ui_.Bind(node, name)) {
        if (first_child) r.Fail(*error);
        r.At("behaviour").Fail(*error);
      }
    }
    if (auto props = r.Find("properties")) {
      props->RequireObject();
      if (node.behaviour == nullptr) props->Fail("needs a behaviour to hold them");
      for (const std::string& key : props->Keys()) {
        const data::JsonReader value = props->At(key);
        if (auto error = node.behaviour->properties.Apply(key, ValueOf(value))) value.Fail(*error);
      }
    }
  }

  HeadlessUi& ui_;
  std::string page_;
  std::string first_child_behaviour_;  // the page's, for its child 0
};

}  // namespace

UiNode& BuildPage(HeadlessUi& ui, std::string_view page_name, const data::JsonDocument& layout,
                  const std::string& file) {
  try {
    Builder builder(ui, page_name);
    return builder.Node(data::JsonReader(layout, file), nullptr);
  } catch (const data::DataError& e) {
    throw platform::UiError(e.what());
  }
}

}  // namespace host
