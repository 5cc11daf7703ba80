/*
 * Packs and unpacks gzip data in memory with zlib. gunzip works in chunks because the unpacked
 * size is not known beforehand, and its limit keeps a small file from filling the memory. gzip can
 * ask zlib for an upper bound and finishes in one call. gunzip reports failure as an error, gzip
 * as an empty vector, which no successful call returns.
 */
#include "formats/gzip.h"

#include <zlib.h>

#include <string>

namespace orb7 {
namespace {

// 15 is the largest window, 32 KB, so data packed with a smaller one can be read too.
constexpr int kGzipWindow = 15 + 16;  // zlib's way of asking for a gzip wrapper
constexpr std::size_t kChunk = 64 * 1024;

std::string zlibMessage(const z_stream& stream, int code) {
    // zlib leaves msg null for some codes, among them Z_BUF_ERROR when the input runs out.
    if (stream.msg) return stream.msg;
    return code == Z_BUF_ERROR ? "vorzeitiges Ende" : "Fehler " + std::to_string(code);
}

}  // namespace

bool isGzip(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Parsed<std::vector<std::uint8_t>> gunzip(std::span<const std::uint8_t> bytes, std::size_t limit) {
    Parsed<std::vector<std::uint8_t>> result;
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) {
        result.error = detailFailure(Problem::Gzip, "zlib startet nicht");
        return result;
    }
    std::vector<std::uint8_t>& out = result.value;
    std::size_t fed = 0;
    int code = Z_OK;
    for (;;) {
        // The next piece is handed over only when zlib has used up the last one, as setting
        // next_in earlier would lose the rest.
        if (stream.avail_in == 0 && fed < bytes.size()) {
            const std::size_t piece = std::min(bytes.size() - fed, kChunk);
            stream.next_in = const_cast<Bytef*>(bytes.data() + fed);
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        const std::size_t before = out.size();
        out.resize(before + kChunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(kChunk);
        code = inflate(&stream, Z_NO_FLUSH);
        // Trims the chunk to what was written: 1000 bytes left over mean 64536 added.
        out.resize(before + kChunk - stream.avail_out);
        // Tested after each call, so the output passes the limit by at most one chunk.
        if (out.size() > limit) {
            inflateEnd(&stream);
            result.value.clear();
            result.error = failure(Problem::InputTooLarge, static_cast<std::int64_t>(limit));
            return result;
        }
        if (code == Z_STREAM_END) {
            // Another member may follow, as in files joined with cat.
            const std::size_t rest = stream.avail_in + (bytes.size() - fed);
            // The rest counts both the bytes zlib holds unused and those not yet fed.
            if (rest == 0) break;
            // The reset keeps the input position, so the next member is read on from the same
            // piece. Trailing bytes that are no gzip member fail the whole file.
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        // With nothing left to feed, inflate makes no progress; leaving here keeps a truncated
        // file from looping forever.
        if (code == Z_BUF_ERROR && stream.avail_in == 0 && fed == bytes.size()) break;
        if (code != Z_OK) break;
    }
    inflateEnd(&stream);
    // Only a complete last member counts as success, and partial output is dropped.
    if (code != Z_STREAM_END) {
        result.value.clear();
        result.error = detailFailure(Problem::Gzip, zlibMessage(stream, code));
    }
    return result;
}

std::vector<std::uint8_t> gzip(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    std::vector<std::uint8_t> out;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return out;
    // With at least deflateBound bytes of room, a single deflate call with Z_FINISH can complete.
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = deflate(&stream, Z_FINISH);
    out.resize(code == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

}  // namespace orb7
