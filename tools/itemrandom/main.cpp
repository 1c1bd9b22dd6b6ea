// Writes the item randomness table "Text/ItemRandom": for the seeds 0..139999 four entries each, one per
// range the item rolls ask for (1,100 / 10,200 / 20,35 / 5,20), as a JSON array of {"s","k","v"} packed
// as the game's packed text (Base64 of a 4-byte little-endian length and a gzip member).
//   itemrandom --out <file>
// Stand-in data: the values come from a fixed integer hash, so every machine writes the same bytes.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "../ToolOutput.h"
#include "codec/Base64.h"
#include "codec/Gzip.h"

namespace {

constexpr int32_t kSeedCount = 140000;
constexpr int32_t kRanges[4][2] = {{1, 100}, {10, 200}, {20, 35}, {5, 20}};

// A 32-bit avalanche hash (the finaliser of a well-known hash family).
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// A value in min <= v < max, as the seeded generator that stands in for the table would give.
int32_t Value(int32_t seed, int32_t range) {
    const int32_t lo = kRanges[range][0];
    const int32_t hi = kRanges[range][1];
    const uint32_t h = Mix(static_cast<uint32_t>(seed) * 4u + static_cast<uint32_t>(range) + 0x9E3779B9u);
    return lo + static_cast<int32_t>(h % static_cast<uint32_t>(hi - lo));
}

std::string TableJson() {
    std::string json;
    json.reserve(16u << 20);
    json += '[';
    char entry[64];
    for (int32_t s = 0; s < kSeedCount; ++s) {
        for (int32_t i = 0; i < 4; ++i) {
            const int n = std::snprintf(entry, sizeof entry, "%s{\"s\":%d,\"k\":\"%d,%d\",\"v\":%d}",
                                        (s == 0 && i == 0) ? "" : ",", s, kRanges[i][0], kRanges[i][1], Value(s, i));
            json.append(entry, static_cast<size_t>(n));
        }
    }
    json += ']';
    return json;
}

std::string Pack(const std::string& text) {
    const uint32_t length = static_cast<uint32_t>(text.size());
    std::string bytes;
    for (int b = 0; b < 4; ++b) bytes += static_cast<char>((length >> (8 * b)) & 0xFF);
    bytes += codec::GzipCompress(text, 9);
    return codec::Base64Encode(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outPath = tooloutput::OutPath(argc, argv);
    if (outPath.empty()) {
        std::cerr << "usage: itemrandom --out <file>\n";
        return 2;
    }
    if (!tooloutput::WriteFile("itemrandom", outPath, Pack(TableJson()))) return 1;
    std::cout << "itemrandom: " << kSeedCount * 4 << " entries\n";
    return 0;
}
