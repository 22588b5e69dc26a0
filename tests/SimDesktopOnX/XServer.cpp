#include "XServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

extern char** environ;

namespace xtest {

namespace {

std::string displayName;
std::string failure;

// Starts Xvfb on the first free display and reads its number back from it.
class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        int fds[2];
        if (::pipe(fds) != 0) {
            failure = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2400x1300x24", "-nolisten", "tcp",
                              nullptr};
        if (::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            failure = "Xvfb is not installed (scripts/setup installs it)";
            ::close(fds[0]);
            ::close(fds[1]);
            return;
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) {
            failure = "Xvfb did not start";
            return;
        }
        displayName = ":" + number;
        ::setenv("DISPLAY", displayName.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        static int argc = 1;
        static char name[] = "SimDesktopOnXTests";
        static char* args[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, args);
    }
    void TearDown() override {
        application_.reset();
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = 0;
    std::unique_ptr<QApplication> application_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

}  // namespace

const std::string& XServer::display() { return displayName; }
const std::string& XServer::problem() { return failure; }

bool xdotool(const std::string& arguments) {
    const std::string command = "DISPLAY=" + displayName + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool movePointer(QPoint pixel) {
    // xdotool's --sync waits for the pointer to leave where it stands, which takes it many seconds to give up
    // when the pointer stands on the pixel already.
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    auto* reply = xcb_query_pointer_reply(x, xcb_query_pointer(x, root), nullptr);
    const bool there = reply && reply->root_x == pixel.x() && reply->root_y == pixel.y();
    std::free(reply);
    return there || xdotool("mousemove --sync " + std::to_string(pixel.x()) + " " + std::to_string(pixel.y()));
}

bool waitFor(const std::function<bool()>& done, double seconds, const std::function<void()>& turn) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (turn) turn();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

bool drawn(QQuickWindow& window, const std::function<void()>& turn) {
    // The frame goes to X on the application's own connection, ahead of any grab it asks for later.
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window.update();
    const bool shown = waitFor([&swapped] { return swapped; }, 10, turn);
    QObject::disconnect(connection);
    return shown;
}

}  // namespace xtest
