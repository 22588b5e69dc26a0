#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace zorvel {

// The set of things an engine can do, as flags over a 64-bit raw value.
class EngineCapabilities {
public:
    static const EngineCapabilities discoverItems;  // lists the bar's items
    static const EngineCapabilities hideItems;      // hides and reveals the hidden lanes
    static const EngineCapabilities reorderItems;   // reorders items by itself
    static const EngineCapabilities activateItems;  // clicks items on request
    static const EngineCapabilities captureImages;  // captures item images
    static const EngineCapabilities perItemFrames;  // reports a frame for each item

    constexpr EngineCapabilities() = default;
    constexpr explicit EngineCapabilities(std::int64_t rawValue) : rawValue_(rawValue) {}
    // The union of the listed members.
    constexpr EngineCapabilities(std::initializer_list<EngineCapabilities> members) {
        for (auto member : members) rawValue_ |= member.rawValue_;
    }

    constexpr std::int64_t rawValue() const { return rawValue_; }
    constexpr bool isEmpty() const { return rawValue_ == 0; }
    // Whether every flag of `member` is in the set.
    constexpr bool contains(EngineCapabilities member) const {
        return (rawValue_ & member.rawValue_) == member.rawValue_;
    }

    constexpr EngineCapabilities subtracting(EngineCapabilities other) const {
        return EngineCapabilities(rawValue_ & ~other.rawValue_);
    }

    // Returns whether the member was not in the set before.
    constexpr bool insert(EngineCapabilities member) {
        bool inserted = !contains(member);
        rawValue_ |= member.rawValue_;
        return inserted;
    }
    // Returns the part of `member` that was in the set, absent when none was.
    constexpr std::optional<EngineCapabilities> remove(EngineCapabilities member) {
        EngineCapabilities removed(rawValue_ & member.rawValue_);
        rawValue_ &= ~member.rawValue_;
        return removed.isEmpty() ? std::nullopt : std::optional(removed);
    }
    // Inserts the member; returns the part of it that was already in the set, absent when none was.
    constexpr std::optional<EngineCapabilities> update(EngineCapabilities member) {
        EngineCapabilities previous(rawValue_ & member.rawValue_);
        rawValue_ |= member.rawValue_;
        return previous.isEmpty() ? std::nullopt : std::optional(previous);
    }

    friend constexpr EngineCapabilities operator|(EngineCapabilities a, EngineCapabilities b) {
        return EngineCapabilities(a.rawValue_ | b.rawValue_);
    }
    friend constexpr EngineCapabilities operator&(EngineCapabilities a, EngineCapabilities b) {
        return EngineCapabilities(a.rawValue_ & b.rawValue_);
    }
    friend constexpr EngineCapabilities operator^(EngineCapabilities a, EngineCapabilities b) {
        return EngineCapabilities(a.rawValue_ ^ b.rawValue_);
    }
    constexpr EngineCapabilities& operator|=(EngineCapabilities other) { return *this = *this | other; }
    constexpr EngineCapabilities& operator&=(EngineCapabilities other) { return *this = *this & other; }

    friend constexpr bool operator==(EngineCapabilities, EngineCapabilities) = default;

private:
    std::int64_t rawValue_ = 0;
};

inline constexpr EngineCapabilities EngineCapabilities::discoverItems{std::int64_t{1}};
inline constexpr EngineCapabilities EngineCapabilities::hideItems{std::int64_t{2}};
inline constexpr EngineCapabilities EngineCapabilities::reorderItems{std::int64_t{4}};
inline constexpr EngineCapabilities EngineCapabilities::activateItems{std::int64_t{8}};
inline constexpr EngineCapabilities EngineCapabilities::captureImages{std::int64_t{16}};
inline constexpr EngineCapabilities EngineCapabilities::perItemFrames{std::int64_t{32}};

}  // namespace zorvel
