#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <memory>

#include "Platform/Application.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"

class QQuickView;

namespace zorvel {

// A window of the given title and size whose content its own part of the app builds later: Settings,
// onboarding and the search panel open as these until then.
class PlaceholderWindow final : public SettingsWindowController,
                                public SearchPanelController,
                                public OnboardingController {
public:
    using Shown = std::function<void(QQuickView&)>;

    PlaceholderWindow(QmlViews& views, QString title, QSize size, Shown onShown = {});
    ~PlaceholderWindow() override;

    void show() override;
    void toggle() override;
    void setOnFinished(std::function<void()> callback) override { onFinished_ = std::move(callback); }
    // The pane a Settings window shows; a window without one is never Settings on screen.
    void setCurrentPane(std::function<std::string()> pane) { currentPane_ = std::move(pane); }
    std::optional<std::string> paneForUpdate() const override;

    QQuickView* window() const { return window_.get(); }

private:
    QmlViews& views_;
    QString title_;
    QSize size_;
    Shown onShown_;
    std::function<void()> onFinished_;
    std::function<std::string()> currentPane_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
