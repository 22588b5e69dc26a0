#include "MenuBarEngine/Section.hpp"

#include <string>

namespace zorvel {

std::string_view rawValue(Section section) {
    switch (section) {
        case Section::shown:
            return "shown";
        case Section::hidden:
            return "hidden";
        case Section::alwaysHidden:
            return "alwaysHidden";
    }
    return "shown";
}

std::optional<Section> sectionFromRawValue(std::string_view raw) {
    for (Section section : allSections) {
        if (rawValue(section) == raw) return section;
    }
    return std::nullopt;
}

rt::json::Value toJson(Section section) {
    return std::string(rawValue(section));
}

Section sectionFromJson(const rt::json::Reader& reader) {
    std::string raw = reader.asString();
    auto section = sectionFromRawValue(raw);
    if (!section) reader.fail("Cannot initialize Section from invalid String value " + raw);
    return *section;
}

}  // namespace zorvel
