// The root of the player state: stage progress of the three modes, cleared stages, the representative
// hero, local mail and the profile values windows show.
#include "PlayerFixture.h"
#include "battle/StageTreasureBox.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "scenes/GameScene.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "ui/AlramManager.h"

using PlayerState = PlayerTest;

namespace {
// The loops below run over these modes, since each of them keeps its own current, cleared and real
// maximum stage.
const eStageMode kModes[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire};
}

// The getters hold the lower bound, not the record: a stored 0 or -4 stays in the save and is
// still read as 1, so callers never see a stage below 1.
TEST_F(PlayerState, StageValuesReadAtLeastOne) {
    for (eStageMode m : kModes) {
        EXPECT_EQ(user->GetCurrentStageLevel(m), 1);
        EXPECT_EQ(user->GetClearedMaxStageLevel(m), 1);
        EXPECT_EQ(user->GetClearedRealMaxStageLevel(m), 1);
    }
    save->iceMaxStageLevel = 0;
    save->hellRealMaxStageLevel = -4;
    EXPECT_EQ(user->GetClearedMaxStageLevel(eStageMode::IceKingdom), 1);
    EXPECT_EQ(user->GetClearedRealMaxStageLevel(eStageMode::Hellfire), 1);

    // A mode value that no field belongs to. The setters must ignore it and the getters must
    // answer 1, rather than fall through to one of the real modes.
    const auto outside = static_cast<eStageMode>(7);
    user->SetClearedCurrentStageLevel(outside, 50);
    user->SetClearedMaxStageLevel(outside, 50);
    EXPECT_EQ(user->GetCurrentStageLevel(outside), 1);
    EXPECT_EQ(user->GetClearedMaxStageLevel(outside), 1);
    for (int v : {save->currentStageLevel, save->maxStageLevel, save->realMaxStageLevel, save->iceCurrentStageLevel,
                  save->hellCurrentStageLevel, save->hellMaxStageLevel}) {
        EXPECT_EQ(v, 1);  // the stray writes touched no mode
    }
}

// SetClearedStageLevel takes no mode; it writes to the one in game->currentStageMode. Only that
// mode's stages and boss achievement may move.
TEST_F(PlayerState, ClearingAStageRaisesOnlyItsMode) {
    game->currentStageMode = eStageMode::IceKingdom;
    // At level 0 the claims start one level earlier: stage 500 reaches mark 0, which leaves one
    // claim here but none at level 1, as the next test shows.
    user->archivementData.normalArchivementList[12].level = 0;  // boss achievement with level + count 0
    user->SetClearedStageLevel(500);
    EXPECT_EQ(user->GetCurrentStageLevel(eStageMode::IceKingdom), 500);
    EXPECT_EQ(user->GetClearedMaxStageLevel(eStageMode::IceKingdom), 500);
    EXPECT_EQ(user->GetClearedRealMaxStageLevel(eStageMode::IceKingdom), 500);
    EXPECT_EQ(user->GetClearedRealMaxStageLevel(eStageMode::Forest), 1);
    // A jump from stage 1 to 500 is one clear and counts as 1, not 499.
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::ClearStage), 1);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::IceKingdomClearBossStage), 1);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::ClearBossStage), 0);

    user->SetClearedStageLevel(400);  // a lower stage moves only the current one
    EXPECT_EQ(user->GetCurrentStageLevel(eStageMode::IceKingdom), 400);
    EXPECT_EQ(user->GetClearedMaxStageLevel(eStageMode::IceKingdom), 500);
    // Stage 400 is below the best of 500, so repeating old stages adds nothing to the achievement.
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::ClearStage), 1);
}

// The mark changes one stage after the multiple of 500, as (stage - 1) / 500 in whole numbers: 500
// gives 0, 501 and 900 give 1, and 1001 gives 2. Clearing 1001 a second time leaves the count at
// 2, so a mark is not counted twice.
TEST_F(PlayerState, BossAchievementCountsEachFiveHundredMark) {
    game->currentStageMode = eStageMode::Hellfire;
    const struct {
        int stage;
        int64_t count;  // at level 1
    } steps[] = {{500, 0}, {501, 1}, {900, 1}, {1001, 2}, {1001, 2}};
    for (const auto& s : steps) {
        user->SetClearedStageLevel(s.stage);
        EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::HellClearBossStage), s.count) << s.stage;
    }
}

TEST_F(PlayerState, TreasureChestChanceUsesTheBestStageBeforeTheClear) {
    // The roll is 1 in 3 while the best stage is at most 199: a seed whose draw is 0 of 3 but not 0 of 5
    // shows the chest only when the old best stage (199) picks the chance.
    uint32_t seed = 0;
    // The generator is reset before each draw, so both ranges are tried on the same first draw of
    // the seed. The search has no upper bound and stops at the first seed that hits in one range
    // and misses in the other.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        const bool ofThree = engine::Random::Range(0, 3) == 0;
        engine::Random::InitState(seed);
        const bool ofFive = engine::Random::Range(0, 5) == 0;
        if (ofThree && !ofFive) break;
    }
    // Both maxima are put at 199 directly, without a clear, so no roll takes place before the one
    // under test.
    user->SetClearedMaxStageLevel(eStageMode::Forest, 199);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 199);
    StageTreasureBox* chest = Scenes::BuildStageTreasureBox(nullptr);
    game->stageTreasureBox = chest;
    // The seed is set just before the clear, after the chest is built: anything that drew a number
    // in between would shift the roll away from the draw that was searched for.
    engine::Random::InitState(seed);
    user->SetClearedStageLevel(200);
    EXPECT_TRUE(chest->IsInvoking("SetShow"));  // out 0.8 s later

    // The SetShow of the first clear is still waiting; left in place, it would be taken for a
    // result of the second clear.
    chest->CancelInvoke();
    GameManager::inited = false;  // no roll before the game runs
    engine::Random::InitState(seed);
    user->SetClearedStageLevel(201);
    EXPECT_FALSE(chest->IsInvoking("SetShow"));
}

// The limit includes stage 20: after stage 19 the mission is still the current one, and after
// stage 20 the id has moved on to Max.
TEST_F(PlayerState, StageClearMissionCompletesFromStageTwenty) {
    testsupport::SetCurrentMission(eMissionID::StageClear);
    user->SetClearedStageLevel(19);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::StageClear);
    user->SetClearedStageLevel(20);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::Max);
}

// A rebirth puts back only the cleared maximum. The current stage (30) and the real maximum (50)
// stay, so the real maximum remembers progress across rebirths. The three different values show
// which field was touched.
TEST_F(PlayerState, RebirthResetsEveryClearedMax) {
    for (eStageMode m : kModes) {
        user->SetClearedCurrentStageLevel(m, 30);
        user->SetClearedMaxStageLevel(m, 40);
        user->SetClearedRealMaxStageLevel(m, 50);
    }
    user->ResetMaxStageLevel();
    for (eStageMode m : kModes) {
        EXPECT_EQ(user->GetClearedMaxStageLevel(m), 1);
        EXPECT_EQ(user->GetCurrentStageLevel(m), 30);
        EXPECT_EQ(user->GetClearedRealMaxStageLevel(m), 50);
    }
}

TEST_F(PlayerState, RepresentativeHero) {
    user->userCharacterData.characterList.clear();  // a roster of exactly the heroes added below
    constexpr auto kGrandKnight = static_cast<eUnitID>(29);
    // The id getter always has an answer and falls back to 29 even with an empty roster, while
    // GetHeadHero needs an existing hero object and returns null. Callers of GetHeadHero must be
    // ready for that.
    EXPECT_EQ(user->GetHeadHeroID(), kGrandKnight);  // nobody placed
    EXPECT_EQ(user->GetHeadHero(), nullptr);

    // The list owns the hero; the returned raw pointer stays valid when the vector grows, because
    // only the unique_ptr moves, not the hero. It would dangle once the list is cleared.
    auto add = [&](int id, bool purchased, eUnitPosition all, eUnitPosition pvp) {
        auto hero = std::make_unique<UserCharacterInfo>();
        hero->userData = user;
        hero->unitID = static_cast<eUnitID>(id);
        hero->purchased = purchased;
        hero->allPosition = all;
        hero->pvpPosition = pvp;
        user->userCharacterData.characterList.push_back(std::move(hero));
        return user->userCharacterData.characterList.back().get();
    };
    UserCharacterInfo* knight = add(29, false, eUnitPosition::None, eUnitPosition::None);
    UserCharacterInfo* archer = add(411, true, eUnitPosition::D, eUnitPosition::B);
    UserCharacterInfo* mage = add(52, true, eUnitPosition::E, eUnitPosition::A);

    // With formation 0 the representative index is matched against allPosition, so E finds the
    // mage. The knight stands nowhere, hence two allocated heroes.
    save->teamFormatinoIndex = 0;
    save->representationHeroIndex = static_cast<int>(eUnitPosition::E);
    EXPECT_EQ(user->GetAllocatedHeroCount(), 2);
    EXPECT_EQ(user->GetHeadHeroID(), mage->unitID);
    EXPECT_EQ(user->GetHeadHero(), mage);

    // The two getters fall back differently when the chosen position is empty, so the id and the
    // object can name different heroes at the same moment.
    save->representationHeroIndex = static_cast<int>(eUnitPosition::I);  // nobody there
    EXPECT_EQ(user->GetHeadHeroID(), archer->unitID);  // the first placed hero
    EXPECT_EQ(user->GetHeadHero(), knight);            // the grand knight, bought or not

    // Formation 2 looks at pvpPosition instead, where B is the archer; by allPosition the archer
    // stands at D.
    save->teamFormatinoIndex = 2;
    save->representationHeroIndex = static_cast<int>(eUnitPosition::B);
    EXPECT_EQ(user->GetHeadHeroID(), archer->unitID);
    save->teamFormatinoIndex = 3;  // island formation: no match by position
    save->representationHeroIndex = 0;
    EXPECT_EQ(user->GetHeadHero(), knight);
}

TEST_F(PlayerState, LocalMailExpiresAfterItsDays) {
    // The alarm flags are static, so this one is lowered first to show that AddMail raises it.
    AlramManager::showNew[1] = false;
    MailInfo mail;
    mail.title = "gift";
    user->AddMail(mail, 7);
    ASSERT_EQ(user->mailData.mailList.size(), 1u);
    // Seven days of 86,400 seconds make 604,800, counted from the current time, which is also
    // stored as the mail's date.
    EXPECT_EQ(user->mailData.mailList[0].remainTime, At(604800));
    EXPECT_EQ(user->mailData.mailList[0].date, kNow);
    EXPECT_TRUE(AlramManager::showNew[1]);

    user->AddMail(mail, 1);
    // Deleting happens in two steps: the mail is only marked and GetMailList skips it, while
    // ProcessTempRemoveMail takes it out of the stored list. The first mail goes, so the one that
    // remains is the one-day mail.
    user->DeleteMail(user->GetMailList().front());
    EXPECT_EQ(user->GetMailList().size(), 1u);    // marked: hidden at once
    EXPECT_EQ(user->mailData.mailList.size(), 2u);  // removed at the next save
    user->mailData.ProcessTempRemoveMail();
    ASSERT_EQ(user->mailData.mailList.size(), 1u);
    EXPECT_EQ(user->mailData.mailList[0].remainTime, At(86400));
}

// The getters read through to the save record, so user and data report the same number. The
// prologue is the exception: its getter answers true while the stored flag is still false, and
// only the setter changes that flag.
TEST_F(PlayerState, ProfileValues) {
    save->no = 77;
    save->levelUpPower = 3;
    user->IncreaseLevelUpPower();
    user->SetActiveRuneSlot(1);
    user->SetStageMode(eStageMode::Hellfire);
    EXPECT_EQ(user->GetUserNo(), 77);
    EXPECT_EQ(data->GetUserNo(), 77);
    EXPECT_EQ(user->GetLevelUpPower(), 4);
    EXPECT_EQ(user->GetActiveRuneSlot(), 1);
    EXPECT_EQ(user->GetStageMode(), eStageMode::Hellfire);
    EXPECT_TRUE(user->IsFinishedShowPrologue());  // whatever the record holds
    EXPECT_FALSE(save->showPrologue);
    user->SetFinishedShowPrologue();
    EXPECT_TRUE(save->showPrologue);
}

TEST_F(PlayerState, TicketsRegenerateOnEverySixtiethFrame) {
    // The last ticket time lies three hours back, so tickets are already due; what is tested is
    // when they are credited. The loop below stops at a frame with remainder 59, so the first
    // Update falls just before the multiple of 60.
    save->dungeonTicketCrateTime = At(-3 * 3600);
    while (engine::Time::frameCount() % 60 != 59) engine::Engine::Step();
    user->Update();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 0);
    engine::Engine::Step();
    ASSERT_EQ(engine::Time::frameCount() % 60, 0);
    user->Update();
    // Both due tickets arrive in a single Update, so the wait between the checks loses none.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 2);
}

// One win in three fights is 33.3 percent and is shown without decimals. With no win the rate is a
// plain 0%.
TEST_F(PlayerState, BattleRecordLine) {
    save->myPvPInfo.totalBattleWin = 1;
    save->myPvPInfo.totalBattleLose = 2;
    EXPECT_EQ(user->GetTotalBattleRecord(), "총 전적: 1승 2패   승률: 33%");
    save->myPvPInfo.totalBattleWin = 0;
    EXPECT_EQ(user->GetTotalBattleRecord(), "총 전적: 0승 2패   승률: 0%");
}

// Icon and name both follow from the saved badge level; the icon is a number in text form, "10"
// for Challenger and "1" for Bronze2.
TEST_F(PlayerState, BadgeOfTheRankGrade) {
    save->badgeLevel = eRankGrade::Challenger;
    EXPECT_EQ(user->GetBadgeIcon(), "10");
    EXPECT_EQ(user->GetBadgeName(), "챌린저");
    save->badgeLevel = eRankGrade::Bronze2;
    EXPECT_EQ(user->GetBadgeIcon(), "1");
    EXPECT_EQ(user->GetBadgeName(), "브론즈2");
}
