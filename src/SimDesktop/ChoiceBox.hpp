#pragma once

#include <QComboBox>

namespace simdesktop {

// A combo box that shows its chevron: the panel's style sheet gives the drop-down a borderless sub-control
// of its own, and a style sheet then draws the arrow only from an image, so the box draws the style's
// down arrow in that sub-control itself.
class ChoiceBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace simdesktop
