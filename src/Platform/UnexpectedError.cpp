#include "Platform/UnexpectedError.hpp"

#include <exception>
#include <string>

#include "Runtime/Unexpected.hpp"

namespace platform {

void logUnexpected(SystemLog& log, std::source_location where) noexcept {
    try {
        log.write("Zorvel: " + rt::describeUnexpected(std::current_exception(), where));
    } catch (...) {
        // Nowhere left to tell.
    }
}

rt::Task<void> loggingUnexpected(rt::Task<void> work, std::shared_ptr<SystemLog> log, std::source_location where) {
    try {
        co_await std::move(work);
    } catch (...) {
        logUnexpected(*log, where);
    }
}

}  // namespace platform
