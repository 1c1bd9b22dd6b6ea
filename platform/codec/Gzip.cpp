#include "codec/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <vector>

namespace codec {

namespace {

constexpr int kGzipWindow = 15 + 16;  // gzip wrapper, 32 KiB window
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kMaxStep = std::numeric_limits<uInt>::max() / 2;  // zlib counts in uInt

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// A deflate stream kept between calls: setting one up costs more than packing a heartbeat. A reset clears
// the stream's hash table, which grows with its memory level, so a small text goes to a stream of a
// level just large enough to take it in one block; its output is as good and its reset a few bytes.
struct Deflater {
    z_stream zs{};
    int level = -1;
    int memLevel = 8;
};

constexpr int kMaxMemLevel = 8;  // zlib's default: a 16 Ki-symbol block, a 64 KiB hash table

// The smallest memory level whose block (2^(memLevel + 6) symbols) holds the whole input.
int MemLevelFor(std::size_t size) {
    int memLevel = 1;
    while (memLevel < kMaxMemLevel && (std::size_t{1} << (memLevel + 6)) < size) ++memLevel;
    return memLevel;
}

// Streams idle between calls, a few for the threads that pack or unpack at once; each pool ends its own.
template <class Stream>
class IdleStreams {
public:
    Stream* Pop() {
        std::lock_guard guard(mutex_);
        if (idle_.empty()) return nullptr;
        Stream* s = idle_.back();
        idle_.pop_back();
        return s;
    }
    // False when full: the caller ends the stream.
    bool Push(Stream* s) {
        std::lock_guard guard(mutex_);
        if (idle_.size() >= kMaxIdle) return false;
        idle_.push_back(s);
        return true;
    }

private:
    static constexpr std::size_t kMaxIdle = 4;
    std::mutex mutex_;
    std::vector<Stream*> idle_;
};

class DeflaterPool {
public:
    ~DeflaterPool() {
        for (auto& idle : idle_)
            while (Deflater* d = idle.Pop()) End(d);
    }

    // A stream set to `level`, or nullptr when zlib cannot start one.
    Deflater* Take(int level, int memLevel) {
        Deflater* d = idle_[static_cast<std::size_t>(memLevel)].Pop();
        if (!d) {
            d = new Deflater;
            if (deflateInit2(&d->zs, level, Z_DEFLATED, kGzipWindow, memLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
                delete d;
                return nullptr;
            }
            d->level = level;
            d->memLevel = memLevel;
        }
        // The reset leaves the caller's fields: a failed call's unread rest must not look like this one's.
        d->zs.next_in = nullptr;
        d->zs.avail_in = 0;
        // A reset stream has taken no input yet, so the new level applies to all that follows.
        if (d->level != level) {
            if (deflateParams(&d->zs, level, Z_DEFAULT_STRATEGY) != Z_OK) {
                End(d);
                return nullptr;
            }
            d->level = level;
        }
        return d;
    }

    // Back from a call, whatever state it ended in.
    void Give(Deflater* d) {
        if (deflateReset(&d->zs) != Z_OK || !idle_[static_cast<std::size_t>(d->memLevel)].Push(d)) End(d);
    }

private:
    static void End(Deflater* d) {
        deflateEnd(&d->zs);
        delete d;
    }

    std::array<IdleStreams<Deflater>, kMaxMemLevel + 1> idle_;  // by memory level
};

DeflaterPool& Deflaters() {
    static DeflaterPool pool;
    return pool;
}

struct DeflaterLease {
    Deflater* d;
    ~DeflaterLease() {
        if (d) Deflaters().Give(d);
    }
};

}  // namespace

bool GzipCompressAppend(std::string& out, std::string_view data, int level) {
    const std::size_t start = out.size();
    // Stored blocks (level 0) search nothing: the smallest hash table, which the reset still clears.
    level = std::clamp(level, 0, 9);
    DeflaterLease lease{Deflaters().Take(level, level == 0 ? 1 : MemLevelFor(data.size()))};
    if (!lease.d) return false;
    z_stream& zs = lease.d->zs;
    // Room for the worst case of a small text; a large one starts at a quarter of its size (the game's
    // texts pack to a tenth) and grows if it must, so the pages never written are never touched.
    std::size_t room0 = std::min<uLong>(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), kMaxStep))), kMaxStep) + 64;
    room0 = std::min(room0, data.size() / 4 + 4096);
    out.resize(start + room0);
    std::size_t inPos = 0, outPos = start;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            std::size_t step = std::min(data.size() - inPos, kMaxStep);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + inPos));
            zs.avail_in = static_cast<uInt>(step);
            inPos += step;
        }
        if (outPos == out.size()) out.resize(start + (out.size() - start) * 2);
        std::size_t room = std::min(out.size() - outPos, kMaxStep);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + outPos);
        zs.avail_out = static_cast<uInt>(room);
        rc = deflate(&zs, inPos == data.size() ? Z_FINISH : Z_NO_FLUSH);
        outPos += room - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) break;
    }
    out.resize(rc == Z_STREAM_END ? outPos : start);
    return rc == Z_STREAM_END;
}

std::string GzipCompress(std::string_view data, int level) {
    std::string out;
    GzipCompressAppend(out, data, level);
    return out;
}

namespace {

// Inflate streams kept between calls, as the deflate ones are: each reply would otherwise set one up and
// allocate its window again. A stream goes back reset, whatever state its call ended in.
class InflaterPool {
public:
    ~InflaterPool() {
        while (z_stream* zs = idle_.Pop()) End(zs);
    }

    // A stream ready for a new input, or nullptr when zlib cannot start one.
    z_stream* Take() {
        z_stream* zs = idle_.Pop();
        if (!zs) {
            zs = new z_stream{};
            if (inflateInit2(zs, kGzipWindow) != Z_OK) {
                delete zs;
                return nullptr;
            }
        }
        // The reset leaves the caller's fields: the last input's unread rest must not look like this one's.
        zs->next_in = nullptr;
        zs->avail_in = 0;
        zs->next_out = nullptr;
        zs->avail_out = 0;
        return zs;
    }

    void Give(z_stream* zs) {
        if (inflateReset(zs) != Z_OK || !idle_.Push(zs)) End(zs);
    }

private:
    static void End(z_stream* zs) {
        inflateEnd(zs);
        delete zs;
    }

    IdleStreams<z_stream> idle_;
};

InflaterPool& Inflaters() {
    static InflaterPool pool;
    return pool;
}

struct InflaterLease {
    z_stream* zs;
    ~InflaterLease() {
        if (zs) Inflaters().Give(zs);
    }
};

// Inflates into a buffer that starts in proportion to the input and grows (doubling) as output comes,
// never past maxOutput: memory follows what arrives, not what a length field or the stream claims.
bool Inflate(std::string_view gz, size_t maxOutput, std::string& out, std::string* error) {
    InflaterLease lease{Inflaters().Take()};
    if (!lease.zs) return Fail(error, "gzip: cannot start the decoder");
    z_stream& zs = *lease.zs;
    std::string result;
    std::size_t inPos = 0, outPos = 0;
    result.resize(std::min(maxOutput, std::max(kChunk, gz.size() * 4)));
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
    return Inflate(gz, maxOutput, out, error);
}

bool GzipDecompressSized(std::string_view gz, size_t size, std::string& out, std::string* error) {
    std::string result;
    if (!Inflate(gz, size, result, error)) return false;
    if (result.size() != size) {
        if (error) *error = "gzip: inflates to " + std::to_string(result.size()) + " bytes, not " + std::to_string(size);
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace codec
