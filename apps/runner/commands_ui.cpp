#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/format.hpp"
#include "runner/commands.hpp"

namespace runner {

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kFinger = 1;

void Need(const Args& a, std::size_t min, std::size_t max, const std::string& usage) {
  if (a.size() < min || a.size() > max) Malformed("usage: " + usage);
}

// A layout fault met while a command runs is the scenario's bad line.
template <typename F>
CommandHandler Guarded(F f) {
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

host::UiNode& Page(Session& s, const std::string& name) {
  host::UiNode* page = Ui(s).LoadedPage(name);
  if (page == nullptr) Malformed("page \"" + name + "\" is not loaded");
  return *page;
}

host::UiNode& Control(Session& s, const std::string& path) {
  host::UiNode* node = Ui(s).FindByPath(path);
  if (node == nullptr) {
    const std::string page = path.substr(0, path.find('.'));
    if (Ui(s).LoadedPage(page) == nullptr) Malformed("page \"" + page + "\" is not loaded");
    Malformed("no control " + path);
  }
  return *node;
}

platform::TouchKind Kind(const std::string& word) {
  if (word == "begin") return platform::TouchKind::Begin;
  if (word == "move") return platform::TouchKind::Move;
  if (word == "end") return platform::TouchKind::End;
  Malformed("a touch is begin, move or end, not \"" + word + "\"");
}

// Shown on the screen: it and every ancestor visible.
bool Shown(const host::UiNode& n) {
  for (const host::UiNode* p = &n; p != nullptr; p = p->parent)
    if (!p->visible) return false;
  return true;
}

std::string TintText(const platform::Tint& t) {
  return core::NumberText(t.r) + "," + core::NumberText(t.g) + "," + core::NumberText(t.b) + "," +
         core::NumberText(t.a);
}

// One property of a control as `expect` compares it; `expected` may be rewritten to
// the canonical form. Returns the actual value.
std::string Actual(const host::UiNode& n, const std::string& property, std::string& expected,
                   bool has_value) {
  if (property == "visible" || property == "hidden") {
    if (has_value) Malformed("\"" + property + "\" takes no value");
    expected = property;
    return Shown(n) ? "visible" : "hidden";
  }
  if (property == "enabled" || property == "disabled") {
    if (has_value) Malformed("\"" + property + "\" takes no value");
    expected = property;
    return n.input ? "enabled" : "disabled";
  }
  if (!has_value) Malformed("\"" + property + "\" needs a value");
  if (property == "text") return n.text;
  if (property == "symbol") return n.symbol;
  if (property == "material") return n.material;
  if (property == "tint") {
    std::string words = expected;
    std::replace(words.begin(), words.end(), ',', ' ');
    const Args parts = SplitWords(words);
    if (parts.size() != 4) Malformed("a tint is R G B A");
    platform::Tint t{ParseNumber(parts[0], "R"), ParseNumber(parts[1], "G"),
                     ParseNumber(parts[2], "B"), ParseNumber(parts[3], "A")};
    expected = TintText(t);
    return TintText(n.tint);
  }
  if (property == "animation") {
    if (!n.has_animation) return "(none)";
    std::string actual = n.animation.name + (n.animation.over ? " over" : "");
    // "NAME at T": also where it stands, as a relative time to three places.
    if (expected.find(" at ") != std::string::npos) {
      const double d = n.animation.duration;
      const double t = d > 0 ? n.animation.time / d : 0;
      actual += " at " + core::NumberText(std::round(t * 1000) / 1000);
      const std::size_t at = expected.find(" at ");
      expected = expected.substr(0, at) + " at " +
                 core::NumberText(ParseNumber(expected.substr(at + 4), "the time"));
    }
    return actual;
  }
  Malformed("a control has no \"" + property + "\" to expect");
}

void ExpectControl(Session& s, const std::string& path, const std::string& property, const Args& a,
                   std::size_t value_at) {
  const host::UiNode& node = Control(s, path);
  const bool has_value = a.size() > value_at;
  std::string expected = has_value ? Rest(a, value_at) : "";
  const std::string actual = Actual(node, property, expected, has_value);
  if (actual != expected)
    ExpectFailed("control " + path + " " + property + ": expected \"" + expected + "\", got \"" +
                 actual + "\"");
}

void Tap(Session& s, const std::string& path) {
  host::UiNode& node = Control(s, path);
  const platform::Vec2 at = node.ScreenPosition();
  Ui(s).Touch(platform::TouchKind::Begin, kFinger, at.x, at.y);
  Ui(s).Touch(platform::TouchKind::End, kFinger, at.x, at.y);
}

void Drag(Session& s, const Args& a) {
  Need(a, 5, 5, "drag PAGE.CONTROL DX DY SECONDS");
  host::UiNode& node = Control(s, a[1]);
  const double dx = ParseNumber(a[2], "DX"), dy = ParseNumber(a[3], "DY");
  const double secs = ParseNumber(a[4], "the seconds");
  if (secs < 0) Malformed("the seconds must not be negative");
  const platform::Vec2 from = node.ScreenPosition();
  const long long steps = std::max(1LL, std::llround(secs / kFrame));
  Ui(s).Touch(platform::TouchKind::Begin, kFinger, from.x, from.y);
  for (long long i = 1; i <= steps; ++i) {
    s.host().Frame(secs / static_cast<double>(steps));
    const double f = static_cast<double>(i) / static_cast<double>(steps);
    Ui(s).Touch(platform::TouchKind::Move, kFinger, from.x + dx * f, from.y + dy * f);
  }
  Ui(s).Touch(platform::TouchKind::End, kFinger, from.x + dx, from.y + dy);
}

}  // namespace

void RegisterUiCommands(CommandTable& t) {
  t["open"] = {"open PAGE [dialog]", Guarded([](Session& s, const Args& a) {
                 Need(a, 2, 3, "open PAGE [dialog]");
                 if (a.size() == 3 && a[2] != "dialog") Malformed("usage: open PAGE [dialog]");
                 if (a.size() == 3)
                   Ui(s).OpenDialog(a[1]);
                 else
                   Ui(s).OpenWindow(a[1]);
               })};
  t["close"] = {"close PAGE", Guarded([](Session& s, const Args& a) {
                  Need(a, 2, 2, "close PAGE");
                  Ui(s).Close(Page(s, a[1]));
                })};
  t["tap"] = {"tap PAGE.CONTROL[.CHILD...] | tap PAGE CONTROL",
              Guarded([](Session& s, const Args& a) {
                Need(a, 2, 3, "tap PAGE.CONTROL[.CHILD...]");
                Tap(s, a.size() == 3 ? a[1] + "." + a[2] : a[1]);
              })};
  t["touch"] = {
      "touch begin|move|end X Y [FINGER] | touch PAGE X Y", Guarded([](Session& s, const Args& a) {
        Need(a, 4, 5, "touch begin|move|end X Y [FINGER] | touch PAGE X Y");
        if (a.size() == 4 && a[1] != "begin" && a[1] != "move" && a[1] != "end") {
          // A tap at a point relative to the page's centre.
          const platform::Vec2 c = Page(s, a[1]).ScreenPosition();
          const double x = c.x + ParseNumber(a[2], "X"), y = c.y + ParseNumber(a[3], "Y");
          Ui(s).Touch(platform::TouchKind::Begin, kFinger, x, y);
          Ui(s).Touch(platform::TouchKind::End, kFinger, x, y);
          return;
        }
        const int finger = a.size() == 5 ? static_cast<int>(ParseInt(a[4], "the finger")) : kFinger;
        Ui(s).Touch(Kind(a[1]), finger, ParseNumber(a[2], "X"), ParseNumber(a[3], "Y"));
      })};
  t["drag"] = {"drag PAGE.CONTROL DX DY SECONDS", Guarded(Drag)};
  t["key"] = {"key CODE", Guarded([](Session& s, const Args& a) {
                Need(a, 2, 2, "key CODE");
                const int code = static_cast<int>(ParseInt(a[1], "the key code"));
                Ui(s).KeyDown(code);
                Ui(s).KeyUp(code);
              })};
  t["language"] = {"language CODE", [](Session& s, const Args& a) {
                     Need(a, 2, 2, "language CODE");
                     Ui(s).SetLanguage(a[1]);
                   }};
  ShowTargets()["page"] = [](Session& s, const Args& a) {
    Need(a, 3, 3, "show page PAGE");
    s.out() << Ui(s).Describe(Page(s, a[2]));
  };
  ExpectTargets()["page"] = [](Session& s, const Args& a) {
    if (a.size() == 4 && (a[3] == "open" || a[3] == "closed")) {
      const bool open = Ui(s).IsOpen(a[2]);
      if (open != (a[3] == "open"))
        ExpectFailed("page " + a[2] + ": expected " + a[3] + ", got " + (open ? "open" : "closed"));
      return;
    }
    if (a.size() < 5)
      Malformed("usage: expect page PAGE open|closed | PAGE CONTROL PROPERTY [VALUE]");
    ExpectControl(s, a[2] + "." + a[3], a[4], a, 5);
  };
  ExpectTargets()["control"] = [](Session& s, const Args& a) {
    if (a.size() < 4) Malformed("usage: expect control PAGE.CONTROL PROPERTY [VALUE]");
    ExpectControl(s, a[2], a[3], a, 4);
  };
}

}  // namespace runner
