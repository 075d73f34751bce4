// kart: plays the game headless from scenarios.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/data_error.hpp"
#include "runner/session.hpp"

int main(int argc, char** argv) {
  CLI::App app{"kart: the kart-racing game, played headless from scenarios"};
  runner::SessionOptions options;
  std::string save_dir;
  app.add_option("--save-dir", save_dir, "folder of the save file (default: a fresh one)");
  app.add_option("--seed", options.seed, "seed of the random numbers");
  app.add_flag("--quiet", options.quiet, "print only what the scenario shows");
  std::string file = std::string(KART_SOURCE_DIR) + "/scenarios/default.kart";
  auto* play = app.add_subcommand("play", "play a scenario file");
  play->add_option("FILE", file, "the scenario")->required()->check(CLI::ExistingFile);
  auto* shell = app.add_subcommand("shell", "read scenario commands from standard input");
  std::string level_key;
  auto* race = app.add_subcommand("race", "play a whole race of a level and print the standings");
  race->add_option("LEVEL_KEY", level_key, "the level, such as level_1_1")->required();
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A bad command line is bad input like a bad scenario line: status 2 (help is 0).
    return app.exit(e) == 0 ? 0 : 2;
  }
  options.save_dir = save_dir;

  try {
    runner::Session session(options, std::cout, std::cerr);
    if (shell->parsed()) return session.Play(std::cin, "<stdin>", true);
    if (race->parsed()) {
      std::istringstream lines("race " + level_key + "\nrace all\nshow standings\n");
      return session.Play(lines, "race " + level_key);
    }
    std::ifstream in(file);
    if (!in) {
      std::cerr << "kart: " << file << ": cannot be read\n";
      return 2;
    }
    return session.Play(in, file);
  } catch (const data::DataError& e) {
    std::cerr << "kart: broken game data: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "kart: " << e.what() << "\n";
    return 2;
  }
}
