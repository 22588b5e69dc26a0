#pragma once

#include <memory>

#include "Platform/Accessibility.hpp"
#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"
#include "Platform/FileLocations.hpp"
#include "Platform/InputActivity.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/ScreenCapture.hpp"
#include "Platform/Screens.hpp"
#include "Platform/StatusBar.hpp"
#include "Platform/SystemLog.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/MainLoop.hpp"

namespace zorvel {

// The platform services an engine runs on, and the main loop it runs in.
struct EngineServices {
    rt::MainLoop& loop;
    std::shared_ptr<platform::Screens> screens;
    std::shared_ptr<platform::Workspace> workspace;
    std::shared_ptr<platform::StatusBar> statusBar;
    std::shared_ptr<platform::Accessibility> accessibility;
    std::shared_ptr<platform::Events> events;
    std::shared_ptr<platform::Cursor> cursor;
    std::shared_ptr<platform::InputActivity> inputActivity;
    std::shared_ptr<platform::ScreenCapture> screenCapture;
    std::shared_ptr<platform::ProcessInfo> processInfo;
    std::shared_ptr<platform::FileLocations> fileLocations;
    std::shared_ptr<platform::ProcessLauncher> processLauncher;
    std::shared_ptr<platform::MainBundle> mainBundle;
    // Where long-lived loops write what they did not expect.
    std::shared_ptr<platform::SystemLog> systemLog;
};

}  // namespace zorvel
