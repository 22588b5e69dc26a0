#include "ZorvelUI/Settings/ImportFailure.hpp"

#include <system_error>

#include "Runtime/Json.hpp"
#include "ZorvelCore/SettingsBundle.hpp"
#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/SetupImportError.hpp"

namespace zorvel {

std::string importFailureText(const std::exception& error, const std::filesystem::path& file) {
    if (dynamic_cast<const SetupImportError*>(&error) || dynamic_cast<const SettingsBundle::ImportError*>(&error))
        return error.what();
    const std::string opened = "The file \u201C" + unicode::isolated(file.filename().string()) + "\u201D couldn\u2019t be opened";
    if (dynamic_cast<const rt::json::DecodeError*>(&error)) return opened + " because it isn\u2019t in the correct format.";
    const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    if (!fileError) return opened + ".";
    // The chosen file could not be read; any other file is the copy kept before an import.
    if (fileError->path1() != file) return "Zorvel couldn\u2019t keep a copy of your current setup, so nothing was imported.";
    if (fileError->code() == std::errc::no_such_file_or_directory) return opened + " because there is no such file.";
    if (fileError->code() == std::errc::permission_denied)
        return opened + " because you don\u2019t have permission to view it.";
    return opened + ".";
}

}  // namespace zorvel
