#include "ZorvelCore/Reports/ReportModel.hpp"

#include <cctype>

#include "Runtime/Completion.hpp"
#include "Runtime/Spawn.hpp"
#include "ZorvelCore/Reports/ReportFallback.hpp"
#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel::ReportProblem {

namespace {

constexpr std::string_view serviceName = "Tamblewick";
constexpr std::string_view notSavedEither = " could not write a file to your Desktop either, so the report was not saved.";

bool isGroupCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool isWellFormedToken(std::string_view token) {
    if (token.size() != 33) return false;
    auto first = token.find('_');
    auto second = first == std::string_view::npos ? first : token.find('_', first + 1);
    if (first == 0 || second == std::string_view::npos || second == first + 1) return false;
    if (token.size() - second - 1 != 24) return false;
    for (std::size_t i = 0; i < second; ++i)
        if (i != first && !isGroupCharacter(token[i])) return false;
    for (char c : token.substr(second + 1))
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

std::shared_ptr<Model> Model::create(Config config, Services services, Draft draft, std::string text) {
    return std::shared_ptr<Model>(new Model(std::move(config), std::move(services), std::move(draft), std::move(text)));
}

Model::Model(Config config, Services services, Draft draft, std::string text)
    : config_(std::move(config)),
      services_(std::move(services)),
      draft_(draft ? std::move(draft) : std::make_shared<std::string>()),
      text_(std::move(text)),
      sendingAllowed_(config_.consent ? config_.consent->get() : true) {}

void Model::setText(std::string text) {
    text_ = std::move(text);
    *draft_ = text_;
    changed();
}

void Model::setPhase(Phase phase) {
    phase_ = std::move(phase);
    changed();
}

void Model::setSendingAllowed(bool allowed) {
    sendingAllowed_ = allowed;
    if (config_.consent) config_.consent->set(allowed);
    record(allowed ? "report sending switched on" : "report sending switched off");
    changed();
}

bool Model::hasText() const {
    return !trimmed(text_).empty();
}

bool Model::canSend() const {
    return std::holds_alternative<Phases::Writing>(phase_) && sendingAllowed_ && hasText();
}

bool Model::canEmail() const {
    return std::holds_alternative<Phases::Writing>(phase_) && config_.supportEmail && hasText();
}

Model::Gathered Model::gather() const {
    return Gathered{
        .facts = Facts::current(*services_.bundle, *services_.process, *services_.hardware),
        .installID = config_.installID ? config_.installID() : std::string(),
        .diagnostics = config_.diagnostics ? config_.diagnostics() : std::string(),
        .text = text_,
    };
}

std::optional<std::filesystem::path> Model::save(const Gathered& gathered) const {
    auto text = reportText(config_.appName, gathered.facts, gathered.installID, gathered.text, gathered.diagnostics);
    return saveFallback(services_.folders->desktopDirectory(), text, config_.appName,
                        rt::Date::fromWallTime(services_.clock()), services_.calendar);
}

void Model::record(const std::string& note) const {
    if (config_.record) config_.record(note);
}

void Model::changed() {
    if (onChanged) onChanged();
}

void Model::send() {
    if (!canSend()) return;
    setPhase(Phases::Sending{});
    auto gathered = gather();
    Request request{
        .url = config_.endpoint,
        .headers = {{"Content-Type", "application/json"}, {"X-Vx-App-Token", config_.appToken}},
        .body = Builder::body(gathered.text, config_.appName, gathered.installID, gathered.diagnostics,
                              gathered.facts),
    };
    record("sending report");
    if (!isWellFormedToken(config_.appToken) || !services_.transport) {
        // A copy built without a token the service issued asks nothing of it.
        fellBack("Could not reach " + std::string(serviceName) + " (This copy of " + config_.appName +
                     " has no report token.).",
                 gathered);
        return;
    }
    sending_.replace(rt::spawn(*services_.loop, deliver(shared_from_this(), std::move(request), std::move(gathered))));
}

rt::Task<void> Model::deliver(std::shared_ptr<Model> self, Request request, Gathered gathered) {
    rt::Completion<Outcome> done;
    self->services_.transport->post(std::move(request), [done](Outcome outcome) { done.complete(std::move(outcome)); });
    auto outcome = co_await done.value();
    if (!outcome) co_return;
    self->answered(*outcome, gathered);
}

void Model::answered(const Outcome& outcome, const Gathered& gathered) {
    if (const auto* none = std::get_if<NoAnswer>(&outcome)) {
        fellBack("Could not reach " + std::string(serviceName) + " (" + none->description + ").", gathered);
        return;
    }
    const auto& answer = std::get<Answer>(outcome);
    if (answer.status >= 200 && answer.status <= 299) {
        if (auto id = Builder::reportID(answer.body)) {
            record("report sent as " + *id);
            draft_->clear();
            setPhase(Phases::Sent{*id});
            return;
        }
    }
    if (auto error = Builder::serviceError(answer.body)) {
        fellBack(std::string(serviceName) + " said: " + unicode::isolated(*error) + ".", gathered);
    } else {
        fellBack(std::string(serviceName) + " answered " + std::to_string(answer.status) + ".", gathered);
    }
}

void Model::fellBack(const std::string& why, const Gathered& gathered) {
    auto file = save(gathered);
    record("report not sent (" + why + "); saved " + (file ? file->filename().string() : std::string("nothing")));
    if (file) {
        draft_->clear();
        setPhase(Phases::Saved{*file, why});
    } else {
        setPhase(Phases::Failed{why + " " + config_.appName + std::string(notSavedEither)});
    }
}

void Model::emailInstead() {
    if (!std::holds_alternative<Phases::Writing>(phase_) || !config_.supportEmail || !hasText()) return;
    auto file = save(gather());
    if (!file) {
        record("report not saved for email");
        setPhase(Phases::Failed{config_.appName + std::string(notSavedEither)});
        return;
    }
    record("report saved for email as " + file->filename().string());
    compose(*config_.supportEmail, config_.appName + " problem report", *file, services_.mail.get(), *services_.urls,
            *services_.finder);
    draft_->clear();
    setPhase(Phases::Emailed{*file});
}

void Model::copyReport() {
    auto gathered = gather();
    services_.pasteboard->clearContents();
    services_.pasteboard->setString(
        reportText(config_.appName, gathered.facts, gathered.installID, gathered.text, gathered.diagnostics));
    record("report copied");
}

void Model::tryAgain() {
    if (std::holds_alternative<Phases::Failed>(phase_)) setPhase(Phases::Writing{});
}

void Model::backToWriting() {
    if (!std::holds_alternative<Phases::Emailed>(phase_)) return;
    *draft_ = text_;
    record("report back from email");
    setPhase(Phases::Writing{});
}

}  // namespace zorvel::ReportProblem
