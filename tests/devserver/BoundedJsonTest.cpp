#include <gtest/gtest.h>

#include <string>

#include "BoundedJson.h"

namespace {

using devserver::JsonLimits;

// The quick count must say what the bounded parse says, at each bound and one past it.
TEST(BoundedJson, TheQuickCountAgreesWithTheBoundedParse) {
    const JsonLimits limits{6, 2};
    struct Case {
        const char* text;
        bool within;
    };
    const Case cases[] = {
        {R"({"a":"b","c":"d"})", true},                // 1 object + 4 strings: 5
        {R"({"a":"b","c":"d","e":1})", false},         // 7
        {R"({"a":[1,2e+5]})", true},                    // 5, depth 2
        {R"({"a":[1,2e+5,-3,4]})", false},              // 7
        {R"({"a":[[1]]})", false},                      // depth 3
        {R"([true,false,null,1.5,-0])", true},          // 6
        {R"([true,false,null,1.5,-0,7])", false},
        {R"({"a\"b\\":"c\\\"]]]\\","d":[]})", true},    // escaped quotes and backslashes stay in their string
        {R"({"a":"\\\\","b":"\""})", true},
        {" { \"a\" : [ 1 , 2 ] \n} ", true},           // spaces between tokens count nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        codec::Json tree;
        ASSERT_EQ(devserver::ParseBoundedJson(c.text, tree, limits), c.within);
        EXPECT_EQ(devserver::WithinJsonLimits(c.text, limits), c.within);
    }
}

struct Flat {
    std::optional<std::string> a;
    CODEC_RECORD(Flat, a)
};

// A record read straight from its text still keeps to the request bounds: what it skips (a member it does
// not know) counts, and past the bounds the read gives the bounded parse's error.
TEST(BoundedJson, ARecordReadStraightKeepsToTheRequestBounds) {
    Flat flat;
    ASSERT_TRUE(devserver::ReadRequestJson(R"({"a":"x","other":[[[1]]]})", flat));
    EXPECT_EQ(flat.a, "x");

    std::string deep = R"({"a":"y","other":)" + std::string(65, '[') + std::string(65, ']') + "}";
    std::string error;
    Flat kept;
    EXPECT_FALSE(devserver::ReadRequestJson(deep, kept, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    EXPECT_FALSE(kept.a);

    std::string many = R"({"a":"z","other":[0)";
    for (int i = 0; i < 100000; ++i) many += ",0";
    many += "]}";
    EXPECT_FALSE(devserver::ReadRequestJson(many, kept, &error));
    EXPECT_NE(error.find("more than 100000 values"), std::string::npos) << error;
    EXPECT_FALSE(kept.a);
}

}  // namespace
