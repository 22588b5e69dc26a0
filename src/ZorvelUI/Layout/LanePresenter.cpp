#include "ZorvelUI/Layout/LanePresenter.hpp"

#include <algorithm>
#include <cmath>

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

using BarColor = design::MenuBarColor::Color;

// "#RRGGBB", as the views take a colour.
QString colourName(const BarColor& color) {
    auto component = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return QString::asprintf("#%02X%02X%02X", component(color.red), component(color.green), component(color.blue));
}
constexpr BarColor grey(double white) { return {white, white, white}; }

// With bar mode on a lane stands in the bar's sampled colour, else in an opaque grey of white level 0.2.
QString ground(const std::optional<BarColor>& sample) { return colourName(sample.value_or(grey(0.2))); }

// Away from the bar a captured glyph sits on a tile of the bar's sampled colour, else on a dark grey for a
// light glyph and a near-white one for a dark glyph.
QString tile(const std::optional<BarColor>& sample, bool glyphIsLight) {
    return colourName(sample.value_or(grey(glyphIsLight ? 0.2 : 0.94)));
}

// Marks on the bar's colour (symbols, the empty lane's words) are black only over a light sample: white over a
// dark one and over the grey that stands in when nothing could be sampled (an older light sample in the cache
// would put black on that grey).
bool marksAreDark(const std::optional<BarColor>& sample) { return sample && !design::MenuBarColor::isDark(*sample); }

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
                                                   design::ItemDisplay::BundlePathLookup bundlePathOf,
                                                   std::shared_ptr<design::MenuBarColor> barColor) {
    return std::shared_ptr<LanePresenter>(
        new LanePresenter(std::move(model), loop, section, std::move(bundlePathOf), std::move(barColor)));
}

LanePresenter::LanePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop, Section section,
                             design::ItemDisplay::BundlePathLookup bundlePathOf,
                             std::shared_ptr<design::MenuBarColor> barColor)
    : model_(std::move(model)),
      loop_(loop),
      section_(section),
      bundlePathOf_(std::move(bundlePathOf)),
      barColorSource_(std::move(barColor)) {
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

QString LanePresenter::barColor() const { return ground(sample_); }

void LanePresenter::reload() {
    // A fresh sample when the cached one is a minute old.
    sample_ = barColorSource_ ? barColorSource_->sampled() : std::nullopt;
    marksDark_ = marksAreDark(sample_);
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
        case tileColorRole: return tile(sample_, design::ItemDisplay::capturedGlyphIsLight(*item));
        default: return {};
    }
}

QHash<int, QByteArray> LanePresenter::roleNames() const {
    return {{stableKeyRole, "stableKey"}, {displayNameRole, "displayName"}, {helpTextRole, "helpText"},
            {badgeRole, "badge"},         {opacityRole, "chipOpacity"},    {iconKindRole, "iconKind"},
            {symbolRole, "symbol"},       {imageWidthRole, "imageWidth"},  {imageHeightRole, "imageHeight"},
            {payloadRole, "payload"},     {tileColorRole, "tileColor"}};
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
    // Only items the model publishes can be moved, and under their published identity: the payload's title
    // and, for an identified item, its ordinal take no part in equality, so no outside data reaches the layout.
    const auto& published = model_->items();
    const auto item = std::ranges::find(published, *id, &MenuBarItem::id);
    if (item == published.end()) return true;
    if (auto move = LaneDrop::dropMove(listed_, chipFrames_, item->id, index))
        model_->move(item->id, section_, move->before);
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
    return item ? chipFrames_.at(item->id).minY() - 3 : 0;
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
