#pragma once

#include <QProxyStyle>

#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

// The side panel's check marks and arrows, drawn in the design's tokens where a style sheet cannot draw
// them: a honey box with a tick in the ink that reads on honey, and chevrons in the ink. The style sheet
// (`Styles::window`) does the rest.
class PanelStyle final : public QProxyStyle {
public:
    PanelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void drawCheck(const QStyleOption& option, QPainter& painter) const;
    void drawChevron(const QStyleOption& option, QPainter& painter, bool down) const;

    DesignTokens tokens_;
};

}  // namespace simdesktop
