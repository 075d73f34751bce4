#pragma once
// The one table that maps a layout's behaviour name to what drives the node:
// a single object (a page behaviour the Game owns) or a maker of a fresh
// instance per node (control behaviours, and pages with their own Properties).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui_system.hpp"

namespace platform {

class BehaviourRegistry {
 public:
  using Maker = std::function<std::unique_ptr<Behaviour>()>;

  // Binds a name to a single object, the one node's behaviour.
  void AddObject(std::string name, Behaviour& object) {
    entries_[std::move(name)] = Entry{&object, nullptr};
  }
  // Binds a name to a maker of a fresh behaviour per node.
  void AddMaker(std::string name, Maker maker) {
    entries_[std::move(name)] = Entry{nullptr, std::move(maker)};
  }

  struct Entry {
    Behaviour* object = nullptr;  // a single object, bound to one node
    Maker maker;                  // or a fresh instance per node
  };
  // What a name is bound to; nothing for an unknown name.
  const Entry* Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
