#include "ZorvelCore/Profiles.hpp"

#include <algorithm>

#include "ZorvelCore/JsonLists.hpp"
#include "ZorvelCore/Rules/UuidCoding.hpp"

namespace zorvel {

const Profile* ProfileSet::active() const {
    if (!activeID) return nullptr;
    auto it = std::find_if(profiles.begin(), profiles.end(),
                           [this](const Profile& p) { return p.id == *activeID; });
    return it == profiles.end() ? nullptr : &*it;
}

rt::json::Value JsonCoding<Profile>::encode(const Profile& p, DateForm dates) {
    rt::json::Value json = {{"id", p.id.string()}, {"name", p.name}, {"layout", encodeJson(p.layout, dates)}};
    putOptionalCoded(json, "appearance", p.appearance, dates);
    putOptionalCoded(json, "shortcut", p.shortcut, dates);
    return json;
}

Profile JsonCoding<Profile>::decode(const rt::json::Reader& r, DateForm dates) {
    r.requireObject();
    return Profile{uuidFromJson(r.field("id")), r.string("name"),
                   JsonCoding<SectionLayout>::decode(r.field("layout"), dates),
                   decodeOptional<Appearance>(r, "appearance", dates),
                   decodeOptional<KeyShortcut>(r, "shortcut", dates)};
}

rt::json::Value JsonCoding<ProfileSet>::encode(const ProfileSet& set, DateForm dates) {
    rt::json::Value json = {{"profiles", encodeList(set.profiles, dates)}};
    putOptional(json, "activeID", set.activeID, [](const rt::Uuid& id) { return id.string(); });
    return json;
}

ProfileSet JsonCoding<ProfileSet>::decode(const rt::json::Reader& r, DateForm dates) {
    r.requireObject();
    ProfileSet set;
    set.profiles = decodeList<Profile>(r.field("profiles"), dates);
    if (auto active = r.optionalField("activeID")) set.activeID = uuidFromJson(*active);
    return set;
}

}  // namespace zorvel
