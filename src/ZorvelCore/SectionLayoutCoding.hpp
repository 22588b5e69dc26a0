#pragma once

#include "MenuBarEngine/SectionLayout.hpp"
#include "ZorvelCore/JsonCoding.hpp"

namespace zorvel {

// The layout's own JSON form ("layout.json", profile and bundle layouts); it carries no dates.
template <>
struct JsonCoding<SectionLayout> {
    static rt::json::Value encode(const SectionLayout& layout, DateForm) { return toJson(layout); }
    static SectionLayout decode(const rt::json::Reader& reader, DateForm) { return SectionLayout::fromJson(reader); }
};

}  // namespace zorvel
