#include "ZorvelUI/Layout/LanePresenter.hpp"

#include <algorithm>

#include "Runtime/SpawnFor.hpp"
#include "ZorvelUI/Layout/ItemChipContent.hpp"
#include "ZorvelUI/Layout/ItemDragPayload.hpp"
#include "ZorvelUI/Settings/QtValues.hpp"

namespace zorvel {

using qtvalues::text;

namespace {

QString badgeName(ItemChipContent::Badge badge) {
    switch (badge) {
        case ItemChipContent::Badge::notch: return "notch";
        case ItemChipContent::Badge::pin: return "pin";
        case ItemChipContent::Badge::none: break;
    }
    return {};
}

QString iconKindName(ItemChipContent::Icon::Kind kind) {
    using Kind = ItemChipContent::Icon::Kind;
    switch (kind) {
        case Kind::captured: return "captured";
        case Kind::symbol: return "symbol";
        case Kind::appIcon: return "appIcon";
        case Kind::placeholder: break;
    }
    return "placeholder";
}

}  // namespace

std::shared_ptr<LanePresenter> LanePresenter::make(std::shared_ptr<AppModel> model, rt::MainLoop& loop, Section section,
                                                   design::ItemDisplay::BundlePathLookup bundlePathOf) {
    return std::shared_ptr<LanePresenter>(new LanePresenter(std::move(model), loop, section, std::move(bundlePathOf)));
}

LanePresenter::LanePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop, Section section,
                             design::ItemDisplay::BundlePathLookup bundlePathOf)
    : model_(std::move(model)), loop_(loop), section_(section), bundlePathOf_(std::move(bundlePathOf)) {
    for (auto signal : {&AppModel::itemsChanged, &AppModel::layoutOrderChanged, &AppModel::settingsChanged})
        connect(model_.get(), signal, this, &LanePresenter::reload);
    reload();
}

QString LanePresenter::lane() const { return text(rawValue(section_)); }

QString LanePresenter::title() const {
    switch (section_) {
        case Section::shown: return "Shown";
        case Section::hidden: return "Hidden";
        case Section::alwaysHidden: break;
    }
    return "Always Hidden";
}

void LanePresenter::reload() {
    std::vector<MenuBarItem> listed;
    for (auto& item : model_->items(section_))
        if (design::ItemDisplay::isListed(item, model_->items(), bundlePathOf_)) listed.push_back(std::move(item));
    beginResetModel();
    listed_ = std::move(listed);
    endResetModel();
    emit itemsChanged();
    emit hoverChanged();
}

int LanePresenter::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LanePresenter::data(const QModelIndex& index, int role) const {
    const auto* item = itemAt(index.row());
    if (!item) return {};
    switch (role) {
        case stableKeyRole: return text(item->id.stableKey());
        case displayNameRole: return text(ItemChipContent::displayName(*item));
        case Qt::ToolTipRole:
        case helpTextRole: return text(ItemChipContent::helpText(*item));
        case badgeRole: return badgeName(ItemChipContent::badge(*item));
        case opacityRole: return ItemChipContent::opacity(*item);
        case iconKindRole: return iconKindName(ItemChipContent::icon(*item).kind);
        case symbolRole: return text(ItemChipContent::icon(*item).symbol);
        case imageWidthRole: return ItemChipContent::icon(*item).pointWidth;
        case imageHeightRole: return ItemChipContent::icon(*item).pointHeight;
        case payloadRole: return text(ItemDragPayload::encoded(item->id));
        default: return {};
    }
}

QHash<int, QByteArray> LanePresenter::roleNames() const {
    return {{stableKeyRole, "stableKey"}, {displayNameRole, "displayName"}, {helpTextRole, "helpText"},
            {badgeRole, "badge"},         {opacityRole, "chipOpacity"},    {iconKindRole, "iconKind"},
            {symbolRole, "symbol"},       {imageWidthRole, "imageWidth"},  {imageHeightRole, "imageHeight"},
            {payloadRole, "payload"}};
}

const MenuBarItem* LanePresenter::itemAt(int row) const {
    if (row < 0 || row >= count()) return nullptr;
    return &listed_[static_cast<std::size_t>(row)];
}

void LanePresenter::reportChipFrame(int row, double x, double y, double width, double height) {
    const auto* item = itemAt(row);
    if (!item) return;
    chipFrames_[item->id] = platform::Rect::make(x, y, width, height);
    if (hoveredID_ == item->id) emit hoverChanged();
}

void LanePresenter::touchInsertion(std::optional<int> index) {
    caretExpiry_.cancel();
    if (insertionIndex_ != index) {
        insertionIndex_ = index;
        emit dropChanged();
    }
    if (!index) return;
    caretExpiry_.replace(rt::spawnFor(loop_, caretLife, weak_from_this(), [](LanePresenter& self) {
        self.insertionIndex_.reset();
        emit self.dropChanged();
    }));
}

void LanePresenter::dragMoved(double x) { touchInsertion(LaneDrop::insertionIndex(listed_, chipFrames_, x)); }

void LanePresenter::dragExited() { touchInsertion(std::nullopt); }

bool LanePresenter::drop(double x, const QString& payload) {
    const int index = LaneDrop::insertionIndex(listed_, chipFrames_, x);
    touchInsertion(std::nullopt);
    auto id = ItemDragPayload::decoded(qtvalues::utf8(payload));
    if (!id) return false;
    // Only items the model publishes can be moved, so no outside data reaches the stored layout.
    const auto& published = model_->items();
    if (std::ranges::none_of(published, [&](const MenuBarItem& item) { return item.id == *id; })) return true;
    if (auto move = LaneDrop::dropMove(listed_, chipFrames_, *id, index)) model_->move(*id, section_, move->before);
    return true;
}

void LanePresenter::setHover(int row, bool inside) {
    const auto* item = itemAt(row);
    hoverWait_.cancel();
    if (inside && item) {
        hoverWait_.replace(rt::spawnFor(loop_, hoverDelay, weak_from_this(),
                                        [id = item->id](LanePresenter& self) { self.setHovered(id); }));
        return;
    }
    // Leaving a chip takes its label away; a label over another chip stays.
    if (!item || hoveredID_ == item->id) setHovered(std::nullopt);
}

void LanePresenter::setHovered(std::optional<MenuBarItemID> id) {
    if (hoveredID_ == id) return;
    hoveredID_ = std::move(id);
    emit hoverChanged();
}

const MenuBarItem* LanePresenter::hoveredItem() const {
    if (!hoveredID_ || !chipFrames_.contains(*hoveredID_)) return nullptr;
    auto found = std::ranges::find_if(listed_, [&](const MenuBarItem& item) { return item.id == *hoveredID_; });
    return found == listed_.end() ? nullptr : &*found;
}

QString LanePresenter::hoverLabel() const {
    const auto* item = hoveredItem();
    return item ? text(ItemChipContent::displayName(*item)) : QString();
}

double LanePresenter::hoverLabelX() const {
    const auto* item = hoveredItem();
    return item ? chipFrames_.at(item->id).midX() : 0;
}

double LanePresenter::hoverLabelY() const {
    const auto* item = hoveredItem();
    return item ? chipFrames_.at(item->id).minY() - 16 : 0;
}

QVariantList LanePresenter::moveChoices(int row) const {
    QVariantList rows;
    if (!itemAt(row)) return rows;
    for (const auto& choice : ItemChipContent::moveChoices(section_))
        rows.append(QVariantMap{{"label", text(choice.label)}, {"lane", text(rawValue(choice.lane))},
                                {"current", choice.isCurrent}});
    return rows;
}

void LanePresenter::moveTo(int row, const QString& lane) {
    const auto* item = itemAt(row);
    auto chosen = sectionFromRawValue(qtvalues::utf8(lane));
    if (!item || !chosen || *chosen == section_) return;
    model_->move(item->id, *chosen);
}

}  // namespace zorvel
