#include "Zorvel/MoveToApplicationsController.hpp"

#include "Updater/Relaunch.hpp"

#include "Runtime/SpawnFor.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace fs = std::filesystem;

namespace {

const fs::path applications = "/Applications";
const fs::path target = applications / "Zorvel.app";
const fs::path staging = applications / "Zorvel.app.moving";
// An older copy waits here until the new one is in its place, so a failed move can put it back.
const fs::path replaced = applications / "Zorvel.app.replaced";

std::string failure(const std::string& description) {
    return "Zorvel couldn't be moved: " + description + " Show Zorvel in Finder and drag it to Applications.";
}

}  // namespace

std::string MoveView::message() const {
    return "Zorvel is running from your " + unicode::isolated(sourceFolder) +
           " folder. From Applications it can update itself and start at login. Your layout and settings stay "
           "exactly as they are.";
}

MoveToApplicationsController::MoveToApplicationsController(MoveToApplicationsServices services,
                                                           std::weak_ptr<ShellModel> model)
    : services_(std::move(services)), model_(std::move(model)) {}

std::optional<fs::path> MoveToApplicationsController::translocatedOriginal(const fs::path& url) const {
    if (url.string().find("/AppTranslocation/") == std::string::npos) return std::nullopt;
    if (!services_.translocatedOriginal) return std::nullopt;
    return services_.translocatedOriginal(url);
}

fs::path MoveToApplicationsController::source() const {
    auto bundle = services_.mainBundle->bundlePath();
    return translocatedOriginal(bundle).value_or(bundle);
}

void MoveToApplicationsController::show() {
    if (!window_) {
        MoveView view;
        view.source = source();
        view.sourceFolder = view.source.parent_path().filename().string();
        std::weak_ptr<MoveToApplicationsController> weak = weak_from_this();
        view.move = rt::callbackFor(weak, &MoveToApplicationsController::performMove);
        view.later = rt::callbackFor(weak, [](MoveToApplicationsController& self) {
            if (auto model = self.model_.lock()) model->declineMoveToApplications();
            self.dismiss();
        });
        view.reveal = rt::callbackFor(weak, [source = view.source](MoveToApplicationsController& self) {
            if (self.services_.revealInFinder) self.services_.revealInFinder(source);
        });
        window_ = services_.makeWindow(std::move(view));
    }
    // A refused activation still shows the prompt: it stays in front, and a click on it makes the app active.
    services_.application->activate();
    window_->present();
}

void MoveToApplicationsController::dismiss() {
    if (auto window = std::exchange(window_, nullptr)) window->close();
    if (onDismissed_) onDismissed_();
}

void MoveToApplicationsController::performMove(const std::function<void(std::string)>& report) {
    auto& files = *services_.files;
    auto from = source();
    if (!files.isWritableFile(applications)) {
        report("This account can't add apps to Applications. Show Zorvel in Finder and drag it there; Finder asks "
               "for an administrator.");
        return;
    }
    (void)files.removeItem(staging);
    (void)files.removeItem(replaced);
    if (auto copied = files.copyItem(from, staging); !copied) {
        report(failure(copied.error()));
        return;
    }
    bool hadOlderCopy = files.fileExists(target);
    if (hadOlderCopy) {
        if (auto aside = files.moveItem(target, replaced); !aside) {
            report(failure(aside.error()));
            return;
        }
    }
    if (auto placed = files.moveItem(staging, target); !placed) {
        if (hadOlderCopy) (void)files.moveItem(replaced, target);
        report(failure(placed.error()));
        return;
    }
    // Only now that the new copy is in its place does the one it replaced go.
    if (hadOlderCopy) (void)files.trashItem(replaced);
    clearQuarantine(target);
    (void)files.trashItem(from);
    relaunch(target);
}

void MoveToApplicationsController::clearQuarantine(const fs::path& url) {
    (void)services_.processes->run("/usr/bin/xattr", {"-dr", "com.apple.quarantine", url.string()});
}

void MoveToApplicationsController::relaunch(const fs::path& url) {
    if (updater::Relaunch::start(*services_.processes, url)) services_.application->terminate();
}

}  // namespace zorvel
