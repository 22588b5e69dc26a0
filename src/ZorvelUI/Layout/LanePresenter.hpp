#pragma once

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <optional>

#include "Runtime/MainLoop.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelUI/AppModel.hpp"
#include "ZorvelUI/Design/ItemDisplay.hpp"
#include "ZorvelUI/Design/MenuBarColor.hpp"
#include "ZorvelUI/Layout/LaneDrop.hpp"

namespace zorvel {

// One lane of the Menu Bar Layout pane: its listed items as chips (one row each), the drop caret and
// highlight while a chip is dragged over it, the name label over a hovered chip, and the moves a drop or a
// chip's menu asks the model for. The view reports chip frames and pointer events; the timers live here.
// Main loop only.
class LanePresenter final : public QAbstractListModel, public std::enable_shared_from_this<LanePresenter> {
    Q_OBJECT
    Q_PROPERTY(QString lane READ lane CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool barMode READ barMode NOTIFY itemsChanged)
    // The bar's colour the lane stands in with bar mode on ("#RRGGBB"), and whether marks on it are black.
    Q_PROPERTY(QString barColor READ barColor NOTIFY itemsChanged)
    Q_PROPERTY(bool marksDark READ marksDark NOTIFY itemsChanged)
    Q_PROPERTY(bool targeted READ targeted NOTIFY dropChanged)
    // -1 while there is no caret.
    Q_PROPERTY(int insertionIndex READ insertionIndex NOTIFY dropChanged)
    // Empty while no label shows. It stands over the chip's middle (x), its bottom edge 3 points above the
    // chip's top (y), clear of the lane's header.
    Q_PROPERTY(QString hoverLabel READ hoverLabel NOTIFY hoverChanged)
    Q_PROPERTY(double hoverLabelX READ hoverLabelX NOTIFY hoverChanged)
    Q_PROPERTY(double hoverLabelY READ hoverLabelY NOTIFY hoverChanged)

public:
    enum Role {
        stableKeyRole = Qt::UserRole + 1,
        displayNameRole,
        helpTextRole,
        badgeRole,    // "", "notch" or "pin"
        opacityRole,
        iconKindRole,  // "captured", "symbol", "appIcon" or "placeholder"
        symbolRole,
        imageWidthRole,   // points, for a captured image
        imageHeightRole,
        payloadRole,  // the drag payload's JSON
        tileColorRole,  // "#RRGGBB" behind a captured glyph away from the bar
    };

    static constexpr rt::Duration caretLife = rt::seconds(0.8);
    static constexpr rt::Duration hoverDelay = rt::seconds(0.3);

    // Without a bar colour nothing is sampled: the lanes take the greys.
    static std::shared_ptr<LanePresenter> make(std::shared_ptr<AppModel> model, rt::MainLoop& loop, Section section,
                                               design::ItemDisplay::BundlePathLookup bundlePathOf,
                                               std::shared_ptr<design::MenuBarColor> barColor = nullptr);

    QString lane() const;
    QString title() const;
    int count() const { return static_cast<int>(listed_.size()); }
    bool barMode() const { return model_->settings().pixelPerfectIconsEnabled; }
    QString barColor() const;
    bool marksDark() const { return marksDark_; }
    bool targeted() const { return insertionIndex_.has_value(); }
    int insertionIndex() const { return insertionIndex_.value_or(-1); }
    QString hoverLabel() const;
    double hoverLabelX() const;
    double hoverLabelY() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A chip's frame in the lane's coordinates, as last laid out.
    Q_INVOKABLE void reportChipFrame(int row, double x, double y, double width, double height);
    // A drag over the lane at `x`: the caret goes where a drop would land and stays 0.8 s after the last one.
    Q_INVOKABLE void dragMoved(double x);
    Q_INVOKABLE void dragExited();
    // A drop at `x` of the payload the dragged chip carries. False (refused) for a payload of another kind;
    // an identity that no published item has changes nothing.
    Q_INVOKABLE bool drop(double x, const QString& payload);
    Q_INVOKABLE void setHover(int row, bool inside);
    // The chip's menu: its lane rows ({label, lane, current}).
    Q_INVOKABLE QVariantList moveChoices(int row) const;
    Q_INVOKABLE void moveTo(int row, const QString& lane);

    // The indices the view asks for while tests stand in for the pointer.
    void touchInsertion(std::optional<int> index);
    const std::vector<MenuBarItem>& listed() const { return listed_; }

signals:
    void itemsChanged();
    void dropChanged();
    void hoverChanged();

private:
    LanePresenter(std::shared_ptr<AppModel> model, rt::MainLoop& loop, Section section,
                  design::ItemDisplay::BundlePathLookup bundlePathOf, std::shared_ptr<design::MenuBarColor> barColor);

    void reload();
    const MenuBarItem* itemAt(int row) const;
    const MenuBarItem* hoveredItem() const;
    void setHovered(std::optional<MenuBarItemID> id);

    std::shared_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    Section section_;
    design::ItemDisplay::BundlePathLookup bundlePathOf_;
    std::shared_ptr<design::MenuBarColor> barColorSource_;
    std::optional<design::MenuBarColor::Color> sample_;
    bool marksDark_ = false;
    std::vector<MenuBarItem> listed_;
    LaneDrop::ChipFrames chipFrames_;
    std::optional<int> insertionIndex_;
    rt::TaskSlot caretExpiry_;
    std::optional<MenuBarItemID> hoveredID_;
    rt::TaskSlot hoverWait_;
};

}  // namespace zorvel
