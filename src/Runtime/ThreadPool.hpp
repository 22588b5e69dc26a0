#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class MainLoop;

// Worker threads for background work of a real-time loop. Each worker sees `owner` as its current loop, so
// worker sleeps and posts back to the main thread find it.
class ThreadPool {
public:
    ThreadPool(MainLoop* owner, unsigned threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void submit(std::function<void()> work);
    // Finishes the queued work and joins the workers.
    void stop();

private:
    void workerLoop();

    MainLoop* owner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace rt
