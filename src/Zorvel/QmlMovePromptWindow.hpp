#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "Zorvel/MoveToApplicationsController.hpp"
#include "Zorvel/QmlViews.hpp"

class QQuickView;
class QQuickItem;

namespace zorvel {

// The move prompt as a floating task window, neither closable nor minimizable.
class QmlMovePromptWindow final : public QObject, public MovePromptWindow {
    Q_OBJECT

public:
    // The path line shows `shownPath` (the source with the home folder written "~"), or the source itself.
    QmlMovePromptWindow(QmlViews& views, MoveView view, QString shownPath = {});
    ~QmlMovePromptWindow() override;

    void present() override;
    void close() override;
    QQuickView* window() const { return window_.get(); }

    // The prompt's buttons.
    Q_INVOKABLE void move();
    Q_INVOKABLE void later();
    Q_INVOKABLE void reveal();

private:
    QmlViews& views_;
    MoveView view_;
    std::unique_ptr<ZorvelTaskWindow> window_;
};

}  // namespace zorvel
