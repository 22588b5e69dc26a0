#include "SimDesktop/Styles.hpp"

#include "SimDesktop/DesignTokens.hpp"

namespace simdesktop {

QString Styles::window(const DesignTokens& t) {
    auto c = [&t](const char* token) { return t.color(token).name(); };
    return QString(R"(
QWidget { background: %1; color: %2; font-family: "%10"; font-size: 13px; }
QLabel#secondary, QLabel#readout { color: %3; }
QLabel#kicker { color: %3; font-family: "%11"; font-size: 10px; letter-spacing: 1.5px; }
QFrame#card { background: %4; border: 1px solid %5; border-radius: 12px; }
QFrame#card QLabel, QFrame#card QCheckBox { background: transparent; }
QPushButton { background: %4; border: 1px solid %6; border-radius: 8px; padding: 5px 12px; color: %2; }
QPushButton:hover { background: %7; }
QPushButton#accent { background: %8; border: 1px solid %8; color: %9; }
QLineEdit, QComboBox, QSpinBox { background: %4; border: 1px solid %6; border-radius: 7px; padding: 4px 8px; }
QComboBox { padding-right: 24px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 24px; border: none;
                       background: transparent; }
QComboBox::down-arrow { width: 12px; height: 12px; }
QListWidget { background: %4; border: 1px solid %5; border-radius: 8px; padding: 4px; }
QListWidget::item { padding: 2px 4px; border-radius: 6px; }
QListWidget::item:selected { background: %7; color: %2; }
QScrollArea { border: none; }
QCheckBox { spacing: 8px; }
QCheckBox::indicator, QListWidget::indicator { width: 16px; height: 16px; }
QPushButton:disabled { color: %3; border-color: %5; background: %1; }
QComboBox QAbstractItemView { background: %4; border: 1px solid %5; border-radius: 8px; padding: 4px; outline: 0;
                              selection-background-color: %7; selection-color: %2; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle { background: %5; border-radius: 4px; }
QScrollBar::handle:hover { background: %6; }
QScrollBar::handle:vertical { min-height: 28px; }
QScrollBar::handle:horizontal { min-width: 28px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QSlider::groove:horizontal { height: 4px; background: %5; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %8; border-radius: 2px; }
QSlider::handle:horizontal { width: 14px; margin: -6px 0; border-radius: 7px; background: %4; border: 1px solid %6; }
)")
        .arg(c("paper"), c("ink"), c("ink2"), c("card"), c("cardLine"), c("buttonLine"), c("paper2"), c("honey"),
             c("onHoney"))
        .arg(t.sans(13).family(), t.mono(9).family());
}

}  // namespace simdesktop
