#pragma once

#include <string>
#include <vector>

#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Settings/SettingsPane.hpp"

namespace zorvel {

// One step of a pane's guide: a symbol, a bold title and a sentence or two whose brace groups ("{option}",
// a shortcut) show as key caps.
struct GuideStep {
    std::string symbol;
    std::string title;
    std::string text;
    // A palette token for the symbol when it stands for a colour on screen; the guide's ink otherwise.
    std::string tint = {};
    friend bool operator==(const GuideStep&, const GuideStep&) = default;
};

// The "How This Page Works" guides, told in the person's own click, shortcuts and layout mode.
namespace PaneGuides {

std::vector<GuideStep> steps(SettingsPane pane, const AppModel::GuideContext& context);

// The context a first visit asks with: whether a pane has a guide at all does not depend on the person.
AppModel::GuideContext firstVisitContext();

}  // namespace PaneGuides

}  // namespace zorvel
