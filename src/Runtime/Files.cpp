#include "Runtime/Files.hpp"

#include <stdio.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

#include "Runtime/FalseWarnings.hpp"
#include "Runtime/Utf8.hpp"

namespace rt::files {

namespace fs = std::filesystem;

std::optional<std::string> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<std::string> readAtMost(const fs::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    constexpr std::size_t chunk = 64 * 1024;
    while (bytes.size() <= limit) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(chunk, limit + 1 - had));
        in.read(bytes.data() + had, static_cast<std::streamsize>(bytes.size() - had));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

constexpr std::string_view temporaryMark = ".tmp-";

fs::path temporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    return path.parent_path() / ("." + path.filename().string() + std::string(temporaryMark) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++));
    RT_GCC_FALSE_WARNING_ON
}

// The writer's process id when the name is one temporarySibling makes (".NAME.tmp-PID-N").
std::optional<pid_t> temporaryWriter(std::string_view name) {
    auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 18 &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!name.starts_with('.')) return std::nullopt;
    const auto mark = name.rfind(temporaryMark);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const auto numbers = name.substr(mark + temporaryMark.size());
    const auto dash = numbers.find('-');
    if (dash == std::string_view::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1)))
        return std::nullopt;
    const long long pid = std::stoll(std::string(numbers.substr(0, dash)));
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Another user's process answers EPERM: only "no such process" says it has gone.
bool processHasEnded(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Every byte from the descriptor's start; false on an error other than an interruption, with errno set.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void writeThroughTemporary(const fs::path& path, std::string_view bytes, Flush flush, mode_t mode) {
    const fs::path temp = temporarySibling(path);
    // A stale temporary of the same name (of a killed process with the same id) is replaced, not reused: the
    // file has its access from its first byte.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) fail("cannot create temporary file", temp);
    if (!writeAll(fd, bytes)) {
        ::close(fd);
        ::unlink(temp.c_str());
        fail("cannot write temporary file", temp);
    }
    if ((flush == Flush::toDisk && ::fsync(fd) != 0) || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        fail("cannot flush temporary file", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail("cannot replace file", path);
    }
}

}  // namespace

void writeAtomically(const fs::path& path, std::string_view bytes, Flush flush) {
    writeThroughTemporary(path, bytes, flush, 0644);
}

void writeAtomicallyOwnerOnly(const fs::path& path, std::string_view bytes) {
    writeThroughTemporary(path, bytes, Flush::toDisk, 0600);
}

std::size_t removeStaleTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code status;
        if (!it->is_regular_file(status)) continue;
        const auto writer = temporaryWriter(it->path().filename().string());
        if (!writer || !processHasEnded(*writer)) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

void overwriteInPlace(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot open file", path);
    if (!writeAll(fd, bytes)) {
        ::close(fd);
        fail("cannot write file", path);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        ::close(fd);
        fail("cannot cut file", path);
    }
    if (::close(fd) != 0) fail("cannot close file", path);
}

std::mutex& lockFor(const fs::path& path) {
    static std::mutex registryMutex;
    static std::map<std::string, std::unique_ptr<std::mutex>> locks;
    std::error_code ec;
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = fs::absolute(path);
    std::lock_guard lock(registryMutex);
    auto& slot = locks[key.string()];
    if (!slot) slot = std::make_unique<std::mutex>();
    return *slot;
}

void appendLineKeepingNewest(const fs::path& path, std::string_view line, std::size_t keepNewest) {
    appendLinesKeepingNewest(path, {std::string(line)}, keepNewest);
}

void appendLinesKeepingNewest(const fs::path& path, const std::vector<std::string>& added, std::size_t keepNewest) {
    if (added.empty()) return;
    std::lock_guard lock(lockFor(path));
    std::vector<std::string> lines;
    if (auto existing = read(path); existing && isValidUtf8(*existing)) {
        std::istringstream in(*existing);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(std::move(l));
    }
    lines.insert(lines.end(), added.begin(), added.end());
    std::size_t first = lines.size() > keepNewest ? lines.size() - keepNewest : 0;
    std::string out;
    for (std::size_t i = first; i < lines.size(); ++i) {
        out += lines[i];
        out += '\n';
    }
    writeAtomically(path, out, Flush::no);
}

void moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) fail("cannot move file", from);
    // File systems without the no-replace flag: a hard link fails on an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) fail("cannot move file", from);
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        errno = error;
        fail("cannot move file", from);
    }
}

}  // namespace rt::files
