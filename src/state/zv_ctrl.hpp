#pragma once
// ZvCtrl: the gift lists and price styles that the shell configures.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Log;
class StringList;
}  // namespace core

namespace state {

// An offer mode followed by gift indexes, walked with a rotation cursor.
struct GiftList {
  std::vector<int> numbers;
  int id = 0;
  int Mode() const { return numbers.empty() ? 0 : numbers.front(); }
};

// The gift indexes of a gift list, linked back to it so the cursor can move.
struct GiftIndexes {
  std::vector<int> indexes;
  GiftList* source = nullptr;
};

class ZvCtrl {
 public:
  static constexpr const char* kDefaultGifts =
      "1_1_4_6_10 1_5_6_7_8_9_11_12 1_5_7_9_10_11_12 1_1_3_4_6_8_10 1_3_10_6_8_7_11";

  // Replaces the gift text when one is given and sets the four styles.
  void Set(std::optional<std::string_view> gifts, int font, int touch_value, int pop_value,
           int finger_value, core::Log& log);
  // The list of gift list n (from 1), or nothing.
  GiftList* List(int n);

  std::vector<GiftList> gifts;
  int getfont = 5;
  int touch = 0;
  int pop = 0;
  int finger = 0;
  std::string strgift = kDefaultGifts;
};

// The gift indexes after the mode, stopping at the first missing number.
GiftIndexes GetZVGiftsList(GiftList* list);
GiftIndexes GetZVGiftsList(ZvCtrl& ctrl, std::optional<int> number);

}  // namespace state
