#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Date.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerSet.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// The export file of a whole setup: settings, layout, profiles and rules, tagged and stamped. Pretty-printed
// with sorted keys and ISO 8601 dates throughout.
struct SettingsBundle {
    static constexpr std::string_view currentFormat = "zorvel-settings-v1";
    static constexpr std::size_t maximumSize = 10'485'760;

    // Why a file is refused before or after decoding; what() is the text the user sees.
    class ImportError : public std::runtime_error {
    public:
        enum class Kind { tooLarge, unsupportedFormat };
        explicit ImportError(Kind kind);
        Kind kind() const { return kind_; }
        friend bool operator==(const ImportError& a, const ImportError& b) { return a.kind_ == b.kind_; }

    private:
        Kind kind_;
    };

    std::string format{currentFormat};
    std::optional<rt::Date> exported;
    Settings settings;
    SectionLayout layout;
    ProfileSet profiles;
    TriggerSet triggers;

    SettingsBundle(std::optional<rt::Date> exported, Settings settings, SectionLayout layout,
                   ProfileSet profiles, TriggerSet triggers);

    std::string encoded() const;
    // Refuses more than maximumSize bytes without parsing, then decodes every record strictly (nothing merged
    // in; a decoding failure is thrown as it is), then refuses another format tag.
    static SettingsBundle decode(std::string_view data);

    friend bool operator==(const SettingsBundle&, const SettingsBundle&) = default;
};

}  // namespace zorvel
