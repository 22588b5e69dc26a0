#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Files.hpp"
#include "Runtime/MainLoop.hpp"
#include "Updater/HttpClient.hpp"

namespace updatertest {

// A transport on the virtual loop that serves the files of one folder at one HTTPS address, a piece per turn
// of the loop, and misbehaves on request.
class ScriptedHttp final : public updater::HttpClient {
public:
    struct Behaviour {
        // The connection ends after this many bytes of the body.
        std::optional<std::size_t> stopAfter{};
        // The server claims another Content-Length.
        std::optional<std::uint64_t> claimedLength{};
        // Answers with a redirect to plain HTTP.
        bool redirectToHttp = false;
        int status = 200;
        // Delivers the head and the first piece, then waits for release().
        bool hold = false;
    };

    ScriptedHttp(rt::MainLoop& loop, std::string baseURL, std::filesystem::path folder)
        : loop_(loop), base_(std::move(baseURL)), folder_(std::move(folder)) {}

    std::map<std::string, Behaviour> behaviours;  // by file name
    std::vector<std::string> requested;
    std::size_t piece = 64 * 1024;

    void release() {
        for (auto& transfer : held_)
            if (auto live = transfer.lock()) {
                live->held = false;
                step(live);
            }
        held_.clear();
    }

    std::shared_ptr<updater::HttpTransfer> get(const std::string& url,
                                               std::shared_ptr<updater::HttpReceiver> receiver) override {
        requested.push_back(url);
        auto transfer = std::make_shared<Transfer>();
        transfer->receiver = std::move(receiver);
        transfer->owner = this;
        using Kind = updater::HttpFailure::Kind;
        if (!updater::isHttpsAddress(url)) {
            finishLater(transfer, updater::HttpFailure{Kind::insecure, "Insecure redirect"});
            return transfer;
        }
        std::optional<std::string> body;
        if (url.starts_with(base_ + "/")) {
            transfer->name = url.substr(base_.size() + 1);
            body = rt::files::read(folder_ / transfer->name);
        }
        if (!body) {
            if (url.starts_with(base_ + "/")) {
                finishLater(transfer, updater::HttpFailure{Kind::status, "Error transferring - server replied: Not Found"});
            } else {
                finishLater(transfer, updater::HttpFailure{Kind::unreachable, "Host not found"});
            }
            return transfer;
        }
        transfer->body = std::move(*body);
        transfer->behaviour = behaviours[transfer->name];
        if (transfer->behaviour.redirectToHttp) {
            finishLater(transfer, updater::HttpFailure{Kind::insecure, "Insecure redirect"});
            return transfer;
        }
        if (transfer->behaviour.status != 200) {
            finishLater(transfer, updater::HttpFailure{Kind::status, "server replied " +
                                                                         std::to_string(transfer->behaviour.status)});
            return transfer;
        }
        std::weak_ptr<Transfer> weak = transfer;
        loop_.post([this, weak] {
            if (auto live = weak.lock()) step(live);
        });
        return transfer;
    }

private:
    struct Transfer final : updater::HttpTransfer {
        ScriptedHttp* owner = nullptr;
        std::shared_ptr<updater::HttpReceiver> receiver;
        std::string name;
        std::string body;
        Behaviour behaviour;
        std::size_t sent = 0;
        bool headSent = false;
        bool done = false;
        bool held = false;

        void cancel() override {
            if (done) return;
            done = true;
            auto receiving = receiver;
            owner->loop_.post([receiving] {
                receiving->finished(updater::HttpFailure{updater::HttpFailure::Kind::cancelled, "cancelled"});
            });
        }
    };

    void finishLater(const std::shared_ptr<Transfer>& transfer, updater::HttpFailure failure) {
        transfer->done = true;
        loop_.post([receiver = transfer->receiver, failure] { receiver->finished(failure); });
    }

    void step(const std::shared_ptr<Transfer>& t) {
        if (t->done || t->held) return;
        if (!t->headSent) {
            t->headSent = true;
            if (!t->receiver->head(t->behaviour.claimedLength.value_or(t->body.size()))) {
                t->done = true;
                t->receiver->finished(updater::HttpFailure{updater::HttpFailure::Kind::interrupted, "refused"});
                return;
            }
        }
        std::size_t end = std::min(t->body.size(), t->behaviour.stopAfter.value_or(t->body.size()));
        if (t->sent < end) {
            auto count = std::min(piece, end - t->sent);
            bool more = t->receiver->body(std::string_view(t->body).substr(t->sent, count));
            t->sent += count;
            if (!more) {
                t->done = true;
                t->receiver->finished(updater::HttpFailure{updater::HttpFailure::Kind::interrupted, "stopped"});
                return;
            }
            if (t->behaviour.hold && t->sent == count) {
                t->held = true;
                held_.push_back(t);
                return;
            }
        }
        if (t->sent < end) {
            std::weak_ptr<Transfer> weak = t;
            loop_.post([this, weak] {
                if (auto live = weak.lock()) step(live);
            });
            return;
        }
        t->done = true;
        if (t->sent < t->body.size()) {
            t->receiver->finished(updater::HttpFailure{updater::HttpFailure::Kind::interrupted, "Remote host closed"});
        } else {
            t->receiver->finished(std::nullopt);
        }
    }

    rt::MainLoop& loop_;
    std::string base_;
    std::filesystem::path folder_;
    std::vector<std::weak_ptr<Transfer>> held_;
};

}  // namespace updatertest
