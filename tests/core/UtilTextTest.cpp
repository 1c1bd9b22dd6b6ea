#include <gtest/gtest.h>

#include "core/UtilText.h"

TEST(UtilText, ChecksOnTypedTexts) {
    EXPECT_FALSE(Util::CheckingSpecialText("a_b-c d"));
    EXPECT_TRUE(Util::CheckingSpecialText("it's"));
    EXPECT_TRUE(Util::CheckingSpecialText("#1"));
    for (char c : std::string("~!@#$%^&*()=+|\\/:;?\"<>'")) EXPECT_TRUE(Util::CheckingSpecialText(std::string(1, c))) << c;
    EXPECT_FALSE(Util::CheckingSpecialText("길드[]{}.,-_"));
    EXPECT_FALSE(Util::CheckEnglish("길드1"));
    EXPECT_TRUE(Util::CheckNumber("길드1"));
    EXPECT_TRUE(Util::CheckEnglishNumber("길드a"));
    EXPECT_FALSE(Util::CheckEnglishNumber("길드"));
}

TEST(UtilText, PrintedWidthCountsUtf16Units) {
    struct Case {
        const char* text;
        int size;
    } cases[] = {
        {"ab", 2}, {"길드", 4}, {"a b", 3}, {"", 0}, {"a.b,c", 4}, {"😀", 4},  // a pair of UTF-16 units
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetTextSize(c.text), c.size) << c.text;
}

TEST(UtilText, Utf16RoundTripAndInvalidBytes) {
    std::string text = "가a😀\n";
    EXPECT_EQ(Util::ToUtf16(text).size(), 5u);
    EXPECT_EQ(Util::FromUtf16(Util::ToUtf16(text)), text);
    EXPECT_EQ(Util::ToUtf16("a\xff" "b"), u"a\uFFFDb");
    EXPECT_EQ(Util::ToUtf16("\xe0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");  // an overlong form is no character
}

TEST(UtilText, PlainTextFromMarkup) {
    struct Case {
        const char* source;
        const char* plain;
    } cases[] = {
        {"a<br> <br>b", "a\r\rb"},  // a break, a blank and a break
        {"<br><br><br><br>", "\r\r\r"},  // the first pass makes two of three; later passes look for longer runs
        {"a&nbsp;b", "ab"},
        {"x &lt;tag&gt; &copy; &TRADE; &bull;", "x <tag> (c) (tm)  * "},
        {"<HEAD><title>t</title></head>body", "body"},
        {"<script type='x'>var a;</ script >after", "after"},
        {"<style>p{}</style>1<style>q</style>2", "2"},  // greedy: first opening to last closing mark
        {"<td>a<TD class=x>b", "\ta\tb"},
        {"<p>one</p><div>two", "\r\rone\r\rtwo"},
        {"line1\nline2\r\n\tend", "line1 line2 end"},
        {"a    b", "a b"},
        {"<b>bold</b> <i>it", "bold it"},
        {"1 < 2", "1 < 2"},  // no closing mark: not a tag
        {"&a;b;", ""},       // the longest reference that ends in ";"
        {"&;", "&;"},
        {"<li>x<li >y", "\rx\ry"},
        {"<td> <td>", "\t\t"},
        {"<br>\t<br>", "\r\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::ToPlainText(c.source), c.plain) << c.source;

    std::string manyBreaks;
    for (int i = 0; i < 7; ++i) manyBreaks += "<br>";
    EXPECT_EQ(Util::ToPlainText(manyBreaks), "\r\r\r");  // 7 -> 5 -> 3
    std::string tabs;
    for (int i = 0; i < 6; ++i) tabs += "<td>";
    EXPECT_EQ(Util::ToPlainText(tabs), "\t\t\t\t\t");  // 6 -> 4 + 1
}
