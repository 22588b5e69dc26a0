#pragma once

#include "Zorvel/FloatingPanelWindow.hpp"
#include "ZorvelUI/Search/SecondaryBar.hpp"

namespace zorvel {

// The secondary bar's window, titled "Secondary Bar".
class QmlSecondaryBarPanel final : public SecondaryBarPanel {
public:
    QmlSecondaryBarPanel(QmlViews& views, FloatingPanelWindow::Place place)
        : window_(views, "SecondaryBarView", "Secondary Bar", std::move(place)) {}

    platform::Size setContent(SecondaryBarContent& content) override {
        return window_.show({{"content", QVariant::fromValue<QObject*>(&content)}});
    }
    void moveTo(platform::Point bottomLeft) override { window_.moveTo(bottomLeft); }
    platform::Rect frame() const override { return window_.frame(); }
    void orderFront() override { window_.orderFront(); }
    void orderOut() override { window_.orderOut(); }

    // Null before the first content.
    QQuickView* window() const { return window_.window(); }

private:
    FloatingPanelWindow window_;
};

}  // namespace zorvel
