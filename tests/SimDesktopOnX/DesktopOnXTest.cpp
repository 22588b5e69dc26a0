// The desktop program on a real X server, driven by xdotool as a person drives it: the status menu opens
// under the icon, stays on its display, closes on Escape, on a click outside it and on a second click on the
// icon, answers Command-comma and keeps the pointer an arrow while it is open; every rounded window shows the
// desktop at its corners; and closing the desktop window ends the program.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickView>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <xcb/xcb.h>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Coordinates.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/TemporaryFolder.hpp"
#include "XServer.hpp"

extern char** environ;

namespace {

using xtest::shownCursor;
using xtest::waitFor;
using xtest::xdotool;

// The X server's pixel of a point in Qt's coordinates of the screen.
QPoint onScreen(QPoint logical) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QPoint(int(logical.x() * ratio), int(logical.y() * ratio));
}

bool clickAt(QPoint logical) { return xtest::movePointer(onScreen(logical)) && xdotool("click 1"); }

class DesktopOnX : public ::testing::Test {
public:
    explicit DesktopOnX(std::optional<platform::OperatingSystemVersion> os = std::nullopt)
        : app{loop, {home.path(), {}, {}, std::nullopt, os}, std::make_shared<simdesktop::DesignTokens>()} {}

    void SetUp() override {
        ASSERT_TRUE(xtest::XServer::problem().empty()) << xtest::XServer::problem();
        window = std::make_unique<simdesktop::DesktopWindow>(app);
        ASSERT_FALSE(app.launch());
        loop.advance(rt::seconds(3));
        ASSERT_TRUE(app.launchTuckDone());
        app.model()->completeOnboarding();
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(waitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 10));
        window->refresh();
    }

    // Keeps the Mac's clock going with the real one while X events come and go.
    bool until(const std::function<bool()>& done, double seconds = 5) {
        return waitFor(done, seconds, [this] { loop.advance(rt::seconds(0.02)); });
    }
    QPoint icon() {
        auto frame = sim::toGlobal(*app.engine()->iconFrame(), app.world().displays().primaryDisplayHeight());
        auto& bar = window->barView();
        return bar.mapToGlobal(bar.toWidget({frame.midX(), frame.midY()}).toPoint());
    }
    zorvel::StatusMenuWindow* menu() { return app.windows().statusMenu(); }
    bool menuOpen() { return menu() && menu()->isOpen(); }
    bool openMenu() { return clickAt(icon()) && until([&] { return menuOpen() && menu()->window()->isExposed(); }); }
    // A person's click: the program has seen the press before the button comes up.
    bool personClick(QPoint logical) {
        if (!xtest::movePointer(onScreen(logical)) || !xdotool("mousedown 1")) return false;
        until([] { return false; }, 0.2);
        return xdotool("mouseup 1");
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app;
    std::unique_ptr<simdesktop::DesktopWindow> window;
};

class DesktopOnXOnOs27 : public DesktopOnX {
public:
    DesktopOnXOnOs27() : DesktopOnX(platform::OperatingSystemVersion{27, 0, 0}) {}
};

TEST_F(DesktopOnX, TheMenuOpensOnItsDisplayAndClosesOnEscapeAClickOutsideAndASecondClick) {
    ASSERT_TRUE(openMenu());
    const auto display = app.world().displays().blueprints().front();
    auto& bar = window->barView();
    const int rightEdge = bar.mapToGlobal(bar.toWidget({display.frame.maxX(), 0}).toPoint()).x();
    EXPECT_LE(menu()->window()->geometry().right(), rightEdge) << "the menu stays on the drawn display";
    EXPECT_GT(menu()->window()->y(), icon().y()) << "it hangs under the icon";

    EXPECT_TRUE(xdotool("key Escape"));
    EXPECT_TRUE(until([&] { return !menuOpen(); })) << "Escape";

    // On the drawn desktop, below the bar: nothing there takes the click but the menu closes.
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(clickAt(bar.mapToGlobal(QPoint(200, 400))));
    EXPECT_TRUE(until([&] { return !menuOpen(); })) << "a click on the desktop";

    // Beyond the program's windows, on the bare screen: the menu holds the pointer and hears it too.
    ASSERT_TRUE(openMenu());
    const auto screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(personClick(QPoint(screen.right() - 5, screen.bottom() - 5)));
    EXPECT_TRUE(until([&] { return !menuOpen(); })) << "a click outside every window";
    // That click's release went to no window of the program; the next click is a whole one all the same.

    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(clickAt(icon()));
    EXPECT_TRUE(until([&] { return !menuOpen(); })) << "a second click on the icon";
    // It stays closed: the click that closed it did not open it again.
    until([] { return false; }, 0.5);
    EXPECT_FALSE(menuOpen());
}

// The menu holds the pointer from the click that opens it, and the pointer keeps the arrow wherever it is, as
// on a Mac: X shows the cursor of the window that holds the pointer.
TEST_F(DesktopOnX, ThePointerKeepsTheArrowWhileTheMenuHoldsIt) {
    const QPoint desktop = onScreen(window->barView().mapToGlobal(QPoint(200, 400)));
    ASSERT_TRUE(xtest::movePointer(desktop));
    ASSERT_TRUE(until([] { return shownCursor() == "left_ptr"; })) << "over the desktop: " << shownCursor();
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(shownCursor(), "left_ptr") << "on the icon, outside the menu";
    EXPECT_TRUE(xtest::movePointer(desktop));
    EXPECT_EQ(shownCursor(), "left_ptr") << "over the desktop with the menu open";
}

TEST_F(DesktopOnX, TheFirstClickOnARowChoosesIt) {
    ASSERT_TRUE(openMenu());
    // "Settings…", under the header and "About Zorvel".
    const QPoint settings = menu()->window()->mapToGlobal(QPoint(menu()->window()->width() / 2, 100));
    EXPECT_TRUE(personClick(settings));
    EXPECT_TRUE(until([&] { return app.windows().visibleWindow("Zorvel") != nullptr; }));
    EXPECT_FALSE(menuOpen());
}

TEST_F(DesktopOnX, CommandCommaOpensSettingsWhileTheMenuIsOpen) {
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(xdotool("key ctrl+comma"));
    EXPECT_TRUE(until([&] { return app.windows().visibleWindow("Zorvel") != nullptr; }));
    EXPECT_FALSE(menuOpen());
}

// A Mac's menus stand above every window: another application's menu that opens over Settings shows on the
// screen as it draws itself.
TEST_F(DesktopOnXOnOs27, AnotherApplicationsMenuStandsAboveZorvelsWindows) {
    app.delegate().perform("openSettings", nullptr);
    QWindow* settings = nullptr;
    ASSERT_TRUE(until([&] {
        settings = app.windows().visibleWindow("Zorvel");
        return settings && settings->isExposed();
    }));
    // The leftmost item of another application that the bar draws, whose menu comes down over Settings.
    std::optional<platform::Rect> item;
    for (const auto& placed : app.world().menuBar().placedItems())
        if (!item && placed.visibility == sim::ItemVisibility::visible && !placed.system &&
            placed.owner != app.world().applications().thisProcess())
            item = placed.globalFrame;
    ASSERT_TRUE(item);
    auto& bar = window->barView();
    ASSERT_TRUE(clickAt(bar.mapToGlobal(bar.toWidget({item->midX(), item->midY()}).toPoint())));
    ASSERT_TRUE(until([&] { return app.world().interaction().openMenu().has_value(); }));
    auto& menu = bar.itemMenu();
    ASSERT_TRUE(until([&] { return menu.isVisible() && menu.windowHandle() && menu.windowHandle()->isExposed(); }));
    ASSERT_TRUE(settings->geometry().intersects(menu.geometry())) << "the test wants Settings under the menu";
    // The screen shows the menu as it draws itself, Settings under it or not.
    until([] { return false; }, 0.5);
    const QRect rows = menu.rect().adjusted(12, 12, -12, -12);
    auto shows = [&] {
        const QRect at(onScreen(menu.mapToGlobal(rows.topLeft())), onScreen(menu.mapToGlobal(rows.bottomRight())));
        const QImage screen =
            QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
        return screen.convertToFormat(QImage::Format_RGB32) ==
               menu.grab(rows).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(shows()) << "the menu is covered or not drawn";
}

// Without a compositing window manager a window's transparent pixels show black: each rounded window is cut to
// its shape, so the screen shows at its four corners what the desktop draws there (its picture and the window's
// shadow), and the window's own pixels inside. The screen is the root window's pixels as GetImage reads them (xwd's
// picture, composed window by window, shows those corners black).
TEST_F(DesktopOnX, EveryRoundedWindowShowsTheDesktopAtItsCorners) {
    struct Rounded {
        const char* name;
        std::function<void()> show;
        std::function<QWindow*()> find;  // null while it does not show
    };
    auto titled = [this](const char* title) { return [this, title] { return app.windows().visibleWindow(title); }; };
    const std::vector<Rounded> windows{
        {"the status menu", [this] { clickAt(icon()); },
         [this]() -> QWindow* { return menuOpen() ? menu()->window() : nullptr; }},
        {"the search panel", [this] { app.delegate().searchPanel().show(); }, titled("Search Menu Bar Items")},
        {"Settings", [this] { app.delegate().settingsWindow().show(); }, titled("Zorvel")},
        {"the welcome tour", [this] { app.model()->replayOnboarding(); }, titled("Welcome to Zorvel")},
    };
    auto screenAt = [](QPoint at) {
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    auto desktopAt = [this](QPoint at) {
        return window->grab(QRect(window->mapFromGlobal(at), QSize(1, 1))).toImage().pixelColor(0, 0);
    };
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    // Each window alone on the desktop, so that the desktop is what its corners stand over: launching opened the
    // welcome tour.
    for (auto* shown : app.windows().shownWindows()) shown->hide();
    for (const auto& rounded : windows) {
        SCOPED_TRACE(rounded.name);
        rounded.show();
        QWindow* shown = nullptr;
        ASSERT_TRUE(until([&] {
            shown = rounded.find();
            return shown && shown->isExposed();
        }));
        const QRect frame = shown->geometry();
        for (const QPoint corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            SCOPED_TRACE(testing::Message() << "corner " << corner.x() << "," << corner.y());
            // The desktop paints the window's shadow once the window has come.
            EXPECT_TRUE(until([&] { return near(screenAt(corner), desktopAt(corner)); }, 3))
                << "the screen shows " << screenAt(corner).name().toStdString() << ", the desktop draws "
                << desktopAt(corner).name().toStdString();
        }
        EXPECT_FALSE(near(screenAt(frame.center()), desktopAt(frame.center()))) << "the window itself is drawn";
        if (menu() && shown == menu()->window())
            xdotool("key Escape");
        else
            shown->hide();
        EXPECT_TRUE(until([&] { return !rounded.find(); }));
    }
}

// The program as a person starts it, with Settings open; the window manager's close of the desktop window
// is the WM_DELETE_WINDOW message it sends.
TEST(DesktopProgramOnX, ClosingTheDesktopWindowEndsItWithTheStoresWritten) {
    ASSERT_TRUE(xtest::XServer::problem().empty()) << xtest::XServer::problem();
    testsupport::TemporaryFolder home;
    const std::string homeArgument = home.path().string();
    const char* argv[] = {ZORVEL_PROGRAM, "--home", homeArgument.c_str(), "--open-settings", nullptr};
    // This test asks whether the program ends, not what it leaves allocated at its end.
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("ASAN_OPTIONS=")) variables.emplace_back(*entry);
    variables.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> environment;
    for (auto& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, ZORVEL_PROGRAM, nullptr, nullptr, const_cast<char**>(argv), environment.data()), 0);

    xcb_connection_t* x = xcb_connect(xtest::XServer::display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(x));
    auto atom = [x](const char* name) {
        auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr);
        xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    std::string windows;
    auto found = [&] {
        windows.clear();
        FILE* search = ::popen(("DISPLAY=" + xtest::XServer::display() +
                                " xdotool search --name 'Zorvel on a simulated Mac' 2>/dev/null").c_str(), "r");
        char line[64];
        while (search && std::fgets(line, sizeof line, search)) windows = line;
        if (search) ::pclose(search);
        return !windows.empty();
    };
    ASSERT_TRUE(waitFor(found, 60)) << "the desktop window did not appear";
    ASSERT_TRUE(waitFor([&] { return xdotool("search --name '^Zorvel$'"); }, 20)) << "Settings did not open";
    // The window comes before the rest of launching: close it once Zorvel has launched (its engine writes its
    // diagnostics then), so the close tests the end of a launched program.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            if (entry.path().filename() == "diagnostics.json") return true;
        return false;
    }, 30)) << "Zorvel did not finish launching";

    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = static_cast<xcb_window_t>(std::stoul(windows));
    close.type = atom("WM_PROTOCOLS");
    close.data.data32[0] = atom("WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(x);

    int status = -1;
    const bool ended = waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    xcb_disconnect(x);
    ASSERT_TRUE(ended) << "the program went on after its window closed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    bool settingsStored = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        settingsStored |= entry.path().filename() == "settings.json";
    EXPECT_TRUE(settingsStored);
}

}  // namespace
