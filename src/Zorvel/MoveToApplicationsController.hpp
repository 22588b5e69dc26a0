#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Application.hpp"
#include "Platform/FileManager.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Zorvel/ShellModel.hpp"

namespace zorvel {

// What the prompt shows and what its buttons do. The view keeps its own state: the last failure message and
// whether a move is running.
struct MoveView {
    std::string sourceFolder;
    std::filesystem::path source;
    // Starts the move; the callback gets the message of a failure.
    std::function<void(std::function<void(std::string)> report)> move;
    std::function<void()> later;
    std::function<void()> reveal;

    std::string message() const;
};

// The prompt's window; built once per showing.
class MovePromptWindow {
public:
    virtual ~MovePromptWindow() = default;
    virtual void present() = 0;
    virtual void close() = 0;
};

struct MoveToApplicationsServices {
    std::shared_ptr<platform::Application> application;
    std::shared_ptr<platform::MainBundle> mainBundle;
    std::shared_ptr<platform::FileManager> files;
    std::shared_ptr<platform::ProcessLauncher> processes;
    // Where a translocated copy was launched from; none on a system without translocation.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> translocatedOriginal;
    std::function<void(const std::filesystem::path&)> revealInFinder;
    std::function<std::shared_ptr<MovePromptWindow>(MoveView)> makeWindow;
};

// Offers to copy the app into "/Applications", replacing an older copy there, clear the quarantine mark, move
// the running copy to the Trash and relaunch from the new place. "Not Now" records the refusal for good.
class MoveToApplicationsController : public std::enable_shared_from_this<MoveToApplicationsController> {
public:
    MoveToApplicationsController(MoveToApplicationsServices services, std::weak_ptr<ShellModel> model);

    void setOnDismissed(std::function<void()> callback) { onDismissed_ = std::move(callback); }
    void show();
    void dismiss();
    void performMove(const std::function<void(std::string)>& report);

private:
    std::optional<std::filesystem::path> translocatedOriginal(const std::filesystem::path& url) const;
    std::filesystem::path source() const;
    void clearQuarantine(const std::filesystem::path& url);
    void relaunch(const std::filesystem::path& url);

    MoveToApplicationsServices services_;
    std::weak_ptr<ShellModel> model_;
    std::function<void()> onDismissed_;
    std::shared_ptr<MovePromptWindow> window_;
};

}  // namespace zorvel
