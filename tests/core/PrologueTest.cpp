// The prologue's dialog: typing speed by language, the tap that finishes or advances a line, the 0.2 s
// before typing counts, and the pause around each line.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/Prologue.h"
#include "support/PlatformReset.h"
#include "widgets/Label.h"
#include "widgets/TypewriterEffect.h"

class PrologueTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        GameOption::Init();
        Language(1);
        auto* go = engine::GameObject::Create("Prologue");
        prologue = go->AddComponent<Prologue>();
        prologue->main = engine::GameObject::Create("Main", go);
        prologue->dialog = engine::GameObject::Create("Dialog", prologue->main.get());
        auto* label = engine::GameObject::Create("Text", prologue->dialog.get())->AddComponent<widgets::Label>();
        prologue->text = label;
        prologue->typeEffect = label->gameObject()->AddComponent<widgets::TypewriterEffect>();
        game = GameManager::Instance();
    }
    void TearDown() override { testsupport::ResetPlatform(); }

    static void Language(int option) {
        GameOption::SetOptionValue(eOptionType::GameLanguage, option);
        Locale::Init();
    }

    Prologue* prologue = nullptr;
    GameManager* game = nullptr;
};

TEST_F(PrologueTest, TypingSpeedFollowsTheLanguage) {
    struct Case {
        int option;  // GameLanguage: 1 Korean, 2 English, 3 Japanese, 6 Russian
        int speed;
    };
    for (const Case& c : {Case{1, 9}, Case{2, 22}, Case{3, 22}, Case{6, 9}}) {
        Language(c.option);
        prologue->ShowStep(1);
        EXPECT_EQ(prologue->typeEffect->charsPerSecond, c.speed) << c.option;
    }
}

TEST_F(PrologueTest, StepOneShowsTwoLinesAndThenLetsTheBattleGoOn) {
    prologue->ShowStep(1);
    EXPECT_TRUE(game->pause);  // paused from the moment the line is scheduled
    EXPECT_FALSE(prologue->dialog->activeSelf());
    engine::Engine::RunSeconds(0.12);
    EXPECT_TRUE(prologue->dialog->activeSelf());
    EXPECT_EQ(prologue->currentStep, eDialogStep::STEP1_LEFT);
    EXPECT_EQ(prologue->text->text(), "이제 마지막인건가..");  // the localisation table carries the line
    EXPECT_FLOAT_EQ(prologue->dialog->transform().localPosition().x, -187.91f);

    // A tap while typing shows the whole line; the next one advances.
    prologue->OnClick_Dialog();
    EXPECT_TRUE(prologue->finishedTypEffect);
    EXPECT_FALSE(prologue->typeEffect->isActive());
    prologue->OnClick_Dialog();
    EXPECT_TRUE(game->pause);  // the next line is scheduled at once and pauses again
    EXPECT_FALSE(prologue->dialog->activeSelf());
    engine::Engine::RunSeconds(0.12);
    EXPECT_EQ(prologue->currentStep, eDialogStep::STEP1_RIGHT);
    EXPECT_EQ(prologue->text->text(), "절망을 보여주겠다.");
    EXPECT_TRUE(game->pause);

    // Typed out past the 0.2 s: done by itself; a tap then ends step 1 with no further line.
    engine::Engine::RunSeconds(5);
    EXPECT_TRUE(prologue->finishedTypEffect);
    prologue->OnClick_Dialog();
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(prologue->dialog->activeSelf());
    EXPECT_EQ(prologue->currentStep, eDialogStep::STEP1_RIGHT);
    EXPECT_FALSE(game->pause);
    EXPECT_FALSE(prologue->IsFinishedProlouge());
}

TEST_F(PrologueTest, TypingThatEndsWithinTheFirstFifthOfASecondDoesNotFinishTheLine) {
    prologue->ShowStep(3);
    engine::Engine::RunSeconds(0.12);
    prologue->OnFinishTypeEffect();  // before SetBeginTypeEffect
    EXPECT_FALSE(prologue->finishedTypEffect);
    engine::Engine::RunSeconds(0.25);
    EXPECT_TRUE(prologue->readyToEffect);
    prologue->OnFinishTypeEffect();
    EXPECT_TRUE(prologue->finishedTypEffect);
    prologue->OnClick_Dialog();
    EXPECT_TRUE(prologue->IsFinishedProlouge());
    EXPECT_FALSE(prologue->main->activeSelf());
}
