#include "ZorvelCore/Rules/TriggerAction.hpp"

#include <array>

#include "ZorvelCore/Rules/ChoiceCoding.hpp"
#include "ZorvelCore/Rules/HashCombine.hpp"
#include "ZorvelCore/Rules/UuidCoding.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

using Kind = TriggerAction::Kind;

constexpr std::array<std::string_view, 6> caseNames = {
    "revealHidden", "hideHidden", "switchProfile", "moveItem", "revealItem", "notify",
};

}  // namespace

TriggerAction TriggerAction::revealHidden() {
    return TriggerAction(Kind::revealHidden);
}
TriggerAction TriggerAction::hideHidden() {
    return TriggerAction(Kind::hideHidden);
}
TriggerAction TriggerAction::switchProfile(rt::Uuid profileID) {
    TriggerAction a(Kind::switchProfile);
    a.profileID_ = profileID;
    return a;
}
TriggerAction TriggerAction::moveItem(MenuBarItemID item, Section section) {
    TriggerAction a(Kind::moveItem);
    a.item_ = std::move(item);
    a.section_ = section;
    return a;
}
TriggerAction TriggerAction::revealItem(MenuBarItemID item) {
    TriggerAction a(Kind::revealItem);
    a.item_ = std::move(item);
    return a;
}
TriggerAction TriggerAction::notify(std::string message) {
    TriggerAction a(Kind::notify);
    a.message_ = std::move(message);
    return a;
}

std::string_view TriggerAction::caseName() const {
    return caseNames[static_cast<std::size_t>(kind_)];
}

bool TriggerAction::isDeclarative() const {
    switch (kind_) {
        case Kind::revealHidden:
        case Kind::hideHidden:
        case Kind::switchProfile:
        case Kind::moveItem:
            return true;
        case Kind::revealItem:
        case Kind::notify:
            return false;
    }
    return false;
}

std::string TriggerAction::summary() const {
    switch (kind_) {
        case Kind::revealHidden:
            return "reveal hidden items";
        case Kind::hideHidden:
            return "hide hidden items";
        case Kind::switchProfile:
            return "switch profile";
        case Kind::moveItem:
            return "move item to " + std::string(rawValue(section_));
        case Kind::revealItem:
            return "reveal item";
        case Kind::notify:
            return "send a notification";
    }
    return {};
}

rt::json::Value toJson(const TriggerAction& action) {
    rt::json::Value values = rt::json::Value::object();
    switch (action.kind()) {
        case Kind::switchProfile:
            values["_0"] = action.profileID().string();
            break;
        case Kind::moveItem:
            values["_0"] = toJson(action.item());
            values["_1"] = toJson(action.section());
            break;
        case Kind::revealItem:
            values["_0"] = toJson(action.item());
            break;
        case Kind::notify:
            values["_0"] = action.message();
            break;
        case Kind::revealHidden:
        case Kind::hideHidden:
            break;
    }
    return choiceCase(action.caseName(), std::move(values));
}

TriggerAction TriggerAction::fromJson(const rt::json::Reader& reader) {
    ChoiceCase found = readChoiceCase(reader, caseNames);
    const rt::json::Reader& values = found.values;
    switch (static_cast<Kind>(found.index)) {
        case Kind::revealHidden:
            return revealHidden();
        case Kind::hideHidden:
            return hideHidden();
        case Kind::switchProfile:
            return switchProfile(uuidFromJson(values.field("_0")));
        case Kind::moveItem:
            return moveItem(MenuBarItemID::fromJson(values.field("_0")), sectionFromJson(values.field("_1")));
        case Kind::revealItem:
            return revealItem(MenuBarItemID::fromJson(values.field("_0")));
        case Kind::notify:
            return notify(values.string("_0"));
    }
    reader.fail("unknown action");
}

bool operator==(const TriggerAction& a, const TriggerAction& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Kind::revealHidden:
        case Kind::hideHidden:
            return true;
        case Kind::switchProfile:
            return a.profileID_ == b.profileID_;
        case Kind::moveItem:
            return a.item_ == b.item_ && a.section_ == b.section_;
        case Kind::revealItem:
            return a.item_ == b.item_;
        case Kind::notify:
            return unicode::canonicallyEqual(a.message_, b.message_);
    }
    return false;
}

std::size_t TriggerAction::hash() const {
    std::size_t seed = static_cast<std::size_t>(kind_);
    switch (kind_) {
        case Kind::revealHidden:
        case Kind::hideHidden:
            break;
        case Kind::switchProfile:
            hashCombine(seed, std::hash<rt::Uuid>{}(profileID_));
            break;
        case Kind::moveItem:
            hashCombine(seed, std::hash<MenuBarItemID>{}(item_));
            hashCombine(seed, static_cast<std::size_t>(section_));
            break;
        case Kind::revealItem:
            hashCombine(seed, std::hash<MenuBarItemID>{}(item_));
            break;
        case Kind::notify:
            hashCombine(seed, std::hash<std::string>{}(unicode::decomposed(message_)));
            break;
    }
    return seed;
}

}  // namespace zorvel
