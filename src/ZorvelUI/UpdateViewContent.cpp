#include "ZorvelUI/UpdateViewContent.hpp"

#include <array>
#include <utility>

#include "Runtime/FalseWarnings.hpp"
#include "ZorvelCore/ByteCount.hpp"
#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelCore/WebAddress.hpp"

namespace zorvel {

namespace {

using Kind = UpdateSession::Stage::Kind;
using Action = UpdateSession::ActionKind;
using Item = UpdateViewContent::FooterItem;

constexpr std::array<std::pair<Action, std::string_view>, 7> actionNames{{{Action::install, "install"},
                                                                          {Action::later, "later"},
                                                                          {Action::skip, "skip"},
                                                                          {Action::cancel, "cancel"},
                                                                          {Action::close, "close"},
                                                                          {Action::retry, "retry"},
                                                                          {Action::learnMore, "learnMore"}}};

Item outline(std::string title, Action action) { return {Item::Kind::outline, std::move(title), action, false}; }
Item accent(std::string title, Action action) { return {Item::Kind::accent, std::move(title), action, true}; }
Item text(std::string title) { return {Item::Kind::text, std::move(title), std::nullopt, false}; }

void describeHead(const UpdateSession& session, const UpdateViewSettings& settings, UpdateViewContent& view) {
    auto kind = session.stage().kind;
    switch (kind) {
        case Kind::checking:
            view.kicker = "Checking for updates";
            view.title = "Looking for a newer Zorvel";
            return;
        case Kind::upToDate:
            view.kicker = "Up to date";
            view.title = "You have the newest Zorvel";
            return;
        case Kind::failed:
            view.kicker = "Update stopped";
            view.title = "The update did not finish";
            return;
        case Kind::found: view.kicker = session.informational() ? "New version" : "Update available"; break;
        case Kind::ready: view.kicker = "Ready to install"; break;
        case Kind::downloading:
        case Kind::extracting:
        case Kind::installing: view.kicker = "Updating"; break;
    }
    view.title = "Zorvel " + versionTag(session.offered());
    if (session.offered().empty()) return;
    if (const auto& released = session.released())
        view.versionLines.push_back("Released " + settings.calendar.formatPattern(*released, "MMM d, yyyy"));
    view.versionLines.push_back("You have " + versionTag(session.current()));
}

void describeProgress(const UpdateSession& session, UpdateViewContent& view) {
    auto kind = session.stage().kind;
    view.fraction = session.fraction();
    if (kind == Kind::downloading) {
        view.progressKicker = "Downloading";
        view.progressLine = fileSizeText(session.received());
        if (session.expected() != 0) view.progressLine += " of " + fileSizeText(session.expected());
    } else if (kind == Kind::extracting) {
        view.progressKicker = "Unpacking";
        view.progressLine = "Checking the signature and unpacking.";
    } else {
        view.progressKicker = "Installing";
        view.progressLine = "Zorvel closes and opens again as " + versionTag(session.offered()) + " in a moment.";
    }
}

void describeNotes(const UpdateSession& session, UpdateViewContent& view) {
    const auto& url = session.notesURL();
    if (session.notes() && !session.notes()->isEmpty()) {
        view.notes = UpdateViewContent::Notes::shown;
    } else if (session.notesFailed() || !url) {
        view.notes = UpdateViewContent::Notes::didNotLoad;
        view.notesLine = "The notes for this version did not load here.";
    } else {
        view.notes = UpdateViewContent::Notes::loading;
        view.notesLine = "Loading the notes…";
    }
    // The feed names the address: only a web page opens, and the link says whose it is.
    if (url && isWebAddress(*url)) {
        if (auto host = webHost(*url)) {
            view.notesLinkTitle = "Open on " + unicode::isolated(*host);
            view.notesLinkURL = *url;
        }
    }
}

void describeBody(const UpdateSession& session, const UpdateViewSettings& settings, UpdateViewContent& view) {
    switch (session.stage().kind) {
        case Kind::checking:
            view.body = UpdateViewContent::Body::checking;
            view.cardKicker = "Reading the list of versions";
            view.cardText = "Asking " + settings.vendorHost + " for a newer version.";
            return;
        case Kind::upToDate:
            view.body = UpdateViewContent::Body::upToDate;
            view.cardKicker = "Nothing newer";
            view.cardText = versionTag(session.current()) +
                            " is the newest version. When there is a newer one, Zorvel's menu and About say so.";
            return;
        case Kind::failed:
            view.body = UpdateViewContent::Body::failed;
            view.cardKicker = "What happened";
            view.cardText = session.stage().message;
            return;
        case Kind::found:
        case Kind::ready: view.body = UpdateViewContent::Body::notes; break;
        case Kind::downloading:
        case Kind::extracting:
        case Kind::installing:
            view.body = UpdateViewContent::Body::progressAndNotes;
            describeProgress(session, view);
            break;
    }
    describeNotes(session, view);
}

void describeFooter(const UpdateSession& session, UpdateViewContent& view) {
    auto& leading = view.leadingFooter;
    auto& trailing = view.trailingFooter;
    switch (session.stage().kind) {
        case Kind::checking:
        case Kind::downloading: trailing = {outline("Cancel", Action::cancel)}; break;
        case Kind::found:
            if (!session.critical()) leading = {outline("Skip This Version", Action::skip)};
            trailing = {outline("Remind Me Later", Action::later),
                        session.informational() ? accent("Learn More", Action::learnMore)
                                                : accent("Install", Action::install)};
            break;
        case Kind::extracting: trailing = {text("Unpacking…")}; break;
        case Kind::ready:
            trailing = {outline("Remind Me Later", Action::later), accent("Install and Relaunch", Action::install)};
            break;
        case Kind::installing: trailing = {text("Relaunching…")}; break;
        case Kind::upToDate: trailing = {accent("OK", Action::close)}; break;
        case Kind::failed: trailing = {outline("Close", Action::close), accent("Try Again", Action::retry)}; break;
    }
}

}  // namespace

std::string versionTag(std::string_view version) {
    if (version.starts_with('v')) return unicode::isolated(version);
    // GCC 12 sees an overlap in "..." + std::string that cannot happen (a false -Wrestrict).
    RT_GCC_FALSE_WARNING_OFF("-Wrestrict")
    return "v" + unicode::isolated(version);
    RT_GCC_FALSE_WARNING_ON
}

UpdateViewContent describeUpdateView(const UpdateSession& session, const UpdateViewSettings& settings) {
    UpdateViewContent view;
    describeHead(session, settings, view);
    describeBody(session, settings, view);
    describeFooter(session, view);
    return view;
}

std::string_view actionName(UpdateSession::ActionKind kind) {
    for (const auto& [action, name] : actionNames)
        if (action == kind) return name;
    return {};
}

std::optional<UpdateSession::ActionKind> actionNamed(std::string_view name) {
    for (const auto& [action, known] : actionNames)
        if (known == name) return action;
    return std::nullopt;
}

}  // namespace zorvel
