// call PAGE.OPERATION [ARG...]: one of the operations a page offers other pages.
#include <algorithm>
#include <climits>

#include "game.hpp"
#include "runner/commands.hpp"
#include "runner/control_path.hpp"
#include "runner/nearest.hpp"
#include "ui/page.hpp"

namespace runner {

namespace {

// The page behaviour that drives a page: on the page node, or on its child 0.
ui::Page* Driver(host::UiNode& page) {
  // The cast gives null both for a node without behaviour and for a behaviour of another type, so
  // either case moves on to the first child. A null result is allowed: Call treats it as a page
  // without operations.
  if (auto* p = dynamic_cast<ui::Page*>(page.behaviour)) return p;
  if (!page.children.empty()) return dynamic_cast<ui::Page*>(page.children.front()->behaviour);
  return nullptr;
}

std::string Signature(const std::string& name, const ui::PageOperation& op) {
  std::string text = name;
  for (const ui::ArgType type : op.args)
    text += " " + std::string(ui::ArgTypeName(type));
  return text;
}

// Every argument is checked and converted before the operation runs, so a malformed line never
// runs it. The page may have been loaded by then, though.
void Call(Session& s, const Args& a) {
  if (a.size() < 2 || a[1].find('.') == std::string::npos)
    Malformed("usage: call PAGE.OPERATION [ARG...]");
  // The first dot splits the word: "a.b.c" is page "a" and operation "b.c".
  const std::string page_name = a[1].substr(0, a[1].find('.'));
  const std::string name = a[1].substr(a[1].find('.') + 1);
  // Code of another page reaches a page's object whether or not it is open.
  if (s.host().ui().LoadedPage(page_name) == nullptr) {
    // The name is looked up among the layouts before GetPage is asked for it, so that a misspelt
    // page is reported together with the known names.
    const std::vector<std::string> names = LayoutNames(s);
    if (std::find(names.begin(), names.end(), page_name) == names.end())
      Unknown("page", page_name, names);
    s.game().ui.GetPage(page_name);
  }
  ui::Page* page = Driver(*s.host().ui().LoadedPage(page_name));
  // Stands in for the operations of a page without a driver. It must outlive the reference below,
  // hence a named local.
  const ui::PageOperations empty;
  const ui::PageOperations& operations = page == nullptr ? empty : page->operations;
  const ui::PageOperation* op = operations.Find(name);
  if (op == nullptr) {
    std::vector<std::string> offered;
    for (const auto& [n, o] : operations.All())
      offered.push_back(Signature(n, o));
    Malformed(
        "unknown operation of " + page_name + " '" + name + "'" +
        (offered.empty() ? "; the page offers none" : "; the page offers: " + Rest(offered, 0)));
  }
  // The first two words are the command and PAGE.OPERATION, so an operation with three arguments
  // needs five words.
  if (a.size() - 2 != op->args.size())
    Malformed("usage: call " + page_name + "." + Signature(name, *op));
  std::vector<ui::OperationArgs::Value> values;
  for (std::size_t i = 0; i < op->args.size(); ++i) {
    const std::string& word = a[i + 2];
    const std::string what = "argument " + std::to_string(i + 1) + " of " + name;
    switch (op->args[i]) {
      case ui::ArgType::Int: {
        const long long n = ParseInt(word, what);
        // ParseInt yields a wider type than int; 2147483648 is refused here instead of being cut
        // down later.
        if (n < INT_MIN || n > INT_MAX) Malformed(what + " is out of range");
        values.emplace_back(n);
        break;
      }
      case ui::ArgType::Number:
        values.emplace_back(ParseNumber(word, what));
        break;
      case ui::ArgType::Text:
        values.emplace_back(word);
        break;
    }
  }
  op->run(ui::OperationArgs(std::move(values)));
}

}  // namespace

void RegisterCallCommands(CommandTable& t) {
  t["call"] = {"call PAGE.OPERATION [ARG...]",
               "calls an operation a page offers other pages, as their code does; any other "
               "name is refused with the page's list",
               Call};
}

}  // namespace runner
