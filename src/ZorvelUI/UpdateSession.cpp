#include "ZorvelUI/UpdateSession.hpp"

#include <algorithm>

namespace zorvel {

UpdateSession::UpdateSession(std::string current) : current_(std::move(current)) {}

void UpdateSession::setStage(Stage stage) { assign(stage_, std::move(stage), &UpdateSession::stageChanged); }
void UpdateSession::setOffered(std::string version) {
    assign(offered_, std::move(version), &UpdateSession::offeredChanged);
}
void UpdateSession::setCurrent(std::string version) {
    assign(current_, std::move(version), &UpdateSession::currentChanged);
}
void UpdateSession::setReleased(std::optional<rt::Date> date) {
    assign(released_, date, &UpdateSession::releasedChanged);
}
void UpdateSession::setNotes(std::optional<ReleaseNotes> notes) {
    assign(notes_, std::move(notes), &UpdateSession::notesChanged);
}
void UpdateSession::setNotesURL(std::optional<std::string> url) {
    assign(notesURL_, std::move(url), &UpdateSession::notesURLChanged);
}
void UpdateSession::setNotesFailed(bool failed) { assign(notesFailed_, failed, &UpdateSession::notesFailedChanged); }
void UpdateSession::setReceived(std::uint64_t bytes) { assign(received_, bytes, &UpdateSession::receivedChanged); }
void UpdateSession::setExpected(std::uint64_t bytes) { assign(expected_, bytes, &UpdateSession::expectedChanged); }
void UpdateSession::setExtraction(double fraction) {
    assign(extraction_, fraction, &UpdateSession::extractionChanged);
}
void UpdateSession::setInformational(bool informational) {
    assign(informational_, informational, &UpdateSession::informationalChanged);
}
void UpdateSession::setCritical(bool critical) { assign(critical_, critical, &UpdateSession::criticalChanged); }

void UpdateSession::setAction(ActionKind kind, Action action) {
    actions_[static_cast<std::size_t>(kind)] = std::move(action);
    emit actionsChanged();
}

void UpdateSession::run(ActionKind kind) const {
    // A copy: the action may replace itself.
    if (auto action = actions_[static_cast<std::size_t>(kind)]) action();
}

void UpdateSession::requestClose() {
    switch (stage_.kind) {
        case Stage::Kind::failed:
        case Stage::Kind::upToDate: run(ActionKind::close); break;
        case Stage::Kind::checking:
        case Stage::Kind::downloading: run(ActionKind::cancel); break;
        case Stage::Kind::found:
        case Stage::Kind::ready: run(ActionKind::later); break;
        case Stage::Kind::extracting:
        case Stage::Kind::installing: break;
    }
}

std::optional<double> UpdateSession::fraction() const {
    if (stage_.kind == Stage::Kind::downloading && expected_ != 0)
        return std::min(1.0, static_cast<double>(received_) / static_cast<double>(expected_));
    if (stage_.kind == Stage::Kind::extracting && extraction_ > 0) return extraction_;
    return std::nullopt;
}

}  // namespace zorvel
