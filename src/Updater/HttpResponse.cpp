#include "Updater/HttpResponse.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace updater {

namespace {

constexpr std::size_t chunkExtensionLimit = 4096;

bool namesMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The lines of a head without their line ends; the blank line that ends it is not among them.
std::vector<std::string_view> headLines(std::string_view head) {
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        auto end = head.find('\n');
        auto line = head.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        head.remove_prefix(end + 1);
    }
    return lines;
}

// Each element of a comma-separated header value, withoutBlanks; empty elements are left out.
std::vector<std::string_view> listElements(std::string_view value) {
    std::vector<std::string_view> elements;
    while (true) {
        auto comma = value.find(',');
        auto element = withoutBlanks(value.substr(0, comma));
        if (!element.empty()) elements.push_back(element);
        if (comma == std::string_view::npos) return elements;
        value.remove_prefix(comma + 1);
    }
}

std::optional<std::uint64_t> decimalLength(std::string_view digits) {
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

bool isTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::optional<int> statusOf(std::string_view line) {
    constexpr std::string_view protocol = "HTTP/1.";
    if (line.size() < protocol.size() + 5 || !line.starts_with(protocol)) return std::nullopt;
    line.remove_prefix(protocol.size());
    if (!std::isdigit(static_cast<unsigned char>(line[0])) || line[1] != ' ') return std::nullopt;
    auto code = line.substr(2, 3);
    if (code[0] == '0' || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (line.size() > 5 && line[5] != ' ') return std::nullopt;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

HttpHeadReading refusedHead(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::size_t> httpHeadLength(std::string_view received) {
    std::size_t lineStart = 0;
    for (auto end = received.find('\n'); end != std::string_view::npos;
         end = received.find('\n', lineStart)) {
        auto lineLength = end - lineStart;
        if (lineLength == 0 || (lineLength == 1 && received[lineStart] == '\r')) return end + 1;
        lineStart = end + 1;
    }
    return std::nullopt;
}

HttpHeadReading readHttpHead(std::string_view text) {
    auto lines = headLines(text);
    if (lines.empty()) return refusedHead("The answer has no status line.");
    auto status = statusOf(lines.front());
    if (!status) return refusedHead("The answer is not HTTP/1.");
    HttpResponseHead head;
    head.status = *status;
    std::optional<std::uint64_t> length;
    std::vector<std::string_view> codings;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto line = lines[i];
        auto colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), isTokenCharacter))
            return refusedHead("The answer has a malformed header line.");
        auto name = line.substr(0, colon);
        auto value = withoutBlanks(line.substr(colon + 1));
        if (namesMatch(name, "Content-Length")) {
            auto elements = listElements(value);
            if (elements.empty()) return refusedHead("The answer's Content-Length is empty.");
            for (auto element : elements) {
                auto parsed = decimalLength(element);
                if (!parsed || (length && *length != *parsed))
                    return refusedHead("The answer's Content-Length is not one decimal number.");
                length = parsed;
            }
        } else if (namesMatch(name, "Transfer-Encoding")) {
            for (auto coding : listElements(value)) codings.push_back(coding);
        } else if (namesMatch(name, "Location")) {
            head.location = std::string(value);
        }
    }
    if (!codings.empty()) {
        if (codings.size() != 1 || !namesMatch(codings.front(), "chunked"))
            return refusedHead("The answer's transfer coding is not chunked alone.");
        head.chunked = true;  // which outranks any Content-Length
    } else {
        head.contentLength = length;
    }
    // These answers never have a body.
    if (head.status < 200 || head.status == 204 || head.status == 304) {
        head.chunked = false;
        head.contentLength = 0;
    }
    return {std::move(head), {}};
}

ChunkedBodyDecoder::Status ChunkedBodyDecoder::fail() {
    state_ = State::malformed;
    return Status::malformed;
}

ChunkedBodyDecoder::Status ChunkedBodyDecoder::decode(std::string_view bytes,
                                                      const std::function<bool(std::string_view)>& data) {
    // After a size line: its data, or the trailer after the last chunk.
    auto sizeLineEnded = [this] {
        state_ = remaining_ == 0 ? State::trailerStart : State::data;
        lineBytes_ = 0;
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        switch (state_) {
            case State::size:
                if (int digit = hexValue(c); digit >= 0) {
                    if (++sizeDigits_ > 15) return fail();
                    remaining_ = remaining_ * 16 + static_cast<std::uint64_t>(digit);
                    ++i;
                } else if (sizeDigits_ == 0) {
                    return fail();
                } else {
                    state_ = State::sizeEnd;
                }
                break;
            case State::sizeEnd:
                ++i;
                if (c == ';') {
                    state_ = State::extension;
                    lineBytes_ = 0;
                } else if (c == '\r') {
                    state_ = State::sizeLineFeed;
                } else if (c == '\n') {
                    sizeLineEnded();
                } else if (!isBlank(c)) {
                    return fail();
                }
                break;
            case State::extension:
                ++i;
                if (c == '\n') {
                    sizeLineEnded();
                } else if (++lineBytes_ > chunkExtensionLimit) {
                    return fail();
                }
                break;
            case State::sizeLineFeed:
                if (c != '\n') return fail();
                ++i;
                sizeLineEnded();
                break;
            case State::data: {
                auto take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, bytes.size() - i));
                auto piece = bytes.substr(i, take);
                i += take;
                remaining_ -= take;
                if (remaining_ == 0) state_ = State::dataCarriageReturn;
                if (!data(piece)) return Status::stopped;
                break;
            }
            case State::dataCarriageReturn:
            case State::dataLineFeed:
                ++i;
                if (c == '\r' && state_ == State::dataCarriageReturn) {
                    state_ = State::dataLineFeed;
                } else if (c == '\n') {
                    state_ = State::size;
                    sizeDigits_ = 0;
                } else {
                    return fail();
                }
                break;
            case State::trailerStart:
                if (c == '\r') {
                    state_ = State::trailerLineFeed;
                    ++i;
                } else if (c == '\n') {
                    state_ = State::done;
                } else {
                    state_ = State::trailerLine;
                }
                break;
            case State::trailerLine:
                ++i;
                if (++lineBytes_ > httpHeadLimit) return fail();
                if (c == '\n') state_ = State::trailerStart;
                break;
            case State::trailerLineFeed:
                if (c != '\n') return fail();
                state_ = State::done;
                break;
            case State::done:
                return Status::done;
            case State::malformed:
                return Status::malformed;
        }
    }
    if (state_ == State::done) return Status::done;
    return state_ == State::malformed ? Status::malformed : Status::more;
}

}  // namespace updater
