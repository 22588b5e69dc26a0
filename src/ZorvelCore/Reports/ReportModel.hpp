#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Platform/FileViewer.hpp"
#include "Platform/Geometry.hpp"
#include "Platform/HardwareModel.hpp"
#include "Platform/MailComposer.hpp"
#include "Platform/MainBundle.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Platform/UrlOpener.hpp"
#include "Platform/UserFolders.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelCore/Reports/ReportBuilder.hpp"
#include "ZorvelCore/Reports/ReportTransport.hpp"
#include "ZorvelCore/WallClock.hpp"

namespace zorvel::ReportProblem {

// Where the sending consent lives.
struct Consent {
    std::function<bool()> get{};
    std::function<void(bool)> set{};
};

// Everything particular to the app that uses the report component. The token ships with every copy of the
// app, so it proves nothing: it only ever goes into its request header.
struct Config {
    std::string appName{};
    std::string appToken{};
    std::string endpoint{};
    std::function<std::string()> installID{};
    std::function<std::string()> diagnostics{};
    // The emphasised buttons' fill and label of the plain report view ("#rrggbb").
    std::string accent = "#e79a2b";
    std::string onAccent = "#1b1410";
    // A page the plain view's saved screen offers to open.
    std::optional<std::string> fallbackPage{};
    std::function<void(const std::string&)> record{};
    // The app's own window content, a view of the shell that shows the report, at `contentSize`; without one
    // the window shows the plain report view.
    std::optional<std::string> content{};
    platform::Size contentSize{};
    std::optional<Consent> consent{};
    std::optional<std::string> supportEmail{};
    std::string example{};
};

// Whether a token has the form the service issues: three groups of letters and digits joined by
// underscores, 33 characters, the last group 24 lower-case hexadecimal digits.
bool isWellFormedToken(std::string_view token);

// What the model needs of the Mac beyond its configuration.
struct Services {
    rt::MainLoop* loop = nullptr;
    std::shared_ptr<Transport> transport{};
    std::shared_ptr<platform::MainBundle> bundle{};
    std::shared_ptr<platform::ProcessInfo> process{};
    std::shared_ptr<platform::HardwareModel> hardware{};
    std::shared_ptr<platform::UserFolders> folders{};
    std::shared_ptr<platform::Pasteboard> pasteboard{};
    // Null on a Mac without a mail service.
    std::shared_ptr<platform::MailComposer> mail{};
    std::shared_ptr<platform::FileViewer> finder{};
    std::shared_ptr<platform::UrlOpener> urls{};
    WallClock clock{};
    LocalCalendar calendar{};
};

// The unfinished text, kept in memory for the whole run so that a window opened again starts with it.
using Draft = std::shared_ptr<std::string>;

namespace Phases {
struct Writing {
    friend bool operator==(const Writing&, const Writing&) = default;
};
struct Sending {
    friend bool operator==(const Sending&, const Sending&) = default;
};
struct Sent {
    std::string id;
    friend bool operator==(const Sent&, const Sent&) = default;
};
struct Saved {
    std::filesystem::path file;
    std::string why;
    friend bool operator==(const Saved&, const Saved&) = default;
};
struct Emailed {
    std::filesystem::path file;
    friend bool operator==(const Emailed&, const Emailed&) = default;
};
struct Failed {
    std::string why;
    friend bool operator==(const Failed&, const Failed&) = default;
};
}  // namespace Phases

using Phase = std::variant<Phases::Writing, Phases::Sending, Phases::Sent, Phases::Saved, Phases::Emailed,
                           Phases::Failed>;

// One report window's report: its text, its phase and the consent switch, and the operations on them. Main
// loop only. A send in flight keeps the model alive; closing the window does not stop it.
class Model : public std::enable_shared_from_this<Model> {
public:
    static std::shared_ptr<Model> create(Config config, Services services, Draft draft, std::string text);

    const Config& config() const { return config_; }
    const std::string& text() const { return text_; }
    // Also keeps the draft.
    void setText(std::string text);
    const Phase& phase() const { return phase_; }
    // The operations move the phase; the window sets it once for a preview.
    void setPhase(Phase phase);
    bool sendingAllowed() const { return sendingAllowed_; }
    void setSendingAllowed(bool allowed);
    bool canSend() const;
    // Whether the mail fallback is offered: writing, a support address, and some text.
    bool canEmail() const;

    void send();
    void emailInstead();
    void copyReport();
    void tryAgain();
    void backToWriting();

    // Set by the window to close itself.
    std::function<void()> close = [] {};
    // Told whenever the text, the phase or the consent changes.
    std::function<void()> onChanged;

private:
    struct Gathered {
        Facts facts;
        std::string installID;
        std::string diagnostics;
        std::string text;
    };

    Model(Config config, Services services, Draft draft, std::string text);

    bool hasText() const;
    Gathered gather() const;
    std::optional<std::filesystem::path> save(const Gathered& gathered) const;
    void record(const std::string& note) const;
    void changed();
    static rt::Task<void> deliver(std::shared_ptr<Model> self, Request request, Gathered gathered);
    void answered(const Outcome& outcome, const Gathered& gathered);
    void fellBack(const std::string& why, const Gathered& gathered);

    Config config_;
    Services services_;
    Draft draft_;
    std::string text_;
    Phase phase_ = Phases::Writing{};
    bool sendingAllowed_;
    rt::TaskSlot sending_;
};

}  // namespace zorvel::ReportProblem
