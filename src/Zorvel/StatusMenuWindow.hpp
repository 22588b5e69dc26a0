#pragma once

#include <QObject>
#include <QPoint>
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
// answers the items' key equivalents, and closes on Escape or on a press anywhere outside it (which goes no
// further, so a second click on the icon only closes the menu).
class StatusMenuWindow final : public QObject {
    Q_OBJECT

public:
    using Perform = std::function<void(const std::string& action, const platform::MenuItem* item)>;
    using Highlight = std::function<void(const std::shared_ptr<platform::MenuItem>& item)>;

    StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight);
    ~StatusMenuWindow() override;

    // Opens the menu with its top left at `screenPosition`, above `parent` when one is given.
    void popUp(StatusMenu menu, QPoint screenPosition, QWindow* parent = nullptr);
    void close();
    bool isOpen() const;
    QQuickView* window() const { return window_.get(); }
    const StatusMenu& menu() const { return menu_; }
    // The rows as the view draws them.
    QVariantList rows() const;

    // What the view reports of the pointer.
    Q_INVOKABLE void hovered(int index);
    Q_INVOKABLE void chosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void highlight(std::optional<std::size_t> index);
    void choose(const std::shared_ptr<platform::MenuItem>& item);
    bool handleKey(const QKeyEvent& event);
    // A press at this window's point that misses the menu.
    bool missesMenu(QObject* watched, QPointF at) const;
    void shapeToRoundedCorners();
    void keepHighlightInPlace();

    QmlViews& views_;
    Perform perform_;
    Highlight highlight_;
    StatusMenu menu_;
    std::unique_ptr<QQuickView> window_;
    std::optional<std::size_t> lit_;
    bool optionHeld_ = false;
    // The press that closed the menu went no further; its release, if it comes back to this program before the
    // next press, goes no further either.
    bool swallowRelease_ = false;
};

}  // namespace zorvel
