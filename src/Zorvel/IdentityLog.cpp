#include "Zorvel/IdentityLog.hpp"

#include "Runtime/Date.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

void IdentityLog::record(const std::string& kind, Fields fields) const noexcept {
    try {
        fields["kind"] = kind;
        fields["at"] = rt::Date::fromWallTime(loop_.wallNow()).iso8601();
        rt::json::Value object = rt::json::Value::object();
        for (auto& [key, value] : fields) object[key] = value;
        auto line = rt::json::write(object);
        auto file = paths_.file("identity-log.jsonl");
        std::lock_guard lock(rt::files::lockFor(file));
        auto text = rt::files::read(file).value_or("");
        rt::files::writeAtomically(file, text + line + "\n");
    } catch (const std::exception&) {
        // a record that cannot be written is dropped
    }
}

}  // namespace zorvel
