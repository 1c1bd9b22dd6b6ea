#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "codec/Gzip.h"

namespace {

std::string Noise(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

std::string Inflate(const std::string& gz, std::size_t limit, bool& ok, std::string& error) {
    std::string out = "untouched";
    ok = codec::GzipDecompress(gz, limit, out, &error);
    return out;
}

TEST(Gzip, RoundTrips) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "스테이지 " + std::to_string(i) + "\n";
    const std::string inputs[] = {"", "a", std::string(1, '\0'), Noise(100000, 1), text, std::string(3 << 20, 'z')};
    for (const std::string& in : inputs) {
        for (int level : {-5, 0, 1, 6, 9, 42}) {  // out-of-range levels are clamped
            std::string gz = codec::GzipCompress(in, level);
            ASSERT_GE(gz.size(), 18u);
            EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1F);
            EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8B);
            std::string out, error;
            ASSERT_TRUE(codec::GzipDecompress(gz, in.size(), out, &error)) << error << " size " << in.size();
            EXPECT_TRUE(out == in);
        }
    }
}

std::uint32_t Fnv1a(const std::string& bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Stored records and the server's reader rely on the packed bytes: a text whose packed form outgrows the
// writer's first buffer packs to the bytes taken from the writer before its buffer handling changed.
TEST(Gzip, PackedBytesDoNotDependOnTheOutputBuffer) {
    std::string half;
    for (int i = 0; i < 30000; ++i) half += "스테이지 " + std::to_string(i * 7919 % 100003) + "\n";
    const std::string mixed = Noise(150000, 9) + half;
    ASSERT_EQ(mixed.size(), 716672u);
    struct Case {
        int level;
        std::size_t size;
        std::uint32_t hash;
    };
    for (const Case& c : {Case{1, 264666, 559103781u}, Case{6, 242363, 2174015653u}, Case{9, 241271, 1313475658u}}) {
        const std::string gz = codec::GzipCompress(mixed, c.level);
        EXPECT_EQ(gz.size(), c.size) << c.level;
        EXPECT_EQ(Fnv1a(gz), c.hash) << c.level;
        std::string appended = "len:";
        ASSERT_TRUE(codec::GzipCompressAppend(appended, mixed, c.level));
        EXPECT_TRUE(appended == "len:" + gz) << c.level;
    }
}

// The writer keeps its zlib streams between calls: what came before (another level, a failed call, another
// thread) leaves no trace in what it writes next.
TEST(Gzip, AReusedWriterWritesAsAFreshOne) {
    const std::string text = Noise(3000, 3) + std::string(3000, 'k') + "끝";
    const std::string first = codec::GzipCompress(text, 9);
    codec::GzipCompress(Noise(200000, 4), 1);
    codec::GzipCompress(std::string(100000, 'a'), 0);
    EXPECT_TRUE(codec::GzipCompress(text, 9) == first);
    EXPECT_TRUE(codec::GzipCompress(text, 1) != first);  // the level did change

    std::vector<std::thread> threads;
    std::vector<int> good(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                const std::string in = Noise(500 + 37 * i, static_cast<unsigned>(t * 100 + i)) + std::string(i, 'x');
                std::string out;
                good[t] += codec::GzipDecompress(codec::GzipCompress(in, (t + i) % 10), in.size(), out) && out == in;
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(good, std::vector<int>(8, 40));
}

// The reader keeps its zlib streams too: a call that failed or left input unread leaves nothing for the
// next, which reads its own bytes only.
TEST(Gzip, AReusedReaderReadsAsAFreshOne) {
    const std::string text = Noise(4000, 5) + std::string(4000, 'r');
    const std::string gz = codec::GzipCompress(text);
    const std::string other = codec::GzipCompress("short");
    bool ok = true;
    std::string error;
    const std::string before[] = {gz + "tail", gz.substr(0, gz.size() / 2), "not gzip at all",
                                  codec::GzipCompress(std::string(1u << 20, 'x'))};
    for (const std::string& first : before) {
        Inflate(first, 1000, ok, error);  // refused: trailing, truncated, no header, past the limit
        EXPECT_FALSE(ok);
        EXPECT_EQ(Inflate(other, 5, ok, error), "short") << error;
        EXPECT_TRUE(ok);
        EXPECT_TRUE(Inflate(gz, text.size(), ok, error) == text) << error;
        EXPECT_TRUE(ok);
    }
}

TEST(Gzip, RefusesOutputPastTheLimit) {
    // 64 MiB of zeros packs into about 64 KiB; the limit holds whatever the stream would make.
    const std::string bomb = codec::GzipCompress(std::string(64u << 20, '\0'), 9);
    ASSERT_LT(bomb.size(), 200000u);
    bool ok = true;
    std::string error;
    EXPECT_EQ(Inflate(bomb, 1u << 20, ok, error), "untouched");
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("limit"), std::string::npos) << error;

    const std::string gz = codec::GzipCompress("0123456789");
    EXPECT_EQ(Inflate(gz, 10, ok, error), "0123456789");
    EXPECT_TRUE(ok);
    Inflate(gz, 9, ok, error);
    EXPECT_FALSE(ok);
    Inflate(gz, 0, ok, error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Inflate(codec::GzipCompress(""), 0, ok, error), "");
    EXPECT_TRUE(ok);
}

TEST(Gzip, RefusesBrokenStreams) {
    const std::string data = Noise(5000, 2) + std::string(5000, 'q');
    const std::string gz = codec::GzipCompress(data);
    bool ok = true;
    std::string error;
    // Every truncation, down to nothing.
    for (std::size_t n = 0; n < gz.size(); ++n) {
        EXPECT_EQ(Inflate(gz.substr(0, n), data.size(), ok, error), "untouched") << n;
        ASSERT_FALSE(ok) << n;
    }
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;

    auto flipped = [&](std::size_t at) {
        std::string bad = gz;
        bad[at] = static_cast<char>(bad[at] ^ 0x01);
        return bad;
    };
    struct Case {
        std::string gz;
        const char* reason;
    };
    const Case cases[] = {
        {flipped(0), "header"},
        {flipped(gz.size() - 8), "data check"},  // CRC-32
        {flipped(gz.size() - 2), "length check"},  // uncompressed size
        {gz + "x", "after the end"},
        {gz + gz, "after the end"},  // a second member is not read
        {std::string("not gzip at all"), "header"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Inflate(c.gz, data.size() * 3, ok, error), "untouched");
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Raw deflate data and zlib-wrapped data are not gzip.
    EXPECT_EQ(Inflate(gz.substr(10), data.size(), ok, error), "untouched");
    EXPECT_FALSE(ok);
}

}  // namespace
