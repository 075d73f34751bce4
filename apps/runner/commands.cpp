#include "runner/commands.hpp"

namespace runner {

std::string Rest(const Args& args, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < args.size(); ++i) {
    if (i > from) out += ' ';
    out += args[i];
  }
  return out;
}

SubCommands& ShowTargets() {
  static SubCommands targets;
  return targets;
}

SubCommands& ExpectTargets() {
  static SubCommands targets;
  return targets;
}

std::map<std::string, Command>& Session::Commands() {
  static CommandTable table = [] {
    CommandTable t;
    RegisterHostCommands(t);
    RegisterSaveCommands(t);
    RegisterCheckCommands(t);
    RegisterUiCommands(t);
    RegisterSceneCommands(t);
    RegisterShellCommands(t);
    RegisterRaceCommands(t);
    return t;
  }();
  return table;
}

}  // namespace runner
