/*
 * Checks how labels get the font that suits the chosen language, and how a text is measured.
 * ChangeUIFont with a node walks the labels below it, swaps the default fonts and records each
 * swap in Util::appliedList; called without one it goes over that list again, which is how a later
 * language change reaches labels already swapped. The fonts to replace come from UIManager, the
 * ones to spare from GameManager, and the language from GameOption, so the fixture fills all three
 * before a test starts.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/UtilFont.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "ui/UIManager.h"
#include "widgets/Font.h"
#include "widgets/Label.h"

using engine::GameObject;
using widgets::Font;

namespace {

class UtilFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        GameOption::Init();
        // appliedList and passChangeFonts are static and outlive a test, so they are cleared at
        // both ends; a leftover entry would upset the size checks.
        Util::appliedList.clear();
        overlay = UIManager::Instance();
        overlay->defaultFont = {normal, bold, normal};  // normal listed twice
        overlay->defaultAsiaFont = asia;
        overlay->arialFont = arial;
        overlay->defaultBoldFont = bold;
        overlay->defaultExtraBoldFont = Font::Get("ExtraBold");
        overlay->trajanTextFont = trajan;
        GameManager::passChangeFonts = {kept};
    }
    void TearDown() override {
        GameManager::passChangeFonts.clear();
        Util::appliedList.clear();
        engine::Engine::Reset();
    }
    static void Language(int option) { GameOption::SetOptionValue(eOptionType::GameLanguage, option); }
    // A null parent is allowed and gives a label that stands alone, as the measuring test uses it.
    static widgets::Label* LabelWith(GameObject* parent, Font* font) {
        auto* label = GameObject::Create("Label", parent)->AddComponent<widgets::Label>();
        label->font = font;
        return label;
    }

    // Member initialisers run before SetUp, so these pointers are fetched before the engine reset
    // and the fonts have to survive it.
    Font* normal = Font::Get("Default");
    Font* bold = Font::Get("DefaultBold");
    Font* asia = Font::Get("Asia");
    Font* arial = Font::Get("Arial");
    Font* trajan = Font::Get("Trajan");
    Font* kept = Font::Get("Numbers");
    UIManager* overlay = nullptr;
};

TEST_F(UtilFontTest, WalkReplacesDefaultFontsBelowTheNodeAndRemembersEachChange) {
    Language(5);  // German: a Latin language
    auto* root = GameObject::Create("root");
    auto* own = root->AddComponent<widgets::Label>();
    own->font = normal;
    auto* row = GameObject::Create("row", root);
    widgets::Label* plain = LabelWith(row, normal);
    widgets::Label* heavy = LabelWith(row, bold);
    widgets::Label* numbers = LabelWith(row, kept);
    widgets::Label* other = LabelWith(root, trajan);

    Util::ChangeUIFont(&root->transform());
    EXPECT_EQ(own->font, normal) << "the node itself is not looked at";
    EXPECT_EQ(plain->font, arial);
    EXPECT_EQ(heavy->font, arial);
    EXPECT_EQ(heavy->fontStyle, widgets::FontStyle::Bold) << "a bold default font keeps its weight";
    EXPECT_EQ(plain->fontStyle, widgets::FontStyle::Normal);
    EXPECT_EQ(numbers->font, kept) << "the game driver's pass fonts are left alone";
    EXPECT_EQ(other->font, trajan);
    // Two entries for plain and one for heavy make three. For plain to match twice, the comparison
    // must use the font it had before the first swap, because by then it already shows Arial.
    ASSERT_EQ(Util::appliedList.size(), 3u) << "a font listed twice is applied and remembered twice";
    EXPECT_EQ(Util::appliedList[0].get(), plain);
    EXPECT_EQ(Util::appliedList[1].get(), plain);
    EXPECT_EQ(Util::appliedList[2].get(), heavy);
}

TEST_F(UtilFontTest, LanguageChoosesTheFontAndGoneLabelsAreDropped) {
    auto* root = GameObject::Create("root");
    widgets::Label* a = LabelWith(root, normal);
    widgets::Label* b = LabelWith(root, bold);
    Language(5);  // German
    Util::ChangeUIFont(&root->transform());
    ASSERT_EQ(a->font, arial);

    const std::pair<int, Font*> cases[] = {{1, asia} /* Korean */, {2, asia} /* English */, {3, asia} /* Japanese */,
                                           {6, arial} /* Russian */};
    // Destroyed at once, not at the end of a frame, so the remembered entry is already dead when
    // the loop starts.
    engine::DestroyImmediate(b->gameObject());
    for (auto [option, want] : cases) {
        Language(option);
        // A second walk would not do: after the first one the label carries Arial, which is not
        // among the default fonts, and would be passed over.
        Util::ChangeUIFont();  // again for every remembered label
        EXPECT_EQ(a->font, want) << option;
    }
    // Two entries remain because normal is listed twice and a was recorded once for each; the
    // third belonged to b.
    EXPECT_EQ(Util::appliedList.size(), 2u) << "the destroyed label's entry is pruned";
    for (auto& label : Util::appliedList) EXPECT_TRUE(label);

    widgets::Label* title = LabelWith(root, normal);
    Language(1);
    Util::SetTitleFont(title);
    EXPECT_EQ(title->font, bold);
    // Titles choose separately from body text: English gives the Asia font to ordinary labels but
    // Trajan to titles.
    Language(2);
    Util::SetTitleFont(title);
    EXPECT_EQ(title->font, trajan);
}

TEST_F(UtilFontTest, TextSizeIsMeasuredGrowingFreelyAndTheOverflowRestored) {
    auto* label = LabelWith(nullptr, normal);
    label->SetOverflowMethod(widgets::Label::Overflow::ClampContent);
    label->SetDimensions(40, 20);
    label->SetText("a longer line of text than forty units");
    engine::Vector2 size = Util::GetTextSize(label);
    // The text is wider than the 40 units the label is clamped to, so a size above 40 shows that
    // the limit was lifted while measuring.
    EXPECT_GT(size.x, 40.0f);
    EXPECT_EQ(label->overflowMethod(), widgets::Label::Overflow::ClampContent);
}

}  // namespace
