#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/AXUIElement.hpp"
#include "Platform/Accessibility.hpp"

namespace zorvel {

// Small stateless reads around the Accessibility interface; callable from any thread.
namespace AX {

// Seconds an application may take to answer before its items are given up for this scan.
inline constexpr double messagingTimeout = 0.25;

// The attribute as a list of elements; absent on an error or a value of another kind.
std::optional<std::vector<platform::AXElementRef>> elements(const platform::AXUIElement& element,
                                                            std::string_view attribute);
// The attribute as one element; absent on an error or a value of another kind.
std::optional<platform::AXElementRef> element(const platform::AXUIElement& element, std::string_view attribute);
// The attribute as text; absent on an error or a value of another kind.
std::optional<std::string> string(const platform::AXUIElement& element, std::string_view attribute);
// Position and size; a part that cannot be read stays zero.
platform::Rect frame(const platform::AXUIElement& element);
// The application's menu extras; empty when it has no readable extras bar.
std::vector<platform::AXElementRef> extrasItems(platform::Accessibility& accessibility,
                                                platform::ProcessId pid);
// The first non-empty of the title, description and help.
std::optional<std::string> title(const platform::AXUIElement& element);

}  // namespace AX

}  // namespace zorvel
