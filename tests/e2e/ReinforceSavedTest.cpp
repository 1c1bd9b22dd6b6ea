// A reinforce try on an S item above +3, played on the loaded game the way the player does it (the bag's
// cell, the detail popup, the reinforce window, the progress bar, each by touch): the save is forced and awaited, the
// server stores the new level and the try's event, and the next launch loads the item at that level.
#include "DevSql.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "engine/Random.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ReinforceProgress.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "server/eServerAPIType.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"

namespace {

constexpr int32_t kSeed = 4242;

class ReinforceSaved : public LaunchFixture {
protected:
    // On the loaded game: an S sword at +3 with its materials put in the bag, its reinforce window opened
    // from the bag's cell and the detail popup, a draw that succeeds seeded, and the reinforce button
    // touched. Answers the sword (null when a step failed).
    ItemInfo::Ptr ReinforceAPlusThreeSwordByTouch() {
        LaunchToGame();
        InventoryManager* bag = InventoryManager::Instance();
        ItemInfo::Ptr sword = ItemData::Instance()->GetItem(eItemID::Sword, eItemQuality::S)->ShallowCopy(true);
        sword->randomSeed = kSeed;
        sword->SetReinforceLevel(3);
        sword->SetData();
        EXPECT_TRUE(bag->AddItem(sword));
        for (int i = 0; i < 2; ++i) {
            ItemInfo::Ptr material = ItemReinforce::MaterialOf(*sword, i);
            EXPECT_EQ(bag->AddItem(*material, ItemReinforce::NeedCountOf(*sword, i)), 0);
        }
        EXPECT_EQ(Finger::Tap(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Inventory)]->gameObject()),
                  eTouchOutcome::Reached);
        EXPECT_TRUE(run->Play(0.3)) << run->failure();
        if (!sword->itemSlot) return nullptr;
        EXPECT_EQ(Finger::Tap(sword->itemSlot->gameObject()), eTouchOutcome::Reached);
        EXPECT_TRUE(run->Play(0.3)) << run->failure();
        EXPECT_EQ(Finger::Tap("UI Root/InventoryUI/DetailItemInfo/Window/Grid/Reinforce"), eTouchOutcome::Reached);
        EXPECT_TRUE(run->Play(0.5)) << run->failure();
        MessageBoxManager* stack = MessageBoxManager::Instance();
        if (!stack->IsShowMessageBox(eMessageBoxType::ItemReinforce)) return nullptr;
        auto* reinforce = stack->GetPopupObject(eMessageBoxType::ItemReinforce)->GetComponent<ItemReinforce>();
        const int rate = reinforce->GetSuccessPercentage(false);
        EXPECT_LT(rate, 100);
        for (uint32_t seed = 1;; ++seed) {  // a draw that succeeds
            engine::Random::InitState(seed);
            if (ReinforceProgress::IsSuccess(rate, engine::Random::Range(0, 100))) {
                engine::Random::InitState(seed);
                break;
            }
        }
        EXPECT_EQ(Finger::Tap(reinforce->reinforceButton->gameObject()), eTouchOutcome::Reached);
        return sword;
    }
    using eTouchOutcome = widgets::eTouchOutcome;
    using Finger = widgets::Finger;
};

TEST_F(ReinforceSaved, ATryFromPlusThreeIsSavedBeforeTheBarEndsAndLoadsAgain) {
    ItemInfo::Ptr sword = ReinforceAPlusThreeSwordByTouch();
    ASSERT_TRUE(sword);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ReinforceProgress));
    auto* progress = stack->GetPopupObject(eMessageBoxType::ReinforceProgress)->GetComponent<ReinforceProgress>();

    ASSERT_TRUE(run->Play(2.15)) << run->failure();  // just past 70 % of the three-second bar
    EXPECT_TRUE(progress->saved);
    EXPECT_EQ(sword->reinforceLevel, 4);
    EXPECT_EQ(data()->savedDataResult, eServerResult::NONE);  // the bar waits for the save
    const float held = progress->sumTime;
    ASSERT_TRUE(run->Play(0.05)) << run->failure();
    EXPECT_FLOAT_EQ(progress->sumTime, held);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);
    EXPECT_GT(progress->sumTime, held);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ReinforceProgress));
    ASSERT_TRUE(run->Play(1.2)) << run->failure();
    EXPECT_EQ(progress->result->text(), Locale::Text("아이템 강화가 성공했습니다."));
    EXPECT_TRUE(progress->button->activeSelf());
    ASSERT_TRUE(run->Play(0.3)) << run->failure();  // the window's touch layer follows a frame later
    EXPECT_EQ(Finger::Tap(progress->button.get()), eTouchOutcome::Reached);

    const int64_t userNo = user()->GetUserNo();
    const auto events = server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Query("SELECT record FROM events WHERE userNo = ?1", {userNo});
    });
    ASSERT_TRUE(events && events->size() == 1u);
    const std::string event = (*events)[0].Text(0);
    EXPECT_NE(event.find("\"eventType\":\"Reinforce\""), std::string::npos) << event;
    EXPECT_NE(event.find("\"eventValue\":3"), std::string::npos) << event;
    EXPECT_NE(event.find("\"eventResult\":\"ReinforceSuccess\""), std::string::npos) << event;

    // The save was forced before the quit: the next launch loads the +4 sword.
    LaunchToGame();
    bool found = false;
    for (const ItemInfo::Ptr& item : InventoryManager::Instance()->GetItemDataList())
        if (item->randomSeed == kSeed) found = item->reinforceLevel == 4 && item->itemQuality == eItemQuality::S;
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

// A notice that comes up over the bar before its save: the failed save closes the bar only, under the
// notice, and the notice closes onto the reinforce window.
TEST_F(ReinforceSaved, AFailedSaveUnderAnotherWindowClosesTheBarOnlyAndKeepsTheWindowOnTop) {
    ItemInfo::Ptr sword = ReinforceAPlusThreeSwordByTouch();
    ASSERT_TRUE(sword);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ReinforceProgress));
    server.SetFault(static_cast<int>(eServerAPIType::SaveUserData), {devserver::FaultKind::ErrorStatus, 0, 500});
    ASSERT_TRUE(run->Play(1.5)) << run->failure();
    stack->Show(nullptr, eMessageBoxType::SimpleOK, "?");
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));
    ASSERT_TRUE(PlayUntil([&] { return !stack->IsShowInAllMessageBox(eMessageBoxType::ReinforceProgress); }, 10));
    server.ClearFaults();

    EXPECT_EQ(sword->reinforceLevel, 4);
    EXPECT_EQ(data()->savedDataResult, eServerResult::ERROR);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK)) << "the notice stays on top";
    EXPECT_FALSE(stack->IsVisibleMessageBox(eMessageBoxType::ReinforceProgress));
    EXPECT_TRUE(stack->IsShowInAllMessageBox(eMessageBoxType::ItemReinforce));
    ASSERT_TRUE(run->Play(0.3)) << run->failure();
    EXPECT_EQ(Finger::Tap("UI Root/MessageBoxManager/SimpleOK/Body/ButtonOK"), widgets::eTouchOutcome::Reached);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ItemReinforce)) << "the notice closes onto the reinforce window";
}

}  // namespace
