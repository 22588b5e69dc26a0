#include "Sim/Applications.hpp"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "Sim/BundleInfoFile.hpp"
#include "Sim/World.hpp"

namespace sim {

Applications::Applications(World& world)
    : world_(world), launched_(world.loop()), terminated_(world.loop()), activated_(world.loop()) {}

void Applications::add(ApplicationSpec blueprint, bool seatItemsNow) {
    auto guard = world_.lock();
    auto key = blueprint.key();
    if (key.empty()) throw std::invalid_argument("an application needs a bundle identifier or a name");
    if (apps_.contains(key)) throw std::invalid_argument("application " + key + " exists already");
    Application app;
    app.icon = iconOf(blueprint);
    auto folder = blueprint.system ? world_.fileRoot() / "System/Library/CoreServices" : world_.fileRoot() / "Applications";
    app.bundlePath = folder / (blueprint.name.value_or(key) + ".app");
    app.blueprint = std::move(blueprint);
    auto& stored = apps_.emplace(key, std::move(app)).first->second;
    if (stored.blueprint.installed) makeBundleFolder(stored);
    bool running = stored.blueprint.running;
    bool frontmost = stored.blueprint.frontmost;
    stored.blueprint.running = false;
    if (running) start(stored, seatItemsNow);
    if (frontmost) {
        frontmost_ = stored.pid;
        world_.changes().changed();
    }
}

platform::ProcessId Applications::addThisProcess(ApplicationSpec blueprint) {
    auto guard = world_.lock();
    blueprint.items.clear();
    blueprint.running = true;
    auto key = blueprint.key();
    add(std::move(blueprint), true);
    thisProcess_ = apps_.at(key).pid;
    return *thisProcess_;
}

platform::ProcessId Applications::start(Application& app, bool seatItemsNow) {
    app.pid = nextPid_++;
    app.launchOrder = nextLaunch_++;
    app.blueprint.running = true;
    running_[*app.pid] = &app;
    world_.changes().changed();
    for (const auto& item : app.blueprint.items) world_.menuBar().addItem(*app.pid, item, seatItemsNow);
    return *app.pid;
}

platform::ProcessId Applications::launch(const std::string& key) {
    auto guard = world_.lock();
    auto& app = find(key);
    if (app.pid) return *app.pid;
    if (!app.blueprint.installed) throw std::invalid_argument("application " + key + " is not installed");
    auto pid = start(app, false);
    launched_.post(snapshot(app));
    return pid;
}

void Applications::quit(const std::string& key) {
    auto guard = world_.lock();
    auto& app = find(key);
    if (!app.pid || app.pid == thisProcess_) return;
    auto gone = snapshot(app);
    world_.menuBar().removeItemsOf(*app.pid);
    if (frontmost_ == app.pid) frontmost_.reset();
    running_.erase(*app.pid);
    app.pid.reset();
    app.blueprint.running = false;
    world_.changes().changed();
    terminated_.post(gone);
}

void Applications::activate(const std::string& key) {
    auto guard = world_.lock();
    auto& app = find(key);
    if (!app.pid || frontmost_ == app.pid) return;
    frontmost_ = app.pid;
    world_.changes().changed();
    activated_.post(snapshot(app));
}

platform::ImageRef Applications::iconOf(const ApplicationSpec& blueprint) const {
    if (const auto& draw = world_.artwork().applicationIcon)
        if (auto drawn = draw(blueprint)) return drawn;
    return platform::Image::filled(64, 64, blueprint.iconColor);
}

void Applications::redrawIcons() {
    auto guard = world_.lock();
    for (auto& [key, app] : apps_) app.icon = iconOf(app.blueprint);
}

void Applications::setIcon(const std::string& key, platform::ImageRef icon) {
    auto guard = world_.lock();
    find(key).icon = std::move(icon);
}

void Applications::setInstalled(const std::string& key, bool installed) {
    auto guard = world_.lock();
    auto& app = find(key);
    app.blueprint.installed = installed;
    if (installed) {
        makeBundleFolder(app);
    } else {
        std::error_code ignored;
        std::filesystem::remove_all(app.bundlePath, ignored);
    }
}

void Applications::setHung(const std::string& key, bool hung) {
    auto guard = world_.lock();
    find(key).blueprint.hung = hung;
}

platform::ProcessId Applications::thisProcess() const {
    auto guard = world_.lock();
    return thisProcess_.value_or(0);
}

std::optional<platform::ProcessId> Applications::pidOf(const std::string& key) const {
    auto guard = world_.lock();
    auto it = apps_.find(key);
    if (it == apps_.end()) return std::nullopt;
    return it->second.pid;
}

std::optional<Applications::Application> Applications::application(const std::string& key) const {
    auto guard = world_.lock();
    auto it = apps_.find(key);
    if (it == apps_.end()) return std::nullopt;
    return it->second;
}

std::optional<Applications::Application> Applications::byPid(platform::ProcessId pid) const {
    auto guard = world_.lock();
    if (const auto* app = findByPid(pid)) return *app;
    return std::nullopt;
}

std::optional<platform::ProcessId> Applications::frontmost() const {
    auto guard = world_.lock();
    return frontmost_;
}

std::vector<Applications::Application> Applications::all() const {
    auto guard = world_.lock();
    std::vector<Application> result;
    for (const auto& [key, app] : apps_) result.push_back(app);
    return result;
}

std::vector<platform::RunningApplication> Applications::runningApplications() const {
    auto guard = world_.lock();
    std::vector<const Application*> running;
    for (const auto& [key, app] : apps_) {
        if (app.pid) running.push_back(&app);
    }
    std::ranges::sort(running, {}, &Application::launchOrder);
    std::vector<platform::RunningApplication> result;
    for (const auto* app : running) result.push_back(snapshot(*app));
    return result;
}

std::optional<platform::RunningApplication> Applications::runningApplication(platform::ProcessId pid) const {
    auto guard = world_.lock();
    if (const auto* app = findByPid(pid)) return snapshot(*app);
    return std::nullopt;
}

platform::ImageRef Applications::iconOfApplication(platform::ProcessId pid) const {
    auto guard = world_.lock();
    const auto* app = findByPid(pid);
    if (!app || !app->icon) return nullptr;
    ++iconsDrawn_;
    return std::make_shared<platform::Image>(*app->icon);
}

int Applications::iconsDrawn() const {
    auto guard = world_.lock();
    return iconsDrawn_;
}

std::optional<platform::RunningApplication> Applications::frontmostApplication() const {
    auto guard = world_.lock();
    if (!frontmost_) return std::nullopt;
    return runningApplication(*frontmost_);
}

std::optional<std::filesystem::path> Applications::urlForApplication(const std::string& bundleIdentifier) const {
    auto guard = world_.lock();
    for (const auto& [key, app] : apps_) {
        if (app.blueprint.bundleIdentifier == bundleIdentifier && app.blueprint.installed) return app.bundlePath;
    }
    return std::nullopt;
}

platform::Subscription Applications::onDidLaunchApplication(ApplicationCallback callback) {
    return launched_.subscribe(std::move(callback));
}

platform::Subscription Applications::onDidTerminateApplication(ApplicationCallback callback) {
    return terminated_.subscribe(std::move(callback));
}

platform::Subscription Applications::onDidActivateApplication(ApplicationCallback callback) {
    return activated_.subscribe(std::move(callback));
}

Applications::Application& Applications::find(const std::string& key) {
    auto it = apps_.find(key);
    if (it == apps_.end()) throw std::invalid_argument("no application " + key);
    return it->second;
}

const Applications::Application* Applications::findByPid(platform::ProcessId pid) const {
    auto found = running_.find(pid);
    return found == running_.end() ? nullptr : found->second;
}

platform::RunningApplication Applications::snapshot(const Application& app) const {
    platform::RunningApplication running;
    running.processIdentifier = app.pid.value_or(0);
    running.bundleIdentifier = app.blueprint.bundleIdentifier;
    running.localizedName = app.blueprint.name;
    running.bundleURL = app.bundlePath;
    running.activationPolicy = app.blueprint.activationPolicy;
    running.isActive = app.pid && frontmost_ == app.pid;
    return running;
}

// The bundle says what it is, so a bundle picked in an open panel can be read like a real one; a bundle that
// already says more (this app's own, prepared for an update) keeps its entries.
void Applications::makeBundleFolder(const Application& app) const {
    std::error_code ignored;
    std::filesystem::create_directories(app.bundlePath, ignored);
    if (!app.blueprint.bundleIdentifier || BundleInfoFile::read(app.bundlePath)) return;
    try {
        BundleInfoFile::write(app.bundlePath, {{"CFBundleIdentifier", *app.blueprint.bundleIdentifier},
                                               {"CFBundleName", app.blueprint.displayName()}});
    } catch (const std::filesystem::filesystem_error&) {
        // A bundle that cannot say what it is reads as no application: nothing depends on it but the panel.
    }
}

}  // namespace sim
