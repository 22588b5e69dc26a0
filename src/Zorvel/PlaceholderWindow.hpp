#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

#include "Platform/Application.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/ShellWindows.hpp"

class QQuickView;

namespace zorvel {

// A window of the given title and size whose content its own part of the app builds later: the search
// panel and the problem report open as these until then.
class PlaceholderWindow final : public SearchPanelController {
public:
    using Shown = std::function<void(QQuickView&)>;

    PlaceholderWindow(QmlViews& views, QString title, QSize size, Shown onShown = {});
    ~PlaceholderWindow() override;

    void show() override;
    void toggle() override;
    void hide() override;

    QQuickView* window() const { return window_.get(); }

private:
    QmlViews& views_;
    QString title_;
    QSize size_;
    Shown onShown_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace zorvel
