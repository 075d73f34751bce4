#pragma once
// Control paths of scenario lines: "page.step.step...", where a step is a control name
// (the first of that name below), NAME[N] (the N-th of that name, from 0, in tree
// order), NAME#ID (the one whose id is ID: the id its click sends, as clones are told
// apart) or a number N (child N of the control before).

#include <string>

#include "host/ui_node.hpp"
#include "runner/session.hpp"

namespace runner {

// The loaded page of that name; an unknown one is malformed, naming the nearest pages.
host::UiNode& LoadedPage(Session& s, const std::string& name);

// The page of that name, loaded from its layout when nothing has loaded it yet (without
// opening it); an unknown one is malformed, naming the nearest pages.
host::UiNode& PageLoading(Session& s, const std::string& name);

// How a page is shown, in one word pair as `show page` and `show pages` print it:
// "open window", "open dialog" or "closed".
std::string OpenState(const host::UiNode* page);

// The control of the path; a step that finds nothing is malformed, naming the step.
host::UiNode& ControlAt(Session& s, const std::string& path);

// The control of the path, or nothing when its last step finds none; a path whose earlier
// steps find nothing is malformed as for ControlAt.
host::UiNode* ControlIfAny(Session& s, const std::string& path);

// The id a control sends with its events (a button's id), else the control's own.
long long SentId(const host::UiNode& node);

// The pages there are: every layout file of the layout folders, by page name.
std::vector<std::string> LayoutNames(Session& s);

}  // namespace runner
