#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/Section.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Uuid.hpp"

namespace zorvel {

// What a rule does when it holds.
class TriggerAction {
public:
    enum class Kind { revealHidden, hideHidden, switchProfile, moveItem, revealItem, notify };

    static TriggerAction revealHidden();
    static TriggerAction hideHidden();
    static TriggerAction switchProfile(rt::Uuid profileID);
    static TriggerAction moveItem(MenuBarItemID item, Section section);
    static TriggerAction revealItem(MenuBarItemID item);
    static TriggerAction notify(std::string message);

    Kind kind() const { return kind_; }
    // The case's name as its JSON key and the rule log write it ("revealHidden", "moveItem").
    std::string_view caseName() const;
    const rt::Uuid& profileID() const { return profileID_; }  // switchProfile
    const MenuBarItemID& item() const { return item_; }       // moveItem, revealItem
    Section section() const { return section_; }              // moveItem
    const std::string& message() const { return message_; }   // notify

    // Held for as long as the rule holds (reveal, hide, switch profile, move item), rather than done once
    // when it starts to hold (reveal item, notify).
    bool isDeclarative() const;
    std::string summary() const;

    // Throws rt::json::DecodeError.
    static TriggerAction fromJson(const rt::json::Reader& reader);

    friend bool operator==(const TriggerAction& a, const TriggerAction& b);
    std::size_t hash() const;

private:
    explicit TriggerAction(Kind kind) : kind_(kind) {}

    Kind kind_;
    rt::Uuid profileID_;
    MenuBarItemID item_;
    Section section_ = Section::shown;
    std::string message_;
};

rt::json::Value toJson(const TriggerAction& action);

}  // namespace zorvel

template <>
struct std::hash<zorvel::TriggerAction> {
    std::size_t operator()(const zorvel::TriggerAction& a) const noexcept { return a.hash(); }
};
