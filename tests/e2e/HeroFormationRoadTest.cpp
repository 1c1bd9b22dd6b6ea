// A hero bought in the encyclopedia and placed in the team panel, played on the loaded game the way the
// player does it: the apply restarts the ladder with the new formation, the next battle fights with the
// hero, the forced save stores it, and the next launch keeps it placed and fighting.
#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "e2e/LaunchFixture.h"
#include "heroes/AllHeroItem.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroUI.h"
#include "heroes/Position.h"
#include "heroes/PositionItem.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementItem.h"
#include "heroes/TeamManagementUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/UIManager.h"
#include "widgets/Finger.h"

namespace {

class HeroFormationRoad : public LaunchFixture {
protected:
    // The live unit fighting for that hero, or null.
    static const Unit* LiveUnitOf(eUnitID id) {
        for (const Unit* u : UnitManager::Instance()->allyList)
            if (u->unitID == id && u->characterInfo && u->characterInfo->unitID == id) return u;
        return nullptr;
    }
};

TEST_F(HeroFormationRoad, ABoughtHeroPlacedAndAppliedFightsAndStaysPlaced) {
    LaunchToGame();
    ASSERT_TRUE(run->Play(1.0)) << run->failure();  // the first stage is under way
    data()->UpdateAsset(eAssetType::Jewel, 1000);
    UserCharacterInfo* hero = user()->userCharacterData.GetHero(eUnitID::Hknight);
    ASSERT_TRUE(hero);
    ASSERT_FALSE(hero->purchased);
    ASSERT_EQ(LiveUnitOf(eUnitID::Hknight), nullptr);

    // The encyclopedia from the hero tab: the hero's row (scrolled to, below the owned heroes), the
    // purchase, the price question's confirm, the close.
    MessageBoxManager* stack = MessageBoxManager::Instance();
    TouchMainMenu(eMainManu::Hero);
    TouchExpectingIt(Control("UI Root/HeroUI/Main/AllHeroList"));
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::AllHeroList));
    PlayUntil([] { return false; }, 0.3, 0.05);  // the window's touch layer
    AllHeroList* book = AllHeroList::Current();
    ASSERT_TRUE(book && book->inited);
    AllHeroItem* row = nullptr;
    for (const auto& r : book->allHeroList)
        if (r && r->GetHero() == hero) row = r.get();
    ASSERT_TRUE(row);
    engine::GameObject* card = row->gameObject()->FindChild("Button");
    ScrollToReach(card);
    TouchExpectingIt(card);
    EXPECT_EQ(book->selectedHero, hero);
    TouchExpectingIt(book->purchaseObject.get());
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NeedAssetQuestion));
    PlayUntil([] { return false; }, 0.3, 0.05);  // the question's touch layer
    TouchExpectingIt(stack->GetPopupObject(eMessageBoxType::NeedAssetQuestion)->GetComponent<NeedAssetQuestion>()->buttonOK->gameObject());
    EXPECT_TRUE(hero->purchased);
    PlayUntil([] { return false; }, 0.3, 0.05);
    TouchExpectingIt(Control("UI Root/MessageBoxManager/AllHeroList/Body/Close"));
    EXPECT_FALSE(stack->IsActiveMessageBox());

    // The team panel: choose the hero, put it on place A, apply.
    PlayUntil([] { return false; }, 0.3, 0.05);
    TouchExpectingIt(Control("UI Root/HeroUI/Main/TeamManagement"));
    ASSERT_TRUE(TeamManagementUI::IsShow());
    ASSERT_TRUE(run->Play(0.3)) << run->failure();  // the hero list comes 0.1 s later
    TeamManagementUI* panel = TeamManagementUI::Current();
    TeamManagementItem* listed = nullptr;
    for (const auto& r : panel->heroList->teamManagementItemList)
        if (r && r->GetHero() == hero) listed = r.get();
    ASSERT_TRUE(listed);
    engine::GameObject* entry = listed->gameObject()->FindChild("Button");
    if (widgets::Finger::Check(entry) != widgets::eTouchOutcome::Reached) ScrollToReach(entry);
    TouchExpectingIt(entry);
    TouchExpectingIt(panel->position->positionItem[0]->gameObject()->FindChild("Button"));
    const int stageBefore = GameManager::Instance()->currentStage;
    TouchExpectingIt(panel->applyFrame.get());
    EXPECT_FALSE(TeamManagementUI::IsShow());
    EXPECT_EQ(hero->GetUnitPosition(-1), eUnitPosition::A);
    EXPECT_EQ(GameManager::Instance()->currentStage, std::max(user()->GetClearedMaxStageLevel(eStageMode::Forest) - 5, 1));
    EXPECT_LE(GameManager::Instance()->currentStage, stageBefore);

    // The restarted stage fights with the new hero on place A; the forced save is stored.
    ASSERT_TRUE(run->Play(1.5)) << run->failure();
    const Unit* unit = LiveUnitOf(eUnitID::Hknight);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->unitPosition, eUnitPosition::A);
    EXPECT_EQ(unit->characterInfo, hero);
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);

    // The next launch loads it bought and placed, and its first stage fights with it.
    LaunchToGame();
    UserCharacterInfo* loaded = user()->userCharacterData.GetHero(eUnitID::Hknight);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->purchased);
    EXPECT_EQ(loaded->GetUnitPosition(-1), eUnitPosition::A);
    ASSERT_TRUE(run->Play(1.5)) << run->failure();
    EXPECT_TRUE(LiveUnitOf(eUnitID::Hknight));
}

}  // namespace
