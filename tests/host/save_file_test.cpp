/*
 * Takes the save file through cycles of writing, damage and reading in temporary folders. The
 * tests write tables through a SaveFile or put text straight under the names it uses, then check
 * both what Read returns and which bytes lie on disk. Where it matters which file holds which
 * save, the file is decoded directly, because Read may fall back to another one. The gold value
 * tells one save from the next. A second SaveFile on the same folder plays a new process, since an
 * object remembers whether it has looked at the files.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>

#include "host/save_file.hpp"
#include "support/temp_dir.hpp"

namespace {

using host::SaveFile;
using platform::SaveTable;

// The stream is a temporary, so it is flushed and closed at the end of the statement and a Read on
// the next line sees the whole text. Writing past SaveFile also means that no object knows of the
// change.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty text here, not an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Numbers and a text together cover both kinds of value a table holds. Two samples are equal
// exactly when their gold is, so a comparison names the save it found.
SaveTable Sample(double gold) {
  SaveTable t;
  t.SetNumber("gold", gold);
  t.SetNumber("vipexp", 12.5);
  t.SetText("racename1", "race-a");
  return t;
}

TEST(SaveFile, RoundTripKeepsNumbersAndTexts) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  // With no file in the folder the table is absent, not empty.
  EXPECT_FALSE(file.Read().table.has_value());
  file.Write(Sample(150));
  auto result = file.Read();
  ASSERT_TRUE(result.table.has_value());
  EXPECT_EQ(*result.table, Sample(150));
  EXPECT_TRUE(result.problems.empty());
}

TEST(SaveFile, PreviousVersionBecomesTheBackup) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  file.Write(Sample(1));
  // The second write pushes the first save down: gold 1 ends in the backup and gold 2 in the main
  // file.
  file.Write(Sample(2));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.BackupPath())), Sample(1));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.MainPath())), Sample(2));
}

// The positions in the reasons can be counted from the texts. The truncated one has 11 characters,
// so the error is at column 12, just past its end. In the too large one the number fills columns
// 10 to 14 of the second line, and its last column is reported. The 200 nested lists go past the
// limit of 128 levels.
TEST(SaveFile, DamagedMainFallsBackToTheBackup) {
  // What is damaged, the file's text, and the reason the problem gives.
  const std::tuple<const char*, std::string, std::string> damage[] = {
      {"not JSON", "gold = 3", "not valid JSON: line 1, column 1: syntax error"},
      {"truncated", R"({"gold": 15)", "line 1, column 12: syntax error"},
      {"empty", "", "the file is empty"},
      {"wrong type", R"({"gold": [1, 2]})", "key gold holds neither a number nor a text"},
      {"not a table", "[1, 2]", "not a table of named values"},
      {"too large", "{\n \"gold\": 1e400}",
       "not valid JSON: line 2, column 14: the number 1e400 is too large to be held"},
      {"too deep", R"({"gold": )" + std::string(200, '[') + std::string(200, ']') + "}",
       "not valid JSON: values nested deeper than 128 levels"},
  };
  for (const auto& [what, text, reason] : damage) {
    testing_support::TempDir dir;
    SaveFile file(dir.path());
    // Two writes are needed before the damage: only the second one leaves a backup, with gold 1,
    // for Read to fall back to.
    file.Write(Sample(1));
    file.Write(Sample(2));
    WriteText(file.MainPath(), text);
    auto result = file.Read();
    ASSERT_TRUE(result.table.has_value()) << what;
    EXPECT_TRUE(result.from_backup) << what;
    // The object itself last wrote gold 2, so getting gold 1 shows that Read goes by the files and
    // not by a table it remembers.
    EXPECT_EQ(*result.table, Sample(1)) << what;
    // Only the main file is complained about; a sound backup adds no problem of its own.
    ASSERT_EQ(result.problems.size(), 1u) << what;
    EXPECT_NE(result.problems[0].find(file.MainPath().string() + ": "), std::string::npos) << what;
    EXPECT_NE(result.problems[0].find(reason), std::string::npos) << result.problems[0];
  }
}

TEST(SaveFile, CheckerRejectsATableAndTheReasonIsNamed) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  file.Write(Sample(1));
  // A checker returns the reason for refusing a table, or nothing to accept it. This one refuses
  // whatever it is given, so a file that parses well still yields no table.
  auto reject = [](const SaveTable&, const void*) -> std::optional<std::string> {
    return std::string("key gold holds a text");
  };
  auto result = file.Read(reject, nullptr);
  EXPECT_FALSE(result.table.has_value());
  // After a single write there is no backup, and its absence is not counted as a problem.
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("key gold holds a text"), std::string::npos);
}

TEST(SaveFile, WhenNeitherParsesTheDamagedFileIsKept) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  WriteText(file.MainPath(), "{broken");
  WriteText(file.BackupPath(), "{also broken");
  auto result = file.Read();
  EXPECT_FALSE(result.table.has_value());
  EXPECT_EQ(result.problems.size(), 2u);
  file.Write(Sample(3));
  // The write moves the unreadable file aside under a numbered name before the new save takes its
  // place, so its bytes can still be recovered.
  EXPECT_EQ(ReadText(dir.path() / "save.json.damaged1"), "{broken");
  EXPECT_EQ(SaveFile::Decode(ReadText(file.MainPath())), Sample(3));
}

TEST(SaveFile, ADamagedBackupIsKeptWhenAGoodSaveReplacesIt) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  WriteText(file.MainPath(), "{broken");
  WriteText(file.BackupPath(), "{also broken");
  EXPECT_FALSE(file.Read().table.has_value());
  file.Write(Sample(3));
  // A second write is needed here: it makes gold 3 the backup, which would overwrite the damaged
  // backup if that had not been set aside.
  file.Write(Sample(4));
  EXPECT_EQ(ReadText(dir.path() / "save.json.damaged1"), "{broken");
  EXPECT_EQ(ReadText(dir.path() / "save.json.bak.damaged1"), "{also broken");
  EXPECT_EQ(SaveFile::Decode(ReadText(file.BackupPath())), Sample(3));
  EXPECT_EQ(*file.Read().table, Sample(4));
}

// A new process that saves before it loads must not make a damaged file its backup.
TEST(SaveFile, ASaveBeforeAnyLoadKeepsTheGoodBackup) {
  testing_support::TempDir dir;
  {
    // The scope ends this object, so the one made below starts with no memory of these writes.
    SaveFile first(dir.path());
    first.Write(Sample(1));
    first.Write(Sample(2));
  }
  WriteText(dir.path() / "save.json", R"({"gold": 2)");
  SaveFile file(dir.path());
  // Without a Read before it, the write has to judge the main file itself. Moving the cut text
  // into the backup's place would destroy gold 1, the last sound save.
  file.Write(Sample(3));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.BackupPath())), Sample(1));
  EXPECT_EQ(ReadText(dir.path() / "save.json.damaged1"), R"({"gold": 2)");
  EXPECT_EQ(*file.Read().table, Sample(3));
  // A file that parses but fails the game's check is no backup either.
  auto reject_text_gold = [](const SaveTable& t, const void*) -> std::optional<std::string> {
    if (t.GetText("gold")) return std::string("key gold holds a text");
    return std::nullopt;
  };
  WriteText(file.MainPath(), R"({"gold": "lots"})");
  SaveFile checked(dir.path());
  // Here the checker belongs to the object, so Write uses it too. The text under gold parses as a
  // valid table, and only the checker makes the file count as damaged.
  checked.SetChecker(reject_text_gold, nullptr);
  checked.Write(Sample(4));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.BackupPath())), Sample(1));
  // The first number is already taken by the cut file, so this one gets 2 and both are kept.
  EXPECT_EQ(ReadText(dir.path() / "save.json.damaged2"), R"({"gold": "lots"})");
}

TEST(SaveFile, NumbersThatAreNotFiniteAreLeftOutAndNamed) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  SaveTable t = Sample(5);
  t.SetNumber("music", std::numeric_limits<double>::quiet_NaN());
  t.SetNumber("time", std::numeric_limits<double>::infinity());
  // JSON has no form for NaN or infinity. Write returns the keys it dropped and still saves the
  // others, so the table read back equals the sample without them.
  EXPECT_EQ(file.Write(t), (std::vector<std::string>{"music", "time"}));
  auto result = file.Read();
  ASSERT_TRUE(result.table.has_value());
  EXPECT_EQ(*result.table, Sample(5));
}

// Cut short between its renames: the previous save is the backup, the new one the
// temporary file, and no main file. The complete temporary file is the newest save.
TEST(SaveFile, AWriteCutBetweenItsRenamesLoadsTheNewSave) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  file.Write(Sample(1));
  file.Write(Sample(2));
  // Builds the state by hand: gold 2 replaces gold 1 as the backup, the main file is gone, and
  // gold 3 waits in the temporary file.
  std::filesystem::rename(file.MainPath(), file.BackupPath());
  WriteText(dir.path() / "save.json.tmp", SaveFile::Encode(Sample(3)));
  auto result = SaveFile(dir.path()).Read();
  ASSERT_TRUE(result.table.has_value());
  EXPECT_TRUE(result.from_unfinished_write);
  EXPECT_EQ(*result.table, Sample(3));
  // A temporary file cut short itself is passed over for the backup.
  WriteText(dir.path() / "save.json.tmp", R"({"gold": )");
  // Gold 2 coming from the backup also shows that the earlier Read did not turn the temporary file
  // into the main one.
  result = SaveFile(dir.path()).Read();
  ASSERT_TRUE(result.table.has_value());
  EXPECT_TRUE(result.from_backup);
  EXPECT_EQ(*result.table, Sample(2));
}

TEST(SaveFile, AnInterruptedWriteLeavesThePreviousSave) {
  testing_support::TempDir dir;
  SaveFile file(dir.path());
  file.Write(Sample(1));
  // Arms one failure only: the next write throws, and the one after it succeeds.
  file.FailNextWriteBeforeRename();
  EXPECT_THROW(file.Write(Sample(2)), std::runtime_error);
  EXPECT_EQ(*file.Read().table, Sample(1));
  file.Write(Sample(3));
  EXPECT_EQ(*file.Read().table, Sample(3));
}

// A write that fails, wherever it fails, leaves the previous file byte for byte and its
// backup as they were, and a new process reads the previous save from the main file.
TEST(SaveFile, AFailedWriteLeavesThePreviousFileWholeAndReadable) {
  SaveTable next = Sample(3);
  next.SetText("racename2", std::string(64 * 1024, 'x'));  // written in more than one piece
  const std::size_t next_size = SaveFile::Encode(next).size();
  const std::pair<const char*, std::function<void(SaveFile&)>> failures[] = {
      {"stopped before the rename", [](SaveFile& file) { file.FailNextWriteBeforeRename(); }},
      {"a folder holds the temporary file's name",
       [](SaveFile& file) {
         std::filesystem::create_directory(file.MainPath().string() + ".tmp");
       }},
      // The disk fills up halfway: the write itself fails.
      {"a file size limit halfway", [next_size](SaveFile&) {
         // Only the soft limit is lowered. The hard limit stays unlimited, because an ordinary
         // process could not raise it again afterwards.
         const rlimit half{next_size / 2, RLIM_INFINITY};
         ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &half), 0);
       }}};
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
  // write call fail with an error instead, which reaches the test as an exception.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const auto& [what, fail] : failures) {
    SCOPED_TRACE(what);
    testing_support::TempDir dir;
    SaveFile file(dir.path());
    file.Write(Sample(1));
    file.Write(Sample(2));
    const std::string main = ReadText(file.MainPath()), backup = ReadText(file.BackupPath());
    fail(file);
    EXPECT_THROW(file.Write(next), std::runtime_error);
    // Lifted before anything else is written, for every case alike. The EXPECT above does not
    // leave the test when it fails, so this line is reached either way.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(ReadText(file.MainPath()), main);
    EXPECT_EQ(ReadText(file.BackupPath()), backup);
    const SaveFile::ReadResult read = SaveFile(dir.path()).Read();
    ASSERT_TRUE(read.table.has_value());
    EXPECT_EQ(*read.table, Sample(2));
    EXPECT_FALSE(read.from_backup);
    EXPECT_FALSE(read.from_unfinished_write);
  }
  // The signal's handling belongs to the whole process, so it is put back for the tests that
  // follow.
  std::signal(SIGXFSZ, SIG_DFL);
}

// A sound save that this object never read is somebody's progress: a write refuses to
// replace it and leaves no temporary file; once read, the write goes ahead.
TEST(SaveFile, ASoundSaveNeverReadIsNotReplaced) {
  testing_support::TempDir dir;
  SaveFile(dir.path()).Write(Sample(350));
  SaveFile file(dir.path());
  EXPECT_FALSE(file.Looked());
  try {
    file.Write(Sample(150));
    ADD_FAILURE() << "the unread save was replaced";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(
        std::string(e.what()),
        file.MainPath().string() + ": holds a save that was not loaded, and is kept as it is");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.json.tmp"));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.MainPath())), Sample(350));
  // This Read is what unlocks the write below, which then keeps gold 350 as the backup.
  EXPECT_EQ(*file.Read().table, Sample(350));
  EXPECT_TRUE(file.Looked());
  file.Write(Sample(150));
  EXPECT_EQ(SaveFile::Decode(ReadText(file.BackupPath())), Sample(350));
  // A damaged file found by a write is set aside and told.
  WriteText(file.MainPath(), "{");
  SaveFile fresh(dir.path());
  fresh.Write(Sample(7));
  const std::vector<std::string> problems = fresh.TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  // Searching backwards from position 0 matches only at the start, so the message must begin with
  // the path.
  EXPECT_EQ(problems[0].rfind(file.MainPath().string() + ": not valid JSON", 0), 0u) << problems[0];
  // Taking the problems empties the list, so each is told once.
  EXPECT_TRUE(fresh.TakeProblems().empty());
}

TEST(SaveFile, AFolderInPlaceOfTheFileIsToldAsAFolder) {
  testing_support::TempDir dir;
  std::filesystem::create_directory(dir.path() / "save.json");
  SaveFile file(dir.path());
  const SaveFile::ReadResult result = file.Read();
  EXPECT_FALSE(result.table.has_value());
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0], file.MainPath().string() + ": is a directory, not a save file");
}

}  // namespace
