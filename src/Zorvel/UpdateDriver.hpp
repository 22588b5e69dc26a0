#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/MainBundle.hpp"
#include "Platform/SystemLog.hpp"
#include "Platform/UrlOpener.hpp"
#include "Updater/UserDriver.hpp"
#include "ZorvelUI/UpdateSession.hpp"
#include "Zorvel/UpdateAutoInstall.hpp"
#include "Zorvel/UpdateWindow.hpp"

namespace zorvel {

struct UpdateDriverServices {
    std::shared_ptr<platform::MainBundle> mainBundle;
    std::shared_ptr<platform::SystemLog> systemLog;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    std::shared_ptr<UpdateAutoInstall> autoInstall;
    // Makes the window over the driver's session; called once, on first use.
    std::function<std::shared_ptr<UpdateWindow>(UpdateSession&)> makeWindow;
    // The vendor's web service, named in two of the failure messages.
    std::string vendorHost = "zorvel.tamblewick.com";
};

// Zorvel's own user driver of the update framework: it writes each update's state into one session, shows
// and hides the one update window, and turns the person's actions on the session into the framework's
// replies, each at most once. Updates found in the background are never shown here. Main loop only.
class UpdateDriver final : public updater::UserDriver, public std::enable_shared_from_this<UpdateDriver> {
public:
    static std::shared_ptr<UpdateDriver> make(UpdateDriverServices services);

    UpdateSession& session() { return *session_; }
    UpdateWindow& window();
    bool windowIsVisible() const { return window_ && window_->isVisible(); }

    // What the retry action starts; the update side of the app sets it to its install action.
    std::function<void()> retry = [] {};
    // Whether downloaded updates install without asking.
    std::function<bool()> installsAutomatically = [] { return false; };

    // The stage's name for the system log.
    std::string stageName() const;
    // Clears the per-update state; the stage, the stored replies and whether the person is asked stay.
    void resetForNewSession();
    // The message to show for a framework error.
    std::string explain(const updater::UpdateError& error) const;

    void askPermissionForAutomaticChecks(std::function<void(updater::PermissionReply)> reply) override;
    void checkStartedByPerson(std::function<void()> cancel) override;
    void updateFound(const updater::FeedItem& item, updater::UpdateState state,
                     std::function<void(updater::UpdateChoice)> reply) override;
    void releaseNotesLoaded(const std::string& data) override;
    void releaseNotesFailed(const updater::UpdateError& error) override;
    void noUpdateFound(const updater::UpdateError& reason, std::function<void()> acknowledge) override;
    void updateFailed(const updater::UpdateError& error, std::function<void()> acknowledge) override;
    void downloadStarted(std::function<void()> cancel) override;
    void downloadLengthKnown(std::uint64_t bytes) override;
    void downloadReceived(std::uint64_t bytes) override;
    void extractionStarted() override;
    void extractionProgressed(double fraction) override;
    void readyToInstall(std::function<void(updater::UpdateChoice)> reply) override;
    void installing(bool applicationTerminated, std::function<void()> retryTerminating) override;
    void installedAndRelaunched(bool relaunched, std::function<void()> acknowledge) override;
    void focusUpdate() override;
    void dismissUpdate() override;

private:
    explicit UpdateDriver(UpdateDriverServices services);
    void wire();
    std::string currentVersion() const;
    void log(const std::string& line) const;
    void showWindow();
    void closeWindow();
    void reply(updater::UpdateChoice choice);

    void install();
    void later();
    void skip();
    void cancelUpdate();
    void closeFinished();
    void retryFailed();
    void learnMore();

    UpdateDriverServices services_;
    std::unique_ptr<UpdateSession> session_;
    std::shared_ptr<UpdateWindow> window_;
    std::function<void(updater::UpdateChoice)> foundReply_;
    std::function<void()> cancel_;
    std::function<void()> acknowledge_;
    std::optional<std::string> infoURL_;
    bool installChosen_ = false;
    bool personAsked_ = false;
};

}  // namespace zorvel
