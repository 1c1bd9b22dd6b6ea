// Digests and keyed signatures: the published vectors, and agreement with the crypto library for every
// text length across the block and padding edges and for keys shorter and longer than a block.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <string>
#include <string_view>

#include "codec/Hmac.h"

namespace {

// Writes two lowercase digits a byte, the high half first, so 0x0b becomes "0b". The case matters
// because results are compared as text.
std::string HexOfBytes(const unsigned char* bytes, size_t size) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) out += {kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]};
    return out;
}

std::string LibrarySha256(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return HexOfBytes(digest, sizeof digest);
}

std::string LibraryHmac(std::string_view key, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // HMAC reports the digest's length through size, and only that many bytes of the larger buffer
    // are turned into text.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         digest, &size);
    return HexOfBytes(digest, size);
}

// Bytes of every value, by a fixed rule.
std::string Pattern(size_t size, unsigned seed) {
    std::string s(size, '\0');
    // The i >> 3 term keeps the run from repeating after 256 bytes. With seed 1, byte 0 is 17,
    // byte 1 is 148 and byte 8 is 1066 & 0xff = 42.
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + seed * 17 + (i >> 3)) & 0xff);
    return s;
}

TEST(Hmac, PublishedVectors) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case digests[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : digests) EXPECT_EQ(codec::Sha256Hex(c.text), c.digest) << c.text;
    // A million bytes fill exactly 15625 blocks of 64, so the padding needs a block of its own.
    EXPECT_EQ(codec::Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    struct Keyed {
        std::string key, text;
        const char* mac;
    };
    // The keys are 20, 4 and 131 bytes long. HMAC first hashes a key longer than the 64-byte block
    // and uses the digest in its place.
    const Keyed macs[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Keyed& c : macs) EXPECT_EQ(codec::HmacSha256Hex(c.key, c.text), c.mac) << c.text;
}

TEST(Hmac, AgreesWithTheCryptoLibraryAcrossBlockEdges) {
    // SHA-256 padding takes at least 9 bytes, so 55 is the longest text that ends within one block
    // and 119 the longest within two. The range crosses both edges.
    for (size_t size = 0; size <= 200; ++size) {
        const std::string text = Pattern(size, 1);
        ASSERT_EQ(codec::Sha256Hex(text), LibrarySha256(text)) << size;
    }
    // A 64-byte key fills the block as it is, while 65 is the first size that gets hashed down.
    for (size_t keySize : {0u, 1u, 32u, 63u, 64u, 65u, 130u})
        for (size_t size : {0u, 1u, 55u, 56u, 64u, 119u, 120u, 128u, 300u}) {
            const std::string key = Pattern(keySize, 7), text = Pattern(size, 3);
            ASSERT_EQ(codec::HmacSha256Hex(key, text), LibraryHmac(key, text)) << keySize << " " << size;
        }
}

TEST(Hmac, SameSecretComparesWholeTexts) {
    EXPECT_TRUE(codec::SameSecret("abc", "abc"));
    EXPECT_TRUE(codec::SameSecret("", ""));
    EXPECT_FALSE(codec::SameSecret("abc", "abd"));
    // An equal beginning is not enough: a text must not match a longer one that starts with it.
    EXPECT_FALSE(codec::SameSecret("abc", "abcd"));
}

}  // namespace
