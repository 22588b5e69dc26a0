#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "Platform/Accessibility.hpp"
#include "Runtime/MainLoop.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"
#include "ZorvelUI/AppModel.hpp"

class QQuickView;

namespace zorvel {

class WelcomePresenter;

// The welcome tour's window, 600 x 500. Closing it keeps it, on its step, for the next show(); finishing
// the tour drops it, so a replayed tour starts again at Welcome. Only "Open Menu Bar Layout" asks for the
// Layout pane and calls the owner's callback.
class QmlOnboardingWindow final : public QObject, public OnboardingController {
    Q_OBJECT

public:
    static constexpr int width = 600, height = 500;

    QmlOnboardingWindow(QmlViews& views, std::weak_ptr<AppModel> model, rt::MainLoop& loop,
                        std::shared_ptr<platform::Accessibility> accessibility);
    ~QmlOnboardingWindow() override;

    void setOnFinished(std::function<void()> callback) override { onFinished_ = std::move(callback); }
    void show() override;
    // Hears the window each time it is about to come on screen from hidden (the desktop lists it among the
    // Mac's windows); it then comes forward the standard way, centred on the main display.
    std::function<void(QQuickView&)> onPresent;
    // Brings the app in front of the others before the window comes forward.
    std::function<void()> activate;

    // Null before show() and after the tour ends.
    QQuickView* window() const { return window_.get(); }
    WelcomePresenter* presenter() const { return presenter_.get(); }

    // Escape in the view: closes the window and keeps the tour on its step.
    Q_INVOKABLE void close();

private:
    void finished(bool openLayout);
    void visibilityChanged();

    QmlViews& views_;
    std::weak_ptr<AppModel> model_;
    rt::MainLoop& loop_;
    std::shared_ptr<platform::Accessibility> accessibility_;
    std::function<void()> onFinished_;
    std::shared_ptr<WelcomePresenter> presenter_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
