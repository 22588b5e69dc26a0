#include "Sim/SimAXElement.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "Sim/Coordinates.hpp"
#include "Sim/World.hpp"

namespace sim {

using platform::AXError;
namespace attr = platform::axAttribute;

namespace {
// Which report of a display's bar a window element stands for.
constexpr ItemId wholeBar = 0;
constexpr ItemId disagreeingReport = 1;

std::expected<platform::AXAttributeValue, AXError> text(const std::optional<std::string>& value) {
    if (!value) return std::unexpected(AXError::noValue);
    return platform::AXAttributeValue{*value};
}
}  // namespace

SimAXElement::SimAXElement(std::weak_ptr<World> world, Kind kind, platform::ProcessId pid, ItemId item,
                           platform::DisplayId display)
    : world_(std::move(world)), kind_(kind), pid_(pid), item_(item), display_(display) {}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::attributeValue(std::string_view attribute) const {
    auto world = world_.lock();
    if (!world) return std::unexpected(AXError::invalidUIElement);
    double timeout = 0;
    double delay = 0;
    {
        auto guard = world->lock();
        if (world->faults().accessibilityUntrusted) return std::unexpected(AXError::apiDisabled);
        if (kind_ == Kind::systemWide) return std::unexpected(AXError::attributeUnsupported);
        if (kind_ == Kind::application && attribute == attr::extrasMenuBar) world->notice(Moment::scanBegins);
        const auto* app = world->applications().findByPid(pid_);
        if (!app) return std::unexpected(AXError::invalidUIElement);
        timeout = timeout_.value_or(world->accessibility().defaultMessagingTimeout());
        delay = app->blueprint.hung ? std::numeric_limits<double>::infinity() : app->blueprint.accessibilityDelay;
    }
    // The application answers late or never; the caller waits at most its time-out.
    if (delay >= timeout) {
        world->loop().blockingSleep(rt::seconds(timeout));
        return std::unexpected(AXError::cannotComplete);
    }
    if (delay > 0) world->loop().blockingSleep(rt::seconds(delay));
    auto guard = world->lock();
    // The application may have quit while it took its time to answer.
    if (!world->applications().findByPid(pid_)) return std::unexpected(AXError::invalidUIElement);
    return answer(*world, attribute);
}

AXError SimAXElement::setMessagingTimeout(double seconds) {
    if (seconds < 0) return AXError::illegalArgument;
    if (kind_ == Kind::systemWide) {
        if (auto world = world_.lock()) world->accessibility().setDefaultMessagingTimeout(seconds);
        return AXError::success;
    }
    timeout_ = seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
    return AXError::success;
}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::answer(World& world,
                                                                       std::string_view attribute) const {
    switch (kind_) {
        case Kind::application:
            return applicationAnswer(world, attribute);
        case Kind::extrasMenuBar: {
            if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBar")};
            if (attribute == attr::children) {
                std::vector<platform::AXElementRef> children;
                for (auto id : world.menuBar().itemsOf(pid_)) {
                    if (world.menuBar().placed(id)) children.push_back(child(Kind::menuBarItem, id));
                }
                return platform::AXAttributeValue{children};
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Kind::menuBarItem:
            return itemAnswer(world, attribute);
        case Kind::menuBar:
        case Kind::menuTitle:
            return menuAnswer(world, attribute);
        case Kind::barWindow:
        case Kind::barCell:
        case Kind::cellContent:
            return barAnswer(world, attribute);
        case Kind::systemWide:
            break;
    }
    return std::unexpected(AXError::attributeUnsupported);
}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::applicationAnswer(World& world,
                                                                                  std::string_view attribute) const {
    if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXApplication")};
    if (attribute == attr::title) return text(world.applications().findByPid(pid_)->blueprint.name);
    if (attribute == attr::children) return platform::AXAttributeValue{std::vector<platform::AXElementRef>{}};
    if (attribute == attr::extrasMenuBar) {
        auto seated = [&](ItemId id) { return world.menuBar().placed(id).has_value(); };
        if (std::ranges::none_of(world.menuBar().itemsOf(pid_), seated)) return std::unexpected(AXError::noValue);
        return platform::AXAttributeValue{child(Kind::extrasMenuBar)};
    }
    if (attribute == attr::windows) {
        // Applications show no windows here, but for the agent's bars.
        std::vector<platform::AXElementRef> windows;
        if (world.barDrawnByAgent() && world.menuBarAgent().pid() == pid_) {
            const auto& faults = world.faults().agent;
            for (const auto& bar : world.menuBarAgent().bars()) {
                const auto id = bar.display.id;
                windows.push_back(child(Kind::barWindow, wholeBar, id));
                if (faults.reportedTwice.contains(id)) windows.push_back(child(Kind::barWindow, wholeBar, id));
                if (faults.disagreeingBar.contains(id)) windows.push_back(child(Kind::barWindow, disagreeingReport, id));
            }
        }
        return platform::AXAttributeValue{windows};
    }
    if (attribute == attr::menuBar) {
        if (world.applications().frontmost() != pid_) return std::unexpected(AXError::noValue);
        return platform::AXAttributeValue{child(Kind::menuBar)};
    }
    return std::unexpected(AXError::attributeUnsupported);
}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::menuAnswer(World& world,
                                                                           std::string_view attribute) const {
    // The menus of an application that is no longer frontmost are no longer on the bar.
    auto display = world.displays().mainDisplay();
    if (world.applications().frontmost() != pid_ || !display) return std::unexpected(AXError::invalidUIElement);
    std::vector<MenuBar::MenuTitle> titles{{display->frame.minX(), MenuBar::appleMenuWidth}};
    std::ranges::copy(world.menuBar().menuTitles(), std::back_inserter(titles));
    if (kind_ == Kind::menuBar) {
        if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBar")};
        if (attribute != attr::children) return std::unexpected(AXError::attributeUnsupported);
        std::vector<platform::AXElementRef> children;
        for (std::size_t i = 0; i < titles.size(); ++i) children.push_back(child(Kind::menuTitle, i));
        return platform::AXAttributeValue{children};
    }
    if (item_ >= titles.size()) return std::unexpected(AXError::invalidUIElement);
    const auto& title = titles[item_];
    double top = toGlobal(display->frame, world.displays().primaryDisplayHeight()).minY();
    if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBarItem")};
    if (attribute == attr::position) return platform::AXAttributeValue{platform::Point{title.x, top}};
    if (attribute == attr::size) return platform::AXAttributeValue{platform::Size{title.width, display->menuBarThickness}};
    if (attribute == attr::title) {
        if (item_ == 0) return platform::AXAttributeValue{std::string("Apple")};
        if (item_ == 1) return text(world.applications().findByPid(pid_)->blueprint.displayName());
        return std::unexpected(AXError::noValue);
    }
    return std::unexpected(AXError::attributeUnsupported);
}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::barAnswer(World& world,
                                                                          std::string_view attribute) const {
    const auto* bar = world.barDrawnByAgent() ? world.menuBarAgent().bar(display_) : nullptr;
    if (!bar) return std::unexpected(AXError::invalidUIElement);
    auto frameAnswer = [&](const platform::Rect& frame) -> std::expected<platform::AXAttributeValue, AXError> {
        if (attribute == attr::position) return platform::AXAttributeValue{frame.origin};
        return platform::AXAttributeValue{frame.size};
    };
    if (kind_ == Kind::barWindow) {
        if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXWindow")};
        if (attribute == attr::position || attribute == attr::size) {
            auto frame = bar->frame;
            const auto& offsets = world.faults().agent.barOffset;
            if (auto offset = offsets.find(display_); offset != offsets.end()) frame.origin.x += offset->second;
            return frameAnswer(frame);
        }
        if (attribute != attr::children) return std::unexpected(AXError::attributeUnsupported);
        std::vector<std::pair<double, ItemId>> listed;
        if (bar->chevron) listed.emplace_back(bar->chevron->minX(), 0);
        for (const auto& cell : bar->cells)
            if (cell.listed()) listed.emplace_back(cell.frame.minX(), cell.item);
        std::ranges::stable_sort(listed, {}, &std::pair<double, ItemId>::first);
        if (item_ == disagreeingReport && !listed.empty()) listed.erase(listed.begin());
        std::vector<platform::AXElementRef> children;
        for (const auto& [x, item] : listed) children.push_back(child(Kind::barCell, item, display_));
        return platform::AXAttributeValue{children};
    }
    const MenuBarAgent::Cell* cell = nullptr;
    for (const auto& candidate : bar->cells)
        if (candidate.item == item_ && candidate.listed()) cell = &candidate;
    bool chevron = item_ == 0;
    if (chevron ? !bar->chevron : !cell) return std::unexpected(AXError::invalidUIElement);
    if (kind_ == Kind::cellContent) {
        if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXImage")};
        return std::unexpected(AXError::attributeUnsupported);
    }
    if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBarItem")};
    if (attribute == attr::position || attribute == attr::size) return frameAnswer(chevron ? *bar->chevron : cell->frame);
    if (attribute == attr::description) {
        if (chevron) return platform::AXAttributeValue{std::string(MenuBarAgent::chevronDescription)};
        return text(world.menuBar().findItem(item_)->blueprint.description);
    }
    if (attribute == attr::children) {
        std::vector<platform::AXElementRef> children;
        if (!chevron) children.push_back(std::make_shared<SimAXElement>(world_, Kind::cellContent, cell->owner, item_, display_));
        return platform::AXAttributeValue{children};
    }
    return std::unexpected(AXError::attributeUnsupported);
}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::itemAnswer(World& world,
                                                                           std::string_view attribute) const {
    const auto* item = world.menuBar().findItem(item_);
    auto placed = world.menuBar().placed(item_);
    if (!item || !placed) return std::unexpected(AXError::invalidUIElement);
    bool ours = item->owner == world.applications().thisProcess();
    auto nonEmpty = [](const std::string& s) { return s.empty() ? std::nullopt : std::optional<std::string>(s); };
    if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBarItem")};
    if (attribute == attr::subrole) return platform::AXAttributeValue{std::string("AXMenuExtra")};
    if (attribute == attr::position) return platform::AXAttributeValue{placed->globalFrame.origin};
    if (attribute == attr::size) return platform::AXAttributeValue{placed->globalFrame.size};
    if (attribute == attr::identifier) return text(item->blueprint.identifier);
    if (attribute == attr::title) return text(ours ? nonEmpty(item->button.title) : item->blueprint.title);
    if (attribute == attr::description) return text(item->blueprint.description);
    if (attribute == attr::help) return text(ours ? nonEmpty(item->button.toolTip) : item->blueprint.help);
    return std::unexpected(AXError::attributeUnsupported);
}

platform::AXElementRef SimAXElement::child(Kind kind, ItemId item, platform::DisplayId display) const {
    return std::make_shared<SimAXElement>(world_, kind, pid_, item, display);
}

}  // namespace sim
