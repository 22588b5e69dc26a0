#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/RunningApplications.hpp"
#include "ZorvelCore/StoreFile.hpp"
#include "Zorvel/DockPresence.hpp"
#include "Zorvel/IdentityLog.hpp"
#include "Zorvel/LegacyIdentity.hpp"

namespace zorvel {

// The process entry up to the event loop: only one copy runs, the earlier identity is carried over, and the
// app enters the Dock or the menu bar as the stored settings say. The composition root creates the
// application and its delegate between the two steps and then runs the event loop.
class ZorvelMain {
public:
    static inline const std::vector<std::string> legacyIdentifiers = {"app.zorvel.Zorvel"};

    struct Services {
        std::shared_ptr<platform::MainBundle> mainBundle;
        std::shared_ptr<platform::ProcessInfo> processInfo;
        std::shared_ptr<platform::RunningApplications> runningApplications;
        bool updateTest = false;
    };

    // When another copy runs (and this is not the update test): brings it forward, hands it the URLs of this
    // command line, and returns the exit status of this process, 0.
    static std::optional<int> handOverToRunningCopy(const Services& services);
    // Carries the earlier identity over (not in the update test).
    static void carryOverIdentity(const Services& services, LegacyIdentity& legacy, const IdentityLog& log);
    // After the delegate exists: the Dock presence of the stored settings (not in the update test).
    static void enterDockOrMenuBar(const Services& services, DockPresence& presence,
                                   const StoreEnvironment& storeEnvironment);

    // The app's URLs among the launch arguments.
    static std::vector<std::string> urlArguments(const std::vector<std::string>& arguments);
};

}  // namespace zorvel
