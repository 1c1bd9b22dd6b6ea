#include "codec/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace codec {

namespace {

constexpr int kGzipWindow = 15 + 16;  // gzip wrapper, 32 KiB window
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kMaxStep = std::numeric_limits<uInt>::max() / 2;  // zlib counts in uInt

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

std::string GzipCompress(std::string_view data, int level) {
    z_stream zs{};
    level = std::clamp(level, 0, 9);
    if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out;
    out.resize(std::min<uLong>(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), kMaxStep))), kMaxStep) + 64);
    std::size_t inPos = 0, outPos = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            std::size_t step = std::min(data.size() - inPos, kMaxStep);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + inPos));
            zs.avail_in = static_cast<uInt>(step);
            inPos += step;
        }
        if (outPos == out.size()) out.resize(out.size() * 2);
        std::size_t room = std::min(out.size() - outPos, kMaxStep);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + outPos);
        zs.avail_out = static_cast<uInt>(room);
        rc = deflate(&zs, inPos == data.size() ? Z_FINISH : Z_NO_FLUSH);
        outPos += room - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) break;
    }
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    out.resize(outPos);
    return out;
}

namespace {

// Inflates into a buffer of `initial` bytes that grows (doubling) up to maxOutput.
bool Inflate(std::string_view gz, size_t maxOutput, size_t initial, std::string& out, std::string* error) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) return Fail(error, "gzip: cannot start the decoder");
    std::string result;
    std::size_t inPos = 0, outPos = 0;
    result.resize(initial);
    int rc = Z_OK;
    const char* failure = nullptr;
    while (true) {
        if (zs.avail_in == 0 && inPos < gz.size()) {
            std::size_t step = std::min(gz.size() - inPos, kMaxStep);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data() + inPos));
            zs.avail_in = static_cast<uInt>(step);
            inPos += step;
        }
        if (outPos == result.size()) {
            if (result.size() == maxOutput) {
                // At the limit: one more byte of output means the stream is too large.
                unsigned char probe;
                zs.next_out = &probe;
                zs.avail_out = 1;
                rc = inflate(&zs, Z_NO_FLUSH);
                if (zs.avail_out == 0) {
                    failure = "gzip: output larger than the limit";
                    break;
                }
                if (rc == Z_STREAM_END) break;
                if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inPos == gz.size()) {
                    failure = "gzip: truncated stream";
                    break;
                }
                if (rc != Z_OK) {
                    failure = zs.msg ? zs.msg : "gzip: corrupt stream";
                    break;
                }
                continue;
            }
            result.resize(std::min(maxOutput, std::max(result.size() * 2, kChunk)));
        }
        std::size_t room = std::min(result.size() - outPos, kMaxStep);
        zs.next_out = reinterpret_cast<Bytef*>(result.data() + outPos);
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        outPos += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inPos == gz.size()) {
            failure = "gzip: truncated stream";
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failure = rc == Z_DATA_ERROR && zs.msg ? zs.msg : "gzip: corrupt stream";
            break;
        }
    }
    bool trailing = zs.avail_in != 0 || inPos != gz.size();
    inflateEnd(&zs);
    if (failure) {
        if (error) *error = std::string(failure).rfind("gzip:", 0) == 0 ? failure : std::string("gzip: ") + failure;
        return false;
    }
    if (trailing) return Fail(error, "gzip: data after the end of the stream");
    result.resize(outPos);
    out = std::move(result);
    return true;
}

}  // namespace

bool GzipDecompress(std::string_view gz, size_t maxOutput, std::string& out, std::string* error) {
    // Grow with the output actually produced; the size the stream declares is never trusted.
    return Inflate(gz, maxOutput, std::min(maxOutput, std::max(kChunk, gz.size() * 4)), out, error);
}

bool GzipDecompressSized(std::string_view gz, size_t size, std::string& out, std::string* error) {
    std::string result;
    if (!Inflate(gz, size, size, result, error)) return false;
    if (result.size() != size) {
        if (error) *error = "gzip: inflates to " + std::to_string(result.size()) + " bytes, not " + std::to_string(size);
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace codec
