#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "Zorvel/QmlViews.hpp"
#include "Zorvel/StatusMenu.hpp"

class QQuickView;
class QKeyEvent;
class QWindow;

namespace zorvel {

// Shows one status menu at a time as a pop-up window and tracks it as a Mac's menu does while it is open: it
// draws its rows, moves the highlight with the pointer and the arrow keys, chooses with a click or Return,
// answers the items' key equivalents, opens a row's submenu beside it (on hover, a click, Right or Return;
// Left closes it again), and closes on Escape or on a press anywhere outside it and its submenu (which goes no
// further, so a second click on the icon only closes the menu).
class StatusMenuWindow final : public QObject {
    Q_OBJECT

public:
    using Perform = std::function<void(const std::string& action, const platform::MenuItem* item)>;
    using Highlight = std::function<void(const std::shared_ptr<platform::MenuItem>& item)>;
    using Closed = std::function<void()>;

    StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight, Closed closed = {});
    ~StatusMenuWindow() override;

    // Opens the menu with its top left at `screenPosition`, above `parent` when one is given; its submenus stay
    // within `area` (the screen's when empty).
    void popUp(StatusMenu menu, QPoint screenPosition, QWindow* parent = nullptr, QRect area = {});
    void close();
    bool isOpen() const;
    QQuickView* window() const { return window_.get(); }
    const StatusMenu& menu() const { return menu_; }
    // The rows as the view draws them.
    QVariantList rows() const;
    // The open submenu's window and rows; null and empty while none is open.
    QQuickView* submenuWindow() const { return submenu_ ? submenu_->window.get() : nullptr; }
    QVariantList submenuRows() const;

    // What the view reports of the pointer, in the menu (level 0) or its submenu (level 1).
    Q_INVOKABLE void hovered(int index, int level = 0);
    Q_INVOKABLE void chosen(int index, int level = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Submenu {
        std::size_t parent = 0;  // the row it belongs to
        std::unique_ptr<QQuickView> window;
        std::optional<std::size_t> lit;
        bool hasKeyboard = false;  // the arrows and Return move and choose in it
    };

    void refresh();
    void highlight(std::optional<std::size_t> index);
    void choose(const std::shared_ptr<platform::MenuItem>& item);
    bool handleKey(const QKeyEvent& event);
    bool handleSubmenuKey(const QKeyEvent& event);
    // Opens the submenu of the row at `index` (the one open already stays); with the keyboard, its first row lit.
    void openSubmenu(std::size_t index, bool withKeyboard);
    void closeSubmenu();
    void highlightInSubmenu(std::optional<std::size_t> index);
    QRect submenuGeometry(std::size_t parent, QSize size) const;
    // The pointer while the menu holds it is reported to the menu's window: what lies over the submenu goes
    // on to it. Whether the event went there.
    bool forwardToSubmenu(QObject* watched, QEvent* event);
    // A press at this window's point that misses the menu and its submenu.
    bool missesMenu(QObject* watched, QPointF at) const;
    void shapeToRoundedCorners(QQuickView& window);
    void keepHighlightInPlace();

    QmlViews& views_;
    Perform perform_;
    Highlight highlight_;
    Closed closed_;
    StatusMenu menu_;
    std::unique_ptr<QQuickView> window_;
    QRect area_;
    std::optional<std::size_t> lit_;
    std::optional<Submenu> submenu_;
    // A press over the submenu went on to it; its release follows it there.
    bool pressInSubmenu_ = false;
    bool optionHeld_ = false;
    // The press that closed the menu went no further; its release, if it comes back to this program before the
    // next press, goes no further either.
    bool swallowRelease_ = false;
};

}  // namespace zorvel
