#include "MenuBarEngine/Unexpected.hpp"

#include "Runtime/Unexpected.hpp"

namespace zorvel {

void logUnexpected(platform::SystemLog& log, std::exception_ptr exception, std::source_location where) {
    log.write("Zorvel: " + rt::describeUnexpected(std::move(exception), where));
}

rt::Task<bool> guarded(rt::Task<void> turn, platform::SystemLog* log, std::source_location where) {
    try {
        co_await std::move(turn);
        co_return true;
    } catch (...) {
        logUnexpected(*log, std::current_exception(), where);
    }
    co_return false;
}

}  // namespace zorvel
