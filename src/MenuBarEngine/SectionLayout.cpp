#include "MenuBarEngine/SectionLayout.hpp"

#include <algorithm>
#include <set>

namespace zorvel {

const std::vector<MenuBarItemID>& SectionLayout::ids(Section lane) const {
    static const std::vector<MenuBarItemID> none;
    auto it = sections.find(lane);
    return it == sections.end() ? none : it->second;
}

std::optional<Section> SectionLayout::section(const MenuBarItemID& id) const {
    for (Section lane : precedence) {
        if (std::ranges::find(ids(lane), id) != ids(lane).end()) return lane;
    }
    return std::nullopt;
}

SectionLayout SectionLayout::normalized() const {
    std::set<MenuBarItemID> seen;
    SectionLayout result;
    for (Section lane : precedence) {
        auto& kept = result.sections[lane];
        for (const auto& id : ids(lane)) {
            if (id.isSystemPinned() || id.isEphemeral()) continue;
            if (seen.insert(id).second) kept.push_back(id);
        }
    }
    return result;
}

SectionLayout SectionLayout::placing(const MenuBarItemID& id, const SectionPlacement& placement) const {
    SectionLayout result = *this;
    for (auto& [lane, ids] : result.sections) std::erase(ids, id);
    auto& lane = result.sections[placement.section];
    const auto length = static_cast<std::int64_t>(lane.size());
    const auto at = placement.index ? std::clamp<std::int64_t>(*placement.index, 0, length) : length;
    lane.insert(lane.begin() + at, id);
    return result.normalized();
}

SectionLayout SectionLayout::forgetting(const std::function<bool(const std::string&)>& isStillThere) const {
    SectionLayout result;
    for (Section lane : allSections) {
        auto& kept = result.sections[lane];
        std::ranges::copy_if(ids(lane), std::back_inserter(kept),
                             [&](const MenuBarItemID& id) { return isStillThere(id.bundleID); });
    }
    return result;
}

bool operator==(const SectionLayout& a, const SectionLayout& b) {
    return std::ranges::all_of(allSections, [&](Section lane) { return a.ids(lane) == b.ids(lane); });
}

rt::json::Value toJson(const SectionLayout& layout) {
    std::vector<Section> lanes;
    for (const auto& [lane, ids] : layout.sections) lanes.push_back(lane);
    std::ranges::sort(lanes, {}, [](Section lane) { return rawValue(lane); });

    auto entries = rt::json::Value::array();
    for (Section lane : lanes) {
        auto ids = rt::json::Value::array();
        for (const auto& id : layout.ids(lane)) ids.push_back(toJson(id));
        auto entry = rt::json::Value::object();
        entry["section"] = toJson(lane);
        entry["ids"] = std::move(ids);
        entries.push_back(std::move(entry));
    }
    return entries;
}

SectionLayout SectionLayout::fromJson(const rt::json::Reader& reader) {
    reader.requireArray();
    SectionLayout layout;
    for (std::size_t i = 0; i < reader.size(); ++i) {
        auto entry = reader.element(i);
        Section lane = sectionFromJson(entry.field("section"));
        auto idsReader = entry.field("ids");
        std::vector<MenuBarItemID> ids;
        for (std::size_t j = 0; j < idsReader.size(); ++j)
            ids.push_back(MenuBarItemID::fromJson(idsReader.element(j)));
        layout.sections[lane] = std::move(ids);
    }
    return layout.normalized();
}

}  // namespace zorvel
