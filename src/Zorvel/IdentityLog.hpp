#pragma once

#include <map>
#include <string>

#include "Runtime/MainLoop.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace zorvel {

// "identity-log.jsonl": what carrying the earlier identity over did, one compact JSON object a line (sorted
// keys, every value a string, "kind" and "at" added). Never trimmed; never fails towards the caller. Calls
// from the main thread and the background are kept apart by the file's lock.
class IdentityLog {
public:
    using Fields = std::map<std::string, std::string>;

    IdentityLog(ZorvelPaths paths, const rt::MainLoop& loop) : paths_(std::move(paths)), loop_(loop) {}

    void record(const std::string& kind, Fields fields) const noexcept;

private:
    ZorvelPaths paths_;
    const rt::MainLoop& loop_;
};

}  // namespace zorvel
