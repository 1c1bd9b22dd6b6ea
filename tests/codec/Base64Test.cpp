/*
 * Checks the Base64 encoder and decoder against fixed pairs and by round trips, then checks that
 * the decoder turns down malformed text and leaves the caller's output alone when it does.
 */
#include <gtest/gtest.h>

#include "codec/Base64.h"

namespace {

TEST(Base64, StandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(codec::Base64Encode(plain), encoded);
        // Starts non-empty, so decoding the empty text has to clear it.
        std::string out = "x";
        ASSERT_TRUE(codec::Base64Decode(encoded, out)) << encoded;
        EXPECT_EQ(out, plain);
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // Lengths run 0, 37, 74 up to 222. As 37 leaves remainder 1 when divided by 3, the three
    // padding cases all occur.
    for (std::size_t n = 0; n <= all.size(); n += 37) {
        std::string in = all.substr(all.size() - n), out;
        ASSERT_TRUE(codec::Base64Decode(codec::Base64Encode(in), out));
        EXPECT_EQ(out, in);
    }
    // The bits split into 62, 63 and 60, which gives both symbols of the alphabet and then 8.
    EXPECT_EQ(codec::Base64Encode("\xFB\xFF"), "+/8=");
}

TEST(Base64, RefusesAnythingButTheCanonicalForm) {
    const char* bad[] = {
        "Zg=",       // length not a multiple of 4
        "Zg",        // padding left out
        "Zm9v!A==",  // outside the alphabet
        "Zm9v-_==",  // the URL-safe alphabet
        "Zg==Zg==",  // padding in the middle
        "Z===",      // too much padding
        "====",
        "Zh==",      // bits under the padding set
        "Zm9=",
        " Zg=",      // whitespace
        "Zg==\n",
    };
    for (const char* text : bad) {
        std::string out = "kept";
        EXPECT_FALSE(codec::Base64Decode(text, out)) << text;
        EXPECT_EQ(out, "kept");
    }
    std::string out = "kept";
    // The explicit length keeps the zero byte inside the view; otherwise the text would end after
    // two characters.
    EXPECT_FALSE(codec::Base64Decode(std::string_view("Zm\0v", 4), out));
}

}  // namespace
