#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Runtime/MainLoop.hpp"

namespace sim {

// Tells on the loop when a file of one name in a folder has been written and closed, or moved in: one thread
// waits for the kernel's notice, so nothing polls while nothing is written. Several writes before the loop
// takes the notice are told once. Stops when it goes.
class FileWatch {
public:
    // The folder must exist.
    FileWatch(rt::MainLoop& loop, const std::filesystem::path& folder, std::string name,
              std::function<void()> onWritten);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

private:
    struct State;
    void wait();

    rt::MainLoop& loop_;
    std::string name_;
    std::shared_ptr<State> state_;
    int notices_ = -1;  // the kernel's notices of the folder
    int stop_ = -1;     // written once to end the wait
    std::thread thread_;
};

}  // namespace sim
