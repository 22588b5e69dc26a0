#include "MenuBarEngine/EngineError.hpp"

namespace zorvel {

const char* EngineError::what() const noexcept {
    switch (kind_) {
        case Case::notPermitted:
            return "EngineError.notPermitted";
        case Case::itemNotFound:
            return "EngineError.itemNotFound";
        case Case::moveFailed:
            return "EngineError.moveFailed";
        case Case::activationFailed:
            return "EngineError.activationFailed";
        case Case::unsupported:
            return "EngineError.unsupported";
    }
    return "EngineError";
}

}  // namespace zorvel
