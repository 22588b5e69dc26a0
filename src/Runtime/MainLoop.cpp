#include "Runtime/MainLoop.hpp"

#include <coroutine>
#include <thread>
#include <vector>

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

void MainLoop::registerRoot(void* frameAddress) { roots_.insert(frameAddress); }

void MainLoop::unregisterRoot(void* frameAddress) {
    if (!shuttingDown_) roots_.erase(frameAddress);
}

void MainLoop::destroyRemainingRoots() {
    shuttingDown_ = true;
    std::vector<void*> frames(roots_.begin(), roots_.end());
    roots_.clear();
    for (void* frame : frames) std::coroutine_handle<>::from_address(frame).destroy();
}

CurrentLoopScope::CurrentLoopScope(MainLoop* loop) : previous_(currentLoop) { currentLoop = loop; }
CurrentLoopScope::~CurrentLoopScope() { currentLoop = previous_; }

}  // namespace rt
