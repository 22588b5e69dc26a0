#include "MenuBarEngine/MenuBarItemID.hpp"

#include <array>

namespace zorvel {

namespace {

std::size_t combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The discriminator's case number (0 identifier, 1 slot) followed by its value.
std::size_t discriminatorHash(bool isIdentifier, std::size_t valueHash) {
    return combine(isIdentifier ? 0 : 1, valueHash);
}

// Comparisons work on the fields directly: they run in every layout walk and should not copy strings.
bool hasIdentifier(const MenuBarItemID& id) {
    return id.axIdentifier && !id.axIdentifier->empty();
}

}  // namespace

MenuBarItemID::Discriminator MenuBarItemID::discriminator() const {
    if (hasIdentifier(*this)) return Discriminator::identifier(*axIdentifier);
    return Discriminator::slot(ordinal);
}

bool MenuBarItemID::isEphemeral(std::string_view bundleID) {
    return bundleID.starts_with("pid:");
}

bool MenuBarItemID::isSystemPinned(std::string_view bundleID) {
    static constexpr std::array<std::string_view, 5> systemProcesses{
        "com.apple.systemuiserver", "com.apple.Spotlight", "com.apple.Siri", "com.apple.MenuBarAgent",
        "com.apple.campo"};
    if (bundleID.starts_with("com.apple.controlcenter")) return true;
    for (auto process : systemProcesses) {
        if (bundleID == process) return true;
    }
    return false;
}

std::string MenuBarItemID::stableKey() const {
    return bundleID + "#" + axIdentifier.value_or("") + "##" + std::to_string(ordinal);
}

MenuBarItemID MenuBarItemID::fromJson(const rt::json::Reader& reader) {
    reader.requireObject();
    return MenuBarItemID{
        .bundleID = reader.string("bundleID"),
        .axIdentifier = reader.optionalString("axIdentifier"),
        .title = reader.optionalString("title"),
        .ordinal = reader.integer("ordinal"),
    };
}

bool operator==(const MenuBarItemID& a, const MenuBarItemID& b) {
    return (a <=> b) == 0;
}

std::weak_ordering operator<=>(const MenuBarItemID& a, const MenuBarItemID& b) {
    if (auto order = a.bundleID <=> b.bundleID; order != 0) return order;
    bool aIdentified = hasIdentifier(a);
    bool bIdentified = hasIdentifier(b);
    if (aIdentified != bIdentified)
        return aIdentified ? std::weak_ordering::less : std::weak_ordering::greater;
    if (aIdentified) return *a.axIdentifier <=> *b.axIdentifier;
    return a.ordinal <=> b.ordinal;
}

rt::json::Value toJson(const MenuBarItemID& id) {
    rt::json::Value json = {{"bundleID", id.bundleID}, {"ordinal", id.ordinal}};
    if (id.axIdentifier) json["axIdentifier"] = *id.axIdentifier;
    if (id.title) json["title"] = *id.title;
    return json;
}

}  // namespace zorvel

std::size_t std::hash<zorvel::MenuBarItemID::Discriminator>::operator()(
    const zorvel::MenuBarItemID::Discriminator& discriminator) const noexcept {
    if (auto identifier = std::get_if<std::string>(&discriminator.value))
        return zorvel::discriminatorHash(true, std::hash<std::string>{}(*identifier));
    return zorvel::discriminatorHash(false,
                                     std::hash<std::int64_t>{}(std::get<std::int64_t>(discriminator.value)));
}

std::size_t std::hash<zorvel::MenuBarItemID>::operator()(const zorvel::MenuBarItemID& id) const noexcept {
    bool identified = zorvel::hasIdentifier(id);
    std::size_t valueHash =
        identified ? std::hash<std::string>{}(*id.axIdentifier) : std::hash<std::int64_t>{}(id.ordinal);
    return zorvel::combine(std::hash<std::string>{}(id.bundleID),
                           zorvel::discriminatorHash(identified, valueHash));
}
