// The island's temporary storage windows, opened through the window stack over the boxes that the island
// storage itself made: the empty window, take-all with room for part of the items, a box window that keeps
// what did not fit, discarding all, and the expansions' prices up to 120 boxes.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "items/ItemData.h"
#include "itemui/ItemUIScene.h"
#include "itemui/StorageUI.h"
#include "player/StorageManager.h"
#include "social/MailBoxAssetItem.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmapmodes/IslandTempBox.h"
#include "worldmapmodes/IslandTempStorage.h"
#include "worldmapmodes/IslandTempStorageBoxItem.h"
#include "worldmapmodes/WorldMapDungeonScene.h"

namespace {

using K = eMessageBoxType;
using I = eItemID;

class IslandTempStorageTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Main server 99, whose island gold is halved.
        DataManager::settedMainServer = 99;
        DataManager::Instance()->Dispose();
        data = DataManager::Instance();
        data->Init();
        user = data->userData.get();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        WorldMapDungeonScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        stack = MessageBoxManager::Instance();
        StorageUI::Init();
        user->userSaveData.participateIsland = true;
    }
    void TearDown() override {
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }

    // The island storage makes one box per hour held, `hours` of them, of that island level.
    void Produce(int level, int hours) {
        user->userSaveData.islandLastGetItemTime = Util::GetAddTime(kNow, -3600 * int64_t{hours});
        IslandAllInfoClass reply;
        reply.season = 4;
        reply.seasonFinishDate = Util::GetAddTime(kNow, 10 * 86400);
        reply.myIslandInfo.hasDomination = true;
        reply.myIslandInfo.islandLevel = level;
        user->islandData.OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, reply);
        user->islandStorageData.CheckAddResource();  // the first reply already made them
    }
    std::vector<IslandStorageData::Box>& Boxes() { return user->islandStorageData.storageInfoList; }

    IslandTempStorage* Open() {
        stack->CloseAll();
        stack->Show(nullptr, K::IslandTempStorage);
        Seconds(0.15);  // the rows come 0.1 s later
        engine::GameObject* top = stack->GetCurrentMessageBoxObject();
        return top ? top->GetComponent<IslandTempStorage>() : nullptr;
    }
    // Every cell of the item storage but `free` taken by single pieces of an item no island yields.
    void FillStorageBut(int free) {
        StorageManager* storage = StorageManager::Instance();
        while (storage->GetEmptySlotCount() > free)
            ASSERT_TRUE(storage->AddNewItem(ItemData::Instance()->GetItem(I::SmudgedCrystal)));
    }
    static std::vector<I> Items(const IslandStorageInfoClass& box) {
        std::vector<I> out;
        for (const AssetInfoClass& a : box.assets) out.push_back(a.itemID);
        return out;
    }
    int64_t Silver() { return data->GetAssetAmount(eAssetType::Silver); }
    int64_t Gold() { return data->GetAssetAmount(eAssetType::Gold); }

    MessageBoxManager* stack = nullptr;
};

TEST_F(IslandTempStorageTest, AnEmptyStorageSaysSoAndOffersNoBulkAction) {
    IslandTempStorage* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title->text(), "자원섬 임시 창고");
    EXPECT_EQ(w->noItemInfoLabel->text(), "저장된 자원이 없습니다.");
    EXPECT_EQ(w->info->text(), "보유량: 0/18");
    EXPECT_EQ(w->expandStorageButtonLabel->text(), "창고 확장:");
    EXPECT_EQ(w->expandStorageAmountLabel->text(), "200");
    EXPECT_FALSE(w->getAllButton->isEnabled());
    EXPECT_FALSE(w->dumpAllButton->isEnabled());
    EXPECT_TRUE(w->expandStorageBuffon->isEnabled());
}

// Oldest first: the level-1 box (11 items) fits the 11 free cells whole and goes; the newer level-2 box
// stacks all but Ore3, which has no cell left. Newest first would have kept two boxes holding Ore5.
TEST_F(IslandTempStorageTest, TakeAllEmptiesTheOldestBoxesFirstAndKeepsTheRest) {
    Produce(1, 1);
    Produce(2, 1);
    ASSERT_EQ(Boxes().size(), 2u);
    const IslandStorageData::Box newer = Boxes()[1];
    FillStorageBut(11);
    const int64_t silver = Silver(), gold = Gold();

    IslandTempStorage* w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->storageItemList.size(), 2u);
    EXPECT_EQ(w->storageItemList[0]->GetItem(), newer.get());  // newest first
    EXPECT_EQ(w->storageItemList[1]->count->text(), "13");     // silver, gold and 11 items
    EXPECT_EQ(w->storageItemList[0]->remainTime->text(), "7d");
    EXPECT_EQ(w->info->text(), "보유량: 2/18");
    EXPECT_TRUE(w->getAllButton->isEnabled());

    w->getAllButton->OnClick();
    EXPECT_EQ(Silver() - silver, 200000);  // 50,000 + 150,000
    EXPECT_EQ(Gold() - gold, 85000);       // 25,000 + 60,000: halved on main server 99
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], newer);
    EXPECT_EQ(Items(*newer), std::vector<I>{I::Ore3});
    EXPECT_EQ(StorageManager::Instance()->GetItemCount(I::Lumber1), 3);
    ASSERT_EQ(w->storageItemList.size(), 1u);
    EXPECT_EQ(w->storageItemList[0]->count->text(), "1");
    EXPECT_EQ(w->info->text(), "보유량: 1/18");
}

// A box opened with no cell free: the silver and gold go and their rows hide, the items stay and the
// window with them; with room the rest goes, the box leaves the storage and the window closes.
TEST_F(IslandTempStorageTest, TheBoxWindowKeepsWhatDidNotFitAndClosesOnceEmpty) {
    Produce(1, 1);
    FillStorageBut(0);
    IslandTempStorage* w = Open();
    ASSERT_EQ(w->storageItemList.size(), 1u);
    IslandTempStorageBoxItem* row = w->storageItemList[0].get();
    IslandStorageInfoClass* box = row->GetItem();
    row->OnClick_Item();
    ASSERT_TRUE(stack->IsShowMessageBox(K::IslandTempBox));
    Seconds(0.15);
    auto* boxWindow = stack->GetCurrentMessageBoxObject()->GetComponent<IslandTempBox>();
    ASSERT_TRUE(boxWindow);
    EXPECT_EQ(boxWindow->title->text(), "자원섬 1레벨 자원");
    EXPECT_EQ(boxWindow->remainTimeInfo->text(), "남은 시간: 7일");
    ASSERT_EQ(boxWindow->itemList.size(), 13u);

    const int64_t silver = Silver();
    boxWindow->OnClick_Get();
    EXPECT_EQ(Silver() - silver, 50000);
    EXPECT_FALSE(boxWindow->itemList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(boxWindow->itemList[1]->gameObject()->activeSelf());
    EXPECT_TRUE(boxWindow->itemList[2]->gameObject()->activeSelf());
    EXPECT_TRUE(stack->IsShowMessageBox(K::IslandTempBox));
    ASSERT_EQ(box->assets.size(), 11u);
    EXPECT_EQ(box->assets[0].itemID, I::Lumber1);  // in the box's order

    // The row counts again when the box window closes.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    EXPECT_EQ(row->count->text(), "11");

    StorageManager::Instance()->ConsumeItem(I::SmudgedCrystal, 11);  // room again
    row->OnClick_Item();
    Seconds(0.15);
    boxWindow->OnClick_Get();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(stack->IsShowMessageBox(K::IslandTempStorage));
    EXPECT_EQ(w->info->text(), "보유량: 0/18");
    EXPECT_EQ(w->noItemInfoLabel->text(), "저장된 자원이 없습니다.");
}

// A second take in the same window hides the rows of what it took, not the first rows again.
TEST_F(IslandTempStorageTest, ASecondTakeInOneBoxWindowHidesTheRowsOfWhatItTook) {
    Produce(1, 1);
    FillStorageBut(0);
    IslandTempStorage* w = Open();
    ASSERT_EQ(w->storageItemList.size(), 1u);
    IslandStorageInfoClass* box = w->storageItemList[0]->GetItem();
    w->storageItemList[0]->OnClick_Item();
    Seconds(0.15);
    auto* boxWindow = stack->GetCurrentMessageBoxObject()->GetComponent<IslandTempBox>();
    ASSERT_TRUE(boxWindow);
    ASSERT_EQ(boxWindow->itemList.size(), 13u);
    boxWindow->OnClick_Get();  // the silver and the gold: no cell needed
    ASSERT_EQ(box->assets.size(), 11u);
    ASSERT_EQ(box->assets[0].itemID, I::Lumber1);
    StorageManager::Instance()->ConsumeItem(I::SmudgedCrystal, 1);  // one cell again
    boxWindow->OnClick_Get();  // the lumber (row 2) goes
    ASSERT_EQ(box->assets.size(), 10u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(boxWindow->itemList[i]->gameObject()->activeSelf(), i == 3) << "row " << i;
}

TEST_F(IslandTempStorageTest, DumpAllAsksFirstAndThrowsEveryBoxAway) {
    Produce(1, 3);
    ASSERT_EQ(Boxes().size(), 3u);
    const int64_t silver = Silver();
    IslandTempStorage* w = Open();
    w->dumpAllButton->OnClick();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(w->storageItemList.size(), 3u);

    w->dumpAllButton->OnClick();
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Silver(), silver);  // nothing paid out
    EXPECT_FALSE(w->getAllButton->isEnabled());
    EXPECT_FALSE(w->dumpAllButton->isEnabled());
}

TEST_F(IslandTempStorageTest, ExpansionsCost200To1000JewelsUpTo120Boxes) {
    IslandTempStorage* w = Open();
    data->UpdateAsset(eAssetType::Jewel, 15000 - data->GetAssetAmount(eAssetType::Jewel));
    const char* prices[] = {"200",   "400",   "600",   "800",   "1,000", "1,000", "1,000", "1,000", "1,000",
                            "1,000", "1,000", "1,000", "1,000", "1,000", "1,000", "1,000", "1,000"};
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->expandStorageAmountLabel->text(), prices[i]);
        ASSERT_TRUE(w->expandStorageBuffon->isEnabled());
        if (i == 1) {
            EXPECT_EQ(w->info->text(), "보유량: 0/24");
        }
        w->expandStorageBuffon->OnClick();
        ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
        stack->GetCurrentMessageBoxObject()->GetComponent<NeedAssetQuestion>()->buttonOK->OnClick();
    }
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
    EXPECT_EQ(w->info->text(), "보유량: 0/120");
    EXPECT_FALSE(w->expandStorageBuffon->isEnabled());
}

}  // namespace
