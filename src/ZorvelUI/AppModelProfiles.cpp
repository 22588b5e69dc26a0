#include <algorithm>

#include "ZorvelUI/AppModel.hpp"

namespace zorvel {

Profile* AppModel::profile(const rt::Uuid& id) {
    auto found = std::ranges::find(profiles_.profiles, id, &Profile::id);
    return found == profiles_.profiles.end() ? nullptr : &*found;
}

SectionLayout AppModel::currentLayout() const {
    SectionLayout layout;
    for (Section lane : allSections) {
        auto& ids = layout.sections[lane];
        for (const auto& item : items(lane)) ids.push_back(item.id);
    }
    return layout;
}

void AppModel::persistProfiles() {
    profilesStore_->set(profiles_);
    sync_->localChange();
}

void AppModel::saveProfileFromCurrent(const std::string& name) {
    auto profiles = profiles_;
    Profile created{rt::Uuid::random(), name, currentLayout(), settings_.appearance, std::nullopt};
    if (!profiles.activeID) profiles.activeID = created.id;
    profiles.profiles.push_back(std::move(created));
    setProfiles(std::move(profiles));
    persistProfiles();
}

void AppModel::switchToProfile(const rt::Uuid& id) {
    const Profile* target = profile(id);
    if (!target) return;
    const Profile chosen = *target;
    auto profiles = profiles_;
    profiles.activeID = id;
    setProfiles(std::move(profiles));
    persistProfiles();
    if (chosen.appearance && *chosen.appearance != settings_.appearance) setAppearance(*chosen.appearance);
    takeUserLayoutLater(chosen.layout);
}

bool AppModel::changeProfile(const rt::Uuid& id, const std::function<void(ProfileSet&, Profile&)>& change) {
    if (!profile(id)) return false;
    auto profiles = profiles_;
    change(profiles, *std::ranges::find(profiles.profiles, id, &Profile::id));
    setProfiles(std::move(profiles));
    persistProfiles();
    return true;
}

void AppModel::renameProfile(const rt::Uuid& id, const std::string& name) {
    changeProfile(id, [&](ProfileSet&, Profile& changed) { changed.name = name; });
}

void AppModel::updateProfileFromCurrent(const rt::Uuid& id) {
    changeProfile(id, [&](ProfileSet&, Profile& changed) {
        changed.layout = currentLayout();
        if (changed.appearance) changed.appearance = settings_.appearance;
    });
}

void AppModel::setProfileRemembersLook(bool remembers, const rt::Uuid& id) {
    changeProfile(id, [&](ProfileSet&, Profile& changed) {
        changed.appearance = remembers ? std::optional(settings_.appearance) : std::nullopt;
    });
}

void AppModel::setProfileShortcut(const std::optional<KeyShortcut>& shortcut, const rt::Uuid& id) {
    const bool changed = changeProfile(id, [&](ProfileSet& profiles, Profile& target) {
        for (auto& other : profiles.profiles)
            if (shortcut && other.id != id && other.shortcut == shortcut) other.shortcut.reset();
        target.shortcut = shortcut;
    });
    if (changed) shortcutsChanged();
}

void AppModel::deleteProfile(const rt::Uuid& id) {
    snapshotProfiles();
    auto profiles = profiles_;
    std::erase_if(profiles.profiles, [&](const Profile& candidate) { return candidate.id == id; });
    if (profiles.activeID == id) {
        profiles.activeID = profiles.profiles.empty() ? std::nullopt : std::optional(profiles.profiles.front().id);
    }
    setProfiles(std::move(profiles));
    persistProfiles();
}

void AppModel::setAppearance(const Appearance& appearance) {
    changeSettings([&](Settings& settings) { settings.appearance = appearance; });
    persistSettings();
    applyAppearance();
}

void AppModel::applyAppearance() { appearanceOverlay().apply(settings_.appearance); }

}  // namespace zorvel
