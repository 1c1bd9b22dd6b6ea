/*
 * Checks that codec::LoadXml fills the caller's document from UTF-8 text, and on malformed text
 * returns false, reports the position and leaves the document empty.
 */
#include <gtest/gtest.h>

#include "codec/Xml.h"

namespace {

TEST(Xml, LoadsUtf8Text) {
    pugi::xml_document doc;
    std::string error;
    ASSERT_TRUE(codec::LoadXml("<?xml version=\"1.0\"?>\n<table><e key=\"골드\"><v>Gold</v></e></table>", doc, &error))
        << error;
    pugi::xml_node e = doc.child("table").child("e");
    EXPECT_STREQ(e.attribute("key").value(), "골드");
    EXPECT_STREQ(e.child_value("v"), "Gold");
}

TEST(Xml, ReportsWhereItFailedAndKeepsNothing) {
    pugi::xml_document doc;
    ASSERT_TRUE(codec::LoadXml("<old/>", doc));
    std::string error;
    EXPECT_FALSE(codec::LoadXml("<table>\n  <e>\n</table>", doc, &error));
    EXPECT_EQ(error.rfind("line 3, column ", 0), 0u) << error;
    EXPECT_NE(error.find("mismatch"), std::string::npos) << error;
    // The old element from the earlier successful load must be gone too.
    EXPECT_FALSE(doc.first_child());
    // Empty text counts as a failure, not as an empty document.
    EXPECT_FALSE(codec::LoadXml("", doc, &error));
    EXPECT_FALSE(codec::LoadXml("<a>", doc, &error));
}

}  // namespace
