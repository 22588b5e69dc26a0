#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// Whether an application is still installed, for forgetting the layout entries of applications that are
// gone. The workspace is asked each time until it says "installed", which is kept; "not installed" is believed
// only once it has held for a minute, since one look-up that fails (a volume not yet mounted, an index being
// rebuilt) must not drop an application's items from the saved layout for good.
class InstalledApplications {
public:
    static constexpr auto confirmation = rt::seconds(60);

    InstalledApplications(std::shared_ptr<const platform::Workspace> workspace, const rt::MainLoop& loop);

    bool isInstalled(const std::string& bundleID);
    // The layout without the entries of applications that are neither `present` on the bar nor installed,
    // normalised. Seen present, an application is installed, whatever a look-up answered before.
    SectionLayout forgettingGone(const SectionLayout& layout, const std::set<std::string>& present);

private:
    std::shared_ptr<const platform::Workspace> workspace_;
    const rt::MainLoop& loop_;
    std::set<std::string> installed_;
    std::map<std::string, rt::MonoTime> notInstalledSince_;
};

}  // namespace zorvel
