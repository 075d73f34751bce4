#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_buffer.hpp"

namespace {

TEST(LineBuffer, AFullBufferLetsTheOlderHalfGoAndCountsIt) {
  core::LineBuffer lines(64, 8);
  for (int i = 0; i < 9; ++i)
    lines.Add("line ", std::to_string(i));
  // The ninth line found the line room full: the four oldest went.
  EXPECT_EQ(lines.Lines(),
            (std::vector<std::string>{"line 4", "line 5", "line 6", "line 7", "line 8"}));
  EXPECT_EQ(lines.dropped(), 4u);
  // The text room: 5 x 6 + 40 would pass 64.
  EXPECT_EQ(lines.Add(std::string(40, 'x')), std::string(40, 'x'));
  EXPECT_EQ(lines.Lines(),
            (std::vector<std::string>{"line 6", "line 7", "line 8", std::string(40, 'x')}));
  EXPECT_EQ(lines.dropped(), 6u);
  EXPECT_TRUE(lines.ContainsSince(0, "line 6"));
  EXPECT_FALSE(lines.ContainsSince(0, "line 5"));
  // A line longer than the whole room is kept alone.
  lines.Add(std::string(100, 'y'));
  EXPECT_EQ(lines.Lines(), std::vector<std::string>{std::string(100, 'y')});
  EXPECT_EQ(lines.dropped(), 10u);
  lines.Clear();
  EXPECT_EQ(lines.size(), 0u);
  EXPECT_EQ(lines.dropped(), 0u);
}

}  // namespace
