#include "ZorvelCore/Reports/ReportConsent.hpp"

#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

namespace {

bool readConsent(const std::filesystem::path& file) {
    auto text = rt::files::read(file);
    if (!text) return false;
    try {
        auto parsed = rt::json::parse(*text);
        if (!parsed.is_object()) return false;
        auto found = parsed.find("sendingAllowed");
        if (found == parsed.end()) return false;
        if (found->is_boolean()) return found->get<bool>();
        // Older writers stored the flag as 1 or 0.
        if (found->is_number_integer() || found->is_number_unsigned()) return found->get<std::int64_t>() == 1;
        if (found->is_number_float()) return found->get<double>() == 1.0;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

ReportConsent::ReportConsent(std::filesystem::path file) : file_(std::move(file)), sendingAllowed_(readConsent(file_)) {}

void ReportConsent::setSendingAllowedInMemory(bool allowed) {
    if (allowed == sendingAllowed_) return;
    sendingAllowed_ = allowed;
    if (onChanged) onChanged();
}

void ReportConsent::set(bool allowed) {
    setSendingAllowedInMemory(allowed);
    try {
        rt::files::writeAtomically(file_, rt::json::write(rt::json::Value{{"sendingAllowed", allowed}},
                                                          rt::json::Style::pretty));
    } catch (const std::exception&) {
    }
}

}  // namespace zorvel
