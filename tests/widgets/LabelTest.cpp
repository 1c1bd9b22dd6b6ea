#include <gtest/gtest.h>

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
