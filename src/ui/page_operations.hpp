#pragma once
// The operations a page offers to code of other pages (ShowPage, SetReward, ...), each
// with its argument types, so that a caller from outside the pages (the scenario
// runner's `call`) reaches exactly these and nothing else.
//
//   PopGet::PopGet(Game& g) : Page(g) {
//     operations.Add("SetReward", {ArgType::Text, ArgType::Int},
//                    [this](const OperationArgs& a) { SetReward(a.Text(0), a.Int(1)); });
//   }

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

enum class ArgType { Int, Number, Text };

// The arguments of one call, already of the types the operation lists.
class OperationArgs {
 public:
  using Value = std::variant<long long, double, std::string>;
  explicit OperationArgs(std::vector<Value> values) : values_(std::move(values)) {}
  int Int(std::size_t i) const { return static_cast<int>(std::get<long long>(values_.at(i))); }
  double Number(std::size_t i) const { return std::get<double>(values_.at(i)); }
  const std::string& Text(std::size_t i) const { return std::get<std::string>(values_.at(i)); }

 private:
  std::vector<Value> values_;
};

struct PageOperation {
  std::vector<ArgType> args;
  std::function<void(const OperationArgs&)> run;
};

class PageOperations {
 public:
  void Add(std::string name, std::vector<ArgType> args,
           std::function<void(const OperationArgs&)> run) {
    operations_[std::move(name)] = PageOperation{std::move(args), std::move(run)};
  }
  const PageOperation* Find(std::string_view name) const {
    auto it = operations_.find(name);
    return it == operations_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, PageOperation, std::less<>>& All() const { return operations_; }

 private:
  std::map<std::string, PageOperation, std::less<>> operations_;
};

// "int", "number" or "text", as a caller's usage names the type.
inline std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::Int:
      return "int";
    case ArgType::Number:
      return "number";
    case ArgType::Text:
      return "text";
  }
  return "?";
}

}  // namespace ui
