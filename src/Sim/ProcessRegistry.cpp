#include "Sim/ProcessRegistry.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <signal.h>

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace sim {

namespace fs = std::filesystem;
using platform::ProcessId;

namespace {

bool kernelKnows(ProcessId pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

rt::json::Value entryJson(const platform::RunningApplication& app) {
    rt::json::Value entry{{"pid", app.processIdentifier}};
    if (app.bundleIdentifier) entry["bundleIdentifier"] = *app.bundleIdentifier;
    if (app.localizedName) entry["localizedName"] = *app.localizedName;
    if (app.bundleURL) entry["bundleURL"] = app.bundleURL->string();
    return entry;
}

std::optional<platform::RunningApplication> entryFrom(const fs::path& file) {
    auto text = rt::files::read(file);
    if (!text) return std::nullopt;
    try {
        auto value = rt::json::parse(*text);
        rt::json::Reader reader(value);
        platform::RunningApplication app;
        app.processIdentifier = static_cast<ProcessId>(reader.integer("pid"));
        app.bundleIdentifier = reader.optionalString("bundleIdentifier");
        app.localizedName = reader.optionalString("localizedName");
        if (auto url = reader.optionalString("bundleURL")) app.bundleURL = fs::path(*url);
        return app;
    } catch (const std::exception&) {
        return std::nullopt;  // half-written or foreign: not an entry
    }
}

}  // namespace

ProcessRegistry::ProcessRegistry(rt::MainLoop& loop, fs::path folder, platform::RunningApplication self,
                                 LivenessCheck isAlive)
    : loop_(loop), folder_(std::move(folder)), self_(std::move(self)),
      isAlive_(isAlive ? std::move(isAlive) : LivenessCheck(kernelKnows)) {}

ProcessRegistry::~ProcessRegistry() {
    *alive_ = false;
    requestWatch_.reset();
    if (!announced_) return;
    std::error_code ignored;
    fs::remove(entryFile(self_.processIdentifier), ignored);
    fs::remove(requestFile(self_.processIdentifier), ignored);
}

fs::path ProcessRegistry::entryFile(ProcessId pid) const { return folder_ / (std::to_string(pid) + ".json"); }
fs::path ProcessRegistry::requestFile(ProcessId pid) const {
    return folder_ / (std::to_string(pid) + ".requests");
}

void ProcessRegistry::announce() {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    fs::remove(requestFile(self_.processIdentifier), ignored);  // left by an earlier process with this id
    // The entry names this live process: a crash leaves nothing worth keeping, so it is not flushed to disk.
    rt::files::writeAtomically(entryFile(self_.processIdentifier), rt::json::write(entryJson(self_)),
                               rt::files::Flush::no);
    announced_ = true;
    try {
        requestWatch_ = std::make_unique<FileWatch>(
            loop_, folder_, requestFile(self_.processIdentifier).filename().string(), [this] { takeRequests(); });
        // Requests sent before the watch began.
        takeRequests();
    } catch (const std::runtime_error&) {
        // The system's limit on watches is reached: the requests are looked for five times a second instead.
        pollRequests();
    }
}

std::vector<platform::RunningApplication> ProcessRegistry::runningApplications(
    const std::string& bundleIdentifier) const {
    std::vector<platform::RunningApplication> found;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder_, error)) {
        if (file.path().extension() != ".json") continue;
        auto app = entryFrom(file.path());
        if (!app || app->bundleIdentifier != bundleIdentifier) continue;
        if (app->processIdentifier == self_.processIdentifier || !isAlive_(app->processIdentifier)) continue;
        found.push_back(std::move(*app));
    }
    std::ranges::sort(found, {}, &platform::RunningApplication::processIdentifier);
    return found;
}

void ProcessRegistry::send(ProcessId pid, const rt::json::Value& request) {
    // One short append per request, so concurrent senders do not tear each other's lines.
    std::ofstream out(requestFile(pid), std::ios::app);
    out << rt::json::write(request) << '\n';
}

void ProcessRegistry::activate(ProcessId pid) { send(pid, {{"request", "activate"}}); }

void ProcessRegistry::openUrls(ProcessId pid, const std::vector<std::string>& urls) {
    send(pid, {{"request", "open"}, {"urls", urls}});
}

void ProcessRegistry::terminate(ProcessId pid) { send(pid, {{"request", "terminate"}}); }

void ProcessRegistry::takeRequests() {
    auto pending = requestFile(self_.processIdentifier);
    auto taken = folder_ / (std::to_string(self_.processIdentifier) + ".taking");
    std::error_code error;
    fs::rename(pending, taken, error);
    if (!error) {
        auto text = rt::files::read(taken).value_or("");
        fs::remove(taken, error);
        std::size_t start = 0;
        while (start < text.size()) {
            auto end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            try {
                deliver(rt::json::parse(std::string_view(text).substr(start, end - start)));
            } catch (const std::exception&) {
                // a torn or foreign line is dropped
            }
            start = end + 1;
        }
    }
}

void ProcessRegistry::pollRequests() {
    takeRequests();
    loop_.schedule(rt::seconds(0.2), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto live = alive.lock(); live && *live) pollRequests();
    });
}

void ProcessRegistry::deliver(const rt::json::Value& request) {
    auto kind = request.value("request", std::string());
    if (kind == "activate") {
        for (auto& [id, callback] : activateCallbacks_) callback();
    } else if (kind == "open") {
        auto urls = request.value("urls", std::vector<std::string>());
        for (auto& [id, callback] : openCallbacks_) callback(urls);
    } else if (kind == "terminate") {
        for (auto& [id, callback] : terminateCallbacks_) callback();
    }
}

template <typename F>
platform::Subscription ProcessRegistry::subscribe(std::map<int, F>& table, F callback) {
    int id = nextSubscriber_++;
    table.emplace(id, std::move(callback));
    std::weak_ptr<bool> alive = alive_;
    return platform::Subscription([&table, id, alive] {
        if (auto live = alive.lock(); live && *live) table.erase(id);
    });
}

platform::Subscription ProcessRegistry::onActivate(std::function<void()> callback) {
    return subscribe(activateCallbacks_, std::move(callback));
}

platform::Subscription ProcessRegistry::onOpenUrls(std::function<void(const std::vector<std::string>&)> callback) {
    return subscribe(openCallbacks_, std::move(callback));
}

platform::Subscription ProcessRegistry::onTerminate(std::function<void()> callback) {
    return subscribe(terminateCallbacks_, std::move(callback));
}

}  // namespace sim
