#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Runtime/Json.hpp"

namespace zorvel {

// A lane of the menu bar. Stored by its raw value ("shown", "hidden", "alwaysHidden").
enum class Section {
    shown,         // always visible, right of the hidden separator
    hidden,        // between the separators; shown when the user reveals hidden items
    alwaysHidden,  // left of the always-hidden separator; shown only by a reveal that includes it
};

inline constexpr std::array<Section, 3> allSections{Section::shown, Section::hidden, Section::alwaysHidden};

std::string_view rawValue(Section section);
// Exactly the three raw values, case-sensitive; anything else is absent.
std::optional<Section> sectionFromRawValue(std::string_view rawValue);

rt::json::Value toJson(Section section);
// Fails on any string that is not a raw value.
Section sectionFromJson(const rt::json::Reader& reader);

}  // namespace zorvel
