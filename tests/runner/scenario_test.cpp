/*
 * Plays scenario text and scenario files through fresh sessions and checks the exit status, the
 * printed output and the error text. Play builds one session per call and PlayFile feeds it a
 * file's content, so two plays in a test share nothing but a save folder passed to both. The tests
 * rely on that to act out restarts: one play writes or the test damages save.json, and the next
 * play finds it. Status 0 is a pass, 1 a failed check, 2 a line that cannot be run and 3 a save
 * that was not written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "runner/session.hpp"
#include "support/temp_dir.hpp"

namespace {

struct PlayResult {
  int status;
  std::string out, err;
};

// The name given here is the prefix of error messages, as in "test.kart:2:". Since the session is
// quiet, out holds what the show commands print and not the echoed lines, which lets tests compare
// it whole. The base folder is set on the session before the text is played.
PlayResult Play(const std::string& text, const std::filesystem::path& save_dir = {},
                const std::string& name = "test.kart", const std::filesystem::path& base = {},
                runner::Source source = runner::Source::File) {
  runner::SessionOptions options;
  options.save_dir = save_dir;
  options.quiet = true;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  session.base_dir = base;
  std::istringstream in(text);
  const int status = session.Play(in, name, source);
  return {status, out.str(), err.str()};
}

// The iterator does not go into subfolders, which keeps tests/scenarios/refused out of the list of
// scenarios that must pass. Its order is unspecified, so the sort gives the same order of plays on
// each machine.
std::vector<std::filesystem::path> ScenarioFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".kart") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Passes the file's own folder as the base folder and its bare file name as the name, so messages
// do not depend on where the source tree lies.
PlayResult PlayFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return Play(text.str(), {}, file.filename().string(), file.parent_path());
}

// A failing file does not end the loop, so one run reports each scenario that fails, with its
// errors.
TEST(Scenario, EveryScenarioFilePasses) {
  const auto dir = std::filesystem::path(KART_SOURCE_DIR);
  std::vector<std::filesystem::path> files = ScenarioFiles(dir / "tests" / "scenarios");
  files.push_back(dir / "scenarios" / "default.kart");
  files.push_back(dir / "scenarios" / "walkthrough.kart");
  for (const auto& file : files) {
    const PlayResult run = PlayFile(file);
    EXPECT_EQ(run.status, 0) << file << "\n" << run.err;
  }
}

// What show prints for a player or designer: the HUD decoded from its digit symbols, the
// race's times in m:ss:cc with the level's laps, the standings' shown names, one save key
// (not every key it prefixes), requests with their names, the record's tail, the open pages
// and a closed page that says so.
TEST(Scenario, ShowsReadAsAPlayerReads) {
  const PlayResult run =
      PlayFile(std::filesystem::path(KART_SOURCE_DIR) / "tests/scenarios/show_reads.kart");
  ASSERT_EQ(run.status, 0) << run.err;
  // Pieces that start and end with a line end match whole lines, so "gold = 150" cannot be found
  // inside a longer line. Times read as minutes, seconds and hundredths: 1:32:57 is 60 + 32 +
  // 0.57, or 92.57 seconds.
  for (const char* text : {
           "SystemRequest 107 SE_CHANNEL_NUM\nSystemRequest 105 SE_CARRIERS_SUBFIX\n",
           "\ntime 0:05:00\nplace 2 of 6\nlap 1 of 1\nslot 1 missile 2\nslot 2 acc 0\n"
           "slot 3 none 0\nextra none\ntransform 0 cooling 0.24\nboost 0\nhp 40/40\ncoins 0\n",
           "\nPlayer place 2 laps 0/1 laptimes 0:05:03 time 0:05:03 progress",
           "\nbattle open window\n1 AI3 playername0077 laps 1:32:57 finish 1:32:57\n",
           "\n3 Player \"Player\" laps 1:33:98 finish 1:33:98\n",
           "\ngold = 150\ncar1 = 1\nGetPlayerName\ncamera ActiveProfile CameraLeftBack 2\n"
           "GetPlayerName\ntopbar (page) closed\n",
       })
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n---\n" << run.out;
}

// Each refused scenario says in its head how it stops: "# status: N" and "# error: TEXT".
TEST(Scenario, EveryRefusedScenarioStopsWithItsStatusAndMessage) {
  const auto dir = std::filesystem::path(KART_SOURCE_DIR) / "tests" / "scenarios" / "refused";
  const std::vector<std::filesystem::path> files = ScenarioFiles(dir);
  // An empty folder would otherwise pass without a single scenario being played.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line, status, error;
    // The head ends at the first line that does not start with "#", a blank line included, so a
    // status written further down is not seen. The offsets are the lengths of the labels: 10 for
    // "# status: " and 9 for "# error: ".
    while (std::getline(in, line) && line.rfind("#", 0) == 0) {
      if (line.rfind("# status: ", 0) == 0) status = line.substr(10);
      if (line.rfind("# error: ", 0) == 0) error = line.substr(9);
    }
    // An empty error text would be found in whatever the run prints, so a head that lacks it has
    // to stop the test here.
    ASSERT_FALSE(status.empty() || error.empty()) << file << " names no status or error";
    const PlayResult run = PlayFile(file);
    // Compared as text, so the head must hold the bare number with no trailing blank.
    EXPECT_EQ(std::to_string(run.status), status) << file << "\n" << run.err;
    EXPECT_NE(run.err.find(error), std::string::npos) << file << "\n" << run.err;
  }
}

TEST(Scenario, BadLinesStopWithTheLineAndStatusTwo) {
  const std::pair<const char*, const char*> cases[] = {
      {"frames 3\nfly away\n", "test.kart:2: unknown command 'fly'"},
      {"clock 2026-13-01 00:00:00\n", "test.kart:1: no such date"},
      {"frames x\n", "test.kart:1: the frame count must be a whole number"},
      {"random 1.5\n", "test.kart:1: a random value must be 0 <= r < 1"},
      {"expect save gold 150\n", "test.kart:1: usage: expect save KEY =|!=|>|< VALUE"},
      {"show nothing\n", "test.kart:1: unknown show target 'nothing'"},
      {"channel \"android\n", "test.kart:1: unclosed quote"},
      {"give missile 0\n", "test.kart:1: COUNT must be 1 or more"},
      {"give missile 999999\ngive missile 1\n", "test.kart:2: COUNT must be 1 or more"},
      {"give rocket\n", "test.kart:1: unknown item 'rocket' (one of: missile"},
      {"damage 10\n", "test.kart:1: no player's car is racing"},
      {"damage\n", "test.kart:1: usage: damage [CAR] AMOUNT [player]"},
      {"refuse AI9 1\n", "test.kart:1: unknown car 'AI9'"},
      {"refuse -2\n", "test.kart:1: N must be -1 or more"},
      {"race level_1_1 car\n", "test.kart:1: usage: race LEVEL_KEY"},
      {"race level_1_1 role 99\n", "test.kart:1: cannot race: no racer 99 or car 1 for the player"},
      {"clock 2026-02-29 12:00:00\n", "test.kart:1: no such date"},
      {"start\nstart\n", "test.kart:2: the app has started already"},
      {"wait 1e12\n", "test.kart:1: too many frames"},
      {"shell console\n", "test.kart:1: usage: shell console CMD [NUMBER]"},
      {"shell console gold lots\n", "test.kart:1: the number must be a number"},
      {"shell zvctrl 1_2 5 0\n", "test.kart:1: usage: shell zvctrl"},
      {"shell phone 1 - maybe\n", "test.kart:1: usage: shell phone"},
      {"shell fly\n", "test.kart:1: unknown shell call 'fly'"},
      {"shell luck maybe\n", "test.kart:1: usage: shell luck yes|no"},
      {"shell promotion-ready\n", "test.kart:1: usage: shell promotion-ready yes|no"},
      {"shell moregames -1\n", "test.kart:1: the count of offers must be 0 to 1000"},
      {"shell moregames many\n", "test.kart:1: the count of offers must be a whole number"},
      {"shell channel-number\n", "test.kart:1: usage: shell channel-number TEXT"},
      {"open setting\nexpect control setting.btn_set_gravity ratio 1\n",
       "test.kart:2: control setting.btn_set_gravity is not a slider"},
      {"open setting\nexpect control setting.sld_music_set ratio\n",
       "test.kart:2: \"ratio\" needs a value"},
      {"expect requests 107 x\n", "test.kart:1: a request code must be a whole number"},
      {"expect analytics\n", "test.kart:1: usage: expect analytics TEXT"},
      {"open ../secret\n", "test.kart:1: unknown page '../secret'"},
      // A page is a name among the layouts, never a path, even to a file that exists.
      {"open ../../data/cars\n", "test.kart:1: unknown page '../../data/cars'"},
      {"open logo.json\n", "test.kart:1: unknown page 'logo.json'"},
      {"scene ../../data/cars.lv\n", "test.kart:1: scene ../../data/cars.lv did not load"},
      {"drag logo.x 1 1 1e9\n", "test.kart:1: too long a drag (at most 10000000 frames"},
  };
  // Each row gets a new session, so a row that opens a page or starts the app cannot change the
  // outcome of a later one.
  for (const auto& [text, message] : cases) {
    const PlayResult run = Play(text);
    EXPECT_EQ(run.status, 2) << text;
    EXPECT_NE(run.err.find(message), std::string::npos) << text << "\n" << run.err;
  }
}

TEST(Scenario, AFailedExpectShowsBothValuesWithStatusOne) {
  const PlayResult run = Play("# comment\n\nexpect save gold = 151\nexpect save gold = 150\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("test.kart:3: save gold: expected 151, got 150"), std::string::npos)
      << run.err;
  // A call missing from the record is a failed check with status 1, not a bad line with status 2.
  const PlayResult record = Play("save\nexpect record IAPBuy 3\n");
  EXPECT_EQ(record.status, 1);
}

TEST(Scenario, RequestsAnalyticsAndAudioAreExpectedByKind) {
  const PlayResult run = Play(
      "start\nexpect requests 107 105 100\nexpect audio SetSoundVolume 0.8\n"
      "expect requests 107 100\n");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("test.kart:4: requests: expected [107 100], got [107 105 100]"),
            std::string::npos)
      << run.err;
  const PlayResult analytics = Play("expect analytics race_begin\n");
  EXPECT_EQ(analytics.status, 1);
  EXPECT_NE(analytics.err.find("analytics: no call holds \"race_begin\""), std::string::npos);
}

// A restart of a started app starts it again before the save loads; start-up never
// runs over a loaded save, and the phone keeps its channel.
TEST(Scenario, AReloadStartsAStartedAppBeforeItLoads) {
  testing_support::TempDir dir;
  // The 350 is the 150 of a new game plus the 200 given before the reload, and no save line stands
  // between them. The app has started twice by then, yet the requests expected are those of one
  // start.
  const PlayResult run = Play(
      "channel wp8\nstart\nshell console gold 200\nreload\n"
      "expect requests 107 105 100\nexpect page lqlogo open\nexpect save gold = 350\n",
      dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  const PlayResult again = Play("start\nreload\nstart\n");
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("test.kart:3: the app has started already"), std::string::npos);
  // Uses the folder the first play left a save in. Here the app was not started before the reload,
  // so the save is loaded first and a start after it is refused.
  const PlayResult late = Play("reload\nstart\n", dir.path());
  EXPECT_EQ(late.status, 2);
  EXPECT_NE(late.err.find("test.kart:2: start comes before the save is loaded"), std::string::npos)
      << late.err;
}

TEST(Scenario, SaveReloadAndAnotherSessionOnTheSameFolder) {
  testing_support::TempDir dir;
  // The whole output is compared, so the save must be the only thing in the record.
  EXPECT_EQ(Play("save\nshow record\n", dir.path()).out, "Save\n");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.json"));
  // This is a new session, so the gold it shows and the Load in its record come from the file
  // written by the play above.
  const PlayResult run = Play("reload\nshow save gold\nexpect record Load\n", dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "gold = 150\n");
}

TEST(Scenario, ASavedNumberAFieldCannotHoldIsToldEvenWhenQuiet) {
  testing_support::TempDir dir;
  EXPECT_EQ(Play("save\n", dir.path()).status, 0);
  // 1e300 is a valid JSON number, so the file itself parses and only the one field is refused.
  // Crystal must still load as 7, which shows that a bad field does not cost the others.
  std::ofstream(dir.path() / "save.json", std::ios::trunc) << R"({"gold": 1e300, "crystal": 7})";
  const PlayResult run =
      Play("reload\nexpect save gold = 150\nexpect save crystal = 7\n", dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  // Compared whole, so a quiet run prints this one line and nothing else.
  EXPECT_EQ(run.err, "kart: save: gold cannot be held, kept as it was\n");
}

TEST(Scenario, ADamagedSaveIsToldOnReload) {
  testing_support::TempDir dir;
  // Two saves leave a backup beside save.json for the reload to fall back on.
  EXPECT_EQ(Play("save\nsave\n", dir.path()).status, 0);
  // Cut off before its closing brace, the file does not parse. Its gold is 1 and the backup's is
  // 150, so the check on gold tells which of the two was used.
  std::ofstream(dir.path() / "save.json") << "{\"gold\": 1";
  const PlayResult run =
      Play("reload\nexpect save gold = 150\nexpect record loaded the backup\n", dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("damaged save:"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("save.json"), std::string::npos);
  EXPECT_NE(run.err.find("loaded the backup"), std::string::npos) << run.err;

  // Neither file parses: the game starts afresh, and a save keeps both damaged files.
  std::ofstream(dir.path() / "save.json", std::ios::trunc) << "{\"gold\": 1";
  std::ofstream(dir.path() / "save.json.bak", std::ios::trunc) << "";
  const PlayResult fresh = Play("reload\nexpect save gold = 150\nsave\nsave\n", dir.path());
  EXPECT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_NE(fresh.err.find("the file is empty"), std::string::npos) << fresh.err;
  EXPECT_NE(fresh.err.find("no save could be loaded"), std::string::npos) << fresh.err;
  // The scenario has saved twice by now, so the damaged files must outlive later saves, each under
  // a name of its own.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.json.damaged1"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.json.bak.damaged1"));
}

// A raced level's trophies hold seconds summed frame by frame (drift) and counts: seconds
// show to the hundredth at most and counts whole, with no floating-point tail anywhere.
TEST(Scenario, ShowRacePrintsNumbersAtThePrecisionTheyMean) {
  // The seed is fixed so that the race, and the numbers it prints, repeat from run to run.
  const PlayResult run = Play("seed 3\nrace level_1_1\nrace finish\nshow race\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t at = run.out.find("trophies");
  ASSERT_NE(at, std::string::npos) << run.out;
  std::string text = run.out;
  // Splits joined numbers into words of their own. Left whole, "1.25/3.5" would count 8 - 1 - 1 =
  // 6 characters after its first dot and fail, though neither number has more than two decimals.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == ',' || c == '/'; }, ' ');
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const std::size_t dot = word.find('.');
    // Only words that start with a digit are measured, so a dot inside a name does not count. The
    // cast is needed because isdigit is undefined for a negative char.
    if (dot != std::string::npos && std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
      // For "12.34" this is 5 - 2 - 1 = 2, which passes; "12.345" gives 3 and fails.
      EXPECT_LE(word.size() - dot - 1, 2u) << word;
    }
  }
  // Starts just after the 8 letters of "trophies" and reads pairs of key and value to the end of
  // the output. It reads the untouched output, not the copy with its commas and slashes blanked.
  std::istringstream trophies(run.out.substr(at + 8));
  for (std::string key, value; trophies >> key >> value;) {
    // These two keys hold seconds and may have a fraction; a dot under another key is a failure.
    const bool seconds = key == "drift" || key == "item_nos";
    if (!seconds) {
      EXPECT_EQ(value.find('.'), std::string::npos) << key << " " << value;
    }
  }
}

}  // namespace

namespace {

// A run on a folder that holds a save never writes over it unread: a race loads it first,
// and a save before any load is refused, names the file and fails the run.
TEST(Scenario, ASaveNobodyLoadedIsNeverOverwritten) {
  testing_support::TempDir dir;
  // Leaves 150 + 200 = 350 in the folder. The plays below tell the saved game from a new one by
  // 350 against 150, so the test stops if this fails.
  ASSERT_EQ(Play("shell console gold 200\nsave\n", dir.path()).status, 0);
  const PlayResult race =
      Play("race 1 1\nexpect save gold = 350\nexpect record Load\n", dir.path());
  EXPECT_EQ(race.status, 0) << race.err;
  // The refused save does not stop the scenario: the next line still runs and finds the new game's
  // 150. The failure comes out at the end instead, as status 3 and a count of unwritten saves that
  // names no line.
  const PlayResult early = Play("save\nexpect save gold = 150\n", dir.path());
  EXPECT_EQ(early.status, 3) << early.err;
  EXPECT_NE(early.err.find("save not written: " + (dir.path() / "save.json").string() +
                           ": holds a save that was not loaded"),
            std::string::npos)
      << early.err;
  EXPECT_NE(early.err.find("test.kart: 1 save was not written"), std::string::npos);
  // Reads 350 back, so the refused save left the file as it was.
  EXPECT_EQ(Play("load\nexpect save gold = 350\n", dir.path()).status, 0);
  // A later load lets the run save again.
  EXPECT_EQ(
      Play("load\nset save gold = 400\nsave\nreload\nexpect save gold = 400\n", dir.path()).status,
      0);
}

TEST(Scenario, ADamagedSaveIsToldWhenTheRunFirstTouchesTheFolder) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "save.json") << "{\"gold\": ";
  const PlayResult race = Play("race 1 1\n", dir.path());
  EXPECT_EQ(race.status, 0) << race.err;
  EXPECT_NE(race.err.find("damaged save: " + (dir.path() / "save.json").string()),
            std::string::npos)
      << race.err;
  std::filesystem::remove(dir.path() / "save.json");
  // This parses as JSON but is a list, so it has to be told apart from a file that is cut short.
  std::ofstream(dir.path() / "save.json") << "[]";
  // Saving over a damaged file ends with status 0, where the same line over a good save that was
  // not loaded ends with status 3.
  const PlayResult save = Play("save\n", dir.path());
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_NE(save.err.find("damaged save: " + (dir.path() / "save.json").string() +
                          ": not a table of named values"),
            std::string::npos)
      << save.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.json.damaged1"));
  // A folder where the file should be is told as a folder, and stays where it is.
  testing_support::TempDir other;
  std::filesystem::create_directory(other.path() / "save.json");
  const PlayResult folder = Play("race 1 1\n", other.path());
  EXPECT_NE(folder.err.find("save.json: is a directory, not a save file"), std::string::npos)
      << folder.err;
}

// `#` starts a comment only at the start of a line or after a blank.
TEST(Scenario, AHashInsideAWordIsNoComment) {
  // The first # is part of the channel's name, while " # the channel" and " #x" are dropped,
  // leaving 150 as the value to compare.
  const PlayResult run = Play("channel ios#7 # the channel\nexpect save gold = 150 #x\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Here #22 picks the item with that id out of the controls named item, and the echoed click
  // carries the 22. Cut off as a comment, it would leave a path that no longer says which item is
  // meant.
  const PlayResult tap = Play(
      "open test_echo\ntap test_echo.row.item#22\n"
      "expect control test_echo.echo text BN_CLICK 22 0 from item\n");
  EXPECT_EQ(tap.status, 0) << tap.err;
}

}  // namespace
