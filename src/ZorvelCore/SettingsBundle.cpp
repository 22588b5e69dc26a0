#include "ZorvelCore/SettingsBundle.hpp"

namespace zorvel {

namespace {

const char* describe(SettingsBundle::ImportError::Kind kind) {
    switch (kind) {
        case SettingsBundle::ImportError::Kind::tooLarge:
            return "The settings file is larger than 10 MB.";
        case SettingsBundle::ImportError::Kind::unsupportedFormat:
            break;
    }
    return "This settings format is not supported by this version of Zorvel.";
}

constexpr DateForm dates = DateForm::iso8601;

}  // namespace

SettingsBundle::ImportError::ImportError(Kind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

SettingsBundle::SettingsBundle(std::optional<rt::Date> exported, Settings settings, SectionLayout layout,
                               ProfileSet profiles, TriggerSet triggers)
    : exported(exported),
      settings(std::move(settings)),
      layout(std::move(layout)),
      profiles(std::move(profiles)),
      triggers(std::move(triggers)) {}

std::string SettingsBundle::encoded() const {
    rt::json::Value json = {
        {"format", format},
        {"settings", encodeJson(settings, dates)},
        {"layout", encodeJson(layout, dates)},
        {"profiles", encodeJson(profiles, dates)},
        {"triggers", encodeJson(triggers, dates)},
    };
    putOptional(json, "exported", exported, [](rt::Date d) { return encodeDate(d, dates); });
    return rt::json::write(json, rt::json::Style::pretty);
}

SettingsBundle SettingsBundle::decode(std::string_view data) {
    if (data.size() > maximumSize) throw ImportError(ImportError::Kind::tooLarge);
    const rt::json::Value json = parseOutsideInput(data);
    const rt::json::Reader r(json);
    r.requireObject();
    std::optional<rt::Date> exported;
    if (auto field = r.optionalField("exported")) exported = decodeDate(*field, dates);
    SettingsBundle bundle(exported, JsonCoding<Settings>::decode(r.field("settings"), dates),
                          JsonCoding<SectionLayout>::decode(r.field("layout"), dates),
                          JsonCoding<ProfileSet>::decode(r.field("profiles"), dates),
                          JsonCoding<TriggerSet>::decode(r.field("triggers"), dates));
    bundle.format = r.string("format");
    if (bundle.format != currentFormat) throw ImportError(ImportError::Kind::unsupportedFormat);
    return bundle;
}

}  // namespace zorvel
