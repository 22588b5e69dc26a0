#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "Zorvel/QmlViews.hpp"
#include "Zorvel/UpdateWindow.hpp"
#include "ZorvelUI/UpdateViewModel.hpp"

class QQuickView;

namespace zorvel {

struct UpdateWindowOptions {
    UpdateViewSettings view;
    // Makes the app the active one, whatever else is.
    std::function<void()> activate = [] {};
    // Places a hidden window before it shows (the middle of the screen).
    std::function<void(QQuickView&)> place = [](QQuickView&) {};
};

// The update window: "Zorvel Update", 600 by 560, with a hidden title and only a close button, made on the
// first show and then kept. Its close button and Escape go through the session, which decides what closing
// means; only close() hides it. Main loop only.
class QmlUpdateWindow final : public QObject, public UpdateWindow {
    Q_OBJECT

public:
    static constexpr int width = 600;
    static constexpr int height = 560;

    QmlUpdateWindow(QmlViews& views, UpdateSession& session, UpdateWindowOptions options);
    ~QmlUpdateWindow() override;

    bool isVisible() const override;
    void show() override;
    void close() override;

    // Null before the first show.
    QQuickView* window() const { return window_.get(); }
    const UpdateViewModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void make();

    QmlViews& views_;
    UpdateSession& session_;
    UpdateWindowOptions options_;
    UpdateViewModel model_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
