// The formation grid and the team management panel, through their widgets: placing by taps, the automatic
// placement's job order, the two team types, and what Apply writes, restarts and saves.
#include "core/DeviceManager.h"
#include "core/Locale.h"
#include "engine/Input.h"
#include "guild/UserGuildData.h"
#include "heroes/HeroTeamFixture.h"
#include "heroes/HeroUI.h"
#include "widgets/Sprite.h"
#include "support/Missions.h"

namespace {

using J = eUnitJob;
using U = eUnitPosition;

// Plays the team panel as a player would: a tap on a hero's row selects it, a tap on a slot places
// it, and Apply copies the grid into the heroes' records. Until then the grid is a working copy,
// so the checks read both sides: Slots() for what is shown, the position fields for what is
// stored. Formation index 0 is stored in allPosition and index 1 in stagePosition, while the
// island team, index 3, uses islandPosition. Several cases set sumTimeForSave to 12, so that a 0
// proves a forced save and an untouched 12 proves none happened.
class FormationTest : public HeroTeamTest {};

TEST_F(FormationTest, OpeningShowsTheFormationInUseAndItsRows) {
    user->userSaveData.teamFormatinoIndex = 0;
    OpenPanel(eTeamType::Normal);
    EXPECT_TRUE(TeamManagementUI::IsShow());
    // The new player's team: GrandKnight B, Necromancer D, Windlasher E, Marksman F.
    const std::vector<UserCharacterInfo*> expected = {nullptr, Hero(eUnitID::GrandKnight), nullptr,
                                                      Hero(eUnitID::Necromancer), Hero(eUnitID::Windlasher),
                                                      Hero(eUnitID::Marksman), nullptr, nullptr, nullptr};
    // Slots() lists the grid from A to I, so index 1 is B, 3 is D, 4 is E and 5 is F; a null
    // pointer is an empty place.
    EXPECT_EQ(Slots(), expected);
    EXPECT_EQ(Slot(U::B)->level->text(), "Lv.1");
    EXPECT_EQ(Slot(U::B)->reinforce->text(), "");
    EXPECT_EQ(Slot(U::A)->icon->spriteName(), "");
    // The entry on show has the _off sprite and the other one the _on sprite: index 0 is the
    // formation in use here, and the panel was opened for the normal type.
    EXPECT_EQ(panel->positionFrames[0]->spriteName(), "icon_off");
    EXPECT_EQ(panel->positionFrames[1]->spriteName(), "icon_on");
    EXPECT_EQ(panel->teamTypeFrame[0]->spriteName(), "button_off");
    EXPECT_EQ(panel->teamTypeFrame[1]->spriteName(), "button_on");
    EXPECT_TRUE(panel->slotButtons->activeSelf());
    ASSERT_EQ(panel->heroList->teamManagementItemList.size(), 4u);
    EXPECT_EQ(panel->heroList->teamManagementItemList[0]->GetHero(), Hero(eUnitID::GrandKnight));  // placed first, by place
    EXPECT_TRUE(Row(Hero(eUnitID::Marksman))->activeFrame->activeSelf());
    EXPECT_EQ(panel->title->text(), Locale::Text("팀 편성"));
}

TEST_F(FormationTest, TapsPlaceMoveAndRemoveHeroes) {
    OpenPanel(eTeamType::Normal);
    UserCharacterInfo* knight = Hero(eUnitID::GrandKnight);
    UserCharacterInfo* necro = Hero(eUnitID::Necromancer);

    // The knight from B into E: B empties, E's old occupant leaves the formation.
    Row(knight)->OnClick_Item();
    EXPECT_TRUE(Row(knight)->selectFrame->activeSelf());
    EXPECT_TRUE(Slot(U::A)->startActiveEffect);
    EXPECT_TRUE(Slot(U::A)->activeBorder->gameObject()->activeSelf());
    Slot(U::E)->OnClick_Item();
    EXPECT_EQ(Slot(U::E)->GetHero(), knight);
    EXPECT_TRUE(Slot(U::B)->IsEmpty());
    // B to E is a move and not a swap: Windlasher stood at E and is not sent to the vacated B, so
    // its row loses the active mark.
    EXPECT_FALSE(panel->position->IsHeroInPosition(Hero(eUnitID::Windlasher)));
    EXPECT_FALSE(Row(Hero(eUnitID::Windlasher))->activeFrame->activeSelf());
    EXPECT_FALSE(Slot(U::A)->startActiveEffect);
    EXPECT_FALSE(Row(knight)->IsSelected());

    // A tap with nobody chosen empties the place; nothing reaches the records before Apply.
    Slot(U::D)->OnClick_Item();
    EXPECT_TRUE(Slot(U::D)->IsEmpty());
    EXPECT_EQ(necro->allPosition, U::D);
    EXPECT_EQ(knight->allPosition, U::B);
}

TEST_F(FormationTest, ThePulseRisesAndFallsInHalfSecondHalves) {
    OpenPanel(eTeamType::Normal);
    Row(Hero(eUnitID::GrandKnight))->OnClick_Item();
    PositionItem* a = Slot(U::A);
    // The samples at 0.25 s and 0.75 s both meet the border near alpha 0.5, once on the way up and
    // once on the way down, so only inverse tells them apart.
    Seconds(0.25);
    EXPECT_FALSE(a->inverse);
    EXPECT_NEAR(a->activeBorder->alpha(), 0.5f, 0.05f);  // the linear curve at a quarter second
    Seconds(0.5);
    EXPECT_TRUE(a->inverse);
    EXPECT_NEAR(a->activeBorder->alpha(), 0.5f, 0.1f);
}

TEST_F(FormationTest, AutoPlacementFollowsTheFixedJobOrderAndStopsAtNine) {
    std::vector<UserCharacterInfo*> owned;
    // Listed out of order on purpose: the roster order within a job is kept, the jobs follow the fixed order.
    for (auto [job, n] : std::vector<std::pair<J, size_t>>{{J::Range, 1}, {J::Mage, 1}, {J::Healer, 3}, {J::DarkMage, 1},
                                                            {J::WarriorTanker, 2}, {J::Knight, 1}, {J::Buffer, 1},
                                                            {J::Assassin, 1}, {J::WarriorDelaer, 1}})
        for (UserCharacterInfo* h : OfJob(job, n)) owned.push_back(h);
    OwnOnly(owned);  // 12 free heroes
    OpenPanel(eTeamType::Normal);
    panel->OnClick_AutoPosition();

    std::vector<J> jobs;
    for (UserCharacterInfo* h : Slots()) jobs.push_back(h ? h->GetJob() : J::Max);
    // Counted out: 2 tanks, 1 knight, 1 WarriorDelaer, 1 assassin, 1 buffer and 3 healers make 9,
    // so the grid is full before the last three jobs have their turn.
    EXPECT_EQ(jobs, (std::vector<J>{J::WarriorTanker, J::WarriorTanker, J::Knight, J::WarriorDelaer, J::Assassin, J::Buffer,
                                    J::Healer, J::Healer, J::Healer}));  // the dark mage, mage and ranger do not fit
    // The job list alone would not notice the two tanks changing places; comparing the pointers
    // with OfJob's order does. This needs OfJob to return the same heroes each time it is asked.
    const std::vector<UserCharacterInfo*> tanks = OfJob(J::WarriorTanker, 2);
    EXPECT_EQ(Slots()[0], tanks[0]);
    EXPECT_EQ(Slots()[1], tanks[1]);
    for (UserCharacterInfo* h : owned) EXPECT_EQ(h->allPosition, U::None);  // only the grid changed
}

TEST_F(FormationTest, AutoPlacementOfTheIslandTeamSkipsEveryNormalFormation) {
    // Three tanks in three states: the first is placed in allPosition, the second only in
    // pvpPosition, the third is free. Tanks still come before mages, so the free one takes A, the
    // mage takes B and C stays empty.
    const auto tanks = OfJob(J::WarriorTanker, 3);
    const auto mages = OfJob(J::Mage, 1);
    OwnOnly({tanks[0], tanks[1], tanks[2], mages[0]});
    tanks[0]->allPosition = U::A;
    tanks[1]->pvpPosition = U::B;  // a formation not in use still counts
    OpenPanel(eTeamType::Island);
    EXPECT_FALSE(panel->slotButtons->activeSelf());
    // The island team has an index of its own, 3, and no choice between formations, so the slot
    // buttons are hidden.
    EXPECT_EQ(panel->GetTeamFormatinoIndex(), 3);
    panel->OnClick_AutoPosition();
    EXPECT_EQ(Slots()[0], tanks[2]);
    EXPECT_EQ(Slots()[1], mages[0]);
    EXPECT_EQ(Slots()[2], nullptr);
}

TEST_F(FormationTest, EachTeamTypeMarksTheOtherTypesHeroesUnavailable) {
    UserCharacterInfo* knight = Hero(eUnitID::GrandKnight);
    const auto healers = OfJob(J::Healer, 1);
    healers[0]->purchased = true;
    healers[0]->islandPosition = U::C;
    OpenPanel(eTeamType::Island);
    ASSERT_TRUE(Row(knight));
    EXPECT_TRUE(Row(knight)->IsUnavailable());
    EXPECT_EQ(Row(knight)->unavailabelLabel->text(), Locale::Text("일반 배치중"));
    EXPECT_FALSE(Row(healers[0])->IsUnavailable());
    Row(knight)->OnClick_Item();
    EXPECT_FALSE(Row(knight)->IsSelected());
    EXPECT_EQ(Toast::Instance()->worldLabel->text(), Locale::Text("일반에 배치중입니다."));

    panel->OnClick_TeamTypeNormal();
    Seconds(0.15);
    EXPECT_TRUE(Row(healers[0])->IsUnavailable());
    EXPECT_EQ(Row(healers[0])->unavailabelLabel->text(), Locale::Text("자원섬 배치중"));
    EXPECT_FALSE(Row(knight)->IsUnavailable());

    // Max re-opens the type shown last.
    panel->OnClick_TeamTypeIsland();
    panel->OnClick_Close();
    EXPECT_FALSE(TeamManagementUI::IsShow());
    OpenPanel(eTeamType::Max);
    EXPECT_EQ(panel->GetCurrentTeamType(), eTeamType::Island);
}

TEST_F(FormationTest, RestartStageCountByStage) {
    // The pairs fit one twentieth of the stage, rounded up and held between 5 and 200: 100 gives
    // 5, 101 gives 5.05 and so 6, 3999 gives 199.95 and so 200, and 10000 would give 500 but is
    // capped.
    const std::pair<int, int> cases[] = {{1, 5}, {50, 5}, {99, 5}, {100, 5}, {101, 6}, {1000, 50}, {3999, 200}, {4000, 200}, {10000, 200}};
    for (auto [stage, n] : cases) EXPECT_EQ(TeamManagementUI::GetRestartStageCount(stage), n) << stage;
}

TEST_F(FormationTest, ApplyingANormalFormationUsesItRestartsTheLadderAndSaves) {
    GameManager* game = GameManager::Instance();
    // The best stage, 52, and the current one, 50, differ, so the result tells which of them
    // counts: the restart goes 5 back from the best, to 47, where counting from 50 would end at
    // 45.
    game->currentStage = 50;
    user->SetClearedMaxStageLevel(eStageMode::Forest, 52);
    HeroUI::Current()->autoLevelUpCharacterIndex = 3;
    data->sumTimeForSave = 12;
    // Windlasher stands in the first formation but is not placed in the second, so applying the
    // second leaves the representative without a place.
    user->userSaveData.representationHeroID = static_cast<int>(eUnitID::Windlasher);

    OpenPanel(eTeamType::Normal);
    panel->OnClick_SecondPosition();  // formation 2 holds nobody yet
    Seconds(0.15);
    EXPECT_EQ(Slots(), std::vector<UserCharacterInfo*>(9, nullptr));
    UserCharacterInfo* necro = Hero(eUnitID::Necromancer);
    UserCharacterInfo* knight = Hero(eUnitID::GrandKnight);
    Row(necro)->OnClick_Item();
    Slot(U::C)->OnClick_Item();
    Row(knight)->OnClick_Item();
    Slot(U::H)->OnClick_Item();
    panel->OnClick_Apply();

    EXPECT_EQ(user->userSaveData.teamFormatinoIndex, 1);
    EXPECT_EQ(necro->stagePosition, U::C);
    EXPECT_EQ(knight->stagePosition, U::H);
    EXPECT_EQ(knight->allPosition, U::B);  // the other formations keep theirs
    // The representative was not placed: the first placed hero takes over.
    EXPECT_EQ(user->userSaveData.representationHeroID, static_cast<int>(eUnitID::Necromancer));
    EXPECT_EQ(user->userSaveData.representationHeroIndex, 3);
    EXPECT_EQ(game->currentStage, 47);
    EXPECT_EQ(HeroUI::Current()->autoLevelUpCharacterIndex, 0);
    EXPECT_EQ(data->sumTimeForSave, 0);  // forced at once
    EXPECT_EQ(ToastText(), Locale::Text("팀 편성이 적용되었습니다."));
    EXPECT_FALSE(TeamManagementUI::IsShow());
}

TEST_F(FormationTest, TheRepresentativeFollowsItsNewPlaceAndTheGuildEntry) {
    // The player's own number, 77, finds the guild member to update: entry 1 carries it and gets
    // the new representative, entry 0 with 12 must stay as it was.
    user->userSaveData.no = 77;
    user->userGuildData.guildInfo.guildNo = 5;
    user->userGuildData.guildInfo.guildMemerList.resize(2);
    user->userGuildData.guildInfo.guildMemerList[0].userNo = 12;
    user->userGuildData.guildInfo.guildMemerList[1].userNo = 77;
    user->userSaveData.representationHeroID = static_cast<int>(eUnitID::Windlasher);
    user->SetClearedMaxStageLevel(eStageMode::Forest, 3);
    GameManager::Instance()->currentStage = 50;

    OpenPanel(eTeamType::Normal);
    UserCharacterInfo* wind = Hero(eUnitID::Windlasher);
    Row(wind)->OnClick_Item();
    Slot(U::I)->OnClick_Item();
    panel->OnClick_Apply();
    EXPECT_EQ(user->userSaveData.representationHeroID, static_cast<int>(eUnitID::Windlasher));
    EXPECT_EQ(user->userSaveData.representationHeroIndex, 9);
    EXPECT_EQ(user->userGuildData.guildInfo.guildMemerList[1].representationHeroID, eUnitID::Windlasher);
    EXPECT_NE(user->userGuildData.guildInfo.guildMemerList[0].representationHeroID, eUnitID::Windlasher);
    EXPECT_EQ(GameManager::Instance()->currentStage, 1);  // best 3 minus 5, never below 1
}

TEST_F(FormationTest, ApplyingWithNobodyPlacedOnlyToasts) {
    OpenPanel(eTeamType::Normal);
    for (U p : {U::B, U::D, U::E, U::F}) Slot(p)->OnClick_Item();
    data->sumTimeForSave = 12;
    panel->OnClick_Apply();
    EXPECT_EQ(ToastText(), Locale::Text("한 명이상 배치를 해야합니다."));
    // The refusal comes before anything is written: no save is forced, the panel stays open and
    // the knight's record keeps B.
    EXPECT_EQ(data->sumTimeForSave, 12);
    EXPECT_TRUE(TeamManagementUI::IsShow());
    EXPECT_EQ(Hero(eUnitID::GrandKnight)->allPosition, U::B);
}

TEST_F(FormationTest, TheIslandTeamLeavesTheOtherNormalFormationsAndResetsSilverLevels) {
    user->userSaveData.teamFormatinoIndex = 0;
    GameManager::Instance()->currentStage = 30;
    UserCharacterInfo* necro = Hero(eUnitID::Necromancer);
    necro->stagePosition = U::A;
    necro->pvpPosition = U::G;
    necro->level = 40;
    UserCharacterInfo* marks = Hero(eUnitID::Marksman);
    marks->level = 12;
    OpenPanel(eTeamType::Island);
    // Free it from the formation in use so the island list lets it be chosen.
    necro->allPosition = U::None;
    // The record was changed directly, so the list is refreshed before the row is tapped. The
    // places left in stagePosition and pvpPosition do not block the choice, although automatic
    // placement would skip such a hero.
    panel->heroList->UpdateInfo();
    Row(necro)->OnClick_Item();
    Slot(U::E)->OnClick_Item();
    data->sumTimeForSave = 12;
    panel->OnClick_Apply();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
    EXPECT_EQ(necro->islandPosition, U::None);  // nothing before the answer
    // Confirm is the step that writes: island place E is stored, the two places in formations not
    // in use are cleared, and the level falls from 40 to 1.
    stack->CloseMessageBox(eMessageBoxResult::Confirm);

    EXPECT_EQ(necro->islandPosition, U::E);
    EXPECT_EQ(necro->stagePosition, U::None);
    EXPECT_EQ(necro->pvpPosition, U::None);
    EXPECT_EQ(necro->level, 1);
    EXPECT_EQ(marks->level, 12);  // not on the island team
    EXPECT_EQ(user->userSaveData.teamFormatinoIndex, 0);
    EXPECT_EQ(GameManager::Instance()->currentStage, 30);  // the ladder goes on
    EXPECT_EQ(data->sumTimeForSave, 0);
}

TEST_F(FormationTest, TheIslandTeamKeepsTheFormationInUsesPlace) {
    user->userSaveData.teamFormatinoIndex = 0;
    OpenPanel(eTeamType::Island);
    UserCharacterInfo* healer = OfJob(J::Healer, 1)[0];
    healer->purchased = true;
    healer->allPosition = U::A;
    healer->stagePosition = U::B;
    panel->heroList->UpdateHeroList();
    Seconds(0.15);
    // Setting the slot directly goes round the row, which refuses a hero placed in the formation
    // in use. Index 2 is place C.
    panel->position->positionItem[2]->SetHero(healer);  // the grid as the player left it
    panel->OnClick_Apply();
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(healer->islandPosition, U::C);
    // Of the two normal places only the one in the formation in use survives: index 0 reads
    // allPosition, so A is kept while B in stagePosition is cleared.
    EXPECT_EQ(healer->allPosition, U::A);
    EXPECT_EQ(healer->stagePosition, U::None);
}

TEST_F(FormationTest, TheIslandTeamCannotChangeDuringTheSeason) {
    user->userSaveData.participateIsland = true;
    OpenPanel(eTeamType::Island);
    UserCharacterInfo* healer = OfJob(J::Healer, 1)[0];
    healer->purchased = true;
    // The grid holds a hero, so the refusal comes from the season and not from an empty team.
    panel->position->positionItem[0]->SetHero(healer);
    data->sumTimeForSave = 12;
    panel->OnClick_Apply();
    EXPECT_EQ(ToastText(), Locale::Text("현재 자원섬 시즌에 참가중으로 변경할 수 없습니다.\r\n변경하려면 자원섬 시즌 참가를 취소하세요."));
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NeedIslandParticipantTicket));
    EXPECT_EQ(healer->islandPosition, U::None);
    EXPECT_EQ(data->sumTimeForSave, 12);
}

TEST_F(FormationTest, DecliningTheIslandQuestionChangesNothing) {
    OpenPanel(eTeamType::Island);
    UserCharacterInfo* healer = OfJob(J::Healer, 1)[0];
    healer->purchased = true;
    // Level 9 makes the reset visible: confirming would bring it down to 1, so a 9 at the end
    // shows that Cancel stopped it.
    healer->level = 9;
    panel->position->positionItem[0]->SetHero(healer);
    panel->OnClick_Apply();
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    EXPECT_EQ(healer->islandPosition, U::None);
    EXPECT_EQ(healer->level, 9);
}

TEST_F(FormationTest, TheFormationMissionGuidesToAnEmptyPlaceThenApplyAndCompletes) {
    testsupport::SetCurrentMission(eMissionID::HeroFormation);
    user->SetClearedMaxStageLevel(eStageMode::Forest, 10);
    OpenPanel(eTeamType::Normal);
    Row(Hero(eUnitID::Marksman))->OnClick_Item();
    EXPECT_EQ(SelectArrow::Target(), Slot(U::A)->icon->gameObject());  // the first empty place
    Slot(U::A)->OnClick_Item();
    EXPECT_EQ(SelectArrow::Target(), panel->applyFrame.get());
    panel->OnClick_Apply();
    // The current mission id falls to Max once Apply has completed the mission, and the guiding
    // arrow goes with it.
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::Max);
    EXPECT_FALSE(SelectArrow::IsShow());
}

TEST_F(FormationTest, TheBackButtonLeavesThePanelWithItsEditsDropped) {
    OpenPanel(eTeamType::Normal);
    Row(Hero(eUnitID::Marksman))->OnClick_Item();
    Slot(U::A)->OnClick_Item();
    // Called for its effect alone: the singleton should exist before the key is injected, so that
    // it can pick the key up in the frames that follow.
    DeviceManager::Instance();
    engine::Input::InjectBackKey();
    Frames(2);
    EXPECT_FALSE(TeamManagementUI::IsShow());
    EXPECT_FALSE(Slot(U::A)->startActiveEffect);
    EXPECT_EQ(Hero(eUnitID::Marksman)->allPosition, U::F);
    OpenPanel(eTeamType::Normal);
    // Opening reads the records again, and Marksman is still at F there, so the unapplied move to
    // A is gone.
    EXPECT_TRUE(Slot(U::A)->IsEmpty());
}

}  // namespace
