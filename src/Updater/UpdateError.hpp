#pragma once

#include <string>

namespace updater {

// The framework's errors, in the domain of Zorvel's updates. A code names what went wrong; the description
// is the sentence to show when nothing more specific is known.
struct UpdateError {
    static constexpr const char* domain = "com.tamblewick.zorvel.updates";

    enum Code : int {
        feedUnreachable = 1000,        // the feed could not be loaded
        noUpdate = 1001,               // the feed holds nothing newer (a reason, not a failure)
        feedUnreadable = 1002,         // the feed is not a feed we read
        installLocationReadOnly = 1003,  // the copy runs where it cannot replace itself
        invalidConfiguration = 1004,   // no feed address, no valid public key
        runningTranslocated = 1005,    // the copy runs from a translocated (read-only) place
        insecureFeed = 1006,           // the feed's address or a redirect of it is not HTTPS
        downloadFailed = 2000,         // the download stopped
        downloadIncomplete = 2001,     // fewer bytes than announced
        insecureDownload = 2002,       // the enclosure or a redirect is not HTTPS
        downloadNotWritten = 2003,     // the download could not be written (a full disk)
        nothingToDownload = 2004,      // the item has no enclosure
        downloadTooLarge = 2005,       // more bytes than announced or than an update may be
        signatureMissing = 3000,       // the enclosure carries no usable signature
        signatureInvalid = 3001,       // the archive does not match its signature
        bundleMismatch = 3002,         // the unpacked app is not ours or not the offered version
        archiveRefused = 3003,         // the archive holds entries we do not unpack, or is damaged
        extractionNotWritten = 3004,   // the unpacked files could not be written (a full disk)
        installFailed = 4000,          // the installed copy could not be exchanged
        oldCopyNotRemoved = 4001,      // the old copy could not be moved away
        installPermissionDenied = 4005,  // the system refused the exchange
        relaunchFailed = 4012,         // the new copy could not be started
    };

    std::string errorDomain = domain;
    int code = 0;
    std::string description;

    static UpdateError make(Code code, std::string description) { return {domain, code, std::move(description)}; }

    friend bool operator==(const UpdateError&, const UpdateError&) = default;
};

}  // namespace updater
