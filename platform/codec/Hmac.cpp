#include "codec/Hmac.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <openssl/crypto.h>

namespace codec {

namespace {

// SHA-256 worked here rather than through the crypto library: its first digest in a process set up the
// library's whole algorithm registry (some 3 million instructions at launch) for two short texts.
class Sha256 {
public:
    static constexpr size_t kBlock = 64;
    using Digest = std::array<unsigned char, 32>;

    void Update(std::string_view text) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        size_t size = text.size();
        length_ += size;
        if (held_ != 0) {
            const size_t take = std::min(size, kBlock - held_);
            std::memcpy(block_ + held_, bytes, take);
            held_ += take, bytes += take, size -= take;
            if (held_ < kBlock) return;
            Compress(block_);
            held_ = 0;
        }
        for (; size >= kBlock; bytes += kBlock, size -= kBlock) Compress(bytes);
        std::memcpy(block_, bytes, size);
        held_ = size;
    }

    Digest Final() {
        const uint64_t bits = static_cast<uint64_t>(length_) * 8;
        block_[held_++] = 0x80;
        if (held_ > kBlock - 8) {
            std::memset(block_ + held_, 0, kBlock - held_);
            Compress(block_);
            held_ = 0;
        }
        std::memset(block_ + held_, 0, kBlock - 8 - held_);
        for (int k = 0; k < 8; ++k) block_[kBlock - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
        Compress(block_);
        Digest out;
        for (int k = 0; k < 8; ++k)
            for (int b = 0; b < 4; ++b) out[static_cast<size_t>(4 * k + b)] = static_cast<unsigned char>(h_[k] >> (24 - 8 * b));
        return out;
    }

private:
    static uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    void Compress(const unsigned char* p) {
        static constexpr uint32_t kRound[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
        };
        uint32_t w[64];
        for (int t = 0; t < 16; ++t)
            w[t] = static_cast<uint32_t>(p[4 * t]) << 24 | static_cast<uint32_t>(p[4 * t + 1]) << 16 |
                   static_cast<uint32_t>(p[4 * t + 2]) << 8 | static_cast<uint32_t>(p[4 * t + 3]);
        for (int t = 16; t < 64; ++t) {
            const uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
        for (int t = 0; t < 64; ++t) {
            const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[t] + w[t];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
    }

    uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block_[kBlock] = {};
    size_t held_ = 0;
    size_t length_ = 0;
};

std::string_view Bytes(const Sha256::Digest& digest) { return {reinterpret_cast<const char*>(digest.data()), digest.size()}; }

std::string Hex(const unsigned char* bytes, size_t size) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view text) {
    // A key longer than a block is its digest; a shorter one is padded with zeros.
    unsigned char padded[Sha256::kBlock] = {};
    if (key.size() > Sha256::kBlock) {
        Sha256 keyHash;
        keyHash.Update(key);
        const Sha256::Digest digest = keyHash.Final();
        std::memcpy(padded, digest.data(), digest.size());
    } else if (!key.empty()) {
        std::memcpy(padded, key.data(), key.size());
    }
    unsigned char inner[Sha256::kBlock], outer[Sha256::kBlock];
    for (size_t i = 0; i < Sha256::kBlock; ++i) {
        inner[i] = static_cast<unsigned char>(padded[i] ^ 0x36);
        outer[i] = static_cast<unsigned char>(padded[i] ^ 0x5c);
    }
    Sha256 in;
    in.Update({reinterpret_cast<const char*>(inner), sizeof inner});
    in.Update(text);
    Sha256 out;
    out.Update({reinterpret_cast<const char*>(outer), sizeof outer});
    out.Update(Bytes(in.Final()));
    const Sha256::Digest digest = out.Final();
    return Hex(digest.data(), digest.size());
}

std::string Sha256Hex(std::string_view text) {
    Sha256 hash;
    hash.Update(text);
    const Sha256::Digest digest = hash.Final();
    return Hex(digest.data(), digest.size());
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace codec
