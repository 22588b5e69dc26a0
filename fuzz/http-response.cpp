// An HTTPS server's answer: whatever bytes it sends, the head is read or refused with a reason, and the
// chunked body decodes to the same data and the same end however the bytes are split as they arrive.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "RoundTrip.hpp"
#include "Updater/HttpResponse.hpp"

namespace {

struct Decoded {
    std::string data;
    updater::ChunkedBodyDecoder::Status status = updater::ChunkedBodyDecoder::Status::more;
};

Decoded decodeInPieces(std::string_view body, std::size_t piece) {
    using Status = updater::ChunkedBodyDecoder::Status;
    updater::ChunkedBodyDecoder decoder;
    Decoded decoded;
    for (std::size_t at = 0; at < body.size() && decoded.status == Status::more; at += piece)
        decoded.status = decoder.decode(body.substr(at, piece), [&](std::string_view bytes) {
            ZORVEL_FUZZ_CHECK(!bytes.empty());
            decoded.data.append(bytes);
            return true;
        });
    return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto length = updater::httpHeadLength(bytes);
    if (length) {
        ZORVEL_FUZZ_CHECK(*length <= bytes.size());
        auto reading = updater::readHttpHead(bytes.substr(0, *length));
        ZORVEL_FUZZ_CHECK(reading.head.has_value() == reading.problem.empty());
        if (reading.head) {
            ZORVEL_FUZZ_CHECK(reading.head->status >= 100 && reading.head->status <= 999);
            ZORVEL_FUZZ_CHECK(!(reading.head->chunked && reading.head->contentLength));
        }
    }
    // The whole input as a chunked body, at once and a byte at a time.
    auto whole = decodeInPieces(bytes, bytes.size() + 1);
    auto byByte = decodeInPieces(bytes, 1);
    ZORVEL_FUZZ_CHECK(whole.status == byByte.status);
    ZORVEL_FUZZ_CHECK(whole.data == byByte.data);
    ZORVEL_FUZZ_CHECK(whole.data.size() <= bytes.size());
    return 0;
}
