// The raid formation as the roster keeps it: the 28 places in their fixed order, the followers' places by
// job and strength (and again after the player picks another leader), and the joystick, which steers only
// once a drag leaves its dead zone and stops every hero on release.
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/RaidJoystick.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/Raid.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"

namespace {

void ExpectAt(engine::Vector2 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class RaidFormationTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        raid = Raid::Instance();
        auto dungeon = std::make_shared<DungeonInfo>(eDungeonType::PersonalRaid, false);
        raid->SetRaid(dungeon, 1);
    }
    void TearDown() override {
        raid->heroList.clear();
        BattleTest::TearDown();
    }
    // Heroes of the catalogue of one job, none of them in a formation.
    std::vector<UserCharacterInfo*> HeroesOf(eUnitJob job, size_t count) {
        std::vector<UserCharacterInfo*> found;
        for (const auto& hero : user->userCharacterData.characterList) {
            if (found.size() == count) break;
            if (hero->GetJob() != job) continue;
            hero->allPosition = hero->stagePosition = hero->pvpPosition = hero->islandPosition = eUnitPosition::None;
            found.push_back(hero.get());
        }
        return found;
    }
    void StartRaidBattle() {
        roster->DestroyAll();
        game->SetCurrentGameType(eGameType::Raid);
        game->finishedBattle = false;
        roster->CreateRaidHero();
        roster->CreateUnit(eUnitTeam::Enemy, false);
        roster->MakeRaidPositionList();
        raid->ReadyToBattle();
    }
    Unit* UnitOf(const UserCharacterInfo* hero) const { return roster->GetHero(hero); }

    Raid* raid = nullptr;
};

}  // namespace

TEST_F(RaidFormationTest, TwentyEightPlacesInTheirOrder) {
    roster->MakeRaidPositionList();
    std::vector<int> order;
    for (const RaidPositionInfo& place : roster->raidPositionList) order.push_back(place.index);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 10, 1, 11, 5, 6, 12, 4, 13, 19, 8, 9, 20, 17, 7, 18, 26, 15, 16, 27, 24,
                                       14, 25, 22, 23, 21}));
    ExpectAt(roster->raidPositionList[1].pos, {-0.6f, 0.6f}, "second place");
    ExpectAt(roster->raidPositionList.back().pos, {-6.0f, 0}, "last place");
    ExpectAt(UnitManager::GetRaidUnitPosOffset(28), {0, 0}, "outside the table");
}

TEST_F(RaidFormationTest, FollowersByJobThenStrengthAndAgainAfterALeaderPick) {
    std::vector<UserCharacterInfo*> tanks = HeroesOf(eUnitJob::WarriorTanker, 3);
    std::vector<UserCharacterInfo*> ranged = HeroesOf(eUnitJob::Range, 1);
    ASSERT_EQ(tanks.size(), 3u);
    ASSERT_EQ(ranged.size(), 1u);
    UserCharacterInfo *weak = tanks[0], *strong = tanks[1], *middle = tanks[2], *archer = ranged[0];
    weak->level = 10;
    strong->level = 60;
    middle->level = 30;
    archer->level = 200;  // the strongest, but ranged heroes stand farthest
    ASSERT_GT(strong->GetTotalBattlePower(), middle->GetTotalBattlePower());
    ASSERT_GT(middle->GetTotalBattlePower(), weak->GetTotalBattlePower());
    raid->heroList = {archer, weak, middle, strong};

    StartRaidBattle();
    // The strongest tank leads; the others follow in the second, third and fourth places.
    EXPECT_EQ(roster->GetRaidLeader(), UnitOf(strong));
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(middle)), {-0.6f, 0.6f}, "middle tank");
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(weak)), {-0.6f, -0.6f}, "weak tank");
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(archer)), {-1.2f, 1.2f}, "archer");
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(strong)), {0, 0}, "leader");

    // Picking the archer: the former leader now follows first, as the strongest tank.
    roster->SetRaidLeader(UnitOf(archer));
    EXPECT_EQ(roster->GetRaidLeader(), UnitOf(archer));
    EXPECT_EQ(roster->raidAllyList, (std::vector<Unit*>{UnitOf(strong), UnitOf(middle), UnitOf(weak)}));
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(strong)), {-0.6f, 0.6f}, "former leader");
    ExpectAt(roster->GetRaidUnitOffsetPos(UnitOf(weak)), {-1.2f, 1.2f}, "weak tank after the pick");
}

TEST_F(RaidFormationTest, OneHeroLeadsWithoutFollowers) {
    raid->heroList = HeroesOf(eUnitJob::Knight, 1);
    ASSERT_EQ(raid->heroList.size(), 1u);
    StartRaidBattle();
    Unit* leader = roster->GetRaidLeader();
    ASSERT_TRUE(leader);
    EXPECT_TRUE(roster->raidAllyList.empty());
    EXPECT_EQ(leader->sprite->sortingOrder, 10);
}

TEST_F(RaidFormationTest, JoystickDeadZone) {
    raid->heroList = HeroesOf(eUnitJob::WarriorTanker, 3);
    StartRaidBattle();
    RunUntilReady();
    RaidJoystick* joystick = raid->GetJoystick();
    ASSERT_TRUE(joystick->enabled());

    // A drag of exactly 5 stays in the dead zone; a longer one steers with its unit direction.
    joystick->OnDrag({3, 4});
    EXPECT_FALSE(roster->isMoving);
    joystick->OnDrag({0, -5.01f});
    EXPECT_TRUE(roster->isMoving);
    EXPECT_NEAR(roster->direction.x, 0, 1e-6f);
    EXPECT_NEAR(roster->direction.y, -1, 1e-6f);

    // By touch on the screen: a small drag does nothing, a longer one walks the leader right, and the
    // release stops every hero.
    joystick->OnRelease();
    Unit* leader = roster->GetRaidLeader();
    const float x0 = leader->GetCurPos().x;
    engine::Input::InjectPointerDown({300, 200});
    engine::Input::InjectPointerMove({304, 200});
    for (int i = 0; i < 3; ++i) engine::Engine::Step();
    EXPECT_TRUE(joystick->IsHeld());
    EXPECT_FALSE(roster->isMoving);
    engine::Input::InjectPointerMove({340, 200});
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
    EXPECT_TRUE(roster->isMoving);
    EXPECT_NEAR(roster->direction.x, 1, 1e-6f);
    EXPECT_GT(leader->GetCurPos().x, x0 + 0.3f);
    engine::Input::InjectPointerUp({340, 200});
    engine::Engine::Step();  // the release is read after this frame's battle step
    EXPECT_FALSE(roster->isMoving);
    for (const Unit* u : roster->allyList) EXPECT_EQ(u->unitState, eUnitState::IDLE);

    // Once the raid ends the joystick is off and a drag steers nothing.
    raid->DoFinishRaid();
    EXPECT_FALSE(joystick->enabled());
    engine::Input::InjectPointerDown({300, 200});
    engine::Input::InjectPointerMove({360, 200});
    for (int i = 0; i < 3; ++i) engine::Engine::Step();
    EXPECT_FALSE(roster->isMoving);
    engine::Input::InjectPointerUp({360, 200});
    engine::Engine::Step();
}
