/*
 * Turns the shell's gift text into number lists and picks gift indexes from them. Set splits the
 * text at spaces into lists and Numbers splits each at underscores; the first number is the mode,
 * so GetZVGiftsList starts at the second. Its result points into the gifts vector, so it must not
 * be kept across a Set that may grow it.
 */
#include "state/zv_ctrl.hpp"

#include <charconv>

#include "core/log.hpp"
#include "core/string_list.hpp"
#include "data/shop_data.hpp"

namespace state {

namespace {

// A piece that is not a number ends its list, as a missing number does.
std::vector<int> Numbers(std::string_view piece) {
  std::vector<std::string> parts;
  core::StringList::GetStringArray(piece, '_', parts);
  std::vector<int> out;
  for (const auto& part : parts) {
    int v = 0;
    const auto res = std::from_chars(part.data(), part.data() + part.size(), v);
    // The pointer test rejects a part with trailing characters, which from_chars alone would
    // accept: "1_5_7x_8" gives 1, 5.
    if (res.ec != std::errc() || res.ptr != part.data() + part.size()) break;
    out.push_back(v);
  }
  return out;
}

}  // namespace

void ZvCtrl::Set(std::optional<std::string_view> text, int font, int touch_value, int pop_value,
                 int finger_value, core::Log& log) {
  // Without a new text the stored one is parsed again, which also puts the cursors of its lists
  // back to 0.
  if (text) strgift = std::string(*text);
  std::vector<std::string> pieces;
  core::StringList::GetStringArray(strgift, ' ', pieces);
  for (std::size_t n = 0; n < pieces.size(); ++n) {
    log.Print("gifts " + pieces[n]);
    if (gifts.size() <= n) gifts.resize(n + 1);
    gifts[n] = GiftList{Numbers(pieces[n]), 0};
    for (int v : gifts[n].numbers)
      log.Print("gift " + std::to_string(v));
  }
  getfont = font;
  touch = touch_value;
  pop = pop_value;
  finger = finger_value;
}

GiftList* ZvCtrl::List(int n) {
  if (n < 1 || static_cast<std::size_t>(n) > gifts.size()) return nullptr;
  return &gifts[static_cast<std::size_t>(n - 1)];
}

GiftIndexes GetZVGiftsList(GiftList* list) {
  GiftIndexes out;
  out.source = list;
  // A null list gives no indexes and a null source, so the result of List can be passed straight
  // in.
  if (list == nullptr) return out;
  // The lists come from the shell: a number that is no gift index ends the list too.
  for (std::size_t i = 1; i < list->numbers.size(); ++i) {
    const int index = list->numbers[i];
    if (index < 1 || index > data::ShopRow::kGiftCount) break;
    out.indexes.push_back(index);
  }
  return out;
}

GiftIndexes GetZVGiftsList(ZvCtrl& ctrl, std::optional<int> number) {
  if (!number) return {};
  return GetZVGiftsList(ctrl.List(*number));
}

}  // namespace state
