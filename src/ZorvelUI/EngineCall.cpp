#include "ZorvelUI/EngineCall.hpp"

#include "MenuBarEngine/EngineError.hpp"
#include "Platform/UnexpectedError.hpp"

namespace zorvel {

rt::Task<void> engineCall(std::shared_ptr<const void> /*owner*/, rt::Task<void> work,
                          std::shared_ptr<platform::SystemLog> log, std::source_location where) {
    try {
        co_await std::move(work);
    } catch (const EngineError&) {
    } catch (...) {
        platform::logUnexpected(*log, where);
    }
}

}  // namespace zorvel
