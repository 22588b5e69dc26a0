#include "Sim/FileWatch.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "Runtime/SpawnFor.hpp"

namespace sim {

// What a notice posted to the loop runs; gone with the watch, so a notice that arrives late does nothing.
struct FileWatch::State {
    std::function<void()> onWritten;
    std::atomic<bool> noticePending = false;
};

FileWatch::FileWatch(rt::MainLoop& loop, const std::filesystem::path& folder, std::string name,
                     std::function<void()> onWritten)
    : loop_(loop), name_(std::move(name)), state_(std::make_shared<State>()) {
    state_->onWritten = std::move(onWritten);
    notices_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    if (notices_ < 0 || stop_ < 0 || ::inotify_add_watch(notices_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        if (notices_ >= 0) ::close(notices_);
        if (stop_ >= 0) ::close(stop_);
        throw std::runtime_error("cannot watch " + folder.string() + ": " + std::strerror(errno));
    }
    thread_ = std::thread([this] { wait(); });
}

FileWatch::~FileWatch() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
    thread_.join();
    ::close(notices_);
    ::close(stop_);
}

void FileWatch::wait() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    std::array<pollfd, 2> fds{pollfd{notices_, POLLIN, 0}, pollfd{stop_, POLLIN, 0}};
    while (true) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        bool named = false;
        ssize_t length = 0;
        while ((length = ::read(notices_, buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && name_ == event->name) named = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (!named || state_->noticePending.exchange(true)) continue;
        rt::postFor(loop_, std::weak_ptr<State>(state_), [](State& state) {
            // Cleared first: a write made while the file is read is told again.
            state.noticePending = false;
            state.onWritten();
        });
    }
}

}  // namespace sim
