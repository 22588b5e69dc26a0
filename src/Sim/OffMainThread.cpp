#include "Sim/OffMainThread.hpp"

#include <thread>

namespace sim {

void deliverOffMainThread(rt::MainLoop& loop, std::function<void()> callback) {
    loop.post([callback = std::move(callback)] {
        std::thread worker(callback);
        worker.join();
    });
}

}  // namespace sim
