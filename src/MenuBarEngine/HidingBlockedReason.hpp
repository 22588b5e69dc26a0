#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace zorvel {

// Why an engine currently holds hiding back, with the texts the user is shown. Compares by case.
class HidingBlockedReason {
public:
    enum class Case { iconMisseated, displayNotHiding };

    constexpr explicit HidingBlockedReason(Case kind) : kind_(kind) {}
    static constexpr HidingBlockedReason iconMisseated() { return HidingBlockedReason(Case::iconMisseated); }
    static constexpr HidingBlockedReason displayNotHiding() {
        return HidingBlockedReason(Case::displayNotHiding);
    }

    constexpr Case kind() const { return kind_; }
    std::string_view headline() const;
    std::string_view detail() const;
    std::optional<std::string_view> userFix() const;

    friend constexpr bool operator==(HidingBlockedReason, HidingBlockedReason) = default;

private:
    Case kind_;
};

}  // namespace zorvel

template <>
struct std::hash<zorvel::HidingBlockedReason> {
    std::size_t operator()(zorvel::HidingBlockedReason reason) const noexcept {
        return std::hash<zorvel::HidingBlockedReason::Case>{}(reason.kind());
    }
};
