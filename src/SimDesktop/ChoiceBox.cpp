#include "SimDesktop/ChoiceBox.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace simdesktop {

void ChoiceBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

}  // namespace simdesktop
