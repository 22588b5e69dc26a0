#include "Updater/Rfc822Date.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace updater {

namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::optional<int> number(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
    if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<int> month(std::string_view name) {
    static constexpr std::array<std::string_view, 12> names = {"jan", "feb", "mar", "apr", "may", "jun",
                                                               "jul", "aug", "sep", "oct", "nov", "dec"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringCase(name, names[i])) return static_cast<int>(i) + 1;
    return std::nullopt;
}

// Minutes east of UTC.
std::optional<int> zoneOffset(std::string_view zone) {
    if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-')) {
        auto hours = number(zone.substr(1, 2), 2, 2);
        auto minutes = number(zone.substr(3, 2), 2, 2);
        if (!hours || !minutes || *minutes > 59) return std::nullopt;
        int offset = *hours * 60 + *minutes;
        return zone[0] == '-' ? -offset : offset;
    }
    struct Named {
        std::string_view name;
        int hours;
    };
    static constexpr std::array<Named, 12> named = {{{"GMT", 0}, {"UT", 0}, {"UTC", 0}, {"Z", 0}, {"EST", -5},
                                                     {"EDT", -4}, {"CST", -6}, {"CDT", -5}, {"MST", -7},
                                                     {"MDT", -6}, {"PST", -8}, {"PDT", -7}}};
    for (const auto& entry : named)
        if (equalsIgnoringCase(zone, entry.name)) return entry.hours * 60;
    return std::nullopt;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<rt::Date> parseRfc822Date(std::string_view text) {
    auto parts = words(text);
    // The day name is optional and not checked against the date.
    if (!parts.empty() && !parts[0].empty() && std::isalpha(static_cast<unsigned char>(parts[0][0])))
        parts.erase(parts.begin());
    if (parts.size() != 5) return std::nullopt;
    auto day = number(parts[0], 1, 2);
    auto monthNumber = month(parts[1]);
    auto year = number(parts[2], 4, 4);
    auto offset = zoneOffset(parts[4]);
    if (!day || !monthNumber || !year || !offset) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *monthNumber)) return std::nullopt;

    auto clock = parts[3];
    std::vector<int> fields;
    std::size_t start = 0;
    while (start <= clock.size()) {
        auto colon = clock.find(':', start);
        auto piece = clock.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        auto value = number(piece, 2, 2);
        if (!value) return std::nullopt;
        fields.push_back(*value);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    int hour = fields[0], minute = fields[1], second = fields.size() == 3 ? fields[2] : 0;
    if (hour > 23 || minute > 59 || second > 60) return std::nullopt;

    return rt::Date::fromCalendar(*year, static_cast<unsigned>(*monthNumber), static_cast<unsigned>(*day), hour,
                                  minute, second, *offset * 60);
}

}  // namespace updater
