#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// What a GET over one connection needs of an HTTP/1.x answer: its head (the status line and the headers that
// frame the body or redirect it) and the chunked transfer coding. Both read only the bytes they are given.

struct HttpResponseHead {
    int status = 0;
    // The body's length (Content-Length); none when the body is chunked or ends with the connection.
    std::optional<std::uint64_t> contentLength;
    bool chunked = false;
    // The Location header, empty when there is none.
    std::string location;
};

// A head longer than this is refused: an answer's head is a few hundred bytes.
inline constexpr std::size_t httpHeadLimit = 64 * 1024;

// The length of the head in what has arrived so far, up to and including its blank line; none while the
// blank line has not come. Lines end with CRLF or a bare LF.
std::optional<std::size_t> httpHeadLength(std::string_view received);

struct HttpHeadReading {
    // None when the head is refused.
    std::optional<HttpResponseHead> head;
    std::string problem;
};

// Reads a whole head as `httpHeadLength` measured it. Refused: another protocol than HTTP/1.x, a status that
// is not three digits, a malformed or folded header line, Content-Length values that are not decimal or
// disagree, and a transfer coding other than chunked (the bytes must arrive as the server has them).
HttpHeadReading readHttpHead(std::string_view head);

// Undoes the chunked transfer coding as the body arrives, in pieces of any size.
class ChunkedBodyDecoder {
public:
    enum class Status {
        // The body goes on.
        more,
        // The last chunk and its trailer have come; bytes after them are not looked at.
        done,
        // `data` returned false; the rest of the bytes given were not read.
        stopped,
        malformed,
    };

    // Decodes the next bytes and hands the data in them to `data`, in order.
    Status decode(std::string_view bytes, const std::function<bool(std::string_view)>& data);

private:
    enum class State {
        size,
        sizeEnd,
        extension,
        sizeLineFeed,
        data,
        dataCarriageReturn,
        dataLineFeed,
        trailerStart,
        trailerLine,
        trailerLineFeed,
        done,
        malformed
    };
    Status fail();

    State state_ = State::size;
    std::uint64_t remaining_ = 0;
    int sizeDigits_ = 0;
    std::size_t lineBytes_ = 0;
};

}  // namespace updater
