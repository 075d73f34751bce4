// kart: plays the game headless from scenarios.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/data_error.hpp"
#include "runner/commands.hpp"
#include "runner/play_many.hpp"
#include "runner/session.hpp"

namespace {

namespace fs = std::filesystem;

// The folder of the game's own files: next to the program as installed
// (<prefix>/bin/kart with <prefix>/share/kart), or as the build tree keeps it
// (<build>/kart with <build>/share/kart).
fs::path ShareDir() {
  // The error_code overloads keep a failed lookup from throwing. main calls this function outside
  // its try block, so a filesystem_error from here would end the program uncaught.
  std::error_code ec;
  // The link names the running binary itself, however it was started, which argv[0] would not do.
  // For /opt/bin/kart the loop tries /opt/share/kart first, then /opt/bin/share/kart, and takes
  // the first that has a data folder.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const fs::path& dir : {program.parent_path().parent_path() / "share" / "kart",
                              program.parent_path() / "share" / "kart"})
    if (fs::is_directory(dir / "data", ec)) return dir;
  // An empty path means neither place has the files; main decides whether that matters for the
  // given options.
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"kart: the kart-racing game, played headless from scenarios"};
  app.set_version_flag("--version", std::string("kart ") + KART_VERSION);
  // Options stand before or after the subcommand.
  app.fallthrough();
  runner::SessionOptions options;
  // CLI11 binds its options to these variables by reference and fills them in parse, so they have
  // to live at least until then.
  std::string save_dir, data_dir, assets_dir;
  app.add_option("--save-dir", save_dir, "folder of the save file (default: a fresh one)");
  app.add_option("--data-dir", data_dir, "folder of the game tables (default: the installed ones)");
  app.add_option("--assets-dir", assets_dir,
                 "folder of the layouts and scenes (default: the installed ones)");
  app.add_option("--seed", options.seed, "seed of the random numbers");
  app.add_flag("--quiet", options.quiet, "print only what the scenario shows");
  app.add_flag("--verbose", options.verbose, "print the game's log lines too");
  std::vector<std::string> files;
  auto* play = app.add_subcommand(
      "play", "play a scenario file, or many (and folders of *.kart files) with a summary");
  play->add_option("FILE", files, "the scenarios, or folders of them")->required();
  auto* shell = app.add_subcommand("shell", "read scenario commands from standard input");
  std::string record;
  shell->add_option("--record", record, "write every accepted line to this scenario file");
  std::vector<std::string> level;
  auto* race = app.add_subcommand("race", "play a whole race of a level and print the standings");
  // One word for a key, two for a pair of numbers. The words are not interpreted here but pasted
  // into a scenario line further down.
  race->add_option("LEVEL", level, "the level: a key such as level_1_1, or MAIN SECONDARY")
      ->required()
      ->expected(1, 2);
  race->footer(
      "Both forms: kart race LEVEL_KEY (kart race level_2_1) and kart race MAIN SECONDARY\n"
      "(kart race 2 1). In a scenario, the command race starts a race and race finish\n"
      "runs it (kart help race).");
  std::vector<std::string> topic;
  auto* help = app.add_subcommand("help", "list the scenario commands, or one of them");
  help->add_option("COMMAND", topic, "a command, and a target of show or expect")->expected(0, 2);
  // No subcommand at all is allowed and plays the default scenario.
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    // A bad command line is bad input like a bad scenario line: status 2.
    std::cerr << "kart: " << e.what() << " (kart --help lists the subcommands and options)\n";
    return 2;
  }

  // Answered before the game's folders are looked for, so help works without them.
  if (help->parsed()) {
    try {
      std::cout << runner::HelpText(topic);
      return 0;
    } catch (const runner::ScenarioError& e) {
      std::cerr << "kart: help: " << e.what() << "\n";
      return 2;
    }
  }

  const fs::path share = ShareDir();
  // help has returned by now, so none of these three means that no subcommand was given.
  const bool default_scenario = !play->parsed() && !shell->parsed() && !race->parsed();
  // The share folder may be missing if both folders were given, except for the default scenario,
  // which is itself read from there.
  if (share.empty() && (data_dir.empty() || assets_dir.empty() || default_scenario)) {
    std::cerr << "kart: the game's files are not next to the program (share/kart); give "
                 "--data-dir and --assets-dir\n";
    return 2;
  }
  for (const auto& [option, dir] :
       {std::pair{"--data-dir", &data_dir}, {"--assets-dir", &assets_dir}})
    if (!dir->empty() && !fs::is_directory(*dir)) {
      std::cerr << "kart: " << option << " " << *dir << ": no such folder\n";
      return 2;
    }
  options.save_dir = save_dir;
  // Falling back to share is sound here: the check above has returned if share is empty while
  // either folder was left out.
  options.data_dir = data_dir.empty() ? share / "data" : fs::path(data_dir);
  options.assets_dir = assets_dir.empty() ? share / "assets" : fs::path(assets_dir);
  // One scenario file keeps the plain output; several, or a folder, get a line each.
  const bool many = play->parsed() && (files.size() > 1 || fs::is_directory(files[0]));
  // required() ensures at least one FILE once play is parsed, so files[0] exists. For shell and
  // race the name is worked out but not opened, as both return earlier.
  const std::string file =
      play->parsed() ? files[0] : (share / "scenarios" / "default.kart").string();

  try {
    if (many) {
      const std::vector<fs::path> names(files.begin(), files.end());
      return runner::PlayMany(runner::ScenarioFiles(names), options, std::cout);
    }
    runner::Session session(options, std::cout, std::cerr);
    // Declared outside the if so that the stream is still open while Play runs; the session gets
    // no more than a pointer to it.
    std::ofstream recorded;
    if (!record.empty()) {
      recorded.open(record);
      if (!recorded) {
        std::cerr << "kart: --record " << record << ": cannot be written\n";
        return 2;
      }
      session.record_to = &recorded;
    }
    if (shell->parsed()) {
      // Typed or piped lines have no folder of their own, so the working directory serves as their
      // base.
      session.base_dir = fs::current_path();
      return session.Play(std::cin, "<stdin>",
                          isatty(STDIN_FILENO) ? runner::Source::Terminal : runner::Source::Pipe);
    }
    if (race->parsed()) {
      std::string words;
      for (const std::string& w : level)
        words += " " + w;
      // words starts with a blank, so "2", "1" gives the line "race 2 1" and a key gives "race
      // level_2_1".
      std::istringstream lines("race" + words + "\nrace all\nshow standings\n");
      return session.Play(lines, "race", runner::Source::CommandLine);
    }
    std::ifstream in(file);
    if (!in) {
      std::cerr << "kart: " << file << ": "
                << (fs::exists(file) ? "cannot be read" : "no such file") << "\n";
      return 2;
    }
    // Made absolute first, because the parent of a bare name such as a.kart would be an empty
    // path.
    session.base_dir = fs::absolute(file).parent_path();
    return session.Play(in, file);
  } catch (const runner::ScenarioError& e) {
    // This handler stands before the one for std::exception, which would otherwise take every
    // error derived from it and lose the status the error carries.
    std::cerr << "kart: " << e.what() << "\n";
    return e.status();
  } catch (const data::DataError& e) {
    std::cerr << "kart: broken game data: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "kart: " << e.what() << "\n";
    return 2;
  }
}
