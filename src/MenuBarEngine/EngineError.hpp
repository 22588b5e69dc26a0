#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace zorvel {

// The error engine operations throw. It carries only its case; equal cases are equal errors.
class EngineError : public std::exception {
public:
    enum class Case { notPermitted, itemNotFound, moveFailed, activationFailed, unsupported };

    explicit EngineError(Case kind) : kind_(kind) {}
    static EngineError notPermitted() { return EngineError(Case::notPermitted); }
    static EngineError itemNotFound() { return EngineError(Case::itemNotFound); }
    static EngineError moveFailed() { return EngineError(Case::moveFailed); }
    static EngineError activationFailed() { return EngineError(Case::activationFailed); }
    static EngineError unsupported() { return EngineError(Case::unsupported); }

    Case kind() const { return kind_; }
    // "EngineError.itemNotFound" and so on.
    const char* what() const noexcept override;

    friend bool operator==(const EngineError& a, const EngineError& b) { return a.kind_ == b.kind_; }

private:
    Case kind_;
};

}  // namespace zorvel

template <>
struct std::hash<zorvel::EngineError> {
    std::size_t operator()(const zorvel::EngineError& error) const noexcept {
        return std::hash<zorvel::EngineError::Case>{}(error.kind());
    }
};
