#include <ostream>

#include "core/format.hpp"
#include "runner/commands.hpp"

namespace runner {

namespace {

std::string ValueText(const platform::SaveValue& v) {
  if (const auto* text = std::get_if<std::string>(&v)) return "\"" + *text + "\"";
  return core::NumberText(std::get<double>(v));
}

platform::SaveTable LiveTable(Session& s) {
  platform::SaveTable table;
  s.game().Save(table);
  return table;
}

}  // namespace

void RegisterSaveCommands(CommandTable& t) {
  t["save"] = {"save", [](Session& s, const Args&) { s.game().bridge.Save(); }};
  // A restart of the app: a started app is started again by the shell before the
  // title page loads the save, so start-up never runs over loaded state.
  t["reload"] = {"reload", [](Session& s, const Args&) {
                   const bool started = s.app_started;
                   s.Restart();
                   if (started) StartApp(s);
                   s.game().bridge.Load();
                 }};
  ShowTargets()["save"] = [](Session& s, const Args& a) {
    const platform::SaveTable table = LiveTable(s);
    const std::string prefix = a.size() > 2 ? a[2] : "";
    for (const auto& [key, value] : table.Values())
      if (key.rfind(prefix, 0) == 0) s.out() << key << " = " << ValueText(value) << "\n";
  };
  ExpectTargets()["save"] = [](Session& s, const Args& a) {
    if (a.size() != 5 || a[3] != "=") Malformed("usage: expect save KEY = VALUE");
    const platform::SaveTable table = LiveTable(s);
    const platform::SaveValue* v = table.Find(a[2]);
    const std::string actual = v == nullptr ? "(absent)" : ValueText(*v);
    std::string expected = a[4];
    if (v != nullptr && std::holds_alternative<std::string>(*v)) expected = "\"" + a[4] + "\"";
    if (v != nullptr && std::holds_alternative<double>(*v))
      expected = core::NumberText(ParseNumber(a[4], "the expected value"));
    if (actual != expected)
      ExpectFailed("save " + a[2] + ": expected " + expected + ", got " + actual);
  };
}

void RegisterCheckCommands(CommandTable& t) {
  auto dispatch = [](SubCommands& (*targets)(), const char* verb) {
    return [targets, verb](Session& s, const Args& a) {
      if (a.size() < 2) Malformed(std::string("usage: ") + verb + " WHAT ...");
      auto& table = targets();
      auto it = table.find(a[1]);
      if (it == table.end()) Malformed(std::string("cannot ") + verb + " \"" + a[1] + "\"");
      it->second(s, a);
    };
  };
  t["show"] = {"show WHAT ...", dispatch(&ShowTargets, "show")};
  t["expect"] = {"expect WHAT ...", dispatch(&ExpectTargets, "expect")};
  ShowTargets()["record"] = [](Session& s, const Args&) {
    for (const auto& line : s.host().bridge().record().TakeSinceMark())
      s.out() << line << "\n";
  };
  ExpectTargets()["record"] = [](Session& s, const Args& a) {
    const std::string text = Rest(a, 2);
    if (text.empty()) Malformed("usage: expect record TEXT");
    auto& record = s.host().bridge().record();
    if (!record.ContainsSince(record.Mark(), text))
      ExpectFailed("record: no line since the last show holds \"" + text + "\"");
  };
}

}  // namespace runner
