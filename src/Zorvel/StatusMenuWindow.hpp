#pragma once

#include <QObject>
#include <QPoint>
#include <QVariantList>

#include <functional>
#include <memory>

#include "Zorvel/QmlViews.hpp"
#include "Zorvel/StatusMenu.hpp"

class QQuickView;

namespace zorvel {

// Shows one status menu at a time as a pop-up window: draws its rows, moves the highlight as the pointer
// moves, and runs the chosen item's action.
class StatusMenuWindow final : public QObject {
    Q_OBJECT

public:
    using Perform = std::function<void(const std::string& action, const platform::MenuItem* item)>;
    using Highlight = std::function<void(const std::shared_ptr<platform::MenuItem>& item)>;

    StatusMenuWindow(QmlViews& views, Perform perform, Highlight highlight);
    ~StatusMenuWindow() override;

    void popUp(StatusMenu menu, QPoint screenPosition);
    void close();
    QQuickView* window() const { return window_.get(); }
    const StatusMenu& menu() const { return menu_; }
    // The rows as the view draws them.
    QVariantList rows() const;

    // What the view reports of the pointer.
    Q_INVOKABLE void hovered(int index);
    Q_INVOKABLE void chosen(int index);

private:
    void refresh();

    QmlViews& views_;
    Perform perform_;
    Highlight highlight_;
    StatusMenu menu_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
