#pragma once
// The image keys the shell registers at run time (offer pictures, the promotion
// picture), one set that the shell's bridge writes and the UI system reads.

#include <set>
#include <string>
#include <string_view>

namespace host {

class SymbolRegistry {
 public:
  void Register(std::string key) { keys_.insert(std::move(key)); }
  bool Has(std::string_view key) const { return keys_.contains(key); }
  // The shell's keys are wrapped in underscores ("_promotion_image_"); only the shell's
  // registration gives one something to draw, while every other key is the layouts'.
  static bool ShellKey(std::string_view key) {
    return key.size() > 1 && key.front() == '_' && key.back() == '_';
  }
  bool Drawable(std::string_view key) const { return !ShellKey(key) || Has(key); }

 private:
  std::set<std::string, std::less<>> keys_;
};

}  // namespace host
