#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel::classic {

rt::Task<ClassicEngine::InputCheck> ClassicEngine::checkInputAfterDrag() {
    const auto started = input_->sessionStarted();
    if (!started) co_return InputCheck::quiet;
    auto self = shared_from_this();
    const double keyIdle = services_.inputActivity->secondsSinceLastEvent(
        platform::EventSourceStateId::combinedSession, platform::EventType::keyDown);
    std::optional<double> ownKeyIdle;
    if (const auto own = input_->lastOwnKeyDown()) ownKeyIdle = rt::toSeconds(loop_.now() - *own);
    if (!keyPressedWhileBorrowed(keyIdle, secondsSince(*started), ownKeyIdle)) {
        co_return InputCheck::quiet;
    }
    input_->endCursorSession();
    const IdleWait idle = co_await waitForInputIdle();
    co_return idle == IdleWait::gaveUp ? InputCheck::gaveUp : InputCheck::waitedForIdle;
}

}  // namespace zorvel::classic
