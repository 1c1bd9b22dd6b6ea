// The raid controller's screen parts and the raid hero choice: the boss health label, the camera and move
// clamps, the opening zoom and its stop, the control mode the highlight shows, and the choice's limits and
// its stored value.
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battlemenu/Raid.h"
#include "battlemenu/RaidBattleSelectHero.h"
#include "codec/Json.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "player/UserCharacterData.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace {

class RaidTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        raid = Raid::Instance();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // Size 6.7 and depth -10 are the baseline for the tests below. They are set before Init
        // because the raid keeps this size: a test that later sets 13.28 still gets 6.7 back at
        // the finish.
        camera->SetOrthographicSize(6.7f);
        camera->gameObject()->transform().SetLocalPosition({0, 0, -10});
        raid->mainCamera = camera;
        raid->Init();
    }
    void TearDown() override {
        // The raid is reached through Instance, so a hero list or a chosen control mode could
        // carry over into the next test. Both are reset before the base class takes its part down.
        raid->heroList.clear();
        raid->currentRaidControlType = eRaidControlType::All;
        BattleTest::TearDown();
    }
    static void Run(double seconds) { engine::Engine::RunSeconds(seconds); }
    RaidControlItem* Control(eRaidControlType type) const {
        for (const auto& item : raid->raidControlItem)
            if (item->raidControlType == type) return item.get();
        // Null means that there is no button for that mode; the caller asserts on it.
        return nullptr;
    }

    Raid* raid = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(RaidTest, TheBossLabelRoundsTheHealthUp) {
    struct Case {
        float ratio;
        const char* text;
    };
    // The percentage is rounded up: 0.501 gives 50.1 and shows 51%, and 0.001 gives 0.1 and shows
    // 1%. So 0% is left for a boss with no health, and a sliver of health still reads as 1%.
    for (const Case c : {Case{0.001f, "1%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"}, Case{0.5f, "50%"}, Case{0.501f, "51%"}}) {
        raid->SetHP(c.ratio);
        EXPECT_EQ(raid->hpRatio->text(), c.text) << c.ratio;
        // The bar takes the exact ratio; the rounding applies to the text alone.
        EXPECT_FLOAT_EQ(raid->hpProgress->fillAmount(), c.ratio) << c.ratio;
    }
}

TEST_F(RaidTest, CameraAndMoveTargetsAreClampedPerAxis) {
    // The camera's area is smaller than the area for moves, so one point can be cut differently by
    // the two: x = 8 becomes 6 for the camera and stays 8 for a move.
    raid->cameraAreaMin = {-6, -2};
    raid->cameraAreaMax = {6, 2};
    raid->movingAreaMin = {-12, -5};
    raid->movingAreaMax = {12, 5};
    struct Case {
        engine::Vector2 pos, camera, move;
    };
    // The last case shows that the axes are independent: for (3, 7) x stays 3 in both results,
    // while y is cut to 2 for the camera and to 5 for a move.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{8, 1}, {6, 1}, {8, 1}},
        {{-20, -9}, {-6, -2}, {-12, -5}},
        {{3, 7}, {3, 2}, {3, 5}},
    };
    for (const Case& c : cases) {
        // The camera jumps at once; its position is read without running a frame.
        raid->DoCameraMove(c.pos);
        const engine::Vector3 at = camera->gameObject()->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, c.camera.x);
        EXPECT_FLOAT_EQ(at.y, c.camera.y);
        EXPECT_FLOAT_EQ(at.z, -10.0f) << "the camera keeps its depth";
        const engine::Vector2 limited = raid->GetLimitPos(c.pos);
        EXPECT_FLOAT_EQ(limited.x, c.move.x);
        EXPECT_FLOAT_EQ(limited.y, c.move.y);
    }
}

TEST_F(RaidTest, TheOpeningZoomRunsFromTheRaidSizeToTheStoredSizePlusTwo) {
    camera->SetOrthographicSize(13.28f);  // as the driver sets it before the field is ready
    raid->ReadyToBattle();
    // Two separate states: the raid counts as running from this call on, but as ready only when
    // the zoom has ended.
    EXPECT_TRUE(raid->IsRaidBattleNow());
    EXPECT_TRUE(raid->raidBGContainer->activeSelf());
    EXPECT_FALSE(raid->IsReadyToBattle());
    Run(0.9);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 13.28f) << "a second's wait first";
    Run(1.1);  // about half the 2 s zoom (the straight curve)
    // Two seconds have passed, one of waiting and one of the 2 s zoom. Half of the way from 13.28
    // to 8.7 is 2.29, so about 10.99 is expected; the tolerance allows for the frame steps.
    EXPECT_NEAR(camera->orthographicSize(), 13.28f - 0.5f * (13.28f - 8.7f), 0.1f);
    EXPECT_FALSE(raid->IsReadyToBattle());
    // This brings the total to 3.1 s, just past the wait and the zoom together, so the end size
    // must be met without the wide tolerance.
    Run(1.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.7f);
    EXPECT_TRUE(raid->IsReadyToBattle());

    // Left during the zoom: the finish stops it and the stored size and place come back.
    camera->SetOrthographicSize(13.28f);
    raid->ReadyToBattle();
    // Half a second into the zoom, so the finish below meets one that is still running.
    Run(1.5);
    // The camera is moved off centre first; otherwise the check that its place comes back would
    // pass without anything being restored.
    raid->DoCameraMove({4, 1});
    raid->DoFinishRaid();
    EXPECT_FALSE(raid->IsRaidBattleNow());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.7f);
    EXPECT_FLOAT_EQ(camera->gameObject()->transform().localPosition().x, 0.0f);
    // More time than the interrupted zoom had left, so one that was still alive would have changed
    // the size by now.
    Run(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.7f) << "the stopped zoom resizes nothing";
}

TEST_F(RaidTest, TheHighlightedControlIsTheOneInForce) {
    RaidControlItem* single = Control(eRaidControlType::Single);
    RaidControlItem* all = Control(eRaidControlType::All);
    ASSERT_TRUE(single && all);
    raid->ReadyToBattle();
    // All is the mode a fresh raid begins with, which TearDown makes sure of for each test.
    EXPECT_TRUE(all->IsSelected());
    EXPECT_FALSE(single->IsSelected());
    single->OnClick_Select();
    EXPECT_EQ(raid->GetCurrentRaidControlType(), eRaidControlType::Single);
    EXPECT_TRUE(single->IsSelected());
    EXPECT_FALSE(all->IsSelected());
    // Finishing leaves the control mode as it is. The highlight of the next raid therefore has to
    // be worked out from the mode, not from a fixed first button.
    raid->DoFinishRaid();
    // The next raid keeps the leader-alone mode and highlights it, whatever button comes first.
    raid->ReadyToBattle();
    EXPECT_EQ(raid->GetCurrentRaidControlType(), eRaidControlType::Single);
    EXPECT_TRUE(single->IsSelected());
    EXPECT_FALSE(all->IsSelected());
    raid->DoFinishRaid();
}

TEST_F(RaidTest, TheBoostBarIsHiddenThroughTheRaidAndComesBackAsAtLaunch) {
    BuffManager* bar = BuffManager::Create(engine::GameObject::Create("Boosts"));
    // One boost gets time and the other none, so one icon is visible and one hidden before the
    // raid. A return that simply showed all icons would be caught by the second.
    bar->AddBuff(eBuffMenuType::AutoExtract, 3600, false);
    BuffItem* extract = bar->GetBuffItem(eBuffMenuType::AutoExtract);
    BuffItem* levelUp = bar->GetBuffItem(eBuffMenuType::AutoLevelUp);
    ASSERT_TRUE(extract && levelUp);
    ASSERT_TRUE(extract->gameObject()->activeSelf());
    ASSERT_FALSE(levelUp->gameObject()->activeSelf());

    // The heroes have to be in the list before the raid starts, as the units are made from it.
    // This test fills it directly where the game would use the choice window.
    raid->heroList = user->userCharacterData.GetAllocatedCharacterList(-1);
    raid->SetRaid(user->dungeonData.GetDungeon(eDungeonType::PersonalRaid), 1);
    raid->DoStartRaid();
    EXPECT_FALSE(extract->gameObject()->activeSelf());
    Run(1.5);
    // Ending takes two calls, first the result and then the actual finish. The time after them
    // lets the game get back to the stage before its type is read.
    game->FinishRaid(eBattleResult::Lose);
    game->DoFinishRaid();
    Run(2);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_TRUE(extract->gameObject()->activeSelf()) << "its time still runs";
    EXPECT_FALSE(levelUp->gameObject()->activeSelf()) << "no time, not switched on";
}

TEST_F(RaidTest, HeroIconsSelectTheLeaderAndADeadHerosIconTakesNoTap) {
    raid->heroList = user->userCharacterData.GetAllocatedCharacterList(-1);
    // The leadership moves from one hero to another below, which takes at least two.
    ASSERT_GE(raid->heroList.size(), 2u);
    raid->SetRaid(user->dungeonData.GetDungeon(eDungeonType::PersonalRaid), 1);
    raid->DoStartRaid();
    Run(1.5);
    ASSERT_TRUE(raid->IsRaidBattleNow());
    // One icon for each ally in the roster, so the indexing below is within range.
    ASSERT_EQ(raid->raidUnitList.size(), roster->allyList.size());
    RaidUnitItem* first = raid->raidUnitList[0].get();
    RaidUnitItem* second = raid->raidUnitList[1].get();
    EXPECT_EQ(raid->GetSelectedHero(), first);
    EXPECT_EQ(roster->GetRaidLeader(), first->GetUnit());

    // A tap has to change three things together: the selected icon, the highlight of the old one,
    // and the leader the roster reports.
    second->OnClick_Selected();
    EXPECT_EQ(raid->GetSelectedHero(), second);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(roster->GetRaidLeader(), second->GetUnit());

    // The leader falls: its icon is marked, the first living ally leads, and a tap on the dead icon is ignored.
    Unit* fallen = second->GetUnit();
    // The order matters. With the health at 0 first, the roster passes over the fallen unit when
    // it is asked for a new leader; the raid's selection is then set from the leader the roster
    // found.
    fallen->SetHP(0);
    raid->SetDead(fallen);
    // Null names no unit, which leaves the roster to find the first living ally itself.
    roster->SetRaidLeader(nullptr);
    raid->SetSelectHero(roster->GetRaidLeader());
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(raid->GetSelectedHero(), first);
    second->OnClick_Selected();
    EXPECT_EQ(raid->GetSelectedHero(), first);
    EXPECT_EQ(roster->GetRaidLeader(), first->GetUnit());
    // The raid is ended properly, with time to return, so that the test does not stop in the
    // middle of a battle.
    game->FinishRaid(eBattleResult::Lose);
    game->DoFinishRaid();
    Run(2);
}

// ---- the hero choice

class RaidHeroChoiceTest : public RaidTest {
protected:
    void SetUp() override {
        RaidTest::SetUp();
        GameUI::RegisterTemplates();
        RaidBattleSelectHero::RegisterTemplate();
        // A choice stored by an earlier test would replace the first-use default, so the key is
        // removed before each test.
        engine::Settings::DeleteKey(RaidBattleSelectHero::GetKey());
    }
    // Opens the window as the level entry does and waits for its rows.
    RaidBattleSelectHero* Open() {
        MessageBoxManager* boxes = MessageBoxManager::Instance();
        boxes->Show(&opener, eMessageBoxType::RaidBattleSelectHero);
        engine::GameObject* go = boxes->GetPopupObject(eMessageBoxType::RaidBattleSelectHero);
        // The object exists right after Show, but its rows come a little later; without this wait
        // heroList would not be filled.
        Run(0.2);
        return go ? go->GetComponent<RaidBattleSelectHero>() : nullptr;
    }
    void Purchase(size_t count) {
        auto& all = user->userCharacterData.characterList;
        // Marks the first heroes of the list as purchased and stops at its end. It does not take
        // the mark from a hero who already has it.
        for (size_t i = 0; i < all.size() && i < count; ++i) all[i]->purchased = true;
    }
    static void Tap(RaidBattleSelectHeroItem* row) {
        // Imitates a real tap: the toggle has already flipped when the row's handler runs. The
        // handler can then turn it back, which is how a 29th hero or the removal of the last one
        // is refused.
        row->toggle->Set(!row->toggle->value(), false);
        row->OnClick_Item();
    }
    // Reads the rows anew at each call and keeps the window's order, so a count taken before a tap
    // says nothing about the state after it.
    static std::vector<RaidBattleSelectHeroItem*> On(RaidBattleSelectHero* w) {
        std::vector<RaidBattleSelectHeroItem*> out;
        for (const auto& r : w->heroList)
            if (r->IsSelected()) out.push_back(r.get());
        return out;
    }
    // Records the results that the window reports on closing. It is a fixture member because Show
    // receives its address and the window may report later in the test.
    struct Opener : iMessageBox {
        std::vector<eMessageBoxResult> results;
        void OnResult(eMessageBoxType, eMessageBoxResult r, engine::GameObject*) override { results.push_back(r); }
    } opener;
};

TEST_F(RaidHeroChoiceTest, AtMostTwentyEightAndAtLeastOne) {
    // The limit is 28, so 30 heroes leave two off once it is reached, enough for the extra tap.
    ASSERT_GE(user->userCharacterData.characterList.size(), 30u);
    Purchase(30);
    RaidBattleSelectHero* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->heroList.size(), 30u);
    // First use: exactly the heroes of the team formation are on.
    const size_t placed = On(window).size();
    for (const auto& row : window->heroList)
        EXPECT_EQ(row->IsSelected(), row->hero->GetUnitPosition(-1) != eUnitPosition::None);
    ASSERT_GT(placed, 0u);
    // The selection is counted again before each tap, so tapping stops at exactly 28 however many
    // heroes the formation had switched on.
    for (const auto& row : window->heroList)
        if (!row->IsSelected() && On(window).size() < 28) Tap(row.get());
    ASSERT_EQ(On(window).size(), 28u);
    EXPECT_EQ(window->info->text(), "최대 28명까지 선택할 수 있습니다.(28/28)");
    RaidBattleSelectHeroItem* extra = nullptr;
    for (const auto& row : window->heroList)
        if (!row->IsSelected()) extra = row.get();
    ASSERT_NE(extra, nullptr);
    Tap(extra);
    EXPECT_FALSE(extra->IsSelected()) << "a 29th stays off";
    EXPECT_EQ(window->info->text(), "최대 28명까지 선택할 수 있습니다.(28/28)");

    // Down to one: the last one stays on.
    std::vector<RaidBattleSelectHeroItem*> on = On(window);
    // Starts at index 1 and switches 27 of the 28 off, which leaves on[0] as the last one.
    for (size_t i = 1; i < on.size(); ++i) Tap(on[i]);
    ASSERT_EQ(On(window).size(), 1u);
    Tap(on[0]);
    EXPECT_TRUE(on[0]->IsSelected());
    EXPECT_EQ(window->info->text(), "최대 28명까지 선택할 수 있습니다.(1/28)");

    // The start hands the one hero over, stores it and closes with Confirm.
    window->OnClick_StartBattle();
    ASSERT_EQ(raid->heroList.size(), 1u);
    EXPECT_EQ(raid->heroList[0], on[0]->hero);
    // The stored form is a JSON array of the heroes' enum names; one hero gives a single quoted
    // name in brackets.
    EXPECT_EQ(engine::Settings::GetString(RaidBattleSelectHero::GetKey()),
              "[\"" + std::string(codec::EnumName(on[0]->hero->unitID)) + "\"]");
    EXPECT_EQ(opener.results, std::vector<eMessageBoxResult>{eMessageBoxResult::Confirm});
}

TEST_F(RaidHeroChoiceTest, AStoredChoiceOfNoOwnedHeroCannotStart) {
    Purchase(3);
    // Only a hero who is not purchased is stored.
    const std::string stranger(codec::EnumName(user->userCharacterData.characterList.back()->unitID));
    engine::Settings::SetString(RaidBattleSelectHero::GetKey(), "[\"" + stranger + "\"]");
    // Emptied first, so that the check for an empty list at the end shows that the start handed
    // nothing over.
    raid->heroList.clear();
    RaidBattleSelectHero* window = Open();
    ASSERT_NE(window, nullptr);
    // The stored text is readable and so counts as a choice, even though none of its heroes can be
    // switched on. The team formation does not step in, unlike with an unreadable value.
    EXPECT_TRUE(On(window).empty());
    EXPECT_FALSE(window->startButton->isEnabled());
    // The handler is called although the button is off, so the refusal has to be in the handler as
    // well.
    window->OnClick_StartBattle();
    EXPECT_TRUE(opener.results.empty()) << "no raid without a leader";
    EXPECT_TRUE(raid->heroList.empty());
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::RaidBattleSelectHero));
}

TEST_F(RaidHeroChoiceTest, AnUnreadableStoredChoiceCountsAsNoneWithOneLogLine) {
    Purchase(5);
    // The array is cut off before its closing bracket, so it cannot be parsed as JSON at all.
    engine::Settings::SetString(RaidBattleSelectHero::GetKey(), "[\"Fighter\", 3");
    // The log is emptied just before the window opens, so the count below covers this one reading
    // of the value.
    engine::Debug::Clear();
    RaidBattleSelectHero* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::Debug::CountContaining("raid hero choice", engine::LogLevel::Warning), 1);
    // As on first use: the team formation's heroes are on, first in the list.
    ASSERT_FALSE(On(window).empty());
    for (const auto& row : window->heroList)
        EXPECT_EQ(row->IsSelected(), row->hero->GetUnitPosition(-1) != eUnitPosition::None);
    // Selected heroes are placed ahead of the others, so the first row must be one that is on.
    EXPECT_TRUE(window->heroList.front()->IsSelected());
    window->OnClick_StartBattle();
    // The default selection is handed over like one made by hand; no tap is needed before the
    // start.
    EXPECT_EQ(raid->heroList.size(), On(window).size());
    EXPECT_EQ(engine::Settings::GetString(RaidBattleSelectHero::GetKey()).front(), '[');
}

}  // namespace
