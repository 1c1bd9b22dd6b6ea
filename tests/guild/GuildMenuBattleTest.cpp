// The guild battle hub's sides for a battle.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guild/GuildMenuBattle.h"
#include "player/UserData.h"

namespace {

class GuildMenuBattleTest : public ::testing::Test {
protected:
    void SetUp() override { GuildMenuBattle::Clear(); }
    void TearDown() override { GuildMenuBattle::Clear(); }

    // Opponents 201 to 205 in reply order, and the search's defence.
    static void Searched(eGuildBattleType type, std::vector<int> defence) {
        auto& side = GuildMenuBattle::enemyList[static_cast<size_t>(type)];
        side.clear();
        for (int userNo = 201; userNo <= 205; ++userNo) {
            auto user = std::make_shared<UserData>();
            user->userSaveData.no = userNo;
            side.push_back(user);
        }
        SearchGuildBattleResultClass result;
        result.opponentPosition.positionList = std::move(defence);
        GuildMenuBattle::battleData[static_cast<size_t>(type)] = result;
    }
    static std::vector<int> Enemies(eGuildBattleType type) {
        std::vector<int> numbers;
        for (const UserData* u : GuildMenuBattle::GetEnemyList(type)) numbers.push_back(u ? u->userSaveData.no : 0);
        return numbers;
    }
};

TEST_F(GuildMenuBattleTest, HeadHeroEnemiesStandByTheDefenceOnlyWhenFiveOfItsSlotsMatch) {
    const std::vector<int> replyOrder = {201, 202, 203, 204, 205};
    struct Case {
        const char* name;
        std::vector<int> defence;
        std::vector<int> enemies;  // 0: an empty slot
    };
    const Case cases[] = {
        {"no defence", {}, replyOrder},
        {"four matches", {204, 203, 202, 201}, replyOrder},
        {"five slots, one of no opponent", {205, 204, 203, 202, 999}, replyOrder},
        {"five matches among gaps", {205, 0, 201, 999, 202, 203, 204}, {205, 0, 201, 0, 202, 203, 204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Searched(eGuildBattleType::RepresentativeHero, c.defence);
        EXPECT_EQ(Enemies(eGuildBattleType::RepresentativeHero), c.enemies);
    }

    Searched(eGuildBattleType::Elite, {205, 204, 203, 202, 201});  // the elite side as received
    EXPECT_EQ(Enemies(eGuildBattleType::Elite), replyOrder);
    GuildMenuBattle::battleData[static_cast<size_t>(eGuildBattleType::RepresentativeHero)].reset();
    EXPECT_EQ(Enemies(eGuildBattleType::RepresentativeHero), replyOrder) << "no search result";
    EXPECT_TRUE(GuildMenuBattle::GetEnemyList(eGuildBattleType::GuildExperience).empty());
}

}  // namespace
