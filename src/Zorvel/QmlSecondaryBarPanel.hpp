#pragma once

#include <functional>
#include <memory>

#include "Zorvel/QmlViews.hpp"
#include "ZorvelUI/Search/SecondaryBar.hpp"

class QQuickView;

namespace zorvel {

// The secondary bar's window: frameless, above other windows, never taking the keyboard. It keeps the frame
// the Mac gave it; `place` puts the Qt window where that frame is on this computer's screen.
class QmlSecondaryBarPanel final : public SecondaryBarPanel {
public:
    using Place = std::function<void(QQuickView&, platform::Rect frame)>;

    QmlSecondaryBarPanel(QmlViews& views, Place place);
    ~QmlSecondaryBarPanel() override;

    platform::Size setContent(SecondaryBarContent& content) override;
    void moveTo(platform::Point bottomLeft) override;
    platform::Rect frame() const override { return frame_; }
    void orderFront() override;
    void orderOut() override;

    // Null before the first content.
    QQuickView* window() const { return window_.get(); }

private:
    QmlViews& views_;
    Place place_;
    std::unique_ptr<QQuickView> window_;
    platform::Rect frame_;
};

}  // namespace zorvel
