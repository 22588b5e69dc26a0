#include "MenuBarEngine/AXHelpers.hpp"

namespace zorvel::AX {

namespace {

template <typename T>
std::optional<T> valueOf(const platform::AXUIElement& element, std::string_view attribute) {
    auto value = element.attributeValue(attribute);
    if (!value) return std::nullopt;
    if (auto* typed = std::get_if<T>(&*value)) return *typed;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<platform::AXElementRef>> elements(const platform::AXUIElement& element,
                                                            std::string_view attribute) {
    return valueOf<std::vector<platform::AXElementRef>>(element, attribute);
}

std::optional<platform::AXElementRef> element(const platform::AXUIElement& element, std::string_view attribute) {
    auto value = valueOf<platform::AXElementRef>(element, attribute);
    if (!value || !*value) return std::nullopt;
    return value;
}

std::optional<std::string> string(const platform::AXUIElement& element, std::string_view attribute) {
    return valueOf<std::string>(element, attribute);
}

platform::Rect frame(const platform::AXUIElement& element) {
    platform::Rect rect;
    if (auto position = valueOf<platform::Point>(element, platform::axAttribute::position))
        rect.origin = *position;
    if (auto size = valueOf<platform::Size>(element, platform::axAttribute::size)) rect.size = *size;
    return rect;
}

std::vector<platform::AXElementRef> extrasItems(platform::Accessibility& accessibility,
                                                platform::ProcessId pid) {
    auto app = accessibility.applicationElement(pid);
    if (!app) return {};
    app->setMessagingTimeout(messagingTimeout);
    auto bar = element(*app, platform::axAttribute::extrasMenuBar);
    if (!bar) return {};
    return elements(**bar, platform::axAttribute::children).value_or(std::vector<platform::AXElementRef>{});
}

std::optional<std::string> title(const platform::AXUIElement& element) {
    for (auto attribute :
         {platform::axAttribute::title, platform::axAttribute::description, platform::axAttribute::help}) {
        if (auto text = string(element, attribute); text && !text->empty()) return text;
    }
    return std::nullopt;
}

}  // namespace zorvel::AX
