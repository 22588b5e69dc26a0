#include "MenuBarEngineGoldenGate/BarReader.hpp"

#include <algorithm>

#include "MenuBarEngine/AXHelpers.hpp"

namespace zorvel::goldengate {

namespace attr = platform::axAttribute;

namespace {

constexpr double narrowestBar = 200;
constexpr double tallestBar = 60;
constexpr double shortestCutLine = 50;
constexpr double longestCutLine = 700;
// A title starting this close left of the leftmost title's right edge still comes after it.
constexpr double titleOverlap = 2;

// The cell element belongs to the agent; its first child to the application that put the item there.
std::optional<std::string> owner(const platform::AXUIElement& cell, const platform::Workspace& workspace) {
    auto children = AX::elements(cell, attr::children);
    if (!children || children->empty() || !children->front()) return std::nullopt;
    const platform::ProcessId pid = children->front()->processIdentifier();
    if (pid <= 0) return std::nullopt;
    auto app = workspace.runningApplication(pid);
    return app ? app->bundleIdentifier : std::nullopt;
}

BarWindow windowFrom(const platform::AXUIElement& element, platform::Rect frame, const platform::Workspace& workspace) {
    BarWindow window{frame, {}};
    for (const auto& child : AX::elements(element, attr::children).value_or(std::vector<platform::AXElementRef>{})) {
        if (!child) continue;
        const bool chevron = AX::string(*child, attr::description).value_or("") == BarReader::chevronDescription;
        window.cells.push_back({AX::frame(*child), chevron, owner(*child, workspace)});
    }
    return window;
}

}  // namespace

std::optional<BarSnapshot> BarReader::snapshot(platform::Accessibility& accessibility,
                                               const platform::Workspace& workspace) {
    if (!accessibility.isProcessTrusted()) return std::nullopt;
    std::optional<platform::ProcessId> agent;
    for (const auto& app : workspace.runningApplications()) {
        if (app.bundleIdentifier == agentBundleIdentifier) {
            agent = app.processIdentifier;
            break;
        }
    }
    if (!agent) return std::nullopt;
    auto element = accessibility.applicationElement(*agent);
    if (!element) return std::nullopt;
    element->setMessagingTimeout(AX::messagingTimeout);
    auto windows = AX::elements(*element, attr::windows);
    if (!windows) return std::nullopt;
    BarSnapshot snapshot;
    for (const auto& window : *windows) {
        if (!window) continue;
        const auto frame = AX::frame(*window);
        if (frame.width() > narrowestBar && frame.height() > 0 && frame.height() < tallestBar)
            snapshot.windows.push_back(windowFrom(*window, frame, workspace));
    }
    return snapshot;
}

std::optional<MenuExtent> BarReader::frontmostMenuExtent(platform::Accessibility& accessibility,
                                                         const platform::Workspace& workspace,
                                                         const std::vector<platform::Rect>& screens) {
    if (!accessibility.isProcessTrusted()) return std::nullopt;
    auto front = workspace.frontmostApplication();
    if (!front) return std::nullopt;
    auto app = accessibility.applicationElement(front->processIdentifier);
    if (!app) return std::nullopt;
    app->setMessagingTimeout(AX::messagingTimeout);
    auto menuBar = AX::element(*app, attr::menuBar);
    if (!menuBar) return std::nullopt;
    std::vector<platform::Rect> titles;
    for (const auto& title : AX::elements(**menuBar, attr::children).value_or(std::vector<platform::AXElementRef>{}))
        if (title) titles.push_back(AX::frame(*title));
    return extent(titles, screens);
}

std::optional<MenuExtent> BarReader::extent(const std::vector<platform::Rect>& titles,
                                            const std::vector<platform::Rect>& screens) {
    std::vector<platform::Rect> shown;
    std::ranges::copy_if(titles, std::back_inserter(shown), [](const platform::Rect& t) { return t.width() > 0; });
    if (shown.empty()) return std::nullopt;
    const auto leftmost = *std::ranges::min_element(shown, {}, &platform::Rect::minX);
    auto display = std::ranges::find_if(screens, [&](const platform::Rect& s) {
        return s.minX() <= leftmost.midX() && leftmost.midX() < s.maxX();
    });
    if (display == screens.end()) return std::nullopt;

    std::vector<platform::Rect> onDisplay;
    std::ranges::copy_if(shown, std::back_inserter(onDisplay), [&](const platform::Rect& t) {
        return t.minX() >= leftmost.minX() && t.midX() < display->maxX();
    });
    std::ranges::stable_sort(onDisplay, {}, &platform::Rect::minX);
    double menuEnd = 0;
    for (const auto& title : onDisplay) menuEnd = std::max(menuEnd, title.maxX());
    menuEnd -= display->minX();
    auto cut = std::ranges::find_if(
        onDisplay, [&](const platform::Rect& t) { return t.minX() >= leftmost.maxX() - titleOverlap; });
    if (cut == onDisplay.end()) return std::nullopt;
    const double cutLine = cut->maxX() - display->minX();
    if (cutLine < shortestCutLine || cutLine > longestCutLine || cutLine > menuEnd) return std::nullopt;
    return MenuExtent{menuEnd, cutLine, display->minX()};
}

}  // namespace zorvel::goldengate
