#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "widgets/Label.h"
#include "widgets/TextMetric.h"
#include "widgets/TypewriterEffect.h"

using namespace widgets;
using engine::Vector2;

namespace {
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        label = engine::GameObject::Create("label")->AddComponent<Label>();
        label->SetFontSize(20);
    }
    void TearDown() override { engine::Engine::Reset(); }
    Label* label = nullptr;
};
}  // namespace

// At size 20: Latin letter 10, digit 11, space 5, other ASCII 7, Hangul and CJK 20; [sub] text x 0.75.
TEST_F(LabelTest, PrintedSizeOfMixedLatinAndHangulWithAndWithoutInlineCodes) {
    struct Case {
        const char* text;
        int spacingX;
        Vector2 size;
    } cases[] = {
        {"Hi 안녕", 0, {65, 20}},
        {"[ff0000]Hi[-] [b]안녕[/b]", 0, {65, 20}},             // codes take no room
        {"[FFEBABFF]Lv.10[-] [u]용사[/u]", 0, {10 + 10 + 7 + 11 + 11 + 5 + 40, 20}},
        {"Hi 안녕", 2, {65 + 4 * 2, 20}},                        // spacing between the five characters
        {"A[sub]12[/sub]", 0, {10 + 2 * 11 * 0.75f, 20}},
        {"[x]", 0, {7 + 10 + 7, 20}},                            // not a code: printed as it stands
        {"日本", 0, {40, 20}},
        {"골드\n[00FF00]+1,000[-]", 0, {7 + 4 * 11 + 7, 40}},  // the longer line sets the width
        {"", 0, {0, 0}},
    };
    label->SetOverflowMethod(Label::Overflow::ResizeFreely);
    for (const Case& c : cases) {
        label->SetSpacingX(c.spacingX);
        label->SetText(c.text);
        EXPECT_NEAR(label->printedSize().x, c.size.x, 1e-3f) << c.text;
        EXPECT_NEAR(label->printedSize().y, c.size.y, 1e-3f) << c.text;
    }
    label->SetSpacingX(0);
    label->SetSupportEncoding(false);  // codes are then printed
    label->SetText("[b]안[/b]");
    EXPECT_NEAR(label->printedSize().x, 7 + 10 + 7 + 20 + 7 + 7 + 10 + 7, 1e-3f);
}

TEST_F(LabelTest, OverflowMethodsWrapClampShrinkOrResize) {
    label->SetDimensions(100, 40);
    label->SetText("one two three four");  // 30 5 30 5 50 5 40 wide at size 20

    label->SetOverflowMethod(Label::Overflow::ResizeFreely);
    EXPECT_EQ(label->processedLines().size(), 1u);
    EXPECT_EQ(label->width(), 165);  // the widget takes the printed size
    EXPECT_EQ(label->height(), 20);

    label->SetOverflowMethod(Label::Overflow::ResizeHeight);
    label->SetDimensions(70, 40);
    EXPECT_EQ(label->processedText(), "one two\nthree\nfour");  // breaks at blanks, which go
    EXPECT_EQ(label->width(), 70);
    EXPECT_EQ(label->height(), 60);

    label->SetOverflowMethod(Label::Overflow::ClampContent);
    label->SetDimensions(70, 45);
    EXPECT_EQ(label->processedText(), "one two\nthree");  // the third line does not fit
    EXPECT_EQ(label->printedSize().y, 40);

    label->SetOverflowMethod(Label::Overflow::ShrinkContent);
    EXPECT_LT(label->finalFontSize(), 20);
    EXPECT_LE(label->printedSize().y, 45);
    EXPECT_LE(label->printedSize().x, 70);
}

TEST_F(LabelTest, WrappingKeepsCodesAndBreaksTextWithoutBlanksBetweenCharacters) {
    label->SetDimensions(60, 200);
    label->SetOverflowMethod(Label::Overflow::ResizeHeight);
    label->SetText("[00FF00]가나다라마[-]");
    EXPECT_EQ(label->processedText(), "[00FF00]가나다\n라마[-]");
    label->SetText("[b]ab[/b] cdefghijklmnop");  // a word longer than the line
    ASSERT_EQ(label->processedLines().size(), 4u);
    EXPECT_EQ(label->processedLines()[0], "[b]ab[/b]");
    EXPECT_EQ(label->processedLines()[1], "cdefgh");
}

TEST_F(LabelTest, SettingThePivotKeepsTheRectangleWhereItIs) {
    label->SetDimensions(100, 40);
    label->SetRawPivot(Pivot::TopLeft);
    label->transform().SetLocalPosition({0, 0, 0});
    auto before = label->worldCorners();
    label->SetPivot(Pivot::Center);
    EXPECT_EQ(label->worldCorners(), before);
    EXPECT_EQ(label->transform().localPosition(), (engine::Vector3{50, -20, 0}));
    label->SetRawPivot(Pivot::BottomRight);  // the raw form moves the rectangle instead
    EXPECT_EQ(label->worldCorners()[0], (engine::Vector3{-50, -20, 0}));
}

TEST_F(LabelTest, TypewriterRevealsCharactersNotCodesAndReportsTheEndOnce) {
    engine::Engine::UseVirtualClock(0.1);
    label->SetText("[ff0000]ab[-]c");
    auto* tw = label->gameObject()->AddComponent<TypewriterEffect>();
    tw->charsPerSecond = 10;  // one character per 0.1 s frame
    int finished = 0;
    tw->onFinished.push_back([&] { ++finished; });
    EXPECT_EQ(label->visibleText(), "");
    engine::Engine::Step();  // starts; the first frame types
    EXPECT_EQ(label->visibleText(), "[ff0000]a");
    engine::Engine::Step();
    EXPECT_EQ(label->visibleText(), "[ff0000]ab");
    engine::Engine::RunFrames(3);
    EXPECT_EQ(label->visibleText(), "[ff0000]ab[-]c");
    EXPECT_FALSE(tw->isActive());
    EXPECT_EQ(finished, 1);

    label->SetText("다른 글");  // a new text types again
    engine::Engine::Step();
    EXPECT_EQ(label->visibleText(), "다");
    tw->Finish();
    tw->Finish();
    EXPECT_EQ(label->visibleText(), "다른 글");
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(label->printedSize(), (TextMetric::Measure("다른 글", {20, 0, 0, true})));  // measured whole
}

// The one-walk measure must answer only for texts that wrapping leaves whole, with the bits of the lines' measure.
TEST(TextMetricUnbroken, AgreesBitForBitWithWrappingOrDeclines) {
    struct Case {
        const char* text;
        int fontSize, spacingX, spacingY;
        bool encoding;
        float maxWidth;
        bool unbroken;
    } cases[] = {
        {"", 17, 0, 3, true, 10, true},
        {"[b][/b]", 17, 0, 3, true, 10, true},     // codes alone: one line of no width
        {"\r", 17, 2, 0, true, 10, true},
        {"W", 17, 0, 0, true, 1, true},             // one character never breaks, however narrow
        {"Lv.10 용사", 17, 1, 2, true, 1e9f, true},
        {"A[sub]12[/sub] 9", 17, 0, 0, true, 1e9f, true},
        {"ab", 17, 3, 0, true, 20, true},           // 8.5 + 8.5 + 3 = 20 fits exactly
        {"ab", 17, 3, 0, true, 19.99f, false},
        {"ab", 17, -3, 0, true, 1e9f, false},       // negative spacing: the width so far may shrink
        {"a\nb", 17, 0, 0, true, 1e9f, false},
        {"[url=x\ny]ab", 17, 0, 0, true, 1e9f, true},   // the break is inside a code
        {"[url=x\ny]ab", 17, 0, 0, false, 1e9f, false},  // printed as it stands, break and all
        {"\xE0\n", 17, 0, 0, true, 1e9f, false},          // a broken character before a break
        {"골드 +1,000", 23, 0, 0, true, std::numeric_limits<float>::infinity(), true},
    };
    for (const Case& c : cases) {
        const TextStyle style{c.fontSize, c.spacingX, c.spacingY, c.encoding};
        Vector2 size{-1, -1};
        const bool unbroken = TextMetric::MeasureUnbroken(c.text, style, c.maxWidth, size);
        EXPECT_EQ(unbroken, c.unbroken) << c.text;
        if (!unbroken) continue;
        const std::vector<std::string> lines = TextMetric::Wrap(c.text, style, c.maxWidth);
        ASSERT_LE(lines.size(), 1u) << c.text;
        if (!lines.empty()) {
            EXPECT_EQ(lines[0], c.text);
        }
        const Vector2 measured = TextMetric::MeasureLines(lines, style);
        EXPECT_EQ(std::bit_cast<uint64_t>(size), std::bit_cast<uint64_t>(measured)) << c.text;
    }
    Vector2 size;
    ASSERT_TRUE(TextMetric::MeasureUnbroken("Lv.10", {20, 0, 0, true}, 49, size));
    EXPECT_EQ(size, (Vector2{49, 20}));  // 10 + 10 + 7 + 11 + 11, one line of 20
}

TEST_F(LabelTest, OneLineTextsTakeTheSizesOfEachOverflowMethod) {
    label->SetDimensions(60, 30);
    label->SetOverflowMethod(Label::Overflow::ShrinkContent);
    label->SetText("ab cd");  // 10 10 5 10 10: fits at 20
    EXPECT_EQ(label->finalFontSize(), 20);
    EXPECT_EQ(label->printedSize(), (Vector2{45, 20}));
    label->SetText("abc def");  // 65 at 20: shrinks until it fits on one line or wraps
    EXPECT_EQ(label->finalFontSize(), 18);  // 58.5 wide at 18
    EXPECT_EQ(label->processedText(), "abc def");
    label->SetDimensions(60, 15);  // one line does not fit the height at 20
    label->SetText("ab");
    EXPECT_EQ(label->finalFontSize(), 15);
    EXPECT_EQ(label->printedSize(), (Vector2{15, 15}));

    label->SetOverflowMethod(Label::Overflow::ClampContent);  // no line fits 15 at 20: nothing shows
    EXPECT_TRUE(label->processedLines().empty());
    EXPECT_EQ(label->printedSize(), (Vector2{0, 0}));
    label->SetDimensions(60, 20);
    EXPECT_EQ(label->processedText(), "ab");

    label->SetOverflowMethod(Label::Overflow::ResizeHeight);
    label->SetText("");
    EXPECT_TRUE(label->processedLines().empty());
    EXPECT_EQ(label->height(), 0);
    label->SetText("ab");
    EXPECT_EQ(label->height(), 20);
    EXPECT_EQ(label->width(), 60);

    label->SetOverflowMethod(Label::Overflow::ResizeFreely);
    label->SetText("a\nbcd");  // two lines: wrapped, not measured as one
    EXPECT_EQ(label->processedLines().size(), 2u);
    EXPECT_EQ(label->width(), 30);
    EXPECT_EQ(label->height(), 40);
    label->SetText("abcd");
    EXPECT_EQ(label->processedLines().size(), 1u);
    EXPECT_EQ(label->width(), 40);
    EXPECT_EQ(label->height(), 20);
}
