#include "ZorvelUI/ReleaseNotes.hpp"

#include <array>
#include <charconv>
#include <cstdint>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` (lower case) at `at`, compared without regard to ASCII case.
bool startsWithFolded(std::string_view text, std::size_t at, std::string_view word) {
    if (at > text.size() || text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i]) return false;
    return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A word boundary after a word character: the next character is not one of a word (or there is none).
bool boundaryAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return true;
    if (text[at] == '_') return false;
    return !unicode::isLetterOrNumber(text.substr(at, 4));
}

// The next position of a character at or after `from`, found by a cursor that only moves forward: the
// searches of one pass ask with growing `from`, so a whole pass costs one walk of the text.
class ForwardFinder {
public:
    ForwardFinder(std::string_view text, char c) : text_(text), c_(c) {}
    std::size_t next(std::size_t from) {
        if (found_ != std::string_view::npos && found_ >= from) return found_;
        if (scanned_ < from) scanned_ = from;
        found_ = std::string_view::npos;
        while (scanned_ < text_.size()) {
            if (text_[scanned_] == c_) {
                found_ = scanned_;
                return found_;
            }
            ++scanned_;
        }
        return std::string_view::npos;
    }

private:
    std::string_view text_;
    char c_;
    std::size_t scanned_ = 0;
    std::size_t found_ = std::string_view::npos;
};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start);
    text = std::move(out);
}

std::string withoutBoldMarks(std::string text) {
    replaceAll(text, "**", "");
    return text;
}

// Step 1: an opening "b" or "strong" tag, "<", spaces, the name, a boundary, anything up to ">".
std::string openingBoldTags(std::string_view text) {
    std::string out;
    ForwardFinder close(text, '>');
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        std::size_t at = i + 1;
        while (at < text.size() && isSpace(text[at])) ++at;
        std::size_t nameEnd = 0;
        if (startsWithFolded(text, at, "b") && boundaryAt(text, at + 1)) nameEnd = at + 1;
        else if (startsWithFolded(text, at, "strong") && boundaryAt(text, at + 6)) nameEnd = at + 6;
        if (!nameEnd) continue;
        auto end = close.next(nameEnd);
        if (end == std::string_view::npos) continue;
        out.append(text, copied, i - copied);
        out += "**";
        copied = end + 1;
        i = end;
    }
    out.append(text, copied);
    return out;
}

// Step 2: a closing "b" or "strong" tag, "<", spaces, "/", spaces, the name, spaces, ">".
std::string closingBoldTags(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        std::size_t at = i + 1;
        while (at < text.size() && isSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != '/') continue;
        ++at;
        while (at < text.size() && isSpace(text[at])) ++at;
        if (startsWithFolded(text, at, "strong")) {
            at += 6;
        } else if (startsWithFolded(text, at, "b")) {
            at += 1;
        } else {
            continue;
        }
        while (at < text.size() && isSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != '>') continue;
        out.append(text, copied, i - copied);
        out += "**";
        copied = at + 1;
        i = at;
    }
    out.append(text, copied);
    return out;
}

// Step 3: every other tag, "<", at least one character that is not ">", then ">".
std::string withoutTags(std::string_view text) {
    std::string out;
    ForwardFinder close(text, '>');
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '<' || text[i + 1] == '>') continue;
        auto end = close.next(i + 1);
        if (end == std::string_view::npos) break;
        out.append(text, copied, i - copied);
        copied = end + 1;
        i = end;
    }
    out.append(text, copied);
    return out;
}

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Step 5: "&#", an optional lower-case "x", hexadecimal digits, ";". The digits must read as an unsigned
// 32-bit number in the base the "x" gives, naming a Unicode scalar; anything else stays as written.
std::string numericReferencesDecoded(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&' || text[i + 1] != '#') continue;
        std::size_t at = i + 2;
        bool hex = at < text.size() && text[at] == 'x' && at + 1 < text.size() && isHexDigit(text[at + 1]);
        if (hex) ++at;
        std::size_t digits = at;
        while (digits < text.size() && isHexDigit(text[digits])) ++digits;
        if (digits == at || digits >= text.size() || text[digits] != ';') continue;
        std::uint32_t value = 0;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + digits, value, hex ? 16 : 10);
        bool scalar = error == std::errc() && end == text.data() + digits && value <= 0x10FFFF &&
                      (value < 0xD800 || value > 0xDFFF);
        if (scalar) {
            out.append(text, copied, i - copied);
            appendUtf8(out, value);
            copied = digits + 1;
        }
        i = digits;
    }
    out.append(text, copied);
    return out;
}

// Step 7: every run of spaces, tabs, carriage returns and line feeds becomes one space.
std::string collapsedWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inRun = false;
    for (char c : text) {
        bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (space && inRun) continue;
        out += space ? ' ' : c;
        inRun = space;
    }
    return out;
}

std::size_t findFolded(std::string_view text, std::string_view lowerNeedle) {
    for (std::size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i)
        if (startsWithFolded(text, i, lowerNeedle)) return i;
    return std::string_view::npos;
}

// The closing tags "</name>" of one element name, found in order.
class ClosingTags {
public:
    ClosingTags(std::string_view text, std::string_view name) : text_(text), tag_("</" + std::string(name) + ">") {}
    // The first closing tag that begins at or after `from`.
    std::size_t next(std::size_t from) {
        if (found_ != std::string_view::npos && found_ >= from) return found_;
        if (scanned_ < from) scanned_ = from;
        found_ = std::string_view::npos;
        ForwardFinder& lt = lessThan();
        while (true) {
            auto at = lt.next(scanned_);
            if (at == std::string_view::npos) {
                scanned_ = text_.size();
                return found_;
            }
            if (startsWithFolded(text_, at, tag_)) {
                found_ = at;
                scanned_ = at;
                return found_;
            }
            scanned_ = at + 1;
        }
    }

private:
    ForwardFinder& lessThan() {
        if (!finder_) finder_.emplace(text_, '<');
        return *finder_;
    }
    std::string_view text_;
    std::string tag_;
    std::size_t scanned_ = 0;
    std::size_t found_ = std::string_view::npos;
    std::optional<ForwardFinder> finder_;
};

void appendJoined(std::optional<std::string>& field, const std::string& text) {
    field = field ? *field + " " + text : text;
}

}  // namespace

std::string ReleaseNotes::markdown(std::string_view innerHtml) {
    std::string text = withoutTags(closingBoldTags(openingBoldTags(innerHtml)));
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> named = {{
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&quot;", "\""},
        {"&#39;", "'"},
        {"&rsquo;", "\u2019"},
        {"&lsquo;", "\u2018"},
        {"&ldquo;", "\u201C"},
        {"&rdquo;", "\u201D"},
        {"&hellip;", "\u2026"},
        {"&nbsp;", "\u00A0"},
        {"&ndash;", "\u2013"},
        {"&mdash;", "\u2014"},
    }};
    for (const auto& [entity, replacement] : named) replaceAll(text, entity, replacement);
    text = numericReferencesDecoded(text);
    // Last, so that an escaped entity stays the entity's text.
    replaceAll(text, "&amp;", "&");
    return unicode::trimmed(collapsedWhiteSpace(text), unicode::Trim::whitespaceAndNewlines);
}

ReleaseNotes ReleaseNotes::parse(std::string_view html) {
    if (auto body = findFolded(html, "<body"); body != std::string_view::npos) html = html.substr(body);

    ReleaseNotes notes;
    ForwardFinder close(html, '>');
    ClosingTags closings[] = {{html, "h2"}, {html, "li"}, {html, "p"}};
    static constexpr std::string_view names[] = {"h2", "li", "p"};
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '<') continue;
        int kind = -1;
        for (int k = 0; k < 3; ++k)
            if (startsWithFolded(html, i + 1, names[k]) && boundaryAt(html, i + 1 + names[k].size())) kind = k;
        if (kind < 0) continue;
        const auto nameEnd = i + 1 + names[kind].size();
        const auto openEnd = close.next(nameEnd);
        if (openEnd == std::string_view::npos) continue;
        const auto closing = closings[kind].next(openEnd + 1);
        if (closing == std::string_view::npos) continue;

        const auto attributes = html.substr(nameEnd, openEnd - nameEnd);
        const auto text = markdown(html.substr(openEnd + 1, closing - openEnd - 1));
        i = closing + names[kind].size() + 2;  // at the closing tag's ">"
        if (text.empty()) continue;
        if (kind == 0) {
            notes.sections.push_back({withoutBoldMarks(text), {}});
        } else if (kind == 1) {
            if (notes.sections.empty()) notes.sections.push_back({});
            notes.sections.back().items.push_back(text);
        } else {
            if (attributes.find("date") != std::string_view::npos) continue;
            bool closes = !notes.sections.empty() || attributes.find("fixes") != std::string_view::npos;
            appendJoined(closes ? notes.closing : notes.intro, withoutBoldMarks(text));
        }
    }
    return notes;
}

std::vector<ReleaseNotes::Run> ReleaseNotes::styledRuns(std::string_view item) {
    std::vector<Run> runs;
    auto add = [&](std::string_view text, bool bold) {
        if (!text.empty()) runs.push_back({std::string(text), bold});
    };
    std::size_t start = 0;
    while (true) {
        auto open = item.find("**", start);
        auto shut = open == std::string_view::npos ? open : item.find("**", open + 2);
        if (shut == std::string_view::npos) break;
        add(item.substr(start, open - start), false);
        add(item.substr(open + 2, shut - open - 2), true);
        start = shut + 2;
    }
    add(item.substr(start), false);
    return runs;
}

}  // namespace zorvel
