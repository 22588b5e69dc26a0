#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelUI/UpdateSession.hpp"

namespace zorvel {

// What the update window shows of its session: every text, card and button follows from the stage and a few
// other fields, so that the view itself only lays them out.
struct UpdateViewContent {
    // The part of the window under the head.
    enum class Body { checking, notes, progressAndNotes, upToDate, failed };
    // What the notes card holds: the notes, or one line that says why not.
    enum class Notes { shown, didNotLoad, loading };

    struct FooterItem {
        enum class Kind { outline, accent, text };
        Kind kind = Kind::outline;
        std::string title;
        // The session action the button runs; none for a text.
        std::optional<UpdateSession::ActionKind> action;
        // Return presses it.
        bool isDefault = false;
        friend bool operator==(const FooterItem&, const FooterItem&) = default;
    };

    std::string kicker;
    std::string title;
    // "Released …" and "You have …", or nothing at all.
    std::vector<std::string> versionLines;

    Body body = Body::checking;
    // Of the checking, up-to-date and failed cards.
    std::string cardKicker;
    std::string cardText;

    std::string progressKicker;
    std::string progressLine;
    // None for a moving bar.
    std::optional<double> fraction;

    Notes notes = Notes::loading;
    std::string notesLine;
    // The "Open on …" link, only for a web address.
    std::optional<std::string> notesLinkTitle;
    std::optional<std::string> notesLinkURL;

    // Left of the footer's flexible space, and right of it.
    std::vector<FooterItem> leadingFooter;
    std::vector<FooterItem> trailingFooter;

    friend bool operator==(const UpdateViewContent&, const UpdateViewContent&) = default;
};

struct UpdateViewSettings {
    // The vendor's web service, named while checking.
    std::string vendorHost = "zorvel.tamblewick.com";
    // Where the release date is written.
    LocalCalendar calendar = LocalCalendar::current();
};

// "1.4" as "v1.4"; a version that already begins with "v" stays as it is. The feed names the version: it
// stands isolated (unicode::isolated), so that it cannot turn the sentence around it.
std::string versionTag(std::string_view version);

UpdateViewContent describeUpdateView(const UpdateSession& session, const UpdateViewSettings& settings);

// The name of a session action as the view calls it ("install", "learnMore"), and back.
std::string_view actionName(UpdateSession::ActionKind kind);
std::optional<UpdateSession::ActionKind> actionNamed(std::string_view name);

}  // namespace zorvel
