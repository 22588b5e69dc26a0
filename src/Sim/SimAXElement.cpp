#include "Sim/SimAXElement.hpp"

#include <algorithm>
#include <limits>

#include "Sim/World.hpp"

namespace sim {

using platform::AXError;
namespace attr = platform::axAttribute;

namespace {
std::expected<platform::AXAttributeValue, AXError> text(const std::optional<std::string>& value) {
    if (!value) return std::unexpected(AXError::noValue);
    return platform::AXAttributeValue{*value};
}
}  // namespace

SimAXElement::SimAXElement(std::weak_ptr<World> world, Kind kind, platform::ProcessId pid, ItemId item)
    : world_(std::move(world)), kind_(kind), pid_(pid), item_(item) {}

std::expected<platform::AXAttributeValue, AXError> SimAXElement::attributeValue(std::string_view attribute) const {
    auto world = world_.lock();
    if (!world) return std::unexpected(AXError::invalidUIElement);
    double timeout = 0;
    double delay = 0;
    {
        auto guard = world->lock();
        if (world->faults().accessibilityUntrusted) return std::unexpected(AXError::apiDisabled);
        if (kind_ == Kind::systemWide) return std::unexpected(AXError::attributeUnsupported);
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
    auto seated = [&](ItemId id) { return world.menuBar().placed(id).has_value(); };
    switch (kind_) {
        case Kind::application: {
            if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXApplication")};
            if (attribute == attr::title) return text(world.applications().findByPid(pid_)->blueprint.name);
            if (attribute == attr::children) return platform::AXAttributeValue{std::vector<platform::AXElementRef>{}};
            if (attribute == attr::extrasMenuBar) {
                if (std::ranges::none_of(world.menuBar().itemsOf(pid_), seated))
                    return std::unexpected(AXError::noValue);
                return platform::AXAttributeValue{child(Kind::extrasMenuBar)};
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Kind::extrasMenuBar: {
            if (attribute == attr::role) return platform::AXAttributeValue{std::string("AXMenuBar")};
            if (attribute == attr::children) {
                std::vector<platform::AXElementRef> children;
                for (auto id : world.menuBar().itemsOf(pid_)) {
                    if (seated(id)) children.push_back(child(Kind::menuBarItem, id));
                }
                return platform::AXAttributeValue{children};
            }
            return std::unexpected(AXError::attributeUnsupported);
        }
        case Kind::menuBarItem:
            return itemAnswer(world, attribute);
        case Kind::systemWide:
            break;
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

platform::AXElementRef SimAXElement::child(Kind kind, ItemId item) const {
    return std::make_shared<SimAXElement>(world_, kind, pid_, item);
}

}  // namespace sim
