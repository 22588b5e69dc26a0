#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QObject>

#include "Runtime/Date.hpp"
#include "ZorvelUI/ReleaseNotes.hpp"

namespace zorvel {

// The state of the one update the update window shows. The update driver writes it; the window reads it and
// calls its actions. A value written tells observers only when it changes; an action written always does.
// Main loop only.
class UpdateSession final : public QObject {
    Q_OBJECT

public:
    struct Stage {
        enum class Kind { failed, checking, found, downloading, extracting, ready, installing, upToDate };
        Kind kind = Kind::checking;
        // Of `failed`: the message to show.
        std::string message;

        static Stage failed(std::string message) { return {Kind::failed, std::move(message)}; }
        friend bool operator==(const Stage&, const Stage&) = default;
    };
    using Action = std::function<void()>;
    enum class ActionKind { install, later, skip, cancel, close, retry, learnMore };

    // `current` is the running version, as people read it.
    explicit UpdateSession(std::string current);

    const Stage& stage() const { return stage_; }
    void setStage(Stage stage);
    void setStage(Stage::Kind kind) { setStage(Stage{kind, {}}); }
    const std::string& offered() const { return offered_; }
    void setOffered(std::string version);
    const std::string& current() const { return current_; }
    void setCurrent(std::string version);
    const std::optional<rt::Date>& released() const { return released_; }
    void setReleased(std::optional<rt::Date> date);
    const std::optional<ReleaseNotes>& notes() const { return notes_; }
    void setNotes(std::optional<ReleaseNotes> notes);
    const std::optional<std::string>& notesURL() const { return notesURL_; }
    void setNotesURL(std::optional<std::string> url);
    bool notesFailed() const { return notesFailed_; }
    void setNotesFailed(bool failed);
    std::uint64_t received() const { return received_; }
    void setReceived(std::uint64_t bytes);
    std::uint64_t expected() const { return expected_; }
    void setExpected(std::uint64_t bytes);
    double extraction() const { return extraction_; }
    void setExtraction(double fraction);
    bool informational() const { return informational_; }
    void setInformational(bool informational);
    bool critical() const { return critical_; }
    void setCritical(bool critical);

    // Replaces one action (each does nothing until set) and tells observers.
    void setAction(ActionKind kind, Action action);
    // Runs one action: what a button of the window does.
    void run(ActionKind kind) const;

    // What closing the window means in this stage: the action for it, or nothing while extracting or
    // installing.
    void requestClose();
    // The progress to draw; none for a moving bar.
    std::optional<double> fraction() const;

signals:
    void stageChanged();
    void offeredChanged();
    void currentChanged();
    void releasedChanged();
    void notesChanged();
    void notesURLChanged();
    void notesFailedChanged();
    void receivedChanged();
    void expectedChanged();
    void extractionChanged();
    void informationalChanged();
    void criticalChanged();
    void actionsChanged();

private:
    template <typename T>
    void assign(T& field, T value, void (UpdateSession::*changed)()) {
        if (field == value) return;
        field = std::move(value);
        emit(this->*changed)();
    }

    Stage stage_;
    std::string offered_;
    std::string current_;
    std::optional<rt::Date> released_;
    std::optional<ReleaseNotes> notes_;
    std::optional<std::string> notesURL_;
    bool notesFailed_ = false;
    std::uint64_t received_ = 0;
    std::uint64_t expected_ = 0;
    double extraction_ = 0;
    bool informational_ = false;
    bool critical_ = false;
    std::array<Action, 7> actions_;
};

}  // namespace zorvel
