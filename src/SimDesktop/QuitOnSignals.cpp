#include "SimDesktop/QuitOnSignals.hpp"

#include <QCoreApplication>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace simdesktop {

namespace {

int wakeSockets[2] = {-1, -1};

extern "C" void noteSignal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(wakeSockets[0], &byte, 1);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeSockets) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(wakeSockets[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [] {
        char byte;
        [[maybe_unused]] auto read = ::read(wakeSockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    handle(SIGINT, noteSignal);
    handle(SIGTERM, noteSignal);
}

QuitOnSignals::~QuitOnSignals() {
    if (!notifier_) return;
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    notifier_.reset();
    ::close(wakeSockets[0]);
    ::close(wakeSockets[1]);
    wakeSockets[0] = wakeSockets[1] = -1;
}

}  // namespace simdesktop
