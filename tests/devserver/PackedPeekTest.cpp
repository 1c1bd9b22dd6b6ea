#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AccountCheck.h"
#include "PackedPeek.h"
#include "codec/Base64.h"
#include "core/ExtensionMethods.h"

namespace {

using devserver::BodyPeek;

struct Expected {
    eBodyRead read;
    std::string userID;
    std::optional<int64_t> userNo;
    std::string profileUserID;
};

void ExpectPeek(const BodyPeek& peek, const Expected& want) {
    EXPECT_EQ(peek.read, want.read);
    EXPECT_EQ(peek.userID, want.userID);
    EXPECT_EQ(peek.userNo, want.userNo);
    EXPECT_EQ(peek.profileUserID, want.profileUserID);
}

// A small body is unpacked whole and read straight where it can be; a large one is read as it unpacks. The
// same text, followed by enough blanks to take the second road, must read the same on both.
TEST(PackedPeek, ASmallBodyReadsAsTheStreamingReadDoes) {
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    struct Case {
        std::string text;
        Expected want;
    };
    const Case cases[] = {
        {R"({"userID":"dev","userNo":42,"_userSaveData":"{\"userID\":\"dev\",\"no\":42}"})",
         {eBodyRead::Json, "dev", 42, "dev"}},
        {R"({"userID":"a","userID":"b","userNo":1,"userNo":2})", {eBodyRead::Json, "b", 2, ""}},  // the last
        {R"({"userNo":-3,"userID":7})", {eBodyRead::Json, "", -3, ""}},  // a device that is no text: none
        {R"({"userNo":"7"})", {eBodyRead::Json, "", std::nullopt, ""}},  // a number in a text is no number
        {R"({"userNo":1.5})", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"userNo":18446744073709551615})", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"userNo":9223372036854775807})", {eBodyRead::Json, "", 9223372036854775807, ""}},
        {R"({"userNo":5,"userNo":null})", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"inner":{"userID":"x","userNo":9},"userID":"y"})", {eBodyRead::Json, "y", std::nullopt, ""}},
        {R"({"_userSaveData":"{\"userID\":\"p\",\"userID\":\"q\"}"})", {eBodyRead::Json, "", std::nullopt, "q"}},
        {R"({"_userSaveData":"not json"})", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"_userSaveData":{"userID":"p"}})", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"userID":"caf\u00e9 \ud83d\ude00"})", {eBodyRead::Json, "caf\xC3\xA9 \xF0\x9F\x98\x80", std::nullopt, ""}},
        {R"([{"userID":"x"}])", {eBodyRead::Json, "", std::nullopt, ""}},  // no object at the top
        {"null", {eBodyRead::Json, "", std::nullopt, ""}},
        {R"({"userID":"x",})", {eBodyRead::NotJson, "", std::nullopt, ""}},
        {"{\"userID\":\"\xFF\"}", {eBodyRead::NotJson, "", std::nullopt, ""}},  // not UTF-8
        {"\xEF\xBB\xBF{\"userID\":\"x\"}", {eBodyRead::Json, "x", std::nullopt, ""}},  // a byte-order mark
        {"", {eBodyRead::NotJson, "", std::nullopt, ""}},
        {deep, {eBodyRead::Beyond, "", std::nullopt, ""}},  // nested past the request bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string padded = c.text + std::string((256u << 10) + 1, ' ');
        {
            SCOPED_TRACE("whole");
            const BodyPeek peek = devserver::PeekPackedBody(ExtensionMethods::ToZip(c.text));
            ExpectPeek(peek, c.want);
            // Kept for the handler only as JSON, which is valid UTF-8 and so what the unpack would give.
            EXPECT_EQ(peek.text, c.want.read == eBodyRead::Json ? std::optional<std::string>(c.text) : std::nullopt);
        }
        // Blanks after a text that is not JSON leave it so; the empty text becomes blanks alone.
        if (c.text.empty()) continue;
        SCOPED_TRACE("streaming");
        const BodyPeek peek = devserver::PeekPackedBody(ExtensionMethods::ToZip(padded));
        ExpectPeek(peek, c.want);
        EXPECT_FALSE(peek.text);
    }
}

// A stream that does not hold its declared length, or is cut short, is past what the check reads, on either road.
TEST(PackedPeek, AnUnsoundStreamIsBeyondOnEitherRoad) {
    const std::string small = R"({"userID":"x"})";
    for (const std::string& text : {small, small + std::string(300000, ' ')}) {
        SCOPED_TRACE(text.size());
        std::string packed = ExtensionMethods::ToZip(text);
        std::string bytes;
        ASSERT_TRUE(codec::Base64Decode(packed, bytes));
        std::string longer = bytes, shorter = bytes;
        longer[0] = static_cast<char>(static_cast<unsigned char>(longer[0]) + 1);  // declares one byte more
        shorter.resize(shorter.size() - 6);                                         // the stream's end lost
        for (const std::string& bad : {longer, shorter})
            EXPECT_EQ(devserver::PeekPackedBody(codec::Base64Encode(bad)).read, eBodyRead::Beyond);
        EXPECT_EQ(devserver::PeekPackedBody(packed).read, eBodyRead::Json);
    }
}

// After the check the handler gets every field unpacked: the body from the text the check unpacked when it
// read it, else read and unpacked here; a body that does not unpack as declared refuses the request.
TEST(PackedPeek, TheHandlerGetsTheBodyAsItUnpacks) {
    using devserver::AccountCheck;
    const std::string json = R"({"userID":"dev","guildNo":7})";
    struct Case {
        std::string data;
        std::optional<std::string> want;  // nullopt: refused
    };
    std::string cut;
    ASSERT_TRUE(codec::Base64Decode(ExtensionMethods::ToZip(json), cut));
    cut.resize(cut.size() - 6);
    const Case cases[] = {
        {ExtensionMethods::ToZip(json), json},
        {ExtensionMethods::ToZip("not json"), std::string("not json")},
        {ExtensionMethods::ToZip(json + std::string(300000, ' ')), json + std::string(300000, ' ')},
        {codec::Base64Encode(cut), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 16));
        AccountCheck::Fields fields{{"Data", c.data}, {"Message", ExtensionMethods::ToZip("안녕")}};
        AccountCheck::Result unread;
        const bool ok = AccountCheck::UnpackAfterCheck(fields, unread);
        EXPECT_EQ(ok, c.want.has_value());
        if (!ok) continue;
        EXPECT_TRUE(fields.at("Data") == *c.want);
        EXPECT_EQ(fields.at("Message"), "안녕");
    }
    // What the check unpacked is what the handler gets, not unpacked twice.
    AccountCheck::Fields fields{{"Data", ExtensionMethods::ToZip(json)}};
    AccountCheck::Result read;
    read.bodyRead = eBodyRead::Json;
    read.bodyText = R"({"userID":"dev"})";
    ASSERT_TRUE(AccountCheck::UnpackAfterCheck(fields, read));
    EXPECT_EQ(fields.at("Data"), R"({"userID":"dev"})");
    EXPECT_FALSE(read.bodyText);
}

}  // namespace
