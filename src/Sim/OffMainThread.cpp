#include "Sim/OffMainThread.hpp"

#include <thread>

namespace sim {

void deliverOffMainThread(rt::MainLoop& loop, rt::Duration delay, std::function<void()> callback) {
    loop.schedule(delay, [callback = std::move(callback)] {
        std::thread worker(callback);
        worker.join();
    });
}

}  // namespace sim
