#include "ZorvelUI/Layout/ItemDragPayload.hpp"

namespace zorvel::ItemDragPayload {

std::string encoded(const MenuBarItemID& id) { return rt::json::write(toJson(id)); }

std::optional<MenuBarItemID> decoded(std::string_view data) {
    try {
        return MenuBarItemID::fromJson(rt::json::Reader(rt::json::parse(data)));
    } catch (const rt::json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace zorvel::ItemDragPayload
