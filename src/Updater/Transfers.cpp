#include "Updater/Transfers.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Runtime/Completion.hpp"
#include "Runtime/FalseWarnings.hpp"

namespace updater {

namespace {

// Stops the transfer when the awaiting task goes away before it finished.
struct TransferGuard {
    std::shared_ptr<HttpTransfer> transfer;
    ~TransferGuard() {
        if (transfer) transfer->cancel();
    }
};

class DocumentReceiver final : public HttpReceiver {
public:
    DocumentReceiver(std::size_t limit, rt::Completion<std::expected<std::string, FetchFailure>> done)
        : limit_(limit), done_(std::move(done)) {}

    bool head(std::optional<std::uint64_t> contentLength) override {
        tooLarge_ = contentLength && *contentLength > limit_;
        return !tooLarge_;
    }
    bool body(std::string_view bytes) override {
        if (bytes.size() > limit_ - body_.size()) {
            tooLarge_ = true;
            return false;
        }
        body_.append(bytes);
        return true;
    }
    // GCC 12 sees the empty HttpFailure of a DownloadFailure destroyed unset (a false -Wmaybe-uninitialized).
    RT_GCC_FALSE_WARNING_OFF("-Wmaybe-uninitialized")
    void finished(std::optional<HttpFailure> failure) override {
        if (tooLarge_) {
            done_.complete(std::unexpected(FetchFailure{true, {HttpFailure::Kind::interrupted, "too large"}}));
        } else if (failure) {
            done_.complete(std::unexpected(FetchFailure{false, *failure}));
        } else {
            done_.complete(std::move(body_));
        }
    }

private:
    std::size_t limit_;
    rt::Completion<std::expected<std::string, FetchFailure>> done_;
    std::string body_;
    bool tooLarge_ = false;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string largerThanAllowed(std::uint64_t maximum) {
    auto size = maximum >= (1 << 20) ? std::to_string(maximum >> 20) + " MB" : std::to_string(maximum) + " bytes";
    return "larger than the " + size + " an update may be";
}

// A failure that is not the transport's. Built in steps: GCC 12 at -O2 takes the one-expression form's empty
// transport failure for an uninitialised string.
DownloadFailure downloadFailure(DownloadFailure::Kind kind, std::string description) {
    DownloadFailure made{kind, {}, {}};
    made.description = std::move(description);
    return made;
}

DownloadFailure tooLarge(std::string description) {
    return downloadFailure(DownloadFailure::Kind::tooLarge, std::move(description));
}

class FileReceiver final : public HttpReceiver {
public:
    using Result = std::expected<std::uint64_t, DownloadFailure>;

    FileReceiver(std::unique_ptr<std::FILE, FileCloser> file, std::optional<std::uint64_t> announced,
                 std::uint64_t maximum, DownloadProgress progress, rt::Completion<Result> done)
        : file_(std::move(file)), announced_(announced), maximum_(maximum),
          limit_(std::min(maximum, announced.value_or(maximum))), progress_(std::move(progress)),
          done_(std::move(done)) {}

    bool head(std::optional<std::uint64_t> contentLength) override {
        serverLength_ = contentLength;
        if (contentLength && *contentLength > limit_) {
            problem_ = tooLarge(beyondLimit());
            return false;
        }
        auto length = announced_ ? announced_ : contentLength;
        if (length && progress_.lengthKnown) progress_.lengthKnown(*length);
        return true;
    }
    bool body(std::string_view bytes) override {
        if (bytes.size() > limit_ - written_) {
            problem_ = tooLarge(beyondLimit());
            return false;
        }
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
            problem_ = downloadFailure(DownloadFailure::Kind::notWritten, std::strerror(errno));
            return false;
        }
        written_ += bytes.size();
        if (progress_.received) progress_.received(bytes.size());
        // Every announced byte is here. A body that ends only with the connection is not waited for: a server
        // that waits for our goodbye before it closes would keep it open until the stall time-out.
        if (announced_ && written_ == *announced_) {
            complete_ = true;
            return false;
        }
        return true;
    }
    void finished(std::optional<HttpFailure> failure) override {
        if (complete_) failure.reset();  // the stop was ours
        if (!problem_ && !failure && std::fflush(file_.get()) != 0)
            problem_ = downloadFailure(DownloadFailure::Kind::notWritten, std::strerror(errno));
        file_.reset();
        if (problem_) {
            done_.complete(std::unexpected(std::move(*problem_)));
        } else if (failure) {
            auto kind = failure->kind == HttpFailure::Kind::cancelled ? DownloadFailure::Kind::cancelled
                                                                      : DownloadFailure::Kind::transfer;
            done_.complete(std::unexpected(DownloadFailure{kind, *failure, failure->description}));
        } else if ((announced_ && written_ != *announced_) || (serverLength_ && written_ != *serverLength_)) {
            done_.complete(std::unexpected(downloadFailure(DownloadFailure::Kind::incomplete, "fewer bytes than announced")));
        } else {
            done_.complete(written_);
        }
    }
    RT_GCC_FALSE_WARNING_ON

private:
    // Why more than the limit is too many: more than the feed announced, or more than any update may be.
    std::string beyondLimit() const {
        return announced_ && *announced_ <= maximum_ ? "longer than announced" : largerThanAllowed(maximum_);
    }

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::optional<std::uint64_t> announced_;
    std::optional<std::uint64_t> serverLength_;
    std::uint64_t maximum_;
    // What may be written: the maximum, or less when the feed announced less.
    std::uint64_t limit_;
    DownloadProgress progress_;
    rt::Completion<Result> done_;
    std::uint64_t written_ = 0;
    std::optional<DownloadFailure> problem_;
    bool complete_ = false;
};

}  // namespace

rt::Task<std::expected<std::string, FetchFailure>> fetchDocument(std::shared_ptr<HttpClient> http, std::string url,
                                                                 std::size_t limit) {
    rt::Completion<std::expected<std::string, FetchFailure>> done;
    TransferGuard guard{http->get(url, std::make_shared<DocumentReceiver>(limit, done))};
    auto result = co_await done.value();
    if (!result)
        co_return std::unexpected(FetchFailure{false, {HttpFailure::Kind::cancelled, "The transfer was cancelled."}});
    guard.transfer.reset();
    co_return std::move(*result);
}

// GCC 12 sees the empty HttpFailure of a DownloadFailure destroyed unset (a false -Wmaybe-uninitialized).
RT_GCC_FALSE_WARNING_OFF("-Wmaybe-uninitialized")
rt::Task<std::expected<std::uint64_t, DownloadFailure>> downloadToFile(std::shared_ptr<HttpClient> http,
                                                                       std::string url, std::filesystem::path file,
                                                                       std::optional<std::uint64_t> announced,
                                                                       std::uint64_t maximumBytes,
                                                                       DownloadProgress progress) {
    if (announced && *announced > maximumBytes) co_return std::unexpected(tooLarge(largerThanAllowed(maximumBytes)));
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out)
        co_return std::unexpected(downloadFailure(DownloadFailure::Kind::notWritten, std::strerror(errno)));
    rt::Completion<FileReceiver::Result> done;
    auto receiver = std::make_shared<FileReceiver>(std::move(out), announced, maximumBytes, std::move(progress), done);
    TransferGuard guard{http->get(url, receiver)};
    auto result = co_await done.value();
    if (!result)
        co_return std::unexpected(
            DownloadFailure{DownloadFailure::Kind::cancelled, {HttpFailure::Kind::cancelled, {}}, "cancelled"});
    guard.transfer.reset();
    co_return std::move(*result);
}
RT_GCC_FALSE_WARNING_ON

}  // namespace updater
