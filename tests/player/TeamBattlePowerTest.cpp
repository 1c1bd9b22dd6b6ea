// The player's battle power: the heroes placed in a formation, summed.
#include "HeroTestSupport.h"

using TeamBattlePower = PlayerStateTest;

// Formation 0 counts heroes by allPosition and formation 2 by pvpPosition. Hero 1 stands in both,
// so its power appears in both sums.
TEST_F(TeamBattlePower, SumsTheHeroesPlacedInTheFormation) {
    const std::vector<UserCharacterInfo*> heroes = roster->GetCharacterList();
    ASSERT_GE(heroes.size(), 3u);
    // The starting roster may already have heroes placed; any left there would add to the expected
    // sums.
    for (UserCharacterInfo* hero : heroes) {
        hero->allPosition = eUnitPosition::None;
        hero->pvpPosition = eUnitPosition::None;
    }
    heroes[0]->allPosition = eUnitPosition::A;
    heroes[1]->allPosition = eUnitPosition::B;
    heroes[1]->pvpPosition = eUnitPosition::A;
    heroes[2]->pvpPosition = eUnitPosition::C;
    const int64_t p0 = heroes[0]->GetTotalBattlePower(eUserInfoType::Normal);
    const int64_t p1 = heroes[1]->GetTotalBattlePower(eUserInfoType::Normal);
    const int64_t p2 = heroes[2]->GetTotalBattlePower(eUserInfoType::Normal);
    // Guards against a trivial pass, since with powers of 0 the sums would match whoever is
    // placed.
    ASSERT_GT(p0 + p1 + p2, 0);

    EXPECT_EQ(data->GetTotalBattlePower(eUserInfoType::Normal, 0), p0 + p1);
    EXPECT_EQ(data->GetTotalBattlePower(eUserInfoType::Normal, 2), p1 + p2);
    data->userSaveData.teamFormatinoIndex = 2;  // -1: the formation in use
    EXPECT_EQ(data->GetTotalBattlePower(eUserInfoType::Normal, -1), p1 + p2);
    // Nobody was placed in formation 1, so its sum is 0.
    EXPECT_EQ(data->GetTotalBattlePower(eUserInfoType::Normal, 1), 0);
}
