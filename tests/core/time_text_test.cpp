/*
 * Checks how times and names become text fit to show. Times are rounded to whole hundredths and
 * then split into minutes, seconds and hundredths, while text is stripped of bytes that can't be
 * shown and cut to a limit in bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/time_text.hpp"
#include "core/utf8.hpp"

namespace {

TEST(TimeToString, SplitsAndWritesMinutesSecondsAndHundredths) {
  struct Case {
    double seconds;
    int minutes, secs, hundredths;
    const char* text;
  };
  // Rounding has to come before the split: 59.999 seconds become 6000 hundredths and then 1:00:00.
  // Rounding the hundredths after the split would leave 100 of them beside 59 seconds.
  for (const Case& c : std::initializer_list<Case>{
           {0, 0, 0, 0, "0:00:00"},
           {61.25, 1, 1, 25, "1:01:25"},
           {75.5, 1, 15, 50, "1:15:50"},
           {9.004, 0, 9, 0, "0:09:00"},
           {0.29, 0, 0, 29, "0:00:29"},  // 28.999... hundredths round up
           {0.005, 0, 0, 1, "0:00:01"},  // half up
           {1.994, 0, 1, 99, "0:01:99"},
           {1.996, 0, 2, 0, "0:02:00"},     // 100 hundredths carry into the seconds
           {59.999, 1, 0, 0, "1:00:00"},    // and on into the minutes
           {6000, 100, 0, 0, "100:00:00"},  // minutes are not padded or capped
           {-3, 0, 0, 0, "0:00:00"},
           {std::nan(""), 0, 0, 0, "0:00:00"},
           {std::numeric_limits<double>::infinity(), 0, 0, 0, "0:00:00"}}) {
    const core::TimeParts t = core::TimeToString(c.seconds);
    EXPECT_EQ(t.minutes, c.minutes) << c.seconds;
    EXPECT_EQ(t.seconds, c.secs) << c.seconds;
    EXPECT_EQ(t.hundredths, c.hundredths) << c.seconds;
    EXPECT_EQ(t.Text(), c.text) << c.seconds;
  }
}

TEST(CleanUtf8, KeepsWellFormedTextAndCutsAtACharacter) {
  struct Case {
    std::string in;
    std::size_t max;
    std::string out;
  };
  // The third text is written as two literals because the letter b is a hex digit and would be
  // read as part of the escape before it. In "ab\xc3\xa9" a limit of 3 bytes would split the last
  // character, so it is dropped whole.
  for (const Case& c :
       std::initializer_list<Case>{{"Racer", 48, "Racer"},
                                   {"caf\xc3\xa9", 48, "caf\xc3\xa9"},
                                   {"a\xff"
                                    "b\xc3",
                                    48, "ab"},                  // stray and cut-off bytes dropped
                                   {"a\nb\tc\x7f", 48, "abc"},  // control characters dropped
                                   {"\xed\xa0\x80x", 48, "x"},  // a surrogate is no character
                                   {"ab\xc3\xa9", 3, "ab"},     // never half a character
                                   {"", 48, ""}}) {
    EXPECT_EQ(core::CleanUtf8(c.in, c.max), c.out);
    // The result is checked again as UTF-8, since both dropping bytes and cutting could leave a
    // broken character behind.
    EXPECT_TRUE(core::IsValidUtf8(core::CleanUtf8(c.in, c.max)));
  }
}

}  // namespace
