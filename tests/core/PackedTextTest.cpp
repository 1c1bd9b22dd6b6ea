#include <gtest/gtest.h>

#include "codec/Base64.h"
#include "codec/Gzip.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"
#include "core/UtilText.h"
#include "support/ResidentMemory.h"

using ExtensionMethods::ToUnZip;
using ExtensionMethods::ToZip;

namespace {

// A length field's four bytes, little-endian.
std::string Bytes(uint32_t n) {
    std::string b;
    for (int i = 0; i < 4; ++i) b += static_cast<char>((n >> (8 * i)) & 0xFF);
    return b;
}

// A packed text built by hand: any length field in front of any member.
std::string Pack(int32_t lengthField, std::string_view member) {
    return codec::Base64Encode(Bytes(static_cast<uint32_t>(lengthField)) + std::string(member));
}

}  // namespace

TEST(PackedText, RoundTripsTexts) {
    std::string longText(200000, 'x');
    for (int i = 0; i < 200000; i += 7) longText[i] = static_cast<char>('a' + i % 26);
    for (const std::string& text : {std::string(), std::string("plain ascii {\"a\":1}"), std::string("한국어 텍스트"),
                                    std::string("line\r\nbreaks\n"), longText}) {
        std::string packed = ToZip(text);
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        std::optional<std::string> back = ToUnZip(packed);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    std::string raw;
    ASSERT_TRUE(codec::Base64Decode(ToZip("abc"), raw));
    EXPECT_EQ(raw.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    ASSERT_TRUE(codec::Base64Decode(ToZip(""), raw));
    EXPECT_EQ(raw.substr(0, 4), std::string(4, '\0'));
    std::string inflated;
    ASSERT_TRUE(codec::GzipDecompress(ExtensionMethods::ToZipByte("abc").substr(4), 100, inflated));
    EXPECT_EQ(inflated, "abc");
}

// The stored form is the same wire form, the text itself inside the member, read back by the one reader; a
// stream that stored a text deflates the next one as before.
TEST(PackedText, TheStoredFormCarriesTheTextAsItIs) {
    const std::string texts[] = {"", "{\"serverTime\":\"2026-12-30\"} 한국어", std::string(5000, 'z')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const std::string packed = ExtensionMethods::ToZipStored(text);
        std::string raw;
        ASSERT_TRUE(codec::Base64Decode(packed, raw));
        EXPECT_EQ(raw.substr(0, 4), Bytes(static_cast<uint32_t>(text.size())));
        EXPECT_NE(raw.find(text, 4), std::string::npos);
        std::optional<std::string> back = ToUnZip(packed);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    const std::string deflated = ExtensionMethods::ToZipQuick(std::string(60, 'z'));
    EXPECT_LT(deflated.size(), 60u);  // stored, it would take 116
    EXPECT_EQ(ToUnZip(deflated), std::string(60, 'z'));
}

// Short texts are packed once and their packed text kept: each text still gets its own packed text, also
// when it differs from a kept one by a byte or its length, and after more texts than are kept.
TEST(PackedText, ShortTextsKeepTheirOwnPackedText) {
    const std::string texts[] = {"1", "12", "2", "", "0", "abc", "abd", "ab", "abcd", "한", "12345", "x", "y",
                                 std::string(64, 'q'), std::string(65, 'q'), std::string(63, 'q')};
    for (int round = 0; round < 3; ++round) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const std::string packed = ToZip(text);
            std::string raw;
            ASSERT_TRUE(codec::Base64Decode(packed, raw));
            ASSERT_GE(raw.size(), 4u);
            EXPECT_EQ(static_cast<unsigned char>(raw[0]), text.size());
            std::optional<std::string> back = ToUnZip(packed);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, text);
            EXPECT_EQ(packed, codec::Base64Encode(ExtensionMethods::ToZipByte(text)));
        }
    }
}

// A length field that disagrees with the member is a decoding failure, never padding or a cut text, and
// outside input cannot choose the size of an allocation.
TEST(PackedText, RefusesDamagedPackedTexts) {
    std::string abc = codec::GzipCompress("abc");
    std::string member = codec::GzipCompress("abcdef");
    struct Case {
        const char* what;
        std::string packed;
    } cases[] = {
        {"inflates short", Pack(10, abc)},
        {"inflates long", Pack(2, abc)},
        {"not Base64", "@@@not base64@@@"},
        {"shorter than 4 bytes", codec::Base64Encode("ab")},
        {"no member", codec::Base64Encode(std::string(4, '\0'))},
        {"negative length", Pack(-1, abc)},
        {"length above the cap", Pack(ExtensionMethods::MAX_UNZIP_LENGTH + 1, abc)},
        {"truncated member", Pack(6, member.substr(0, member.size() - 5))},
        {"corrupt member", Pack(3, "\x1f\x8b garbage garbage")},
        {"data after the member", Pack(3, abc + "junk")},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ToUnZip(c.packed, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_EQ(ToUnZip(Pack(6, member)), "abcdef");
}

// A reply declaring 64 MiB and holding two bytes is refused at the cost of two bytes: the length field
// bounds the output, it reserves nothing.
TEST(PackedText, ALengthFieldReservesNothing) {
    const std::string liar = Pack(64 << 20, codec::GzipCompress("ab"));
    testsupport::ResetPeakResident();
    const long long before = testsupport::PeakResidentKiB();
    std::string error;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(ToUnZip(liar, &error).has_value());
    EXPECT_LT(testsupport::PeakResidentKiB() - before, 4 * 1024) << "KiB";
    EXPECT_NE(error.find("inflates to 2 bytes, not 67108864"), std::string::npos) << error;
    // A member that really inflates to what it declares still reads.
    EXPECT_EQ(ToUnZip(Pack(3 << 20, codec::GzipCompress(std::string(3 << 20, 'z')))), std::string(3 << 20, 'z'));
}

TEST(PackedText, InvalidUtf8ReadsAsReplacementCharacters) {
    std::string bytes = "a\xff" "b";
    EXPECT_EQ(ToUnZip(Pack(3, codec::GzipCompress(bytes))), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(ExtensionMethods::ToStringData(codec::GzipCompress(bytes)), "a\xEF\xBF\xBD" "b");
    EXPECT_FALSE(ExtensionMethods::ToStringData("not gzip").has_value());
    std::string spaced = " ";
    spaced += ToZip("spaced") + "\r\n";
    EXPECT_EQ(ToUnZip(spaced), "spaced");  // blanks around groups
}

TEST(PackedText, Base64TextOperations) {
    EXPECT_EQ(ExtensionMethods::ToDecodeFromBase64(codec::Base64Encode("hi\xc3\xa9")), "hi??");
    EXPECT_FALSE(ExtensionMethods::ToDecodeFromBase64("%%%").has_value());
    EXPECT_EQ(ExtensionMethods::ToDecompress("same"), "same");
    EXPECT_EQ(Util::Base64Encoding("한"), codec::Base64Encode("한"));
    EXPECT_EQ(Util::Base64Decoding(Util::Base64Encoding("한글 ok")), "한글 ok");
    EXPECT_EQ(Util::Base64Encoding("é!", Util::TextEncoding::ASCII), codec::Base64Encode("?!"));
    EXPECT_EQ(Util::Base64Decoding(codec::Base64Encode("\xc3\xa9"), Util::TextEncoding::ASCII), "??");
    EXPECT_FALSE(Util::Base64Decoding("abc").has_value());
}
