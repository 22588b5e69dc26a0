// The head of an HTTP answer and the chunked coding, as the transport reads them from the server's bytes.
#include <gtest/gtest.h>

#include "Updater/HttpResponse.hpp"

namespace {

using updater::ChunkedBodyDecoder;
using Status = ChunkedBodyDecoder::Status;

TEST(HttpResponseHead, EndsAtTheFirstBlankLineWhateverTheLineEnds) {
    EXPECT_EQ(updater::httpHeadLength("HTTP/1.1 200 OK\r\nA: b\r\n\r\nbody"), 25u);
    EXPECT_EQ(updater::httpHeadLength("HTTP/1.1 200 OK\nA: b\n\nbody"), 22u);
    EXPECT_EQ(updater::httpHeadLength("HTTP/1.1 200 OK\r\nA: b\r\n"), std::nullopt);
    EXPECT_EQ(updater::httpHeadLength(""), std::nullopt);
}

TEST(HttpResponseHead, ReadsWhatFramesTheBodyAndRefusesWhatCannotBeTrusted) {
    struct Row {
        const char* head;
        bool read;
        int status = 0;
        std::optional<std::uint64_t> length{};
        bool chunked = false;
        std::string location{};
    };
    const Row rows[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 1234\r\n\r\n", true, 200, 1234},
        {"HTTP/1.0 200\r\n\r\n", true, 200},
        {"HTTP/1.1 200 OK\r\ncontent-LENGTH:  7 \r\n\r\n", true, 200, 7},
        {"HTTP/1.1 200 OK\r\nContent-Length: 7, 7\r\nContent-Length: 7\r\n\r\n", true, 200, 7},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\nContent-Length: 9\r\n\r\n", true, 200, {}, true},
        {"HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n", true, 302, 0, false,
         "/other"},
        {"HTTP/1.1 204 No Content\r\n\r\n", true, 204, 0},
        {"HTTP/1.1 100 Continue\r\n\r\n", true, 100, 0},
        {"HTTP/1.1 200 OK\r\nX-Empty:\r\n\r\n", true, 200},
        // Refused.
        {"HTTP/2 200\r\n\r\n", false},
        {"ICY 200 OK\r\n\r\n", false},
        {"HTTP/1.1 20 OK\r\n\r\n", false},
        {"HTTP/1.1 2000 OK\r\n\r\n", false},
        {"HTTP/1.1 037 OK\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-Length: 8\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nNo colon here\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nBad Name: x\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nA: b\r\n folded\r\n\r\n", false},
        {"\r\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.head);
        auto reading = updater::readHttpHead(row.head);
        ASSERT_EQ(reading.head.has_value(), row.read) << reading.problem;
        if (!row.read) {
            EXPECT_FALSE(reading.problem.empty());
            continue;
        }
        EXPECT_EQ(reading.head->status, row.status);
        EXPECT_EQ(reading.head->contentLength, row.length);
        EXPECT_EQ(reading.head->chunked, row.chunked);
        EXPECT_EQ(reading.head->location, row.location);
    }
}

// Decodes `body` given in pieces of `piece` bytes; the data, and the status after the last piece.
std::pair<std::string, Status> decodeInPieces(std::string_view body, std::size_t piece) {
    ChunkedBodyDecoder decoder;
    std::string data;
    Status status = Status::more;
    for (std::size_t at = 0; at < body.size() && status == Status::more; at += piece)
        status = decoder.decode(body.substr(at, piece), [&](std::string_view bytes) {
            data.append(bytes);
            return true;
        });
    return {data, status};
}

TEST(ChunkedBody, DecodesWhereverThePiecesSplitIt) {
    struct Row {
        std::string body;
        Status status;
        std::string data;
    };
    const Row rows[] = {
        {"5\r\nHello\r\n7\r\n, world\r\n0\r\n\r\n", Status::done, "Hello, world"},
        {"A;name=value\r\n0123456789\r\n0\r\nTrailer: yes\r\n\r\nignored", Status::done, "0123456789"},
        {"3 \nabc\n0\n\n", Status::done, "abc"},
        {"1f\r\n" + std::string(31, 'x') + "\r\n0\r\n\r\n", Status::done, std::string(31, 'x')},
        {"5\r\nHel", Status::more, "Hel"},
        {"5\r\nHello\r\n0\r\nTrailer: still coming", Status::more, "Hello"},
        // Malformed.
        {"\r\n", Status::malformed, ""},
        {"g\r\n", Status::malformed, ""},
        {"5\r\nHelloX\r\n", Status::malformed, "Hello"},
        {"5\rX", Status::malformed, ""},
        {"1000000000000000\r\n", Status::malformed, ""},
        {"5 x\r\n", Status::malformed, ""},
    };
    for (const auto& row : rows) {
        for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(4096)}) {
            SCOPED_TRACE(row.body + " in pieces of " + std::to_string(piece));
            auto [data, status] = decodeInPieces(row.body, piece);
            EXPECT_EQ(status, row.status);
            EXPECT_EQ(data, row.data);
        }
    }
}

TEST(ChunkedBody, StopsWhereTheDataIsRefusedAndRefusesEndlessLines) {
    ChunkedBodyDecoder stopping;
    std::string data;
    EXPECT_EQ(stopping.decode("3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n",
                              [&](std::string_view bytes) {
                                  data.append(bytes);
                                  return data.size() < 3;
                              }),
              Status::stopped);
    EXPECT_EQ(data, "abc");

    auto ignore = [](std::string_view) { return true; };
    ChunkedBodyDecoder extension;
    EXPECT_EQ(extension.decode("1;" + std::string(5000, 'e'), ignore), Status::malformed);
    ChunkedBodyDecoder trailer;
    EXPECT_EQ(trailer.decode("0\r\n" + std::string(updater::httpHeadLimit + 1, 't'), ignore),
              Status::malformed);
}

}  // namespace
