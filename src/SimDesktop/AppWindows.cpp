#include "SimDesktop/AppWindows.hpp"

#include <algorithm>
#include <cmath>

#include <QQuickView>

#include "Zorvel/QmlOnboardingWindow.hpp"
#include "Zorvel/QmlSearchPanel.hpp"
#include "Zorvel/QmlNoticePanel.hpp"
#include "Zorvel/QmlSecondaryBarPanel.hpp"
#include "Zorvel/QmlMovePromptWindow.hpp"
#include "Zorvel/QmlReportWindow.hpp"
#include "Zorvel/QmlUpdateWindow.hpp"

namespace simdesktop {

namespace {

// A sheet comes down from under the title bar's buttons.
constexpr int sheetTop = 28;

}  // namespace

AppWindows::AppWindows(std::shared_ptr<const DesignTokens> tokens, std::shared_ptr<sim::ThisApplication> application)
    : tokens_(std::move(tokens)), application_(std::move(application)) {}

AppWindows::~AppWindows() = default;

void AppWindows::setWindowCentre(std::function<platform::Point()> centre) {
    views_.windows().setCentre([this, centre = std::move(centre)]() -> std::optional<QPoint> { return place(centre()); });
}

void AppWindows::setMenuActions(zorvel::StatusMenuWindow::Perform perform, zorvel::StatusMenuWindow::Highlight highlight,
                                zorvel::StatusMenuWindow::Closed closed) {
    perform_ = std::move(perform);
    highlight_ = std::move(highlight);
    closed_ = std::move(closed);
}

void AppWindows::popUpStatusMenu(zorvel::StatusMenu menu, platform::Point topLeft, platform::Rect display) {
    if (!statusMenu_) {
        statusMenu_ = std::make_unique<zorvel::StatusMenuWindow>(
            views_,
            [this](const std::string& action, const platform::MenuItem* item) {
                if (perform_) perform_(action, item);
            },
            [this](const std::shared_ptr<platform::MenuItem>& item) {
                if (highlight_) highlight_(item);
            },
            [this] {
                if (closed_) closed_();
            });
    }
    // A Mac's menu that would run past the display's right edge moves left until it ends there. The menu keeps
    // its size while the drawing of the displays scales down, so it is kept on the display as drawn.
    const QRect area(place({display.minX(), display.minY()}), place({display.maxX(), display.maxY()}));
    QPoint at = place(topLeft);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - int(std::ceil(menu.width)))));
    statusMenu_->popUp(std::move(menu), at, desktop_ ? desktop_() : nullptr, area.adjusted(0, 0, -1, -1));
    list(statusMenu_->window());
}

std::shared_ptr<zorvel::SettingsWindowController> AppWindows::makeSettingsWindow(zorvel::SettingsWindowParts parts) {
    parts.activate = [application = application_] { application->activate(); };
    auto settings = std::make_shared<zorvel::QmlSettingsWindow>(views_, std::move(parts));
    settings->onPresent = [this](QQuickView& view) { listPlaced(view); };
    return settings;
}

std::shared_ptr<zorvel::SearchPanelController> AppWindows::makeSearchPanel(std::weak_ptr<zorvel::AppModel> model) {
    zorvel::QmlSearchPanel::Parts parts;
    parts.model = std::move(model);
    parts.place = [this](QQuickView& view) { present(view); };
    parts.application = application_;
    return std::make_shared<zorvel::QmlSearchPanel>(views_, std::move(parts));
}

zorvel::FloatingPanelWindow::Place AppWindows::floatingPlace(std::function<double()> primaryHeight) {
    return [this, primaryHeight = std::move(primaryHeight)](QQuickView& view, platform::Rect frame) {
        view.setPosition(place({frame.minX(), primaryHeight() - frame.maxY()}));
        list(&view);
    };
}

std::unique_ptr<zorvel::SecondaryBarPanel> AppWindows::makeSecondaryBarPanel(std::weak_ptr<zorvel::AppModel> model,
                                                                          std::function<double()> primaryHeight) {
    views_.provideItemImages(std::move(model));
    return std::make_unique<zorvel::QmlSecondaryBarPanel>(views_, floatingPlace(std::move(primaryHeight)));
}

std::unique_ptr<zorvel::NoticePanel> AppWindows::makeNoticePanel(std::function<double()> primaryHeight) {
    return std::make_unique<zorvel::QmlNoticePanel>(views_, floatingPlace(std::move(primaryHeight)));
}

std::shared_ptr<zorvel::OnboardingController> AppWindows::makeOnboarding(
    std::weak_ptr<zorvel::AppModel> model, rt::MainLoop& loop, std::shared_ptr<platform::Accessibility> accessibility) {
    auto welcome = std::make_shared<zorvel::QmlOnboardingWindow>(views_, std::move(model), loop, std::move(accessibility));
    welcome->onPresent = [this](QQuickView& view) { listPlaced(view); };
    welcome->activate = [application = application_] { application->activate(); };
    return welcome;
}

std::shared_ptr<zorvel::MovePromptWindow> AppWindows::makeMovePrompt(zorvel::MoveView view) {
    // The simulated Mac's paths start at the person's home folder.
    auto shown = "~" + QString::fromStdString(view.source.lexically_normal().string());
    auto window = std::make_shared<zorvel::QmlMovePromptWindow>(views_, std::move(view), shown);
    list(window->window());
    return window;
}

std::shared_ptr<zorvel::ReportWindow> AppWindows::makeReportWindow(zorvel::ReportWindowOptions options) {
    options.activate = [application = application_] { application->activate(); };
    options.place = [this](QQuickView& view) { present(view); };
    return std::make_shared<zorvel::QmlReportWindow>(views_, std::move(options));
}

std::shared_ptr<zorvel::UpdateWindow> AppWindows::makeUpdateWindow(zorvel::UpdateSession& session,
                                                                   std::string vendorHost) {
    zorvel::UpdateWindowOptions options;
    options.view.vendorHost = std::move(vendorHost);
    options.activate = [application = application_] { application->activate(); };
    options.place = [this](QQuickView& view) { present(view); };
    return std::make_shared<zorvel::QmlUpdateWindow>(views_, session, std::move(options));
}

// Lists a window that its own code places next, then keeps it inside its drawn display.
void AppWindows::listPlaced(QQuickView& view) {
    list(&view);
    QMetaObject::invokeMethod(
        &view, [this, &view] { if (keepInside_) keepInside_(view); }, Qt::QueuedConnection);
}

void AppWindows::present(QQuickView& view) {
    list(&view);
    views_.windows().of(view)->center();
    if (keepInside_) keepInside_(view);
}

void AppWindows::presentSheet(QQuickView& sheet, QWindow& parent) {
    list(&sheet);
    sheet.setTransientParent(&parent);
    auto hang = [&sheet, parent = QPointer(&parent)] {
        if (parent) sheet.setPosition(parent->x() + (parent->width() - sheet.width()) / 2, parent->y() + sheetTop);
    };
    hang();
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged})
        QObject::connect(&parent, signal, &sheet, hang);
    QObject::connect(&sheet, &QWindow::widthChanged, &sheet, hang);
    // A click on the window it waits on makes that window key: the sheet takes the keyboard, as on a Mac.
    QObject::connect(&parent, &QWindow::activeChanged, &sheet, [&sheet, parent = QPointer(&parent)] {
        if (parent && parent->isActive() && sheet.isVisible()) sheet.requestActivate();
    });
}

void AppWindows::list(QWindow* window) {
    // Above the desktop window, as the Mac's windows are above its desktop, with a window manager or without.
    if (auto* desktop = desktop_ ? desktop_() : nullptr; window && desktop && window != desktop)
        window->setTransientParent(desktop);
    if (!window || std::ranges::any_of(windows_, [window](const QPointer<QWindow>& known) { return known == window; }))
        return;
    windows_.emplace_back(window);
    frames_.adopt(*window);
    application_->addWindow(views_.windows().of(*window));
    QObject::connect(window, &QWindow::visibleChanged, window, [application = application_](bool visible) {
        if (!visible) application->windowWillClose();
    });
}

std::vector<QWindow*> AppWindows::shownWindows() const {
    std::vector<QWindow*> shown;
    for (const auto& window : windows_)
        if (window && window->isVisible()) shown.push_back(window.data());
    return shown;
}

QWindow* AppWindows::visibleWindow(const QString& title) const {
    for (const auto& window : windows_)
        if (window && window->isVisible() && window->title() == title) return window.data();
    return nullptr;
}

}  // namespace simdesktop
