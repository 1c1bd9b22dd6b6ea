/*
 * Checks which heroes a player has, in what order lists show them, and which formation each may
 * join. The roster is built for a server and an edition and kept sorted by price grade; list
 * queries then filter or reorder it. Each hero carries four separate positions, for the all,
 * stage, pvp and island formations, and these decide both its place in a list and whether another
 * formation may take it. Skills are assigned by job and shared between lists of different lengths.
 */
#include <algorithm>
#include <set>

#include "HeroTestSupport.h"
#include "combat/SkillData.h"
#include "player/UserCharacterData.h"

namespace {

// Keeps the order of the list, so comparing the result checks the order as well as the members.
// Entries are dereferenced unchecked and must not be null.
std::vector<eUnitID> Ids(const std::vector<UserCharacterInfo*>& list) {
    std::vector<eUnitID> ids;
    for (const UserCharacterInfo* h : list) ids.push_back(h->unitID);
    return ids;
}

// These four make up the whole difference between the two editions: 74 - 70 = 4.
constexpr eUnitID kLeftOutOfCurrentEdition[] = {eUnitID::Redmage, eUnitID::Greatmagef, eUnitID::Prophetess,
                                                eUnitID::Menchantress};

}  // namespace

class HeroRosterTest : public PlayerStateTest {};

TEST_F(HeroRosterTest, NewPlayerOwnsTheFourDefaultHeroesInTheirCells) {
    std::vector<std::pair<eUnitID, eUnitPosition>> bought;
    for (const auto& hero : roster->GetCharacterList()) {
        // Only bought heroes have a cell in the all formation; a hero that is not bought must have
        // none.
        if (hero->purchased) {
            bought.emplace_back(hero->unitID, hero->allPosition);
        } else {
            EXPECT_EQ(hero->allPosition, eUnitPosition::None) << codec::EnumName(hero->unitID);
        }
        EXPECT_EQ(hero->stagePosition, eUnitPosition::None);
        EXPECT_EQ(hero->grade, 1);
        EXPECT_EQ(hero->level, 1);
    }
    // The roster comes in price-grade order, so the pairs are sorted by cell before they are
    // compared with the expected ones.
    std::sort(bought.begin(), bought.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const std::vector<std::pair<eUnitID, eUnitPosition>> expected = {{eUnitID::GrandKnight, eUnitPosition::B},
                                                                     {eUnitID::Necromancer, eUnitPosition::D},
                                                                     {eUnitID::Windlasher, eUnitPosition::E},
                                                                     {eUnitID::Marksman, eUnitPosition::F}};
    EXPECT_EQ(bought, expected);
}

TEST_F(HeroRosterTest, CatalogueSizeFollowsTheEdition) {
    struct Case {
        bool currentEdition;
        size_t heroes;
    };
    // Each pass starts a new player, and with it a new roster for that edition.
    for (const Case c : {Case{true, 70}, Case{false, 74}}) {
        Start(99, c.currentEdition);
        EXPECT_EQ(roster->GetCharacterList().size(), c.heroes);
        // A set drops repeated IDs, so equal sizes prove that no hero is listed twice.
        std::set<eUnitID> unique;
        for (const auto& hero : roster->GetCharacterList()) unique.insert(hero->unitID);
        EXPECT_EQ(unique.size(), c.heroes);
        for (eUnitID id : kLeftOutOfCurrentEdition)
            EXPECT_EQ(roster->GetHero(id) != nullptr, !c.currentEdition) << codec::EnumName(id);
    }
    // The last pass left the larger roster in place, and even that has neither of these units. An
    // ID outside the roster gives null, which a caller has to expect.
    EXPECT_EQ(roster->GetHero(eUnitID::SeaserpentBoss), nullptr);
    EXPECT_EQ(roster->GetHero(eUnitID::Highlord), nullptr);
}

TEST_F(HeroRosterTest, RosterIsOrderedByPriceGrade) {
    const auto& list = roster->GetCharacterList();
    ASSERT_FALSE(list.empty());
    // Heroes of equal price grade may stand next to each other, so the test is for "not greater"
    // rather than strictly rising.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->priceGrade, list[i]->priceGrade);
    EXPECT_EQ(list.front()->priceGrade, 0);
    EXPECT_EQ(list.back()->priceGrade, 5);
}

TEST_F(HeroRosterTest, EachJobGetsItsFiveSkillsSharedByTheShorterLists) {
    using S = eSkillID;
    struct Case {
        eUnitID hero;
        eUnitJob job;
        std::array<eSkillID, 5> skills;
    };
    // One hero stands for each job. The order within a row matters, because the position in the
    // list is also the skill's skillIndex.
    const Case cases[] = {
        {eUnitID::Lord, eUnitJob::WarriorTanker, {S::Blow, S::ShieldHit, S::Gigantic, S::ThundClap, S::SpikyAura}},
        {eUnitID::GrandKnight, eUnitJob::Knight,
         {S::HeroSmash, S::GroundRockHit, S::ShoutOfBattleField, S::FireHorse, S::EarthQuake}},
        {eUnitID::Champion, eUnitJob::WarriorDelaer,
         {S::RageOfBlood, S::SunderArmor, S::Extermination, S::CryOfFear, S::EarthQuake}},
        {eUnitID::Fencer, eUnitJob::Assassin, {S::LastHit, S::HPSteel, S::Slaughter, S::BoomInstall, S::PoisonCloud}},
        {eUnitID::Druid, eUnitJob::Buffer, {S::Sleep, S::Clean, S::WaterHorse, S::BloodLust, S::DotHeal}},
        {eUnitID::Archmagef, eUnitJob::Mage,
         {S::IceExplosion, S::ElectricExplosion, S::BigFireBall, S::LightningBolt, S::Meteo}},
        {eUnitID::Windlasher, eUnitJob::Healer,
         {S::MinorHeal, S::HolyDefense, S::LightExplosion, S::Blessing, S::GodShield}},
        {eUnitID::Necromancer, eUnitJob::DarkMage,
         {S::DarknessArrow, S::Blind, S::DeathExplosion, S::BlackHole, S::SkullMissile}},
        {eUnitID::Marksman, eUnitJob::Range, {S::MagicArrow, S::MultiShot, S::AttackSpeedBuff, S::RapidShot, S::ArrowRain}},
    };
    for (const Case& c : cases) {
        UserCharacterInfo& hero = Hero(c.hero);
        EXPECT_EQ(hero.GetJob(), c.job);
        // The loop below indexes five entries, so a shorter list has to stop the test here.
        ASSERT_EQ(hero.heroSkillList.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(hero.heroSkillList[i]->skillID, c.skills[i]) << codec::EnumName(c.hero) << " slot " << i;
            EXPECT_EQ(hero.heroSkillList[i]->skillIndex, i);
            EXPECT_EQ(hero.heroSkillList[i]->level, 1);  // a new hero's skills act from the start
        }
        ASSERT_EQ(hero.skillDataList1.size(), 4u);
        ASSERT_EQ(hero.skillDataList2.size(), 3u);
        // The shorter lists hold the same pointers, not copies, so a skill levelled up through one
        // list is levelled up in all of them. Copies would drift apart after the first upgrade.
        EXPECT_EQ(hero.skillDataList1[3], hero.heroSkillList[3]);  // the same objects
        EXPECT_EQ(hero.skillDataList2[2], hero.heroSkillList[2]);
    }
}

TEST_F(HeroRosterTest, SkillListGrowsWithTheGrade) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    // Grades 1 and 2 give three skills, 3 and 4 give four, and 5 gives all five. The values just
    // outside the range, 0 and 6, are treated like their neighbours.
    const std::pair<int, size_t> cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 5}};
    for (auto [grade, count] : cases) {
        hero.grade = grade;
        EXPECT_EQ(hero.GetSkillList().size(), count) << "grade " << grade;
    }
}

TEST_F(HeroRosterTest, AllCharacterListShowsBoughtHeroesByCellThenTheRestInRosterOrder) {
    Hero(eUnitID::Lord).purchased = true;  // bought but unplaced: after the placed ones
    const std::vector<eUnitID> ids = Ids(roster->GetAllCharacterList());
    // The list reorders the roster and loses nobody; this also makes it long enough for the
    // iterator arithmetic below.
    ASSERT_EQ(ids.size(), roster->GetCharacterList().size());
    // Five bought heroes: the four default ones in cell order B, D, E, F, then Lord, who has no
    // cell.
    const std::vector<eUnitID> head(ids.begin(), ids.begin() + 5);
    EXPECT_EQ(head, (std::vector<eUnitID>{eUnitID::GrandKnight, eUnitID::Necromancer, eUnitID::Windlasher,
                                          eUnitID::Marksman, eUnitID::Lord}));
    // Heroes that are not bought must keep their roster order, so the expected tail is collected
    // by walking the roster itself.
    std::vector<eUnitID> rest;
    for (const auto& hero : roster->GetCharacterList())
        if (!hero->purchased) rest.push_back(hero->unitID);
    EXPECT_EQ(std::vector<eUnitID>(ids.begin() + 5, ids.end()), rest);

    const std::vector<eUnitID> healers = Ids(roster->GetAllCharacterList(eUnitJob::Healer));
    // With a job given, bought heroes still come first, and Windlasher is the only healer bought
    // here.
    EXPECT_EQ(healers.front(), eUnitID::Windlasher);
    for (eUnitID id : healers) EXPECT_EQ(Util::GetUnitJob(id), eUnitJob::Healer);
}

TEST_F(HeroRosterTest, IslandTeamAndTheOtherFormationsNeverShareAHero) {
    UserCharacterInfo& islander = Hero(eUnitID::Lord);
    islander.purchased = true;
    islander.islandPosition = eUnitPosition::A;
    UserCharacterInfo& staged = Hero(eUnitID::Champion);
    staged.purchased = true;
    staged.stagePosition = eUnitPosition::C;

    // Seen from the island (index 3), a hero with a place in another formation is not available.
    // The default heroes stand in the all formation and Champion in the stage one, which leaves
    // Lord alone.
    const std::vector<eUnitID> forIsland = Ids(roster->GetPurchasedCharacterList(true, 3));
    EXPECT_EQ(forIsland, (std::vector<eUnitID>{eUnitID::Lord}));  // every other bought hero stands somewhere
    // The other way round, an island hero is missing for every other index, -1 included. Champion
    // stays in each list, because a place on the stage does not shut a hero out of the all or pvp
    // formation.
    for (int index : {0, 1, 2, -1}) {
        const std::vector<eUnitID> free = Ids(roster->GetPurchasedCharacterList(false, index));
        EXPECT_EQ(std::count(free.begin(), free.end(), eUnitID::Lord), 0) << index;
        EXPECT_EQ(std::count(free.begin(), free.end(), eUnitID::Champion), 1) << index;
    }
    EXPECT_EQ(Ids(roster->GetAllocatedCharacterList(3)), (std::vector<eUnitID>{eUnitID::Lord}));
    EXPECT_EQ(Ids(roster->GetAllocatedCharacterList(1)), (std::vector<eUnitID>{eUnitID::Champion}));
    // An index that names no formation applies no filter and returns the whole roster, heroes not
    // yet bought included.
    EXPECT_EQ(roster->GetAllocatedCharacterList(7).size(), roster->GetCharacterList().size());

    // Lord stands only on the island, and that place counts as allocated only while the player
    // takes part in the island.
    EXPECT_FALSE(roster->IsAllocatedHero(&islander));
    data->userSaveData.participateIsland = true;
    EXPECT_TRUE(roster->IsAllocatedHero(&islander));

    roster->ResetIslandPosition();
    EXPECT_EQ(islander.islandPosition, eUnitPosition::None);
}

TEST_F(HeroRosterTest, PositionKeysRankOtherFormationsAfterTheOwnCells) {
    UserCharacterInfo& h = Hero(eUnitID::Lord);
    struct Case {
        eUnitPosition all, stage, pvp, island;
        int formation;
        int value;
    };
    using P = eUnitPosition;
    // The value is a sort key, smallest first. A hero in the asked formation gets its cell number,
    // so C is 3 and G is 7; a hero without any place gets 99; one placed elsewhere gets 999 or
    // more and so comes last. Formation 5 is unknown and is read like 0, which gives 5 for cell E.
    const Case cases[] = {
        {P::C, P::None, P::None, P::None, 0, 3},     {P::None, P::A, P::None, P::None, 0, 999},
        {P::None, P::None, P::A, P::None, 0, 9999},  {P::None, P::None, P::None, P::A, 0, 99999},
        {P::None, P::None, P::None, P::None, 0, 99}, {P::A, P::None, P::None, P::None, 1, 999},
        {P::None, P::None, P::B, P::None, 1, 9999},  {P::None, P::H, P::None, P::None, 2, 9999},
        {P::None, P::None, P::None, P::G, 3, 7},     {P::D, P::None, P::None, P::None, 3, 999},
        {P::None, P::None, P::None, P::None, 3, 99}, {P::E, P::None, P::None, P::None, 5, 5},
    };
    for (const Case& c : cases) {
        // All four positions are written for every row, so nothing from the row before can change
        // the key.
        h.allPosition = c.all;
        h.stagePosition = c.stage;
        h.pvpPosition = c.pvp;
        h.islandPosition = c.island;
        EXPECT_EQ(h.GetPositionValue(c.formation), c.value) << "formation " << c.formation;
    }
}

TEST_F(HeroRosterTest, HeroNamesComeFromTheNameTable) {
    // Two different heroes can share one name, so a name must not be used to identify a hero.
    EXPECT_EQ(Hero(eUnitID::Bloodswordsman).GetHeroName(), Hero(eUnitID::Masterbowman).GetHeroName());
    // Built by hand, because the roster has no entry for this unit; asking it for a name must
    // still work.
    UserCharacterInfo monster;
    monster.unitID = eUnitID::SeaserpentBoss;
    EXPECT_EQ(monster.GetHeroName(), "");
    EXPECT_EQ(Hero(eUnitID::GrandKnight).GetPortrait(), "grandknight");
}
