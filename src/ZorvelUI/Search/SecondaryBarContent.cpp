#include "ZorvelUI/Search/SecondaryBarContent.hpp"

#include "ZorvelUI/Layout/ItemChipContent.hpp"

namespace zorvel {

void SecondaryBarContent::set(std::vector<MenuBarItem> items, std::optional<std::string> barColour) {
    items_ = std::move(items);
    barColour_ = std::move(barColour);
    emit changed();
}

QVariantList SecondaryBarContent::itemList() const {
    QVariantList list;
    for (const auto& item : items_)
        list.push_back(QVariantMap{{"key", QString::fromStdString(item.id.stableKey())},
                                   {"tooltip", QString::fromStdString(ItemChipContent::displayName(item))},
                                   {"picture", ItemPicture::describe(item, sampled_)}});
    return list;
}

void SecondaryBarContent::tap(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
    auto item = items_[static_cast<std::size_t>(index)];  // the tap closes the bar, which may change the list
    if (tap_) tap_(item);
}

}  // namespace zorvel
