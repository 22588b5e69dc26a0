#include "SimDesktop/AppWindows.hpp"

#include <QWidget>

namespace simdesktop {

namespace {

// Closes its window when the controller goes.
struct WindowSlot {
    std::unique_ptr<NoticeWindow> window;
    ~WindowSlot() {
        if (window) window->close();
    }
};

class SettingsStandIn final : public zorvel::SettingsWindowController {
public:
    SettingsStandIn(std::shared_ptr<AppWindows> windows, std::shared_ptr<zorvel::ShellModel> model)
        : windows_(std::move(windows)), model_(std::move(model)) {}

    void show() override {
        auto pane = model_->pendingSettingsPane().value_or("general");
        auto text = "The Settings window opens on its \u201C" + pane +
                    "\u201D pane. Its panes are not part of this build yet.";
        if (!slot_.window)
            slot_.window = windows_->makeNotice("Zorvel Settings", text,
                                                {{"Close", false, [this] { slot_.window->close(); }}});
        slot_.window->setText(text);
        windows_->present(*slot_.window);
    }

private:
    std::shared_ptr<AppWindows> windows_;
    std::shared_ptr<zorvel::ShellModel> model_;
    WindowSlot slot_;
};

class SearchStandIn final : public zorvel::SearchPanelController {
public:
    explicit SearchStandIn(std::shared_ptr<AppWindows> windows) : windows_(std::move(windows)) {}

    void show() override {
        if (!slot_.window)
            slot_.window = windows_->makeNotice("Search Menu Bar Items",
                                                "Searching the menu bar's items is not part of this build yet.",
                                                {{"Close", false, [this] { slot_.window->close(); }}});
        windows_->present(*slot_.window);
    }
    void toggle() override {
        if (slot_.window && slot_.window->isVisible())
            slot_.window->close();
        else
            show();
    }

private:
    std::shared_ptr<AppWindows> windows_;
    WindowSlot slot_;
};

class OnboardingStandIn final : public zorvel::OnboardingController {
public:
    OnboardingStandIn(std::shared_ptr<AppWindows> windows, std::function<void()> complete)
        : windows_(std::move(windows)), complete_(std::move(complete)) {}

    void setOnFinished(std::function<void()> callback) override { finished_ = std::move(callback); }
    void show() override {
        if (!slot_.window)
            slot_.window = windows_->makeNotice(
                "Welcome to Zorvel",
                "Zorvel keeps the menu bar tidy: the items you rarely need wait left of its separators and come "
                "back when you ask. Command-drag items to sort them; right-click Zorvel's icon to reveal.",
                {{"Get Started", true, [this] { finish(); }}});
        windows_->present(*slot_.window);
    }

private:
    void finish() {
        slot_.window->close();
        if (complete_) complete_();
        if (finished_) finished_();
    }

    std::shared_ptr<AppWindows> windows_;
    std::function<void()> complete_;
    std::function<void()> finished_;
    WindowSlot slot_;
};

class MovePrompt final : public zorvel::MovePromptWindow {
public:
    MovePrompt(std::shared_ptr<AppWindows> windows, zorvel::MoveView view) : windows_(std::move(windows)), view_(std::move(view)) {}

    void present() override {
        if (!slot_.window)
            slot_.window = windows_->makeNotice("Move Zorvel", view_.message(),
                                                {{"Not Now", false, [this] { view_.later(); }},
                                                 {"Move to Applications", true, [this] { move(); }}});
        windows_->present(*slot_.window);
    }
    void close() override {
        if (slot_.window) slot_.window->close();
    }

private:
    // The move reports a failure while it runs, before it returns.
    void move() {
        view_.move([this](std::string message) { slot_.window->setText(message); });
    }

    std::shared_ptr<AppWindows> windows_;
    zorvel::MoveView view_;
    WindowSlot slot_;
};

class ReportStandIn final : public zorvel::ReportWindow {
public:
    explicit ReportStandIn(std::shared_ptr<AppWindows> windows) : windows_(std::move(windows)) {}

    void show(std::optional<std::string> previewPhase) override {
        std::string text = "Problem reports are not part of this build yet.";
        if (previewPhase) text += " (Preview: " + *previewPhase + ".)";
        slot_.window = windows_->makeNotice("Report a Problem", text,
                                            {{"Close", false, [this] { slot_.window->close(); }}});
        windows_->present(*slot_.window);
    }

private:
    std::shared_ptr<AppWindows> windows_;
    WindowSlot slot_;
};

}  // namespace

AppWindows::AppWindows(std::shared_ptr<const DesignTokens> tokens) : tokens_(std::move(tokens)) {}

AppWindows::~AppWindows() {
    if (statusMenu_) statusMenu_->close();
}

void AppWindows::popUpStatusMenu(zorvel::StatusMenu menu, platform::Point topLeft, StatusMenuWindow::Choose choose,
                                 StatusMenuWindow::Highlight highlight) {
    if (statusMenu_) statusMenu_->close();
    statusMenu_ = new StatusMenuWindow(*tokens_, std::move(menu), std::move(choose), std::move(highlight));
    statusMenu_->move(place(topLeft));
    statusMenu_->show();
}

std::shared_ptr<zorvel::SettingsWindowController> AppWindows::makeSettingsWindow(
    std::shared_ptr<zorvel::ShellModel> model) {
    return std::make_shared<SettingsStandIn>(shared_from_this(), std::move(model));
}

std::shared_ptr<zorvel::SearchPanelController> AppWindows::makeSearchPanel() {
    return std::make_shared<SearchStandIn>(shared_from_this());
}

std::shared_ptr<zorvel::OnboardingController> AppWindows::makeOnboarding(std::function<void()> complete) {
    return std::make_shared<OnboardingStandIn>(shared_from_this(), std::move(complete));
}

std::shared_ptr<zorvel::MovePromptWindow> AppWindows::makeMovePrompt(zorvel::MoveView view) {
    return std::make_shared<MovePrompt>(shared_from_this(), std::move(view));
}

std::shared_ptr<zorvel::ReportWindow> AppWindows::makeReportWindow() {
    return std::make_shared<ReportStandIn>(shared_from_this());
}

std::unique_ptr<NoticeWindow> AppWindows::makeNotice(const std::string& title, const std::string& text,
                                                     std::vector<NoticeWindow::Button> buttons) {
    auto window = std::make_unique<NoticeWindow>(*tokens_, title, text, std::move(buttons));
    std::erase_if(notices_, [](const QPointer<NoticeWindow>& gone) { return gone.isNull(); });
    notices_.emplace_back(window.get());
    return window;
}

NoticeWindow* AppWindows::visibleWindow(const QString& title) const {
    for (const auto& window : notices_)
        if (window && window->isVisible() && window->windowTitle() == title) return window.data();
    return nullptr;
}

void AppWindows::present(QWidget& window) const {
    window.adjustSize();
    if (centre_) window.move(place(centre_()) - QPoint(window.width() / 2, window.height() / 2));
    window.show();
    window.raise();
}

}  // namespace simdesktop
