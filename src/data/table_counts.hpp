#pragma once
// Counts every table promises; the loaders check the files against them.

namespace data {

inline constexpr int kCarCount = 14;
inline constexpr int kRoleCount = 5;
inline constexpr int kMapCount = 6;
inline constexpr int kCupCount = 6;
inline constexpr int kItemCount = 6;
inline constexpr int kGiftCodeCount = 20;

}  // namespace data
