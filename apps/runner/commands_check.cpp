// The dispatch of show and expect, the host's record, help and quit.
#include <optional>
#include <ostream>

#include "runner/commands.hpp"
#include "runner/nearest.hpp"

namespace runner {

namespace {

// "show WHAT ..." and "expect WHAT ...": the target is the word at `at`.
CommandHandler Dispatch(SubCommands& (*targets)(), const char* verb, std::size_t at) {
  // Captures the function that returns the table, not its contents, so targets registered after
  // this handler was made are found too.
  return [targets, verb, at](Session& s, const Args& a) {
    auto& table = targets();
    if (a.size() <= at)
      Malformed(std::string("usage: ") + verb + " WHAT ... (see help " + verb + ")");
    // The target's handler gets the whole line, command word included, so its own word positions
    // count from "show" or "expect".
    auto it = table.find(a[at]);
    // The next line relies on Unknown not returning, since it would dereference the end iterator.
    if (it == table.end()) Unknown(std::string(verb) + " target", a[at], KeysOf(table));
    it->second.run(s, a);
  };
}

// Record lines since the last `show record` that hold the text.
std::size_t CountSinceMark(Session& s, const std::string& text) {
  // Counts lines, not occurrences: a line that holds the text twice adds one. Just the lines still
  // kept can be searched.
  const core::LineBuffer& lines = s.host().bridge().record().SinceMark();
  std::size_t n = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines.Line(i).find(text) != std::string_view::npos) ++n;
  return n;
}

// A check that only every line since the last show can settle fails once some were let go.
void NeedEverySinceMark(Session& s) {
  if (const std::size_t n = s.host().bridge().record().SinceMark().dropped(); n != 0)
    ExpectFailed("record: " + DroppedText(n, "lines") +
                 " since the last show record; the check needs them");
}

// expect record TEXT [times N]
void ExpectRecord(Session& s, const Args& a) {
  const std::string usage = "usage: expect record TEXT [times N]";
  std::size_t end = a.size();
  std::optional<long long> times;
  // At least five words are needed for the ending to count, so that TEXT is not empty: "expect
  // record times 3" looks for the text "times 3".
  if (a.size() >= 5 && a[a.size() - 2] == "times") {
    times = ParseInt(a.back(), "the times");
    if (*times < 0) Malformed("the times must not be negative");
    end -= 2;
  }
  // The difference is the number of words to cut from the end, 2 with a count and 0 without.
  // LineText puts "usage: " in front itself, so those 7 characters are taken off here.
  const std::string text = LineText(s, 2, a.size() - end, usage.substr(7));
  const std::size_t n = CountSinceMark(s, text);
  // One kept line is enough to prove a plain check. An exact count, or finding nothing, could be
  // changed by the dropped lines: 3 matches among the kept ones may have been 4 in all.
  if (times || n == 0) NeedEverySinceMark(s);
  // The cast is sound because a negative count was refused above. "times 0" passes when no line
  // holds the text.
  if (times && n != static_cast<std::size_t>(*times))
    ExpectFailed("record: " + std::to_string(n) + " lines since the last show hold \"" + text +
                 "\", not " + std::to_string(*times));
  if (!times && n == 0) ExpectFailed("record: no line since the last show holds \"" + text + "\"");
}

std::size_t LogLinesHolding(Session& s, const std::string& text) {
  // Searches from the start of the log; unlike the record, this has no mark that show moves.
  std::size_t n = 0;
  for (const std::string& line : s.LogLines())
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

// A check that only the whole log can settle fails once some of it was let go.
void NeedWholeLog(Session& s) {
  if (const std::size_t n = s.LogDropped(); n != 0)
    ExpectFailed("log: " + DroppedText(n, "lines") + " since the start; the check needs them");
}

std::string RequestLine(const Args& a, std::size_t at, const char* usage) {
  // at is the place of the code in the line, which must also be the last word: 2 after "expect
  // request", 3 after "expect no request".
  if (a.size() != at + 1) Malformed(std::string("usage: ") + usage);
  return "SystemRequest " + std::to_string(ParseInt(a[at], "a request code"));
}

// Whether a line since the last show is exactly that request.
bool RequestSinceMark(Session& s, const std::string& line) {
  // Compares whole lines, because a search for part of one would find "SystemRequest 1" in
  // "SystemRequest 12".
  const core::LineBuffer& lines = s.host().bridge().record().SinceMark();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines.Line(i) == line) return true;
  return false;
}

}  // namespace

void RegisterCheckCommands(CommandTable& t) {
  t["show"] = {"show WHAT ...", "prints a part of the game's state (help show lists them)",
               Dispatch(&ShowTargets, "show", 1)};
  t["expect"] = {"expect WHAT ...", "checks a part of the game's state (help expect lists them)",
                 [](Session& s, const Args& a) {
                   // Dispatches by the second word; "expect no" passes through here too, as "no"
                   // is one of the targets.
                   Dispatch(&ExpectTargets, "expect", 1)(s, a);
                   // Set after the dispatch has come back, so a line with an unknown target does
                   // not count as a check.
                   s.checked = true;
                 }};
  // The second step of a chain: for "expect no log TEXT" the outer dispatch finds "no" at word 1,
  // this one finds "log" at word 2, and the handler still sees the full line.
  ExpectTargets()["no"] = {"expect no WHAT ...", "checks that nothing of a kind holds a text",
                           Dispatch(&ExpectNoTargets, "expect no", 2)};
  // The word "help" itself is dropped, which leaves the same topic list that the command line
  // passes to HelpText.
  t["help"] = {
      "help [COMMAND [TARGET]]", "lists every command, or one",
      [](Session& s, const Args& a) { s.out() << HelpText(Args(a.begin() + 1, a.end())); }};
  t["quit"] = {"quit", "ends the scenario here", [](Session& s, const Args& a) {
                 Need(a, 1, 1, "quit");
                 s.quit = true;
               }};
  ShowTargets()["record"] = {
      "show record [tail N]",
      "prints what the host recorded since the last show record (its last N lines)",
      [](Session& s, const Args& a) {
        if (a.size() != 2 && (a.size() != 4 || a[2] != "tail"))
          Malformed("usage: show record [tail N]");
        // -1 stands for no tail given. The check below refuses a typed negative number, so the two
        // cannot be confused.
        const long long tail = a.size() == 4 ? ParseInt(a[3], "the lines") : -1;
        if (a.size() == 4 && tail < 0) Malformed("the lines must not be negative");
        host::Record& record = s.host().bridge().record();
        // Read before the lines are taken, while the count still belongs to the stretch about to
        // be printed.
        const std::size_t dropped = record.SinceMark().dropped();
        // Takes all lines even when a tail prints just a few, so those left out are not shown by
        // the next show record either.
        const std::vector<std::string> lines = record.TakeSinceMark();
        // With 10 lines, a tail of 3 starts at 7 and a tail of 12 at 0. Comparing first keeps the
        // unsigned subtraction from wrapping around.
        const std::size_t from = tail < 0 || static_cast<std::size_t>(tail) >= lines.size()
                                     ? 0
                                     : lines.size() - static_cast<std::size_t>(tail);
        // Printed from its start, the show says what went before it.
        if (from == 0 && dropped != 0)
          s.out() << "record: " << DroppedText(dropped, "lines") << " since the last show record\n";
        for (std::size_t i = from; i < lines.size(); ++i)
          s.out() << lines[i] << "\n";
      }};
  ExpectTargets()["record"] = {
      "expect record TEXT [times N]",
      "a line recorded since the last show record holds TEXT (exactly N lines hold it)",
      ExpectRecord};
  ExpectNoTargets()["record"] = {
      "expect no record TEXT", "no line recorded since the last show record holds TEXT",
      [](Session& s, const Args&) {
        const std::string text = LineText(s, 3, 0, "expect no record TEXT");
        // A match among the kept lines fails the check for certain, so it is reported first.
        // Dropped lines matter only when none was found, since one of them may have held the text.
        if (const std::size_t n = CountSinceMark(s, text); n != 0)
          ExpectFailed("record: " + std::to_string(n) + " lines since the last show hold \"" +
                       text + "\"");
        NeedEverySinceMark(s);
      }};
  ExpectTargets()["log"] = {"expect log TEXT",
                            "a line of the game's log so far (as --verbose prints them) holds TEXT",
                            [](Session& s, const Args&) {
                              const std::string text = LineText(s, 2, 0, "expect log TEXT");
                              // A line that is still kept settles the check, even if older ones
                              // were dropped.
                              if (LogLinesHolding(s, text) != 0) return;
                              // Comes before the plain failure so that the message names the
                              // dropped lines when they could have held the text.
                              NeedWholeLog(s);
                              ExpectFailed("log: no line so far holds \"" + text + "\"");
                            }};
  ExpectNoTargets()["log"] = {
      "expect no log TEXT", "no line of the game's log so far holds TEXT",
      [](Session& s, const Args&) {
        const std::string text = LineText(s, 3, 0, "expect no log TEXT");
        if (const std::size_t n = LogLinesHolding(s, text); n != 0)
          ExpectFailed("log: " + std::to_string(n) +
                       (n == 1 ? " line so far holds \"" : " lines so far hold \"") + text + "\"");
        // Reached when no kept line matched, which proves absence only if the log is complete.
        NeedWholeLog(s);
      }};
  ExpectTargets()["request"] = {"expect request CODE",
                                "the system request CODE was sent since the last show record",
                                [](Session& s, const Args& a) {
                                  const std::string line = RequestLine(a, 2, "expect request CODE");
                                  // As with the log, finding the request is enough; the dropped
                                  // lines are asked about only when it is not found.
                                  if (RequestSinceMark(s, line)) return;
                                  NeedEverySinceMark(s);
                                  ExpectFailed("no " + line + " since the last show record");
                                }};
  ExpectNoTargets()["request"] = {
      "expect no request CODE", "no system request CODE was sent since the last show record",
      [](Session& s, const Args& a) {
        const std::string line = RequestLine(a, 3, "expect no request CODE");
        // The opposite order of proof: a hit fails at once, and passing needs every line since the
        // mark.
        if (RequestSinceMark(s, line)) ExpectFailed(line + " was sent since the last show record");
        NeedEverySinceMark(s);
      }};
}

}  // namespace runner
