#include "SimDesktop/NoticeWindow.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/Styles.hpp"

namespace simdesktop {

NoticeWindow::NoticeWindow(const DesignTokens& tokens, const std::string& title, const std::string& text,
                           std::vector<Button> buttons)
    : QWidget(nullptr, Qt::Window), buttons_(std::move(buttons)) {
    setWindowTitle(QString::fromStdString(title));
    setObjectName("notice");
    setStyleSheet(Styles::window(tokens));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 20);
    layout->setSpacing(12);

    auto* heading = new QLabel(QString::fromStdString(title), this);
    heading->setFont(tokens.sans(17, QFont::DemiBold));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);

    text_ = new QLabel(QString::fromStdString(text), this);
    text_->setObjectName("secondary");
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter);
    text_->setFont(tokens.sans(12));
    layout->addWidget(text_);

    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (i == buttons_.size() - 1) row->addStretch(1);
        auto* button = new QPushButton(QString::fromStdString(buttons_[i].title), this);
        button->setObjectName(buttons_[i].accent ? "accent" : "outline");
        button->setMinimumWidth(152);
        button->setFont(tokens.sans(13, QFont::Medium));
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (auto action = buttons_[i].action) action();
        });
        row->addWidget(button);
    }
    layout->addSpacing(8);
    layout->addLayout(row);
    setFixedWidth(480);
}

void NoticeWindow::setText(const std::string& text) { text_->setText(QString::fromStdString(text)); }

QString NoticeWindow::text() const { return text_->text(); }

bool NoticeWindow::press(const std::string& title) {
    for (const auto& button : buttons_) {
        if (button.title != title) continue;
        if (button.action) button.action();
        return true;
    }
    return false;
}

}  // namespace simdesktop
