#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;

namespace simdesktop {

class DesignTokens;

// A small framed window of the app: a title, a text and a row of buttons, in the design system's look. The
// move prompt and the windows this build only stands in for (Settings, onboarding, search) are made of it.
class NoticeWindow final : public QWidget {
    Q_OBJECT

public:
    struct Button {
        std::string title;
        bool accent = false;
        std::function<void()> action;
    };

    NoticeWindow(const DesignTokens& tokens, const std::string& title, const std::string& text,
                 std::vector<Button> buttons);

    void setText(const std::string& text);
    QString text() const;
    // Presses the button with this title; false when there is none.
    bool press(const std::string& title);

private:
    QLabel* text_ = nullptr;
    std::vector<Button> buttons_;
};

}  // namespace simdesktop
