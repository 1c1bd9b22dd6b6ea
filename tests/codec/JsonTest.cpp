#include <gtest/gtest.h>

#include "codec/Json.h"

namespace {

#define E_RESULT(X) X(OK, 0) X(NotFound, 1) X(ERROR, 2) X(NONE, 3)
CODEC_ENUM(eResult, int, E_RESULT)

struct Asset {
    eResult result = eResult::OK;
    std::int64_t amount = 1;
    float rate = 0.1f;
    std::optional<std::string> note;
    std::vector<int> list;
    CODEC_RECORD(Asset, result, amount, rate, note, list)
};

TEST(JsonSmoke, RoundTrip) {
    Asset a;
    a.result = eResult::NotFound;
    EXPECT_EQ(codec::ToJsonText(a), R"({"result":"NotFound","amount":1,"rate":0.1,"note":null,"list":[]})");
    Asset b;
    std::string error;
    ASSERT_TRUE(codec::FromJsonText(codec::ToJsonText(a), b, &error)) << error;
    EXPECT_EQ(b.result, eResult::NotFound);
    EXPECT_FALSE(codec::FromJsonText(R"({"list":[1,"x"]})", b, &error));
    EXPECT_EQ(error, "list[1]: expected an integer, got the text \"x\"");
}

}  // namespace
