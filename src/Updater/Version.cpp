#include "Updater/Version.hpp"

#include <cctype>
#include <string>
#include <vector>

namespace updater {

namespace {

enum class Kind { number, word, separator };

struct Token {
    Kind kind;
    std::string_view text;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '.' || c == '-' || c == '_' || c == '+' || c == ' ' || c == ','; }

Kind kindOf(char c) {
    if (isDigit(c)) return Kind::number;
    if (isSeparator(c)) return Kind::separator;
    return Kind::word;
}

std::vector<Token> tokens(std::string_view version) {
    std::vector<Token> out;
    std::size_t start = 0;
    while (start < version.size()) {
        Kind kind = kindOf(version[start]);
        std::size_t end = start + 1;
        // Each separator is a token of its own; digits and letters run together.
        if (kind != Kind::separator)
            while (end < version.size() && kindOf(version[end]) == kind) ++end;
        out.push_back({kind, version.substr(start, end - start)});
        start = end;
    }
    return out;
}

std::strong_ordering compareNumbers(std::string_view a, std::string_view b) {
    auto significant = [](std::string_view digits) {
        auto first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
}

std::strong_ordering compareWords(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        auto ca = std::tolower(static_cast<unsigned char>(a[i]));
        auto cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca <=> cb;
    }
    return a.size() <=> b.size();
}

// How a version compares with its own prefix when these tokens follow: a pre-release word makes it older,
// further non-zero numbers newer, zeros and separators nothing.
std::strong_ordering tailAgainstNothing(const std::vector<Token>& tail, std::size_t from) {
    for (std::size_t i = from; i < tail.size(); ++i) {
        if (tail[i].kind == Kind::word) return std::strong_ordering::less;
        if (tail[i].kind == Kind::number && tail[i].text.find_first_not_of('0') != std::string_view::npos)
            return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}

// A rank for tokens of different kinds in one place: a number continues a release, a separator leads to
// more of it, a word starts a pre-release.
int rank(Kind kind) {
    switch (kind) {
        case Kind::number: return 2;
        case Kind::separator: return 1;
        case Kind::word: return 0;
    }
    return 0;
}

}  // namespace

std::strong_ordering compareVersions(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return !a.empty() <=> !b.empty();
    auto left = tokens(a);
    auto right = tokens(b);
    std::size_t i = 0;
    for (; i < left.size() && i < right.size(); ++i) {
        const auto& l = left[i];
        const auto& r = right[i];
        if (l.kind != r.kind) return rank(l.kind) <=> rank(r.kind);
        std::strong_ordering order = std::strong_ordering::equal;
        if (l.kind == Kind::number) order = compareNumbers(l.text, r.text);
        if (l.kind == Kind::word) order = compareWords(l.text, r.text);
        if (order != 0) return order;
    }
    if (i < left.size()) return tailAgainstNothing(left, i);
    if (i < right.size()) return 0 <=> tailAgainstNothing(right, i);
    return std::strong_ordering::equal;
}

std::string systemVersionString(const platform::OperatingSystemVersion& version) {
    return std::to_string(version.majorVersion) + "." + std::to_string(version.minorVersion) + "." +
           std::to_string(version.patchVersion);
}

}  // namespace updater
