// The training set-up window through its widgets: the stored level and places per server and account,
// the start button, the typed level (kept within 1 and the highest training level) and the hand-over.
#include "core/Locale.h"
#include "combat/BattleTemplates.h"
#include "combat/Unit.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "heroes/HeroTeamFixture.h"
#include "heroes/Training.h"
#include "heroes/TrainingPositionItem.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/TextInput.h"

namespace {

using K = eMessageBoxType;

// Opens the training window over the hero team fixture, edits it through its widgets and checks
// what reaches the settings and GameManager. Each test follows the same path: Open loads the
// stored or default state, Start types a level and presses the button, and a second Open shows
// what was kept. The cleared Forest stage 137 set here is the level that the tests expect whenever
// nothing usable is stored or typed.
class TrainingTest : public HeroTeamTest {
protected:
    void SetUp() override {
        HeroTeamTest::SetUp();
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, 137);
        BattleTemplates::RegisterTemplates();  // the training battle's units
        UnitManager::Instance()->Init();
    }
    // Returns null if the popup is missing or lacks the component. Calling it again while the
    // window is still up reloads its state, which the last test relies on.
    Training* Open() {
        stack->Show(nullptr, K::Training);
        return Window<Training>(K::Training);
    }
    static std::vector<bool> Places(const Training& w) {
        std::vector<bool> out;
        for (const auto& item : w.positionItems) out.push_back(item->isSet);
        return out;
    }
    // Builds the expected nine places from zero-based indexes, so 0 is A, 4 is E and 8 is I.
    static std::vector<bool> Only(std::initializer_list<int> set) {
        std::vector<bool> out(9, false);
        for (int i : set) out[i] = true;
        return out;
    }
    void Start(Training* w, const std::string& typed) {
        w->stageLevel->SetValue(typed);
        w->OnClick_Start();
    }
};

TEST_F(TrainingTest, FirstOpeningShowsTheHighestClearedStageAndPlaceE) {
    Training* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title->text(), Locale::Text("훈련") + "(" + Util::GetStageModeTitle(eStageMode::Forest) + ")");
    EXPECT_EQ(w->stage->text(), Locale::Text("스테이지") + ": ");
    EXPECT_EQ(w->startButtonLabel->text(), Locale::Text("훈련 시작"));
    EXPECT_EQ(w->stageLevel->value(), "137");
    EXPECT_EQ(Places(*w), Only({4}));
    EXPECT_TRUE(w->positionItems[4]->icon->gameObject()->activeSelf());
    EXPECT_TRUE(w->positionItems[4]->remove->gameObject()->activeSelf());
    EXPECT_FALSE(w->positionItems[4]->add->gameObject()->activeSelf());
    EXPECT_TRUE(w->positionItems[0]->add->gameObject()->activeSelf());
    EXPECT_TRUE(w->startButton->isEnabled());

    // E is the only place set, so removing it leaves none and the button must go off; adding any
    // one place turns it on again.
    w->positionItems[4]->OnClick_Remove();
    EXPECT_FALSE(w->startButton->isEnabled());
    w->positionItems[2]->OnClick_Add();
    EXPECT_TRUE(w->startButton->isEnabled());
}

TEST_F(TrainingTest, StartStoresLevelAndPlacesAndHandsThemToTheDriver) {
    Training* w = Open();
    w->positionItems[4]->OnClick_Remove();
    w->positionItems[0]->OnClick_Add();
    w->positionItems[8]->OnClick_Add();
    Start(w, "250");
    EXPECT_FALSE(stack->IsShowMessageBox(K::Training));
    EXPECT_EQ(engine::Settings::GetInt(Util::GetServerKey() + "TrainingLevel"), 250);
    // Compared as exact text, so key name, spacing and the order of the nine flags are all part of
    // the stored format.
    EXPECT_EQ(engine::Settings::GetString(Util::GetServerKey() + "TrainingPositionData"),
              "{\"position\":[true,false,false,false,false,false,false,false,true]}");
    GameManager* game = GameManager::Instance();
    EXPECT_EQ(game->GetCurrentGameType(), eGameType::Training);
    EXPECT_EQ(game->trainingInfo.stageLevel, 250);
    EXPECT_EQ(game->trainingInfo.stageMode, eStageMode::Forest);
    EXPECT_EQ(game->trainingInfo.unitLevelType, eUnitLevelType::Normal);
    EXPECT_EQ(std::vector<bool>(game->positionInfo.position.begin(), game->positionInfo.position.end()), Only({0, 8}));

    // The battle, once the mode's fade has run: the formation in use against a dummy on A and on I.
    Seconds(2.5);
    UnitManager* roster = UnitManager::Instance();
    ASSERT_EQ(roster->enemyList.size(), 2u);
    for (const Unit* u : roster->enemyList) EXPECT_EQ(u->unitID, eUnitID::Dummy);
    EXPECT_EQ(roster->allyList.size(), 4u);

    // 250 is above the cleared stage 137, which shows that a stored level wins over the default
    // and is not capped by progress.
    Training* again = Open();
    EXPECT_EQ(again->stageLevel->value(), "250");
    EXPECT_EQ(Places(*again), Only({0, 8}));
}

TEST_F(TrainingTest, TheTypedLevelIsAWholeNumberWithinOneAndTheHighest) {
    // Numbers that fit an int are clamped: 2147483647 becomes 99999 and -5 becomes 1. Text that is
    // no whole number, or too large for an int like 99999999999, falls back to 137 instead; 12x is
    // not read as 12.
    const std::pair<std::string, int> cases[] = {{"99999", 99999}, {"100000", 99999}, {"2147483647", 99999},
                                                 {"0", 1},         {"-5", 1},         {"abc", 137},
                                                 {"", 137},        {"12x", 137},      {"99999999999", 137}};
    // The rounds share the settings, so "abc" runs with level 1 stored by "-5" and still gives
    // 137: the fallback is the cleared stage, not the last stored level.
    for (const auto& [typed, level] : cases) {
        Training* w = Open();
        Start(w, typed);
        EXPECT_EQ(engine::Settings::GetInt(Util::GetServerKey() + "TrainingLevel"), level) << typed;
        EXPECT_EQ(GameManager::Instance()->trainingInfo.stageLevel, level) << typed;
    }
}

TEST_F(TrainingTest, EachServerAndAccountKeepsItsOwnAndADamagedEntryReadsAsTheDefault) {
    Training* w = Open();
    w->positionItems[1]->OnClick_Add();
    Start(w, "40");
    // The server number is part of what GetServerKey yields, so from here the window finds no
    // entry and shows the defaults.
    engine::Settings::SetInt("MainServer", 6);  // another main server
    w = Open();
    EXPECT_EQ(w->stageLevel->value(), "137");
    EXPECT_EQ(Places(*w), Only({4}));
    // Two flags instead of nine: the whole entry is dropped for the default E, and A is not taken
    // over from it.
    engine::Settings::SetString(Util::GetServerKey() + "TrainingPositionData", "{\"position\":[true,false]}");
    w = Open();
    EXPECT_EQ(Places(*w), Only({4}));
    // Back on the first server, its level 40 and places B and E must have survived the damaged
    // entry written under the other key.
    engine::Settings::SetInt("MainServer", 0);
    w = Open();
    EXPECT_EQ(w->stageLevel->value(), "40");
    EXPECT_EQ(Places(*w), Only({1, 4}));
}

}  // namespace
