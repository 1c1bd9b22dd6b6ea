// Reinforce, continuous reinforce, promotion, synthesis, conversion and the upgrade information, reached
// from the bag's detail popup as the player reaches them.
#include "engine/Random.h"
#include "itemui/ContinuityReinforce.h"
#include "itemui/ContinuityReinforceLogItem.h"
#include "itemui/ConvertItem.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/Item.h"
#include "itemui/ItemConvert.h"
#include "itemui/ItemPromotion.h"
#include "itemui/ItemPromotionProgress.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemReinforceTest.h"
#include "itemui/ItemSynthesis.h"
#include "itemui/ItemUpgradeInfo.h"
#include "itemui/ItemUpgradeInfoItem.h"
#include "itemui/ItemWindowsFixture.h"
#include "itemui/ReinforceProgress.h"
#include "itemui/SynthesisItemSelect.h"
#include "itemui/UpgradeLimitReinforceLevel.h"
#include "player/UserCharacterInfo.h"
#include "widgets/Sprite.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;

std::string Text(const engine::Ref<widgets::Label>& l) { return l ? l->text() : "<none>"; }
// A missing button counts as disabled, so a false result alone does not show that the button
// exists; a true result does. Active below treats a missing object the same way.
bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The windows are built without the UI root and its camera, so these cases try their rules through their
// handlers; the reinforce road is touched on a loaded game in ReinforceSavedTest, the conversion, socket and
// scroll roads in ItemCraftTouchRoadTest.
class CraftingTest : public ItemWindowsTest {
protected:
    // The detail popup of a bag item, as a tap on its cell opens it.
    DetailItemInfo* Popup(const ItemInfo::Ptr& item) {
        // The tap goes through the item's own cell, so the item must already sit in a bag slot.
        // Pass what AddToBag returned, not a free item from Make.
        item->itemSlot->OnClick_Item();
        return bag->detailItemInfo.get();
    }
    ItemReinforce* OpenReinforce(const ItemInfo::Ptr& item) {
        Popup(item)->OnClick_Reinforce();
        return Window<ItemReinforce>(K::ItemReinforce);
    }
    // Materials for `tries` tries at the item's current level.
    void GiveMaterials(const ItemInfo& reinforced, int tries) {
        // The need is read from the item's level at the time of the call: an A armour at +4 needs
        // 12 essence a try, so two tries give 24. After a level-up the same stock covers a
        // different number of tries. The fatal checks end only this helper, not the test that
        // called it.
        for (int i = 0; i < ItemReinforce::MaterialCountOf(ItemReinforce::MaterialTypeOf(reinforced)); ++i) {
            auto material = ItemReinforce::MaterialOf(reinforced, i);
            ASSERT_TRUE(material);
            ASSERT_EQ(InventoryManager::Instance()->AddItem(*material, ItemReinforce::NeedCountOf(reinforced, i) * tries), 0);
        }
    }
    void GiveJewels(int n) { ASSERT_EQ(InventoryManager::Instance()->AddItem(*ItemData::Instance()->GetItem(eItemID::BlessingJewel), n), 0); }
    // Grades of one material are counted apart, so the probe has to carry the quality as well as
    // the id.
    int Owned(eItemID id, Q q) {
        auto probe = ItemData::Instance()->GetItem(id);
        probe->itemQuality = q;
        return InventoryManager::Instance()->GetItemCount(*probe);
    }
    // Seeds the engine's generator so that its next draw from 0..99 succeeds (or fails) at `rate`.
    static void SeedRoll(int rate, bool success) {
        // Searches for a seed by running the same test on a trial draw as the progress window does
        // on its own. Call it right before the action that rolls: another draw from the engine's
        // generator in between would use up the chosen number.
        for (uint32_t seed = 1; seed < 10000; ++seed) {
            engine::Random::InitState(seed);
            if (ReinforceProgress::IsSuccess(rate, engine::Random::Range(0, 100)) == success) {
                // The trial draw has moved the generator on, so the seed is set again to make the
                // same number come up next.
                engine::Random::InitState(seed);
                return;
            }
        }
        // Reached when the wanted outcome cannot occur, such as a failure at a rate of 100, since
        // no draw from 0 to 99 lies above it.
        FAIL() << "no seed";
    }
};

// ---- reinforce window

TEST_F(CraftingTest, RateLabelShowsTheFailureBonusAndJewelsRaiseItByThree) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::A, 1, 4));  // base 50 %
    // Two failures at 3 each give the +6 in the label: 50 + 6 = 56.
    armour->failedCount = 2;                                          // A: +3 per failure
    GiveMaterials(*armour, 1);
    ItemReinforce* w = OpenReinforce(armour);
    ASSERT_TRUE(w);

    // No blessing jewel owned: the three rate buttons are off.
    EXPECT_EQ(Text(w->successRate), "강화 성공 확률: 56% ([FFC200]+6%[-])");
    EXPECT_FALSE(Enabled(w->successRateMaxButton));
    EXPECT_FALSE(Enabled(w->successRatePlusButton));
    EXPECT_FALSE(Enabled(w->successRateMinusButton));
    // The handlers are called although their buttons are disabled, so they have to keep the count
    // at zero themselves when no jewel is owned.
    w->OnClick_MaxSuccessRate();
    EXPECT_EQ(w->jewelCount, 0);
    w->OnClick_MinusSuccessRate();
    EXPECT_EQ(w->jewelCount, 0);
    EXPECT_EQ(Text(w->okButtonLabel), "강화");

    // Twenty is more than the 15 needed for 100, so the max button below is bounded by the rate
    // and not by the stock.
    GiveJewels(20);
    // Adding to the inventory does not tell the window; the counts and buttons have to be
    // refreshed by hand.
    w->UpdateCount();
    w->OnClick_PlusSuccessRate();
    w->OnClick_PlusSuccessRate();
    // 56 + 2 x 3 = 62. The figure in brackets stays at +6, because it shows the failure bonus
    // alone and not the jewels.
    EXPECT_EQ(w->GetSuccessPercentage(false), 62);
    EXPECT_EQ(Text(w->successAmount), "x2");
    EXPECT_EQ(Text(w->successRate), "강화 성공 확률: 62% ([FFC200]+6%[-])");
    // The missing 44 points need 15 jewels, as 14 stop at 98. The sum of 101 is reported as 100.
    w->OnClick_MaxSuccessRate();  // 56 + 3 x 15 reaches 100
    EXPECT_EQ(w->jewelCount, 15);
    EXPECT_EQ(w->GetSuccessPercentage(false), 100);
    EXPECT_FALSE(Enabled(w->successRatePlusButton));
    EXPECT_EQ(Text(w->okButtonLabel), "즉시 강화");
    EXPECT_EQ(Text(w->successRate), "강화 성공 확률: 100% ([FFC200]+6%[-])");  // 50 + 45 is below 100
    // Goes past what the max button picks to reach the case where base and jewels alone make 100;
    // the failure bonus then adds nothing and its bracket disappears.
    w->jewelCount = 17;  // 50 + 51 without the bonus
    w->UpdateCount();
    EXPECT_EQ(Text(w->successRate), "강화 성공 확률: 100%");

    // A reopened window starts without jewels.
    w->Show(armour, false, false);
    EXPECT_EQ(w->jewelCount, 0);
}

TEST_F(CraftingTest, AtOneHundredTheTryIsAppliedAtOnceWithoutTheProgressWindow) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::C, 1, 0));  // C at +0: 100 %
    GiveMaterials(*armour, 2);
    // Taken after the materials are handed out, so later checks compare against the full stock.
    const int essence = Owned(eItemID::Essence, Q::C);
    ItemReinforce* w = OpenReinforce(armour);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetSuccessPercentage(false), 100);
    EXPECT_TRUE(w->CanImmediatelyReinforcement());
    EXPECT_EQ(Text(w->okButtonLabel), "즉시 강화");
    EXPECT_EQ(Text(w->materialAmount1), "x3");  // essence: (0 + 1) + 2

    w->OnClick_Reinforce();
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::ReinforceProgress));
    // No frame has run since the click: at 100 % the level, the payment and the toast are all done
    // inside the handler.
    EXPECT_EQ(armour->reinforceLevel, 1);
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), essence - 3);
    EXPECT_EQ(CenterToastText(), "아이템 강화가 성공했습니다.");
    // The detail popup under the reinforce window is refreshed as well.
    EXPECT_EQ(Text(bag->detailItemInfo->reinforce), "+1");
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemReinforce));  // reopened for the next level
    EXPECT_EQ(w->jewelCount, 0);                             // a C item gets no jewels

    // Above C the reopened window fills the jewels again as the max button does.
    auto plate = AddToBag(Make(eItemID::PlateArmor, Q::A, 1, 2));
    // One try's materials are enough here: the refill of jewels after the level-up is expected
    // even though this try has used them up.
    GiveMaterials(*plate, 1);
    // The stock has to cover the jewels for this try and the refill at +3, or the last check could
    // not reach 100.
    GiveJewels(60);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    // Gives the closing window half a second to finish before the next one is opened.
    Frames(30);
    bag->detailItemInfo->Close();
    w = OpenReinforce(plate);
    w->OnClick_MaxSuccessRate();
    ASSERT_TRUE(w->CanImmediatelyReinforcement());
    // Saved before the click, because the reopened window overwrites jewelCount with the fill for
    // the next level.
    const int jewels = w->jewelCount;
    w->OnClick_Reinforce();
    EXPECT_EQ(plate->reinforceLevel, 3);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(eItemID::BlessingJewel), 60 - jewels);
    EXPECT_GT(w->jewelCount, 0);
    EXPECT_EQ(w->GetSuccessPercentage(false), 100);
}

TEST_F(CraftingTest, ThirdMaterialAppearsFromPlusSixtyOnLowServerGroupsWithTheLimitAtEighty) {
    // The limit has to lie above +60: an item that has reached the player's limit gets the limit
    // content in place of the try.
    user->userSaveData.limitReinforceLevel = 26;  // the player's limit at 80
    struct Case {
        int mainServer, level;
        eReinforceMaterialType type;
    } cases[] = {
        {5, 59, eReinforceMaterialType::Type1},
        {5, 60, eReinforceMaterialType::Type2},
        {20, 60, eReinforceMaterialType::Type2},  // group 4
        {21, 60, eReinforceMaterialType::Type1},  // group 5
    };
    // Both conditions are tried on each side of their edge: +59 against +60 on server 5, and
    // server 20 against 21 at +60. The third material needs both to hold.
    for (const Case& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        auto sword = Make(eItemID::Sword, Q::S, 1, c.level);
        EXPECT_EQ(ItemReinforce::MaterialTypeOf(*sword), c.type) << c.mainServer << " +" << c.level;
    }
    // The last case left server 21, which would give Type1, and the window below needs Type2.
    DataManager::settedMainServer = 5;
    auto sword = AddToBag(Make(eItemID::Sword, Q::S, 1, 60));
    ItemReinforce* w = OpenReinforce(sword);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Active(w->materialItemType1));
    EXPECT_TRUE(Active(w->materialItemType2));
    ASSERT_TRUE(w->GetMaterialItem(2) && w->GetMaterialItem(2)->itemInfo);
    EXPECT_EQ(w->GetMaterialItem(2)->itemInfo->itemID, eItemID::PurifiedCrystal);
    // The jewel slot changes together with the material type: a plain BlessingJewel, as GiveJewels
    // adds, is not what this window shows.
    EXPECT_EQ(w->jewel->itemInfo->itemID, eItemID::ReinforcedBlessingJewel);
    EXPECT_FALSE(Enabled(w->reinforceButton));  // nothing owned
    EXPECT_FALSE(Enabled(w->continuityReinforceButton));
}

// ---- the roll and the progress window

TEST_F(CraftingTest, RollSucceedsWhenNotAboveTheRate) {
    struct Case {
        int rate, roll;
        bool success;
    } cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 99, false}, {99, 99, true}, {50, 51, false}, {0, 0, true}};
    // The comparison includes equality: at a rate of 50 the rolls 0 to 50 succeed and 51 is the
    // first failure. The streamed pair tells which case broke.
    for (const Case& c : cases) EXPECT_EQ(ReinforceProgress::IsSuccess(c.rate, c.roll), c.success) << c.rate << "/" << c.roll;

    // The rate test draws from 0 to 100: at 100 every row succeeds.
    stack->Show(nullptr, K::ItemReinforceTest, 100);
    Seconds(0.2);
    auto* test = Window<ItemReinforceTest>(K::ItemReinforceTest);
    ASSERT_TRUE(test);
    // The window makes 100 tries and adds one grid row for each. Even the highest draw is not
    // above a rate of 100, so no seed is needed for a fixed result.
    EXPECT_EQ(test->successCount, 100);
    EXPECT_EQ(Text(test->info), "* 현재 테스트 강화 확률: 100%\r\n* 테스트 결과 강화 확률: 100%");
    EXPECT_EQ(test->list.GridObject()->children().size(), 100u);
}

TEST_F(CraftingTest, ProgressCancelsBeforeHalfAndAppliesAtSeventyPercent) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::A, 1, 4));  // 50 %, a one-second bar
    // Stock for two tries serves all three below: the cancelled one takes nothing, and the failure
    // and the success take 12 each.
    GiveMaterials(*armour, 2);
    const int essence = Owned(eItemID::Essence, Q::A);
    ItemReinforce* w = OpenReinforce(armour);
    ASSERT_TRUE(w);

    // Cancelled at 40 %: nothing taken, nothing changed.
    SeedRoll(50, true);
    // The seeded roll would have succeeded, so an unchanged level afterwards shows that cancelling
    // drops even a winning roll.
    w->OnClick_Reinforce();
    auto* progress = Window<ReinforceProgress>(K::ReinforceProgress);
    ASSERT_TRUE(progress && stack->IsShowMessageBox(K::ReinforceProgress));
    EXPECT_EQ(Text(progress->info), "강화 성공 확률: 50%");
    EXPECT_FLOAT_EQ(progress->aniTime, 1.0f);
    // 0.4 s of a one-second bar is 40 %, still on the side where cancelling is allowed.
    Seconds(0.4);
    EXPECT_TRUE(Enabled(progress->buttonCancelFrame));
    progress->OnClick_Cancel();
    Frames(30);
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemReinforce));
    EXPECT_EQ(Owned(eItemID::Essence, Q::A), essence);
    EXPECT_EQ(armour->reinforceLevel, 4);
    EXPECT_EQ(armour->failedCount, 0);

    // A failure: final from 50 %, paid and counted at 70 %, the back key cannot close it.
    SeedRoll(50, false);
    w->OnClick_Reinforce();
    // 0.6 s lies between the two marks: too late to cancel at 50 %, too early for the payment at
    // 70 %.
    Seconds(0.6);
    // The pointer from the first opening is still good, since the same window object is shown
    // again.
    EXPECT_FALSE(Enabled(progress->buttonCancelFrame));
    EXPECT_EQ(Owned(eItemID::Essence, Q::A), essence);  // not yet
    stack->CloseMessageBox();                           // the back key
    EXPECT_TRUE(stack->IsShowMessageBox(K::ReinforceProgress));
    // The total is now 0.75 s, just past the 70 % mark but before the end of the bar.
    Seconds(0.15);
    EXPECT_EQ(Owned(eItemID::Essence, Q::A), essence - 12);  // (4 + 1) x 2 + 2
    EXPECT_EQ(armour->failedCount, 1);
    EXPECT_FALSE(Active(progress->button));
    // At 1.05 s the bar has ended. Result and payment were settled earlier; only the button that
    // closes the window waited for the end.
    Seconds(0.3);
    EXPECT_TRUE(Active(progress->button));
    EXPECT_EQ(Text(progress->result), "아이템 강화가 실패했습니다.");
    EXPECT_EQ(armour->reinforceLevel, 4);
    EXPECT_EQ(progress->reinforceLevel, 4);  // reported: the level before the try
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Frames(30);

    // The next try carries the failure bonus; a success raises the level to the A maximum of +5.
    EXPECT_EQ(Text(w->successRate), "강화 성공 확률: 53% ([FFC200]+3%[-])");
    // Seeded with the rate the window will use, 50 plus 3 for the one failure counted above.
    SeedRoll(53, true);
    w->OnClick_Reinforce();
    Seconds(1.1);
    EXPECT_EQ(Text(progress->result), "아이템 강화가 성공했습니다.");
    EXPECT_EQ(armour->reinforceLevel, 5);
    // A success clears the failures, so the bonus does not carry over to the next level.
    EXPECT_EQ(armour->failedCount, 0);
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Frames(30);
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::ItemReinforce));  // at its maximum the window closes
}

TEST_F(CraftingTest, ValuableItemSavesAfterApplyingAndAFailedSaveClosesAtOnce) {
    // An S item going from +3 to +4: the save is forced after the change; here it cannot start, which
    // answers at once with an error, so the window shows the error and closes, keeping the result.
    auto sword = AddToBag(Make(eItemID::Sword, Q::S, 1, 3));
    // One try for the seeded failure and one for the success.
    GiveMaterials(*sword, 2);
    ItemReinforce* w = OpenReinforce(sword);
    ASSERT_TRUE(w);
    // The rate is read from the window instead of being written out, so the case does not depend
    // on the rate table. It must stay below 100: at 100 no seed fails and the progress window is
    // skipped.
    const int rate = w->GetSuccessPercentage(false);
    ASSERT_LT(rate, 100);

    SeedRoll(rate, false);  // a failure at +3 stays at +3: no save, a three-second bar
    w->OnClick_Reinforce();
    auto* progress = Window<ReinforceProgress>(K::ReinforceProgress);
    ASSERT_TRUE(progress);
    EXPECT_FLOAT_EQ(progress->aniTime, 3.0f);
    // 2.5 s is past the 70 % mark at 2.1 s. A forced save would have closed the window by now, so
    // its still being open shows that none was made.
    Seconds(2.5);
    EXPECT_TRUE(stack->IsShowMessageBox(K::ReinforceProgress));
    Seconds(0.6);
    EXPECT_TRUE(Active(progress->button));
    EXPECT_EQ(data->savedDataResult, eServerResult::NONE);  // never asked
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Frames(30);

    // Read again, because the failure just counted may have raised the rate.
    SeedRoll(w->GetSuccessPercentage(false), true);
    w->OnClick_Reinforce();
    Seconds(2.2);  // past 70 % of three seconds
    // The level is raised before the save is tried, and the failed save does not take it back.
    EXPECT_EQ(sword->reinforceLevel, 4);
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    // Closed at 2.2 s, before the three-second bar could run out.
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::ReinforceProgress));
}

// ---- continuous reinforce

std::vector<std::string> LogTexts(const ContinuityReinforce& w) {
    std::vector<std::string> out;
    // Keeps the order of the log. A reference whose row is gone is skipped, so positions in the
    // result match logList only while every row is alive.
    for (const auto& ref : w.logList)
        if (ContinuityReinforceLogItem* row = ref.get()) out.push_back(row->Text());
    return out;
}

TEST_F(CraftingTest, ContinuousRunStopsAtItsTargetAndWritesItsRows) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::C, 1, 0));  // +0 to +1 at 100 %
    // Stock for five tries, so that the run ends at its target and not for want of materials.
    GiveMaterials(*armour, 5);
    ItemReinforce* reinforce = OpenReinforce(armour);
    ASSERT_TRUE(reinforce);
    reinforce->OnClick_ContinuityReinforce();
    ASSERT_TRUE(stack->IsShowMessageBox(K::ContinuityReinforce));
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::ItemReinforce));
    auto* w = Window<ContinuityReinforce>(K::ContinuityReinforce);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->maxReinforceLevelLabel), "+5");  // C items end at +5
    // Four clicks lead from +5 down to +1; the others try to push the target below the next level.
    for (int i = 0; i < 10; ++i) w->OnClick_MinusButton();
    EXPECT_EQ(w->maxReinforceLevel, 1);  // never below the next level
    EXPECT_FALSE(Enabled(w->reinforceMinusButton));

    w->OnClick_Button();
    EXPECT_EQ(Text(w->buttonLabel), "연속 강화 취소");
    std::vector<std::string> seen;
    // The cap of 120 frames, two seconds, lets a run that never stops fail at the check below
    // instead of hanging the test.
    for (int i = 0; i < 120 && w->startedReinforce; ++i) {
        Frames(1);
        // The row of a running try is rewritten in place as its bar moves, so the log at the end
        // holds only its final text. Each change has to be caught here, frame by frame.
        if (w->lastLogItem && (seen.empty() || seen.back() != w->lastLogItem->Text())) seen.push_back(w->lastLogItem->Text());
    }
    EXPECT_FALSE(w->startedReinforce);
    EXPECT_EQ(armour->reinforceLevel, 1);
    const std::vector<std::string> rows = {"연속 강화 시작", "[[00FF00]성공[-]] +1 강화 시도: 성공 확률(100%)",
                                           "연속 강화 중단(최대 레벨 강화 완료)"};
    // One try leaves one row between the start and stop rows, although its text changed many
    // times.
    EXPECT_EQ(LogTexts(*w), rows);
    // Rows stack top down, each below the heights above it.
    ASSERT_EQ(w->logList.size(), 3u);
    EXPECT_FLOAT_EQ(w->logList[0]->gameObject()->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(w->logList[2]->gameObject()->transform().localPosition().y,
                    -(w->logList[0]->Height() + w->logList[1]->Height()));
    EXPECT_GT(w->logList[0]->Height(), 6);
    auto shown = [&](const std::string& s) { return std::find(seen.begin(), seen.end(), s) != seen.end(); };
    // One frame is 1.67 % of the bar and is shown rounded as 2 %.
    EXPECT_TRUE(shown("[2%] +1 강화 시도: 성공 확률(100%)"));  // the first frame: 1/60 of the bar
    EXPECT_TRUE(shown("[50%] +1 강화 시도: 성공 확률(100%)"));
    // The item now stands at +1, so the lowest allowed target is +2.
    EXPECT_EQ(w->maxReinforceLevel, 2);  // the target moved on
    EXPECT_TRUE(Enabled(w->button));
    EXPECT_EQ(Text(w->buttonLabel), "연속 강화 시작");
}

TEST_F(CraftingTest, ContinuousRunStopsWhenMaterialsRunOutAndShowsTheBonusInItsRow) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::A, 1, 4));  // 50 % and two failures: 56 %
    armour->failedCount = 2;
    // Exactly one try, so the run has to stop for want of materials after it.
    GiveMaterials(*armour, 1);
    stack->Show(nullptr, K::ContinuityReinforce, armour, false);
    auto* w = Window<ContinuityReinforce>(K::ContinuityReinforce);
    ASSERT_TRUE(w);
    // A success would take the armour to +5, its maximum, and end the run for another reason.
    SeedRoll(56, false);
    w->OnClick_Button();
    bool bonusRow = false;
    for (int i = 0; i < 240 && w->startedReinforce; ++i) {
        Frames(1);
        // The row names the level being tried for, +5, not the armour's present +4.
        if (w->lastLogItem && w->lastLogItem->Text() == "[50%] +5 강화 시도: 성공 확률 - 56%([FFC200]+6%[-])") bonusRow = true;
    }
    EXPECT_TRUE(bonusRow);
    const std::vector<std::string> rows = {"연속 강화 시작",
                                           "[[FF3A3A]실패[-]] +5 강화 시도: 성공 확률 - 56%([FFC200]+6%[-])",
                                           "연속 강화 중단(재료 부족)"};
    EXPECT_EQ(LogTexts(*w), rows);
    EXPECT_EQ(armour->failedCount, 3);
    // Unlike a run that stopped at its target, this one leaves nothing to start again with, so the
    // button stays off.
    EXPECT_FALSE(Enabled(w->button));
    EXPECT_EQ(Owned(eItemID::Essence, Q::A), 0);

    // At its maximum the window offers no run.
    auto top = AddToBag(Make(eItemID::PlateArmor, Q::A, 1, 5));
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    stack->Show(nullptr, K::ContinuityReinforce, top, false);
    Seconds(0.2);
    EXPECT_FALSE(Enabled(w->button));
    // The window object is reused, yet its log holds this one row: showing it for another item
    // cleared the rows of the earlier run.
    EXPECT_EQ(LogTexts(*w), std::vector<std::string>{"최대 강화 레벨 도달"});
}

TEST_F(CraftingTest, ContinuousRunWithoutAConnectionStopsAfterFiveSecondsAndCanStartAgain) {
    auto sword = AddToBag(Make(eItemID::Sword, Q::S, 1, 4));  // S above +3: each try checks the connection
    GiveMaterials(*sword, 3);
    const int essence = Owned(eItemID::Essence, Q::S);
    stack->Show(nullptr, K::ContinuityReinforce, sword, false);
    auto* w = Window<ContinuityReinforce>(K::ContinuityReinforce);
    ASSERT_TRUE(w);
    w->OnClick_Button();
    Frames(5);
    EXPECT_EQ(CenterToastText(), "인터넷 연결을 확인하세요.");
    // A missing connection does not end the run at once; it stays started and waits until the five
    // seconds are over.
    EXPECT_TRUE(w->startedReinforce);
    Seconds(5.2);
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(LogTexts(*w).empty());
    EXPECT_EQ(LogTexts(*w).back(), "연속 강화 중단(서버 연결 실패)");
    // The connection is checked before the payment, so a try that never got through costs nothing.
    EXPECT_EQ(Owned(eItemID::Essence, Q::S), essence);  // nothing taken
    EXPECT_EQ(sword->reinforceLevel, 4);
    // The run is over: the button starts a new one.
    EXPECT_FALSE(w->startedReinforce);
    EXPECT_TRUE(Enabled(w->button));
    EXPECT_EQ(Text(w->buttonLabel), "연속 강화 시작");
    w->OnClick_Button();
    EXPECT_TRUE(w->startedReinforce);
}

// ---- promotion and synthesis

TEST_F(CraftingTest, PromotionTakesItsStonesThenMakesTheNextQualityAtPlusZero) {
    auto armour = AddToBag(Make(eItemID::PlateArmor, Q::B, 1, 5));
    armour->failedCount = 2;
    auto stones = ItemData::Instance()->GetItem(eItemID::PromotionStone);
    stones->itemQuality = Q::B;
    // One stone short of the eight needed, so the window first shows its disabled state.
    ASSERT_EQ(InventoryManager::Instance()->AddItem(*stones, 7), 0);
    Popup(armour)->OnClick_Promote();
    auto* w = Window<ItemPromotion>(K::ItemPromotion);
    ASSERT_TRUE(w && stack->IsShowMessageBox(K::ItemPromotion));
    EXPECT_EQ(Text(w->materialAmount), "x8");
    EXPECT_FALSE(Enabled(w->processButton));
    EXPECT_EQ(w->nextItem->itemInfo->itemQuality, Q::A);
    EXPECT_EQ(w->nextItem->itemInfo->reinforceLevel, 0);

    // One bought stone: the shop's result refreshes the counts.
    w->OnClick_MaterialPlus();
    ASSERT_TRUE(stack->IsShowMessageBox(K::ItemShop));
    // Stands in for a purchase: the stone arrives while the shop is open, and closing the shop is
    // what makes the promotion window count again. No UpdateCount call is needed here.
    ASSERT_EQ(InventoryManager::Instance()->AddItem(*stones, 1), 0);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    EXPECT_TRUE(Enabled(w->processButton));

    w->OnClick_Process();
    // Thirty frames are 0.5 s, inside the 0.6 s delay: the promotion window is gone, the progress
    // window is not up yet and the stones are still there.
    Frames(30);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(Owned(eItemID::PromotionStone, Q::B), 8);  // not before 0.6 s
    // Brings the total to 0.9 s, past the delay but early in the progress bar.
    Seconds(0.4);
    EXPECT_EQ(Owned(eItemID::PromotionStone, Q::B), 0);
    ASSERT_TRUE(stack->IsShowMessageBox(K::ItemPromotionProgress));
    auto* progress = Window<ItemPromotionProgress>(K::ItemPromotionProgress);
    EXPECT_FALSE(Active(progress->button));
    stack->CloseMessageBox();  // the back key waits for the bar
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemPromotionProgress));
    // Lets the bar run out; from here the back key closes the window.
    Seconds(1.1);
    EXPECT_TRUE(Active(progress->button));
    EXPECT_EQ(Text(progress->buttonLabel), "확인");
    EXPECT_EQ(armour->itemQuality, Q::A);
    EXPECT_EQ(armour->reinforceLevel, 0);
    EXPECT_EQ(armour->failedCount, 0);
    EXPECT_EQ(Text(bag->detailItemInfo->reinforce), "");
    stack->CloseMessageBox();
    Frames(30);
    EXPECT_FALSE(stack->IsActiveMessageBox());

    // A rune becomes its next rune.
    auto rune = Make(2000, Q::B, 1, 5);
    // A rune is promoted into a different item id, 2000 to 2200, while the armour above kept its
    // object and only changed quality.
    ItemInfo::Ptr next = ItemPromotionProgress::GetNextItem(*rune);
    ASSERT_TRUE(next);
    EXPECT_EQ(static_cast<int>(next->itemID), 2200);
    EXPECT_EQ(next->itemQuality, Q::A);
}

TEST_F(CraftingTest, SynthesisOffersOnlyTheSameKindQualityAndLevelAndConsumesIt) {
    auto base = AddToBag(Make(eItemID::Sword, Q::B, 1, 5));
    auto twin = AddToBag(Make(eItemID::Sword, Q::B, 1, 5));
    auto locked = AddToBag(Make(eItemID::Sword, Q::B, 1, 5));
    // Differs from the twin in the lock alone, so its absence from the picker is due to the lock.
    locked->itemLock = true;
    AddToBag(Make(eItemID::Sword, Q::B, 1, 4));
    AddToBag(Make(eItemID::PlateArmor, Q::B, 1, 5));
    auto material = ItemData::Instance()->GetItem(eItemID::SynthesisMaterial);
    material->itemQuality = Q::B;
    ASSERT_EQ(InventoryManager::Instance()->AddItem(*material, 1), 0);

    Popup(base)->OnClick_Synthesis();
    auto* w = Window<ItemSynthesis>(K::ItemSynthesis);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->materialAmount), "x2");
    EXPECT_FALSE(Enabled(w->synthesisButton));
    w->OnClick_SelectMaterialItem();
    Seconds(0.2);
    auto* picker = Window<SynthesisItemSelect>(K::SynthesisItemSelect);
    ASSERT_TRUE(picker);
    // One candidate is left: the base itself, the locked sword, the +4 sword and the armour are
    // all kept out.
    ASSERT_EQ(picker->itemList.size(), 1u);
    EXPECT_EQ(picker->itemList[0]->GetItem(), twin);
    picker->itemList[0]->OnClick_Item();
    Frames(30);
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemSynthesis));
    EXPECT_EQ(w->material1->GetItem(), twin);
    EXPECT_FALSE(Enabled(w->synthesisButton));  // one material of two
    ASSERT_EQ(InventoryManager::Instance()->AddItem(*material, 1), 0);
    // The window has not noticed the added material; without this refresh the button would keep
    // its old state.
    w->UpdateCount();
    ASSERT_TRUE(Enabled(w->synthesisButton));

    // Called without an item, the count is of bag entries and not of pieces, so the two synthesis
    // materials in one stack count as one.
    const int before = InventoryManager::Instance()->GetItemCount();
    w->OnClick_Process();
    // Past the delay but before the result: twin and materials are taken first, and the base
    // changes when the progress ends.
    Seconds(0.7);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), before - 2);  // the twin and the material stack
    Seconds(1.1);
    EXPECT_EQ(base->itemQuality, Q::A);
    EXPECT_EQ(base->reinforceLevel, 0);
    const auto& items = InventoryManager::Instance()->GetItemDataList();
    // Looked up by pointer, because the locked sword has the same kind, quality and level and
    // would hide a wrong removal.
    EXPECT_EQ(std::find(items.begin(), items.end(), twin), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), locked), items.end());
}

TEST_F(CraftingTest, SynthesisPickerSaysWhenTheBagHoldsNoCandidate) {
    auto base = AddToBag(Make(eItemID::Sword, Q::B, 1, 5));
    stack->Show(nullptr, K::SynthesisItemSelect, base);
    Seconds(0.2);
    auto* picker = Window<SynthesisItemSelect>(K::SynthesisItemSelect);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->itemList.empty());
    EXPECT_TRUE(picker->info->gameObject()->activeSelf());
    // Only the tail of the message is compared, so the case does not fix the wording of the item
    // name before it.
    EXPECT_NE(Text(picker->info).find("(+5)[-] 아이템이 인벤토리에 없습니다."), std::string::npos);
}

// ---- conversion

TEST_F(CraftingTest, ConversionSingleAllAndItsRefusals) {
    auto essence = AddToBag(Make(eItemID::Essence, Q::C, 29));
    Popup(essence)->OnClick_Convert();
    Seconds(0.2);
    auto* w = Window<ItemConvert>(K::ItemConvert);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTabIndex, 0);
    ASSERT_EQ(w->convertItemList.size(), 7u);
    ConvertItem* row = w->convertItemList[0].get();
    EXPECT_TRUE(Active(row->selectFrame));
    EXPECT_FALSE(Active(w->convertItemList[1]->selectFrame));

    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    // One conversion turns ten pieces into one of the next quality for 5 gold: 29 becomes 19.
    row->OnClick_Convert();
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 19);
    EXPECT_EQ(Owned(eItemID::Essence, Q::B), 1);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold - 5);

    ASSERT_EQ(InventoryManager::Instance()->AddItem(*Make(eItemID::Essence, Q::C), 10), 0);  // 29 again
    row->UpdateConvetAllInfo();
    EXPECT_EQ(Text(row->allAmount), "10");  // 2 x 5 gold
    row->OnClick_ConvertAll();
    // 29 holds two full conversions: 20 pieces go, 9 stay, two B pieces join the first one and 10
    // more gold is paid.
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 9);
    EXPECT_EQ(Owned(eItemID::Essence, Q::B), 3);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold - 15);
    EXPECT_FALSE(Enabled(row->allButton));
    EXPECT_EQ(Text(row->allAmount), "0");
    row->OnClick_Convert();
    EXPECT_EQ(CenterToastText(), "재료가 부족합니다.");

    // Gold for two conversions of three: convert-all refuses and changes nothing.
    ASSERT_EQ(InventoryManager::Instance()->AddItem(*Make(eItemID::Essence, Q::C), 21), 0);  // 30
    // UpdateAsset takes a difference, so subtracting the present amount leaves exactly 10 gold.
    data->UpdateAsset(eAssetType::Gold, 10 - data->GetAssetAmount(eAssetType::Gold));
    // Thirty pieces make three conversions for 15 gold. With 10 gold the handler does not fall
    // back to the two it could pay for.
    row->OnClick_ConvertAll();
    EXPECT_EQ(CenterToastText(), "필요한 재화가 부족합니다.");
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 30);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 10);
}

TEST_F(CraftingTest, ConversionHoldRepeatsFasterTheLongerItIsHeld) {
    struct Case {
        float held, interval;
    } cases[] = {{0, 1.0f}, {0.5f, 0.75f}, {1.0f, 0.5f}, {1.9f, 0.05f}, {4, 0.05f}};
    // The interval is 1 - held / 2 with a floor of 0.05: 0.5 s gives 0.75, while 1.9 s and 4 s
    // both end at the floor.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ConvertItem::HoldInterval(c.held), c.interval) << c.held;

    AddToBag(Make(eItemID::Essence, Q::C, 30));
    stack->Show(nullptr, K::ItemConvert, ItemInfo::Ptr());
    Seconds(0.2);
    auto* w = Window<ItemConvert>(K::ItemConvert);
    ASSERT_TRUE(w);
    ConvertItem* row = w->convertItemList[0].get();
    const float step = 1.0f / 60;
    row->UpdateHold(true, true, step);  // the press inside the button
    for (int i = 0; i < 36; ++i) row->UpdateHold(false, true, step);  // 0.6 s
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 30);
    // The shrinking interval meets the time held when 1 - t / 2 = t, at about 0.67 s. The first
    // conversion therefore falls between the checks at 0.6 s and 0.7 s.
    for (int i = 0; i < 6; ++i) row->UpdateHold(false, true, step);  // 0.7 s
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 20);
    row->UpdateHold(false, false, step);  // released
    EXPECT_FALSE(row->beginTouch);
    // The finger counts as inside again, but no new press was reported, and only a press starts a
    // hold.
    for (int i = 0; i < 60; ++i) row->UpdateHold(false, true, step);
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 20);  // no hold, no conversion
}

TEST_F(CraftingTest, ConversionTabsFollowTheMaterialItIsOpenedFor) {
    bag->OnClick_ItemConvert();
    Seconds(0.2);
    auto* w = Window<ItemConvert>(K::ItemConvert);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTabIndex, 0);
    // Opened from the bag's button there is no item to point at, so the window starts on the first
    // tab with no row framed.
    for (const auto& row : w->convertItemList) EXPECT_FALSE(Active(row->selectFrame));
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);

    auto powder = AddToBag(Make(eItemID::Powder, Q::A, 3));
    Popup(powder)->OnClick_Convert();
    Seconds(0.2);
    // The tab follows the quality of the item, with C at 0, so A powder opens tab 2. Its row
    // yields the next quality, S.
    EXPECT_EQ(w->currentTabIndex, 2);
    ASSERT_EQ(w->convertItemList.size(), 5u);  // no synthesis material, no promotion stone
    EXPECT_TRUE(Active(w->convertItemList[4]->selectFrame));
    EXPECT_EQ(w->convertItemList[4]->upperItem->itemInfo->itemQuality, Q::S);
}

// ---- upgrade information

TEST_F(CraftingTest, UpgradeInformationListsEightyOneLevelsPerGrade) {
    auto sword = AddToBag(Make(eItemID::Sword, Q::B, 1, 2));
    Popup(sword)->OnClick_UpgradeInfo();
    Seconds(0.2);
    auto* w = Window<ItemUpgradeInfo>(K::ItemUpgradeInfo);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentTabIndex, 1);
    // Levels 0 to 80 make 81 rows, and the row index is the level. The row for +0 has an empty
    // label.
    ASSERT_EQ(w->rows.size(), 81u);
    EXPECT_EQ(Text(w->rows[0]->reinforce), "");
    EXPECT_EQ(Text(w->rows[1]->reinforce), "+1");
    EXPECT_EQ(Text(w->rows[80]->reinforce), "+80");
    EXPECT_EQ(w->rows[80]->item->itemQuality, Q::B);
    EXPECT_EQ(sword->reinforceLevel, 2);  // rows are copies
    EXPECT_NE(Text(w->rows[0]->statInfo), "");

    // Kept to compare addresses: the same pointer after ShowTab shows that the rows were left
    // alone and not merely filled with equal content.
    const ItemUpgradeInfoItem* first = w->rows[0].get();
    w->ShowTab(1);  // the tab shown: nothing rebuilt
    Frames(10);
    EXPECT_EQ(w->rows[0].get(), first);
    w->ShowTab(3);
    Seconds(0.2);
    ASSERT_EQ(w->rows.size(), 81u);
    EXPECT_EQ(w->rows[5]->item->itemQuality, Q::S);
}

TEST_F(CraftingTest, UpgradeInformationTabsForJewelsRunesAndUpgradeRanges) {
    // A jewel: its own grade only.
    stack->Show(nullptr, K::ItemUpgradeInfo, Make(3000, Q::A));
    auto* w = Window<ItemUpgradeInfo>(K::ItemUpgradeInfo);
    ASSERT_TRUE(w);
    EXPECT_EQ((std::vector<bool>{w->IsTabEnabled(0), w->IsTabEnabled(1), w->IsTabEnabled(2), w->IsTabEnabled(3)}),
              (std::vector<bool>{false, false, true, false}));

    // An A rune: its own grade and the S rune it becomes; the grades below have no rune.
    w->Show(Make(2200, Q::A));
    EXPECT_EQ((std::vector<bool>{w->IsTabEnabled(0), w->IsTabEnabled(1), w->IsTabEnabled(2), w->IsTabEnabled(3)}),
              (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(w->tabButton[1]->isEnabled());
    // A disabled tab is refused by ShowTab itself, not only by its button, so the window stays on
    // tab 2.
    w->ShowTab(1);
    EXPECT_EQ(w->currentTabIndex, 2);
    w->ShowTab(3);
    Seconds(0.2);
    ASSERT_EQ(w->rows.size(), 81u);
    EXPECT_EQ(static_cast<int>(w->rows[0]->item->itemID), 2400);

    // A B rune fills B, A and S from its own chain.
    w->Show(Make(2000, Q::B));
    // The entries are indexed like the tabs, so 2 is A and 3 is S. The rune starts at B, which
    // leaves entry 0 empty.
    EXPECT_EQ(static_cast<int>(w->runeItems[2]->itemID), 2200);
    EXPECT_EQ(static_cast<int>(w->runeItems[3]->itemID), 2400);
    EXPECT_FALSE(w->runeItems[0]);

    // Equipment from its upgrade range up.
    ItemInfo::Ptr fromB;
    for (const auto& t : ItemData::Instance()->GetEquipmentItem(Q::B))
        if (t->upgradeRange == eUpgradeRange::B) {
            // Works on a copy, so the window is not given the shared entry of the item data.
            fromB = t->ShallowCopy(true);
            break;
        }
    // The item is searched in the data, not fixed by id; if no B equipment has this range, the
    // check is left out.
    if (fromB) {
        w->Show(fromB);
        EXPECT_EQ((std::vector<bool>{w->IsTabEnabled(0), w->IsTabEnabled(1), w->IsTabEnabled(2), w->IsTabEnabled(3)}),
                  (std::vector<bool>{false, true, true, true}));
    }
}

}  // namespace

namespace {

// ---- the player's reinforce limit

TEST_F(CraftingTest, LimitContentReplacesTheTryAndTheUpgradeRaisesTheLimitWhenTheTotalIsMet) {
    auto sword = AddToBag(Make(eItemID::Sword, Q::S, 1, 5));  // at the first limit, +5
    ItemReinforce* w = OpenReinforce(sword);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Active(w->normalContent));
    EXPECT_TRUE(Active(w->limitContent));
    EXPECT_EQ(Text(w->limitLabel),
              "최대 아이템 강화 한계 레벨(5 레벨)에 도달했습니다.\r\n\r\n- 현재 아이템 강화 레벨 합계: [A9A9A9]0 레벨[-]\r\n"
              "- 필요한 아이템 강화 레벨 합계: 100 레벨");

    // Below the required total: nothing changes.
    w->OnClick_UpgradeLimitReinforceLevel();
    auto* limit = Window<UpgradeLimitReinforceLevel>(K::UpgradeLimitReinforceLevel);
    ASSERT_TRUE(limit && stack->IsShowMessageBox(K::UpgradeLimitReinforceLevel));
    // Only the first sentence is compared. The cut is measured in bytes from the same literal, so
    // it ends on a whole character.
    EXPECT_EQ(Text(limit->info).substr(0, std::string("최대 아이템 강화 한계 레벨을 업그레이드 할 수 없습니다.").size()),
              "최대 아이템 강화 한계 레벨을 업그레이드 할 수 없습니다.");
    EXPECT_EQ(user->GetReinforceLimitLevel(), 5);
    limit->OnClick_Ok();
    Frames(30);

    // A placed hero wearing S items worth 100 levels: the limit rises at once, the text after 2 s.
    user->userCharacterData.characterList.push_back(std::make_unique<UserCharacterInfo>());
    // The list owns the hero; the raw pointer is only for filling it in.
    UserCharacterInfo* hero = user->userCharacterData.characterList.back().get();
    hero->userData = user;
    hero->allPosition = eUnitPosition::A;
    user->userSaveData.teamFormatinoIndex = 0;
    // 60 + 40 meets the required total of 100 exactly, so reaching the figure is enough and it
    // need not be exceeded.
    hero->liveItemList[0] = Make(eItemID::Sword, Q::S, 1, 60);
    hero->liveItemList[1] = Make(eItemID::PlateArmor, Q::S, 1, 40);
    ASSERT_EQ(user->GetTotalReinforceLevel(), 100);
    w->OnClick_UpgradeLimitReinforceLevel();
    EXPECT_EQ(user->GetReinforceLimitLevel(), 6);  // (1 x 3) + 3
    EXPECT_TRUE(Active(limit->progressContainer));
    // The new limit already holds while the progress container is shown; the two seconds only
    // delay the text.
    Seconds(2.1);
    EXPECT_FALSE(Active(limit->progressContainer));
    EXPECT_NE(Text(limit->info).find("- 최대 아이템 강화 한계 레벨: 5 레벨 -> 6 레벨"), std::string::npos);
    // Closing the result makes the reinforce window under it choose its content again.
    limit->OnClick_Ok();
    Frames(30);
    EXPECT_TRUE(Active(w->normalContent));  // +5 can go on to +6 now
    EXPECT_FALSE(Active(w->limitContent));
}

}  // namespace

namespace {

TEST_F(CraftingTest, ConversionIntoAFullBagNeedsAStackOfTheResultWithRoom) {
    AddToBag(Make(eItemID::Essence, Q::C, 25));  // five stay: the bag stays full
    AddToBag(Make(eItemID::Essence, Q::B, 5));
    AddToBag(Make(eItemID::Powder, Q::C, 10));
    // Comes after the three stacks, so that they have their places before the rest of the bag is
    // filled.
    FillBag();
    bag->OnClick_ItemConvert();
    Seconds(0.2);
    auto* w = Window<ItemConvert>(K::ItemConvert);
    ASSERT_TRUE(w);
    ConvertItem* essence = w->convertItemList[0].get();
    ConvertItem* powder = w->convertItemList[4].get();
    ASSERT_EQ(powder->item->itemID, eItemID::Powder);

    // 25 pieces hold two conversions. The result needs no new place because the B stack can take
    // it, and the five left over keep the C stack's place occupied.
    essence->OnClick_ConvertAll();  // two onto the B stack of five
    EXPECT_EQ(Owned(eItemID::Essence, Q::B), 7);
    EXPECT_EQ(Owned(eItemID::Essence, Q::C), 5);
    ASSERT_TRUE(InventoryManager::Instance()->IsFullInventory());

    // The conversion would use up all ten pieces and free their place, but room is checked while
    // the bag is still full, so it is refused and nothing is taken.
    powder->OnClick_Convert();  // no B powder stack to take it
    EXPECT_EQ(CenterToastText(), "인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
    EXPECT_EQ(Owned(eItemID::Powder, Q::C), 10);
    EXPECT_EQ(Owned(eItemID::Powder, Q::B), 0);
}

}  // namespace

namespace {

TEST_F(CraftingTest, SocketJewelTryReadsTheJewelWhileTheOpenedItemSetsTheBar) {
    auto sword = AddToBag(Make(eItemID::Sword, Q::S, 1, 4));
    sword->DoMakeSocket();
    sword->SetSocketItem(*Make(3000, Q::A));
    // Read back from the sword, because the try acts on the jewel in the socket; its materials,
    // level and failures are those of this object.
    ItemInfo::Ptr jewel = sword->GetSocketItem();
    ASSERT_TRUE(jewel);
    GiveMaterials(*jewel, 1);

    Popup(sword)->OnClick_ReinforceJewelry();
    auto* w = Window<ItemReinforce>(K::ItemReinforce);
    ASSERT_TRUE(w && w->reinforceSocket);
    EXPECT_EQ(w->GetReinforceItem(), jewel);
    ASSERT_TRUE(w->GetMaterialItem(1)->itemInfo);
    EXPECT_EQ(w->GetMaterialItem(1)->itemInfo->itemID, eItemID::JewelPiece);
    EXPECT_EQ(w->GetMaterialItem(1)->itemInfo->itemQuality, Q::A);
    ASSERT_TRUE(Enabled(w->reinforceButton));

    // The rate comes from the window and so belongs to the jewel, like the materials above.
    SeedRoll(w->GetSuccessPercentage(false), false);
    w->OnClick_Reinforce();
    auto* progress = Window<ReinforceProgress>(K::ReinforceProgress);
    ASSERT_TRUE(progress);
    EXPECT_FLOAT_EQ(progress->aniTime, 3.0f);  // the S sword decides the bar
    Seconds(3.1);
    // The failure is counted on the jewel alone; the sword's own count and level stay as they
    // were.
    EXPECT_EQ(jewel->failedCount, 1);
    EXPECT_EQ(sword->failedCount, 0);
    EXPECT_EQ(sword->reinforceLevel, 4);
    // The S sword above +3 is the opened item: its try forced a save, which cannot start here.
    EXPECT_EQ(data->savedDataResult, eServerResult::ERROR);
}

}  // namespace
