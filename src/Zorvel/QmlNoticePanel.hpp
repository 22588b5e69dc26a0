#pragma once

#include "Zorvel/FloatingPanelWindow.hpp"
#include "ZorvelUI/Search/NotchNotice.hpp"

namespace zorvel {

// A notice's window, titled "Notice".
class QmlNoticePanel final : public NoticePanel {
public:
    QmlNoticePanel(QmlViews& views, FloatingPanelWindow::Place place)
        : window_(views, "NoticeView", "Notice", std::move(place)) {}

    platform::Size setText(const std::string& title, const std::string& text) override {
        return window_.show({{"title", QString::fromStdString(title)}, {"text", QString::fromStdString(text)}});
    }
    void moveTo(platform::Point bottomLeft) override { window_.moveTo(bottomLeft); }
    void orderFront() override { window_.orderFront(); }
    void orderOut() override { window_.orderOut(); }

    // Null before the first text.
    QQuickView* window() const { return window_.window(); }

private:
    FloatingPanelWindow window_;
};

}  // namespace zorvel
