#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>

#include "core/format.hpp"
#include "runner/commands.hpp"
#include "runner/control_path.hpp"
#include "runner/nearest.hpp"
#include "runner/page_svg.hpp"
#include "ui/controls/checkbox.hpp"
#include "ui/controls/mradiobutton.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/controls/slider.hpp"

namespace runner {

namespace {

// The finger of taps, drags and touch events that name none. Held controls use numbers above it.
constexpr int kFinger = 1;
constexpr double kTolerance = 0.01;  // of positions, sizes and scrolls, in layout units

// A layout fault met while a command runs is the scenario's bad line.
template <typename F>
CommandHandler Guarded(F f) {
  // The function is copied into the handler, which stays in the command table after registration.
  // UiError is the one exception turned into a bad line; others, unless derived from it, pass
  // through to the caller.
  return [f](Session& s, const Args& a) {
    try {
      f(s, a);
    } catch (const platform::UiError& e) {
      Malformed(e.what());
    }
  };
}

host::HeadlessUi& Ui(Session& s) {
  return s.host().ui();
}

// A page name as `open` takes it: a layout of the layout folders, by its plain name.
void CheckPageName(Session& s, const std::string& name) {
  // A loaded page is accepted at once, without listing the layout folders, even if its name is not
  // found there.
  if (Ui(s).LoadedPage(name) != nullptr) return;
  const std::vector<std::string> names = LayoutNames(s);
  if (std::find(names.begin(), names.end(), name) == names.end()) Unknown("page", name, names);
}

platform::TouchKind Kind(const std::string& word) {
  if (word == "begin") return platform::TouchKind::Begin;
  if (word == "move") return platform::TouchKind::Move;
  if (word == "end") return platform::TouchKind::End;
  // Nothing is returned after this line, so the function relies on Malformed not coming back.
  Malformed("a touch is begin, move or end, not \"" + word + "\"");
}

// Shown on the screen: it and every ancestor visible.
bool Shown(const host::UiNode& n) {
  for (const host::UiNode* p = &n; p != nullptr; p = p->parent)
    if (!p->visible) return false;
  return true;
}

std::string TintText(const platform::Tint& t) {
  // Both sides of a tint check are written by this function, so "1.0,0,0,1" and "1,0,0,1" end as
  // the same text.
  return core::NumberText(t.r) + "," + core::NumberText(t.g) + "," + core::NumberText(t.b) + "," +
         core::NumberText(t.a);
}

bool Checked(const host::UiNode& n) {
  // A node without a behaviour has a null pointer here. dynamic_cast of null gives null, so such a
  // node falls through the three tests to the error below.
  const platform::Behaviour* b = n.behaviour;
  if (const auto* c = dynamic_cast<const ui::Checkbox*>(b)) return c->GetCheck();
  if (const auto* r = dynamic_cast<const ui::Radiobutton*>(b))
    return r->m_state == ui::RADIO_CHECKED;
  if (const auto* m = dynamic_cast<const ui::Mradiobutton*>(b))
    return m->m_state == ui::MATERIAL_RADIO_CHECKED;
  Malformed(n.Path() + " is no check box or radio button");
}

// Position (from the page's centre, y up) and size on the screen, and a list's scroll.
std::vector<double> GeometryOf(const host::UiNode& n, const std::string& property) {
  if (property == "position") {
    // Subtracting the page's own position makes the result independent of where the page stands.
    // With the page at 240,400 and the control at 300,350 the answer is 60,-50.
    const platform::Vec2 at = n.ScreenPosition(), page = n.Root().ScreenPosition();
    return {at.x - page.x, at.y - page.y};
  }
  if (property == "size") return {n.ScreenSize().x, n.ScreenSize().y};
  // A list scrolls along one axis: the one it has room to scroll on.
  return {n.scroll_limit.x != 0 ? n.scroll.x : n.scroll.y};
}

// "X Y [TOLERANCE]" (or "S [TOLERANCE]"): the actual values when they are within the
// tolerance of the expected, so that the two compare equal; else both as they are.
std::string Geometry(const host::UiNode& n, const std::string& property, std::string& expected) {
  const std::vector<double> actual = GeometryOf(n, property);
  // The number of actual values fixes how many words are valid: two or three for a position or
  // size, one or two for a scroll. The extra word, when present, is the tolerance.
  const Args words = SplitWords(expected);
  const std::size_t count = actual.size();
  if (words.size() != count && words.size() != count + 1)
    Malformed(property == "scroll" ? "usage: expect control PAGE.PATH scroll S [TOLERANCE]"
                                   : "usage: expect control PAGE.PATH " + property +
                                         (property == "size" ? " W H" : " X Y") + " [TOLERANCE]");
  const double tolerance =
      words.size() > count ? ParseNumber(words.back(), "the tolerance") : kTolerance;
  if (tolerance < 0) Malformed("the tolerance must not be negative");
  std::string want, got;
  // For "10 20 0.5" and a control at 10.3,20.1 both differences are within 0.5, so the expected
  // text is returned as the actual one and they compare equal. At 10.6 the real values are
  // returned instead.
  bool near = true;
  for (std::size_t i = 0; i < count; ++i) {
    const double w = ParseNumber(words[i], property);
    // One value out of range settles the result, but the loop goes on so that both texts are
    // complete for the failure message.
    near = near && std::fabs(w - actual[i]) <= tolerance;
    want += (i ? " " : "") + Rounded(w);
    got += (i ? " " : "") + Rounded(actual[i]);
  }
  // The tolerance word is dropped here, as it must not take part in the comparison.
  expected = want;
  return near ? want : got;
}

// One property of a control as `expect` compares it; `expected` may be rewritten to
// the canonical form. Returns the actual value.
std::string Actual(const host::UiNode& n, const std::string& property, std::string& expected,
                   bool has_value) {
  // Paired words work alike: `expected` becomes the word asked for and the result is the word that
  // holds now. Asking for "hidden" on a shown control thus compares "hidden" with "visible" and
  // fails.
  if (property == "visible" || property == "hidden") {
    if (has_value) Malformed("\"" + property + "\" takes no value");
    expected = property;
    return Shown(n) ? "visible" : "hidden";
  }
  if (property == "enabled" || property == "disabled") {
    if (has_value) Malformed("\"" + property + "\" takes no value");
    expected = property;
    // Reads the node's own flag alone; unlike visibility, the ancestors have no say.
    return n.input ? "enabled" : "disabled";
  }
  if (property == "checked" || property == "unchecked") {
    if (has_value) Malformed("\"" + property + "\" takes no value");
    expected = property;
    return Checked(n) ? "checked" : "unchecked";
  }
  // The properties below need a value, so a misspelt name without one gets this message and not
  // the list of known properties.
  if (!has_value) Malformed("\"" + property + "\" needs a value");
  if (property == "position" || property == "size" || property == "scroll")
    return Geometry(n, property, expected);
  if (property == "text") return n.text;
  if (property == "symbol") return n.symbol;
  if (property == "material") return n.material;
  if (property == "tint") {
    // Commas become blanks before the split, so "1,0.5,0,1" and "1 0.5 0 1" both give four parts.
    // The count is tested before the parts are indexed.
    std::string words = expected;
    std::replace(words.begin(), words.end(), ',', ' ');
    const Args parts = SplitWords(words);
    if (parts.size() != 4) Malformed("a tint is R G B A");
    platform::Tint t{ParseNumber(parts[0], "R"), ParseNumber(parts[1], "G"),
                     ParseNumber(parts[2], "B"), ParseNumber(parts[3], "A")};
    expected = TintText(t);
    return TintText(n.tint);
  }
  if (property == "ratio") {
    const auto* slider = platform::BehaviourAs<ui::Slider>(&n);
    if (slider == nullptr) Malformed("control " + n.Path() + " is not a slider");
    // The expected number is brought to standard form but not rounded, while the slider's ratio is
    // rounded to three places. A ratio of one third is therefore matched by 0.333 and not by
    // 0.3333.
    expected = core::NumberText(ParseNumber(expected, "the ratio"));
    return core::NumberText(std::round(slider->GetRatio() * 1000) / 1000);
  }
  if (property == "animation" || property == "anim") {
    // This text goes into the comparison like a name, so "animation (none)" checks that the
    // control has no animation.
    if (!n.has_animation) return "(none)";
    std::string actual = n.animation.name + (n.animation.over ? " over" : "");
    // "NAME at T": also where it stands, as a relative time to three places.
    if (expected.find(" at ") != std::string::npos) {
      // A duration of zero would divide by zero, so the relative time is then 0. Otherwise a time
      // of 0.5 in a duration of 2 gives " at 0.25".
      const double d = n.animation.duration;
      const double t = d > 0 ? n.animation.time / d : 0;
      actual += " at " + core::NumberText(std::round(t * 1000) / 1000);
      // The separator is four characters long, so the number starts at `at` + 4. Rewriting it
      // turns "NAME over at 0.50" into "NAME over at 0.5", the form the actual text has.
      const std::size_t at = expected.find(" at ");
      expected = expected.substr(0, at) + " at " +
                 core::NumberText(ParseNumber(expected.substr(at + 4), "the time"));
    }
    return actual;
  }
  Unknown("control property", property,
          {"animation", "checked", "disabled", "enabled", "hidden", "material", "position", "ratio",
           "scroll", "size", "symbol", "text", "tint", "unchecked", "visible"});
}

void ExpectControl(Session& s, const std::string& path, const std::string& property, const Args& a,
                   std::size_t value_at) {
  const host::UiNode& node = ControlAt(s, path);
  // Callers pass the index where the value starts, since their commands differ in length. The
  // words from there on form one value, so a text may hold blanks.
  const bool has_value = a.size() > value_at;
  std::string expected = has_value ? Rest(a, value_at) : "";
  const std::string actual = Actual(node, property, expected, has_value);
  // `expected` may have been rewritten by Actual, so the comparison and the message must come
  // after that call.
  if (actual != expected)
    ExpectFailed("control " + path + " " + property + ": expected \"" + expected + "\", got \"" +
                 actual + "\"");
}

bool Within(const host::UiNode* n, const host::UiNode& root) {
  for (; n != nullptr; n = n->parent)
    if (n == &root) return true;
  return false;
}

// Why a touch begun at the control's centre did not reach it, or nothing when it did: it
// reached the control, a control below it, or (for a control that takes no touch events of
// its own) the behaviour that drives it. A disabled control (input off) is reached when no
// other control took the touch: it is no failure.
std::optional<std::string> Missed(const host::UiNode& node, bool shown,
                                  const host::TouchReceivers& touch,
                                  const std::vector<host::UiNode*>& open) {
  if (!shown) return "the control is hidden";
  const host::UiNode* driver = &node;
  while (driver != nullptr && driver->behaviour == nullptr)
    driver = driver->parent;
  for (const host::UiNode* n : touch.nodes)
    if (Within(n, node) || (node.input && n == driver)) return std::nullopt;
  if (!touch.taken)
    return node.input ? std::optional<std::string>("no control took the touch") : std::nullopt;
  // A disabled control's touch goes on to what holds it (a list that scrolls) and to the
  // pages below: it covers the control only from a page above or from its own page.
  const host::UiNode& taker = *touch.nodes.back();
  const auto level = [&open](const host::UiNode& n) {
    return std::find(open.begin(), open.end(), &n.Root()) - open.begin();
  };
  const bool covers = !Within(&node, taker) && level(taker) >= level(node);
  if (node.input || covers) return "the touch went to " + taker.Path() + ", which covers it";
  return std::nullopt;
}

// A tap at the control's centre that fails when the touch does not reach it.
void Tap(Session& s, const std::string& path) {
  host::UiNode& node = ControlAt(s, path);
  const platform::Vec2 at = node.ScreenPosition();
  const bool shown = Shown(node);
  Ui(s).Touch(platform::TouchKind::Begin, kFinger, at.x, at.y);
  // Judged before the end of the touch, which may close pages and remove controls.
  const std::optional<std::string> missed =
      Missed(node, shown, Ui(s).LastTouch(), Ui(s).OpenPages());
  Ui(s).Touch(platform::TouchKind::End, kFinger, at.x, at.y);
  if (missed) ExpectFailed("tap " + path + ": " + *missed);
}

// A touch begun and ended at a point, reporting nothing.
void TouchAt(Session& s, platform::Vec2 at) {
  Ui(s).Touch(platform::TouchKind::Begin, kFinger, at.x, at.y);
  Ui(s).Touch(platform::TouchKind::End, kFinger, at.x, at.y);
}

// A touch kept down on a control, and let go: each control has a finger of its own, so
// that two held controls stay apart.
void Hold(Session& s, const std::string& path, bool down) {
  host::UiNode& node = ControlAt(s, path);
  const platform::Vec2 at = node.ScreenPosition();
  // The number comes from the node's id, so release finds the finger that hold used without
  // storing it. Ids 0 and 7 give fingers 2 and 9, clear of the shared finger 1.
  const int finger = kFinger + 1 + node.id;
  Ui(s).Touch(down ? platform::TouchKind::Begin : platform::TouchKind::End, finger, at.x, at.y);
}

void Drag(Session& s, const Args& a) {
  Need(a, 5, 5, "drag PAGE.CONTROL DX DY SECONDS");
  const double dx = ParseNumber(a[2], "DX"), dy = ParseNumber(a[3], "DY");
  const double secs = ParseNumber(a[4], "the seconds");
  if (secs < 0) Malformed("the seconds must not be negative");
  // Bounded as frames and wait are: more is a slip of the pen that would run for hours.
  if (secs / kFrame > 1e7) Malformed("too long a drag (at most 10000000 frames at a time)");
  host::UiNode& node = ControlAt(s, a[1]);
  const platform::Vec2 from = node.ScreenPosition();
  // Zero seconds round to zero steps, which would divide by zero below and send no move; the
  // minimum of one step prevents both.
  const long long steps = std::max(1LL, std::llround(secs / kFrame));
  Ui(s).Touch(platform::TouchKind::Begin, kFinger, from.x, from.y);
  for (long long i = 1; i <= steps; ++i) {
    // The length is SECONDS divided by the steps, not kFrame, so that the frames add up to the
    // time asked for despite the rounding. The frame runs before its move, so time passes after
    // the begin.
    s.Frame(secs / static_cast<double>(steps));
    // Points are computed from the start and not added up, so rounding errors do not gather. With
    // four steps and a DX of 80 the moves are at 20, 40, 60 and 80.
    const double f = static_cast<double>(i) / static_cast<double>(steps);
    Ui(s).Touch(platform::TouchKind::Move, kFinger, from.x + dx * f, from.y + dy * f);
  }
  Ui(s).Touch(platform::TouchKind::End, kFinger, from.x + dx, from.y + dy);
}

// The page's picture, written to a file named as the scenario's files are.
void WriteSvg(Session& s, const host::UiNode& page, const std::string& name) {
  const std::filesystem::path path = s.FilePath(name);
  std::ofstream file(path);
  file << PageSvg(page, Ui(s).OpenPages());
  if (!file.flush()) Malformed("show page: " + path.string() + " cannot be written");
}

}  // namespace

void RegisterUiCommands(CommandTable& t) {
  t["open"] = {"open PAGE [dialog]", "opens a page from its layout as a window (or a dialog)",
               Guarded([](Session& s, const Args& a) {
                 Need(a, 2, 3, "open PAGE [dialog]");
                 if (a.size() == 3 && a[2] != "dialog") Malformed("usage: open PAGE [dialog]");
                 CheckPageName(s, a[1]);
                 if (a.size() == 3)
                   Ui(s).OpenDialog(a[1]);
                 else
                   Ui(s).OpenWindow(a[1]);
               })};
  t["close"] = {"close PAGE", "closes a page", Guarded([](Session& s, const Args& a) {
                  Need(a, 2, 2, "close PAGE");
                  Ui(s).Close(LoadedPage(s, a[1]));
                })};
  t["tap"] = {"tap PAGE.PATH | tap PAGE CONTROL",
              "a touch begins and ends at the control's centre; fails when the touch does not "
              "reach the control (hidden, or another control takes it)",
              Guarded([](Session& s, const Args& a) {
                Need(a, 2, 3, "tap PAGE.PATH | tap PAGE CONTROL");
                Tap(s, a.size() == 3 ? a[1] + "." + a[2] : a[1]);
              })};
  t["touch"] = {
      "touch begin|move|end X Y [FINGER] | touch PAGE X Y | touch PAGE.PATH",
      "one touch event at a screen point (y up), or a tap relative to a page's centre "
      "or at a control's centre, reporting nothing",
      Guarded([](Session& s, const Args& a) {
        const char* usage = "touch begin|move|end X Y [FINGER] | touch PAGE X Y | touch PAGE.PATH";
        if (a.size() == 2 && a[1].find('.') != std::string::npos)
          return TouchAt(s, ControlAt(s, a[1]).ScreenPosition());
        Need(a, 4, 5, usage);
        if (a.size() == 4 && a[1] != "begin" && a[1] != "move" && a[1] != "end") {
          // A tap at a point relative to the page's centre.
          const platform::Vec2 c = LoadedPage(s, a[1]).ScreenPosition();
          return TouchAt(s, {c.x + ParseNumber(a[2], "X"), c.y + ParseNumber(a[3], "Y")});
        }
        const int finger = a.size() == 5 ? static_cast<int>(ParseInt(a[4], "the finger")) : kFinger;
        Ui(s).Touch(Kind(a[1]), finger, ParseNumber(a[2], "X"), ParseNumber(a[3], "Y"));
      })};
  t["drag"] = {"drag PAGE.PATH DX DY SECONDS",
               "a touch from the control's centre, moved once a frame by DX, DY over SECONDS",
               Guarded(Drag)};
  t["hold"] = {"hold PAGE.PATH",
               "a touch begins at the control's centre and is kept down (a finger of its own)",
               Guarded([](Session& s, const Args& a) {
                 Need(a, 2, 2, "hold PAGE.PATH");
                 Hold(s, a[1], true);
               })};
  t["release"] = {"release PAGE.PATH", "the touch that holds the control ends at its centre",
                  Guarded([](Session& s, const Args& a) {
                    Need(a, 2, 2, "release PAGE.PATH");
                    Hold(s, a[1], false);
                  })};
  t["key"] = {"key CODE", "a key pressed and released (27 is back)",
              Guarded([](Session& s, const Args& a) {
                Need(a, 2, 2, "key CODE");
                const int code = static_cast<int>(ParseInt(a[1], "the key code"));
                Ui(s).KeyDown(code);
                Ui(s).KeyUp(code);
              })};
  t["language"] = {"language CODE", "the language the UI system reports",
                   [](Session& s, const Args& a) {
                     Need(a, 2, 2, "language CODE");
                     Ui(s).SetLanguage(a[1]);
                   }};
  t["layouts"] = {"layouts DIR",
                  "adds a folder of layouts (relative to the scenario) in front of the game's own",
                  [](Session& s, const Args& a) {
                    Need(a, 2, 2, "layouts DIR");
                    const std::filesystem::path dir = s.FilePath(a[1]);
                    if (!std::filesystem::is_directory(dir))
                      Malformed("layouts: " + dir.string() + " is no folder");
                    s.AddLayoutDir(dir);
                  }};
  ShowTargets()["page"] = {
      "show page PAGE [svg FILE]",
      "whether the page is open (as a window or dialog), then its visible controls in tree "
      "order, with kind, symbol, text, input, tint and animation; with svg, a picture of it "
      "as laid out now, the pages above it drawn over it, written to FILE",
      [](Session& s, const Args& a) {
        if (a.size() != 3 && (a.size() != 5 || a[3] != "svg"))
          Malformed("usage: show page PAGE [svg FILE]");
        const host::UiNode& page = PageLoading(s, a[2]);
        if (a.size() == 5) return WriteSvg(s, page, a[4]);
        // The first line says how the page is shown: open as a window or dialog, or closed.
        std::string text = Ui(s).Describe(page);
        const std::string state = " " + OpenState(&page);
        if (text.empty())
          text = page.name + " (" + page.kind + ")" + state + " hidden\n";
        else
          text.insert(text.find('\n'), state);
        s.out() << text;
      }};
  ExpectTargets()["page"] = {
      "expect page PAGE open|closed|dialog|window | PAGE CONTROL PROPERTY [VALUE]",
      "whether a page is open, how it was opened, or a control's property",
      Guarded([](Session& s, const Args& a) {
        if (a.size() == 4 && (a[3] == "open" || a[3] == "closed")) {
          const bool open = Ui(s).IsOpen(a[2]);
          if (!open && Ui(s).LoadedPage(a[2]) == nullptr) CheckPageName(s, a[2]);
          if (open != (a[3] == "open"))
            ExpectFailed("page " + a[2] + ": expected " + a[3] + ", got " +
                         (open ? "open" : "closed"));
          return;
        }
        if (a.size() == 4 && (a[3] == "dialog" || a[3] == "window")) {
          CheckPageName(s, a[2]);
          const host::UiNode* page = Ui(s).LoadedPage(a[2]);
          const std::string got = page == nullptr || !page->open ? "closed"
                                  : page->dialog                 ? "dialog"
                                                                 : "window";
          if (got != a[3]) ExpectFailed("page " + a[2] + ": expected " + a[3] + ", got " + got);
          return;
        }
        if (a.size() < 5)
          Malformed(
              "usage: expect page PAGE open|closed|dialog|window | PAGE CONTROL PROPERTY [VALUE]");
        ExpectControl(s, a[2] + "." + a[3], a[4], a, 5);
      })};
  ExpectTargets()["control"] = {
      "expect control PAGE.PATH PROPERTY [VALUE]",
      "text T, symbol S, material M, tint R,G,B,A, animation (or anim) NAME[ over][ at T], "
      "ratio R (a slider), visible, hidden, enabled, disabled, checked, unchecked, position X Y "
      "[TOL], size W H [TOL], scroll S [TOL]; or absent (no control at the path)",
      Guarded([](Session& s, const Args& a) {
        if (a.size() < 4) Malformed("usage: expect control PAGE.PATH PROPERTY [VALUE]");
        if (a[3] == "absent") {
          Need(a, 4, 4, "expect control PAGE.PATH absent");
          if (const host::UiNode* node = ControlIfAny(s, a[2]))
            ExpectFailed("control " + a[2] + ": expected absent, found " + node->Path());
          return;
        }
        ExpectControl(s, a[2], a[3], a, 4);
      })};
}

}  // namespace runner
