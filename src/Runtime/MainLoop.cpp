#include "Runtime/MainLoop.hpp"

#include <algorithm>
#include <coroutine>
#include <cstring>
#include <string>
#include <thread>

namespace rt {

namespace {
thread_local MainLoop* currentLoop = nullptr;

std::uintptr_t threadTag() { return std::hash<std::thread::id>{}(std::this_thread::get_id()); }
}  // namespace

MainLoop::MainLoop() : mainThreadTag_(threadTag()) { currentLoop = this; }

MainLoop::~MainLoop() {
    if (currentLoop == this) currentLoop = nullptr;
}

MainLoop* MainLoop::current() { return currentLoop; }

bool MainLoop::isMainThread() const { return mainThreadTag_ == threadTag(); }

void MainLoop::registerRoot(RootKey, void* frameAddress, std::source_location spawnedAt) {
    std::lock_guard lock(rootsMutex_);
    roots_.emplace(frameAddress, spawnedAt);
}

void MainLoop::unregisterRoot(RootKey, void* frameAddress) {
    std::lock_guard lock(rootsMutex_);
    if (!shuttingDown_) roots_.erase(frameAddress);
}

std::vector<std::source_location> MainLoop::unfinishedTasks() const {
    std::vector<std::source_location> places;
    {
        std::lock_guard lock(rootsMutex_);
        for (const auto& [frame, where] : roots_) places.push_back(where);
    }
    std::ranges::sort(places, [](const std::source_location& a, const std::source_location& b) {
        if (int byFile = std::strcmp(a.file_name(), b.file_name())) return byFile < 0;
        return a.line() < b.line();
    });
    return places;
}

void MainLoop::destroyRemainingRoots() {
    std::vector<void*> frames;
    {
        std::lock_guard lock(rootsMutex_);
        shuttingDown_ = true;
        for (const auto& [frame, where] : roots_) frames.push_back(frame);
        roots_.clear();
    }
    for (void* frame : frames) std::coroutine_handle<>::from_address(frame).destroy();
}

std::string describe(const std::source_location& where) {
    std::string_view file = where.file_name();
    if (auto slash = file.rfind('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    return std::string(file) + ":" + std::to_string(where.line());
}

CurrentLoopScope::CurrentLoopScope(MainLoop* loop) : previous_(currentLoop) { currentLoop = loop; }
CurrentLoopScope::~CurrentLoopScope() { currentLoop = previous_; }

}  // namespace rt
