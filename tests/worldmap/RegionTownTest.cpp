// The ice-kingdom and hellfire towns: their buildings by map and main server, the region mine buttons and
// windows, the collection of a whole town, the alchemist camp and the temporary material storage.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/UtilReward.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "items/ItemData.h"
#include "itemui/ItemUIScene.h"
#include "itemui/StorageUI.h"
#include "player/StorageManager.h"
#include "social/MailBoxAssetItem.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/NotEnoughAssetConfirm.h"
#include "ui/NotEnoughItemConfirm.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/AddIceKingdomMiner.h"
#include "worldmap/AlchemistCamp.h"
#include "worldmap/AlchemistCampPotionItem.h"
#include "worldmap/AlchemyProductItem.h"
#include "worldmap/IceKingdomMine.h"
#include "worldmap/IceKingdomMineInfo.h"
#include "worldmap/IceKingdomMineWindow.h"
#include "worldmap/IceKingdomMiner.h"
#include "worldmap/MaterialStorageBoxItem.h"
#include "worldmap/MaterialTempBox.h"
#include "worldmap/MaterialTempStorage.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapHellfire.h"
#include "worldmap/WorldMapIceKingdom.h"
#include "worldmap/WorldMapTownScene.h"

namespace {

using K = eMessageBoxType;
using I = eItemID;
using Q = eItemQuality;

// Drives the ice-kingdom and hellfire town screens through the same handlers their buttons call,
// then checks the popup stack, the toast and the player's data. SetUp builds the game and item UI
// once per test and puts the player on the ice-kingdom map. A press only works on the map it
// belongs to and with no window open, so tests that switch towns set the map mode first and close
// windows between presses. Lists fill a moment after a window opens, which is why many tests run
// 0.15 s before they read rows.
class RegionTownTest : public HudTest {
protected:
    // The order matters: the templates are registered before GameUI::Build and ItemUIScene::Build
    // run, and the popup manager and town are fetched only once the scene exists.
    void SetUp() override {
        HudTest::SetUp();
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        WorldMapTownScene::RegisterTemplates();
        engine::GameObject* root = GameUI::Build();
        ItemUIScene::Build(root);
        stack = MessageBoxManager::Instance();
        StorageUI::Init();
        WorldMap::currentMapMode = eWorldMapMode::IceKingdom;
        ice = WorldMapIceKingdom::Instance();
    }
    void TearDown() override {
        // The map mode and the popup depth are static, so they outlive the fixture. Without these
        // two resets, the next test would start on this test's map and with its popup depth.
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        MessageBoxManager::depth = 0;
        HudTest::TearDown();
    }
    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    // Gives null when the kind has no popup object or the object lacks the component. The pointer
    // may be kept: tests close a window, show it again and go on reading through the same pointer.
    template <class W>
    W* Window(eMessageBoxType kind) {
        engine::GameObject* go = stack->GetPopupObject(kind);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // The window the press opened, closed again; None when it opened none.
    eMessageBoxType Opened() {
        if (!stack->IsActiveMessageBox()) return K::None;
        // The kind has to be read before CloseAll, because afterwards there is no current window
        // to ask. Closing is part of the job: a window left open would block the next press and
        // make it look as if it opened nothing.
        const eMessageBoxType kind = stack->GetCurrentMessageBoxType();
        stack->CloseAll();
        return kind;
    }
    // An empty result stands both for a toast that has no world label yet and for a label without
    // text.
    std::string WorldToast() {
        widgets::Label* l = Toast::Instance()->worldLabel.get();
        return l ? l->text() : "";
    }
    // n runs from 1 to 6. GetMine gives null outside that range, and this helper dereferences it
    // unchecked.
    IceKingdomMineInfo& Mine(int n) { return *user->iceKingdomMineData.GetMine(n); }
    // Opened `minutes` ago with `miners` miners.
    IceKingdomMineInfo& OpenFor(int n, int minutes, int miners = 1) {
        IceKingdomMineInfo& m = Mine(n);
        m.SetOpenMine();
        if (miners == 2) m.AddMiner();
        // The date is written last, so it overrides anything opening the mine or adding a miner
        // does to it. 121 minutes become -7,260 seconds, which at level 1, with 60 minutes per
        // material, leaves two materials waiting and one minute begun.
        m.lastGetDate = Util::GetAddTime(kNow, -60 * int64_t{minutes});
        return m;
    }
    // The result points into the player's own mail list and copies nothing, so fetch it again
    // after a step that may add mail.
    std::vector<const MailInfo*> Mails(const std::string& title) const {
        std::vector<const MailInfo*> list;
        for (const MailInfo& m : user->mailData.mailList)
            if (m.title == title) list.push_back(&m);
        return list;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the item. The same macro is why the helper has to return void.
    void Store(I id, int count) { ASSERT_EQ(StorageManager::Instance()->AddItem(*ItemData::Instance()->GetItem(id), count), 0); }
    int64_t Stored(I id) { return StorageManager::Instance()->GetItemCount(id); }
    // UpdateAsset takes a change, not a new balance, so the difference is passed: going from 600
    // to 19 sends -581.
    void SetJewels(int64_t n) { data->UpdateAsset(eAssetType::Jewel, n - data->GetAssetAmount(eAssetType::Jewel)); }

    MessageBoxManager* stack = nullptr;
    WorldMapIceKingdom* ice = nullptr;
};

// ---- buildings

TEST_F(RegionTownTest, BuildingsOpenTheirWindowsOnlyOnTheirOwnTown) {
    WorldMapHellfire* hell = WorldMapHellfire::Instance();
    struct Case {
        std::function<void()> press;
        eMessageBoxType onIce, onHellfire;
    };
    // A row holds one press and the window it must open on each of the two towns; on the forest
    // map all of them must open none. The ice kingdom's material dungeon is left out because it
    // also depends on a guild and is checked further down.
    const std::vector<Case> cases = {
        {[&] { ice->OnClick_Alchemist(); }, K::AlchemistCamp, K::None},
        {[&] { ice->OnClick_Forge(); }, K::Smithy, K::None},
        {[&] { ice->OnClick_OpenSpecialMarket(); }, K::SpecialMarket, K::None},
        {[&] { ice->OnClick_Storage(); }, K::MaterialTempStorage, K::None},
        {[&] { ice->OnClick_Mine(); }, K::WorldMapBasementDungeon, K::None},
        {[&] { hell->OnClick_Alchemist(); }, K::None, K::AlchemistCamp},
        {[&] { hell->OnClick_Forge(); }, K::None, K::Smithy},
        {[&] { hell->OnClick_Enchantress(); }, K::None, K::Enchantress},
        {[&] { hell->OnClick_OpenSpecialMarket(); }, K::None, K::SpecialMarket},
        {[&] { hell->OnClick_Storage(); }, K::None, K::MaterialTempStorage},
        {[&] { hell->OnClick_Dungeon(); }, K::None, K::None},
    };
    // The index in the trace is the only thing that tells which lambda failed. Opened() empties
    // the stack after a press, so the next one is judged by the map mode alone.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        WorldMap::currentMapMode = eWorldMapMode::IceKingdom;
        cases[i].press();
        EXPECT_EQ(Opened(), cases[i].onIce);
        WorldMap::currentMapMode = eWorldMapMode::Hellfire;
        cases[i].press();
        EXPECT_EQ(Opened(), cases[i].onHellfire);
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        cases[i].press();
        EXPECT_EQ(Opened(), K::None);
    }
    // An open window blocks every building.
    WorldMap::currentMapMode = eWorldMapMode::IceKingdom;
    // The smithy opens and stays, so the alchemist's press must add nothing and the stack stays at
    // one.
    ice->OnClick_Forge();
    ice->OnClick_Alchemist();
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
    stack->CloseAll();

    // The material dungeon wants a guild.
    ice->OnClick_Dungeon();
    EXPECT_EQ(Opened(), K::None);
    EXPECT_EQ(WorldToast(), "길드에 먼저 가입하세요.");
    // The guild number alone decides here: no other guild data is filled in before the second
    // press.
    user->userGuildData.guildInfo.guildNo = 7;
    ice->OnClick_Dungeon();
    EXPECT_EQ(Opened(), K::WorldMapMaterialDungeon);

    // A new box marks the storage until the storage is opened.
    EXPECT_FALSE(ice->storageNewIcon->activeSelf());
    // No frame runs between adding the box and reading the icon, so the mark has to follow the
    // data at once and not wait for an update.
    ASSERT_TRUE(user->materialStorageData.AddNewitem(1, 1));
    EXPECT_TRUE(ice->storageNewIcon->activeSelf());
    ice->OnClick_Storage();
    EXPECT_FALSE(ice->storageNewIcon->activeSelf());
}

TEST_F(RegionTownTest, TheIceKingdomOffersItsMinesOnMainServers1And20Only) {
    for (const auto& [server, shown] : {std::pair{1, true}, std::pair{20, true}, std::pair{7, false}}) {
        SCOPED_TRACE(server);
        DataManager::settedMainServer = server;
        // The map is switched on by hand before Init, so a hidden map on server 7 is the work of
        // this Init and not left over from an earlier round. For servers 1 and 20 the check is
        // that Init leaves it on.
        ice->map->SetActive(true);
        ice->Init();
        EXPECT_EQ(ice->map->activeSelf(), shown);
    }
}

// ---- mine buttons and the mine window

TEST_F(RegionTownTest, AMineButtonShowsItsMinersAndOpensAClosedMineOnTheIceKingdomMap) {
    DataManager::settedMainServer = 1;  // where the mines are offered
    ice->Init();
    // The button list counts from 0 and the mines from 1, so mines[1] belongs to mine 2. On the
    // hellfire map the same list starts at mine 4, so mines[1] is mine 5 there.
    IceKingdomMine* mine2 = ice->mines[1].get();
    ASSERT_NE(mine2, nullptr);
    EXPECT_FALSE(Mine(2).IsOpenMine());
    // The shade tells closed from open by its alpha: 136 of 255 over a closed mine, 1 of 255 over
    // an open one. The miner figures stay hidden while the mine is closed.
    EXPECT_FLOAT_EQ(mine2->shadow->color().a, 136.0f / 255.0f);
    EXPECT_FALSE(mine2->miner[0]->gameObject()->activeSelf());

    // Mine 1 at level 5 lets mine 2 open within 60 frames while the ice kingdom is shown.
    ASSERT_TRUE(mine2->gameObject()->activeInHierarchy());
    // 260 is the first experience value at which mine 1 has level 5: the steps 15, 40, 78 and 127
    // add up to it, and 259 is still level 4.
    OpenFor(1, 0).SetExp(260);
    Frames(60);
    EXPECT_TRUE(Mine(2).IsOpenMine());
    EXPECT_FLOAT_EQ(mine2->shadow->color().a, 1.0f / 255.0f);
    EXPECT_TRUE(mine2->miner[0]->gameObject()->activeSelf());
    EXPECT_FALSE(mine2->miner[1]->gameObject()->activeSelf());
    // AddMiner changes only the data. UpdateOpen is called directly so that the second figure can
    // be checked without running frames.
    Mine(2).AddMiner();
    mine2->UpdateOpen();
    EXPECT_TRUE(mine2->miner[1]->gameObject()->activeSelf());

    // Materials waiting show the pulsing icon; a full store its label.
    OpenFor(3, 61);
    ice->mines[2]->UpdateOpen();
    EXPECT_TRUE(ice->mines[2]->mineIcon->activeSelf());
    EXPECT_FALSE(ice->mines[2]->fullLabel->activeSelf());
    OpenFor(3, 50 * 60);
    ice->mines[2]->UpdateOpen();
    EXPECT_TRUE(ice->mines[2]->fullLabel->activeSelf());
    EXPECT_FALSE(ice->mines[2]->mineIcon->activeSelf());

    // The hellfire twin: mine 4's shade is left alone, and a closed mine 5 is not opened by its button.
    WorldMapHellfire* hell = WorldMapHellfire::Instance();
    WorldMap::currentMapMode = eWorldMapMode::Hellfire;
    OpenFor(4, 0).SetExp(260);
    // The colour is copied before the frames run, so the later comparison catches any change the
    // updates make, whatever the shade was to begin with.
    const engine::Color mine4Shade = hell->mines[0]->shadow->color();
    Frames(60);
    EXPECT_FALSE(Mine(5).IsOpenMine());
    EXPECT_EQ(hell->mines[0]->shadow->color(), mine4Shade);
    EXPECT_FLOAT_EQ(hell->mines[1]->shadow->color().a, 136.0f / 255.0f);
    EXPECT_TRUE(hell->mines[0]->miner[0]->gameObject()->activeSelf());
}

TEST_F(RegionTownTest, TheMineWindowNamesItsRegionAndAddsASecondMinerForJewelsAndHonor) {
    // The mine is handed over by address, so the window works on the player's own record. Mine 5
    // is still closed, which brings up the closed panel; its title starts counting again in
    // hellfire, so mine 5 reads as 2 and its condition names the mine before it as 1.
    stack->Show(nullptr, K::IceKingdomMineWindow, &Mine(5));
    auto* window = Window<IceKingdomMineWindow>(K::IceKingdomMineWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text(), "광산 2");
    EXPECT_EQ(window->closeInfo->text(), "광산 1의 레벨이 5 레벨 이상일때 이용할 수 있습니다.");
    EXPECT_TRUE(window->close->activeSelf());
    stack->CloseAll();

    OpenFor(1, 121);
    stack->Show(nullptr, K::IceKingdomMineWindow, &Mine(1));
    EXPECT_TRUE(window->open->activeSelf());
    EXPECT_EQ(window->level->text(), "레벨: 1 (0/15)");
    EXPECT_EQ(window->miner->text(), "광부: 1/2명");
    // 121 minutes are two full periods of 60 and one minute of the third. One sixtieth is 1.67 per
    // cent, shown rounded up as 2, and the two finished materials appear in the store line as
    // 2/48.
    EXPECT_EQ(window->speed->text(), "채광 속도: 1/60분 (2%)");
    EXPECT_EQ(window->store->text(), "최대 보관량: 2/48");
    EXPECT_TRUE(window->getButton->isEnabled());
    EXPECT_TRUE(window->addButton->isEnabled());

    // 500 jewels and 500 honor points for mine 1's second miner; honor short: nothing paid.
    SetJewels(600);
    data->UpdateAsset(eAssetType::HonorPoint, -data->GetAssetAmount(eAssetType::HonorPoint));
    window->OnClick_AddMiner();
    auto* add = Window<AddIceKingdomMiner>(K::AddIceKingdomMiner);
    EXPECT_EQ(add->assetAmount1->text(), "500");
    add->OnClick_Add();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 600);
    // This closes only the shortage window on top; the add window below stays, so its button can
    // be pressed again. After the payment the mine window is in front, with its add button off
    // because two miners are the limit.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    data->UpdateAsset(eAssetType::HonorPoint, 500);
    add->OnClick_Add();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 100);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::HonorPoint), 0);
    EXPECT_EQ(Mine(1).GetAllocatedMinerCount(), 2);
    EXPECT_TRUE(stack->IsShowMessageBox(K::IceKingdomMineWindow));
    EXPECT_FALSE(window->addButton->isEnabled());

    // The materials tab lists the table with its shares, 0.1 s after the tab opens.
    window->ShowTab(1);
    Seconds(0.15);
    std::vector<std::string> shares;
    // Inactive children of the grid are skipped, so only rows on show count. The shares match the
    // draw: a roll of 0 to 99 takes the first item below 30 and the second otherwise.
    for (engine::GameObject* row : window->list.GridObject()->children())
        if (row->activeSelf()) shares.push_back(row->FindChild("Probability")->GetComponent<widgets::Label>()->text());
    EXPECT_EQ(shares, (std::vector<std::string>{"30%", "70%"}));
}

TEST_F(RegionTownTest, CollectingAMineChecksTheConnectionFirstThenMailsAndSaves) {
    ice->Init();
    OpenFor(1, 121);
    IceKingdomMine* button = ice->mines[0].get();
    // The failed check must leave everything as it was: no mail, both materials still waiting, and
    // tryToGet cleared so that a later press is not held up.
    button->OnClick_Get();  // offline: the check fails at once
    EXPECT_EQ(WorldToast(), "인터넷 연결을 확인하세요.");
    EXPECT_TRUE(Mails("채광 아이템").empty());
    EXPECT_EQ(Mine(1).CanGetMiningItemCount(), 2);
    EXPECT_FALSE(button->tryToGet);

    // The counter is raised to 9 so that a drop below 1 shows a save took place. The save is due
    // 0.1 + 1.4 = 1.5 s after the collection, so it must not have happened at 1.45 s and must have
    // by 1.55 s.
    data->sumTimeForSave = 9;
    // The server's answer is delivered by hand, since the tests run offline.
    button->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    ASSERT_EQ(Mails("채광 아이템").size(), 1u);
    int64_t mailed = 0;
    for (const AssetInfoClass& a : Mails("채광 아이템")[0]->assetList) mailed += a.amount;
    EXPECT_EQ(mailed, 2);
    EXPECT_EQ(Mine(1).exp, 2);
    EXPECT_TRUE(stack->IsShowMessageBox(K::GetIceKingdomMine));
    Seconds(1.45);  // rows after 0.1 s, the save 1.4 s after them
    EXPECT_GE(data->sumTimeForSave, 9);
    Seconds(0.1);
    EXPECT_LT(data->sumTimeForSave, 1) << "the collection is saved to the server";
}

TEST_F(RegionTownTest, CollectingTheTownMergesTheDrawsIntoMailsOfThreeEntries) {
    // Main server 5: the cloth tables, five kinds across the three mines.
    for (int n = 1; n <= 3; ++n) OpenFor(n, 50 * 60);
    ice->Init();
    EXPECT_TRUE(ice->getMineButton->isEnabled());
    // The seed fixes the draws, and the check for all five kinds relies on them. One more random
    // call between here and the collection would shift every later roll.
    engine::Random::InitState(3);
    ice->OnClick_GetMines();  // offline
    EXPECT_EQ(WorldToast(), "인터넷 연결을 확인하세요.");
    EXPECT_TRUE(Mails("채광 아이템").empty());
    EXPECT_FALSE(ice->tryToGet);

    data->sumTimeForSave = 9;
    ice->OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, {});
    const auto mails = Mails("채광 아이템");
    // Fabric is in the tables of more than one mine but takes a single entry, because the draws
    // are merged across mines before mailing. The five kinds then split into mails of three and
    // two.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]->assetList.size(), 3u);
    EXPECT_EQ(mails[1]->assetList.size(), 2u);
    std::set<I> kinds;
    int64_t total = 0;
    for (const MailInfo* m : mails)
        for (const AssetInfoClass& a : m->assetList) {
            kinds.insert(a.itemID);
            total += a.amount;
        }
    EXPECT_EQ(kinds, (std::set<I>{I::Fabric, I::Essence, I::Panel, I::Powder, I::Metal}));
    EXPECT_EQ(total, 144);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Mine(n).exp, 48);
    EXPECT_TRUE(stack->IsShowMessageBox(K::GetIceKingdomMine));
    Seconds(1.55);
    EXPECT_LT(data->sumTimeForSave, 1);

    // Nothing waits now: the collection ends silently.
    stack->CloseAll();
    // GetMines is called without the connection check. The collection above used up the waiting
    // materials, so neither a window nor a third mail may appear.
    ice->GetMines();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(Mails("채광 아이템").size(), 2u);
}

// ---- alchemist camp

TEST_F(RegionTownTest, TheAlchemistMakesPotionsFromItsRecipesAndCountsTheDailyQuest) {
    // The time has to be set before the quest is initialised, because the weekday picks the quest.
    // The ASSERT below stops the test if another quest comes up, since the count at the end would
    // then mean nothing.
    TimeManager::SetServerTime("2024-03-14 12:00:00");  // Thursday: the potion quest
    user->dailyQuestData.dailyQuestInfo.Init();
    ASSERT_EQ(user->dailyQuestData.dailyQuestInfo.GetDailyQuestID(), eDailyQuestID::CreatePotion);
    Store(I::Lumber2, 45);
    Store(I::Flower4, 100);
    ice->OnClick_Alchemist();
    auto* camp = Window<AlchemistCamp>(K::AlchemistCamp);
    ASSERT_NE(camp, nullptr);
    Seconds(0.15);
    ASSERT_EQ(camp->alchemyProductItemList.size(), 10u);
    AlchemyProductItem* stamina = camp->alchemyProductItemList[0].get();
    // The number in brackets is how many potions the stored materials allow: 45 / 20 gives 2 and
    // 100 / 20 gives 5, and the smaller one counts.
    EXPECT_EQ(stamina->title->text(), stamina->GetItem()->GetItemName(false) + " [2]");
    EXPECT_EQ(camp->buttonAmount[1]->text(), "20");

    // The recipes: materials, amounts and jewels.
    struct Recipe {
        size_t row;
        I m1, m2;
        int amount, jewels;
    };
    const Recipe recipes[] = {
        {0, I::Lumber2, I::Flower4, 20, 20},  {1, I::Lumber1, I::Flower1, 40, 10},  {4, I::Lumber1, I::Flower2, 20, 20},
        {5, I::Lumber3, I::Flower5, 100, 80}, {6, I::Lumber1, I::Flower1, 200, 50}, {9, I::Lumber2, I::Flower4, 100, 80},
    };
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.row);
        const ItemInfo::Ptr& potion = camp->alchemyProductItemList[r.row]->GetItem();
        EXPECT_EQ(potion->GetAlchemyMaterial1(), r.m1);
        EXPECT_EQ(potion->GetAlchemyMaterial2(), r.m2);
        EXPECT_EQ(potion->GetAlchemyMaterialNeedAmount1(), r.amount);
        EXPECT_EQ(potion->GetAlchemyMaterialNeedAmount2(), r.amount);
        EXPECT_EQ(potion->GetAlchemyNeedJewelAmount(), r.jewels);
    }

    // 19 jewels: the shortage window for 20, materials untouched.
    SetJewels(19);
    camp->OnClick_Product();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    // The window is given the full price of 20, not the one jewel that is missing.
    EXPECT_EQ(Window<NotEnoughAssetConfirm>(K::NotEnoughAssetConfirm)->amount, 20);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    EXPECT_EQ(Stored(I::Lumber2), 45);
    EXPECT_EQ(Stored(I::Flower4), 100);

    // A missing material names itself first.
    camp->SetSelected(camp->alchemyProductItemList[6].get());
    camp->OnClick_Product();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    EXPECT_EQ(Window<NotEnoughItemConfirm>(K::NotEnoughItemConfirm)->item->itemID, I::Lumber1);
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // RarePortionDefence takes 200 + 200 and 50 jewels.
    Store(I::Lumber1, 250);
    Store(I::Flower1, 200);
    SetJewels(60);
    camp->OnClick_Product();
    EXPECT_EQ(Stored(I::Lumber1), 50);
    EXPECT_EQ(Stored(I::Flower1), 0);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 10);
    EXPECT_EQ(Stored(I::RarePortionDefence), 1);
    EXPECT_EQ(WorldToast(), "포션을 제작했습니다.");
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.GetCurrentProgressCount(), 1);

    // Shown again: the first tab with the rows of the first showing, the last chosen row still chosen.
    stack->CloseAll();
    ice->OnClick_Alchemist();
    Seconds(0.15);
    EXPECT_EQ(camp->currentTabIndex, 0);
    EXPECT_EQ(camp->alchemyProductItemList.size(), 10u);
    EXPECT_EQ(camp->selectedAlchemyProductItem.get(), camp->alchemyProductItemList[6].get());
}

TEST_F(RegionTownTest, AFullStorageTakesAPotionOnlyOntoAStackWithRoom) {
    StorageManager* storage = StorageManager::Instance();
    Store(I::Lumber1, 40);
    Store(I::Flower1, 40);
    Store(I::PortionDefence, 1);
    while (!storage->IsFullInventory()) ASSERT_TRUE(storage->AddNewItem(ItemData::Instance()->GetItem(I::Ore1)));
    SetJewels(1000);
    ice->OnClick_Alchemist();
    auto* camp = Window<AlchemistCamp>(K::AlchemistCamp);
    Seconds(0.15);
    camp->SetSelected(camp->alchemyProductItemList[1].get());
    camp->OnClick_Product();
    EXPECT_EQ(Stored(I::PortionDefence), 2);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 990);

    // No stack of the potion in a full storage: nothing is made.
    while (!storage->IsFullInventory()) ASSERT_TRUE(storage->AddNewItem(ItemData::Instance()->GetItem(I::Ore1)));
    camp->SetSelected(camp->alchemyProductItemList[0].get());
    camp->OnClick_Product();
    EXPECT_EQ(WorldToast(), Toast::GetMessage(eToastMessage::FullStorage));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 990);
}

TEST_F(RegionTownTest, ThePurchaseTabSellsTheTenPotionsForJewels) {
    ice->OnClick_Alchemist();
    auto* camp = Window<AlchemistCamp>(K::AlchemistCamp);
    camp->OnClick_Tab2();
    Seconds(0.15);
    std::vector<AlchemistCampPotionItem*> rows;
    for (engine::GameObject* go : camp->lists[1].GridObject()->children()) rows.push_back(go->GetComponent<AlchemistCampPotionItem>());
    ASSERT_EQ(rows.size(), 10u);
    std::vector<std::string> prices;
    for (AlchemistCampPotionItem* row : rows) {
        EXPECT_EQ(row->amountLabel->text(), "x1");
        prices.push_back(row->assetAmountLabel->text());
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"200", "100", "150", "150", "150", "500", "300", "400", "400", "400"}));
    // 150 jewels pay for one potion at 100. The 50 left are too few for the second press, which
    // must take nothing and add nothing.
    SetJewels(150);
    rows[1]->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 50);
    EXPECT_EQ(Stored(I::PortionDefence), 1);
    rows[1]->OnClick_Purchase();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 50);
    EXPECT_EQ(Stored(I::PortionDefence), 1);
}

// ---- temporary material storage

class TempStorageWindowTest : public RegionTownTest {
protected:
    // The box goes straight into the player's list, at its end, and the window shows the last one
    // added as row 0. The returned pointer shares ownership, so a test can still read a box after
    // the list has dropped it. A negative secondsLeft makes a box that has already expired.
    std::shared_ptr<UserMaterialStorageInfoClass> Box(std::vector<std::pair<I, int>> rewards, int64_t secondsLeft = 86400) {
        auto box = std::make_shared<UserMaterialStorageInfoClass>();
        box->remainTime = Util::GetAddTime(kNow, secondsLeft);
        for (auto [id, amount] : rewards) box->assets.push_back(Util::MakeItemReward(id, Q::A, amount));
        user->materialStorageData.storageInfoList.push_back(box);
        return box;
    }
    MaterialTempStorage* OpenStorage() {
        // Anything still open would block the storage building, so the stack is emptied first; the
        // wait then lets the rows appear.
        stack->CloseAll();
        ice->OnClick_Storage();
        Seconds(0.15);
        return MaterialTempStorage::Instance();
    }
    // Every cell but `free` of the storage taken by single pieces.
    void FillStorageBut(int free) {
        StorageManager* storage = StorageManager::Instance();
        while (storage->GetEmptySlotCount() > free) ASSERT_TRUE(storage->AddNewItem(ItemData::Instance()->GetItem(I::Flower1)));
    }
};

TEST_F(TempStorageWindowTest, TakeAllEmptiesWhatFitsAndKeepsTheRestInItsBox) {
    FillStorageBut(1);
    auto older = Box({{I::Ore1, 2}});
    auto newer = Box({{I::Ore1, 1}, {I::Ore2, 1}});
    MaterialTempStorage* window = OpenStorage();
    ASSERT_EQ(window->storageItemList.size(), 2u);
    EXPECT_EQ(window->info->text(), "보유량: 2/18");
    window->OnClick_GetAll();
    // The older box (the last row) took the free cell; the newer one put its Ore1 on that stack.
    EXPECT_EQ(Stored(I::Ore1), 3);
    ASSERT_EQ(user->materialStorageData.storageInfoList.size(), 1u);
    // Pointers are compared here: the box that stays must be the same object, shortened in place,
    // not a new one made from the leftovers.
    EXPECT_EQ(user->materialStorageData.storageInfoList[0], newer);
    ASSERT_EQ(newer->assets.size(), 1u);
    EXPECT_EQ(newer->assets[0].itemID, I::Ore2);
    EXPECT_EQ(window->info->text(), "보유량: 1/18");

    // The box window takes what fits, hides those rows and stays open while something is left.
    auto mixed = Box({{I::Ore1, 4}, {I::Ore3, 1}});
    window = OpenStorage();
    MaterialStorageBoxItem* row = window->storageItemList[0].get();
    ASSERT_EQ(row->GetItem(), mixed.get());
    row->OnClick_Item();
    Seconds(0.15);
    auto* box = Window<MaterialTempBox>(K::MaterialTempBox);
    ASSERT_EQ(box->itemList.size(), 2u);
    box->OnClick_Get();
    // The storage has no free cell now, so the four Ore1 fit only onto the stack of three, and
    // Ore3 has nowhere to go.
    EXPECT_EQ(Stored(I::Ore1), 7);
    EXPECT_FALSE(box->itemList[0]->gameObject()->activeSelf());
    EXPECT_TRUE(box->itemList[1]->gameObject()->activeSelf());
    EXPECT_TRUE(stack->IsShowMessageBox(K::MaterialTempBox));
    ASSERT_EQ(mixed->assets.size(), 1u);
    EXPECT_EQ(mixed->assets[0].itemID, I::Ore3);
}

// A second take in the same window hides the rows of what it took: the box keeps its leftovers reversed, so
// its first entry is then the last row.
TEST_F(TempStorageWindowTest, ASecondTakeInOneBoxWindowHidesTheRowsOfWhatItTook) {
    FillStorageBut(1);
    auto box = Box({{I::Ore1, 1}, {I::Ore2, 1}, {I::Ore3, 1}});
    OpenStorage()->storageItemList[0]->OnClick_Item();
    Seconds(0.15);
    auto* window = Window<MaterialTempBox>(K::MaterialTempBox);
    ASSERT_EQ(window->itemList.size(), 3u);
    window->OnClick_Get();  // Ore1 takes the free cell
    ASSERT_EQ(box->assets.size(), 2u);
    ASSERT_EQ(box->assets[0].itemID, I::Ore3);
    // The filler lies in single pieces, so using up one flower frees exactly one cell.
    StorageManager::Instance()->ConsumeItem(I::Flower1, 1);  // one cell again
    window->OnClick_Get();  // Ore3 goes, Ore2 stays
    ASSERT_EQ(box->assets.size(), 1u);
    EXPECT_EQ(box->assets[0].itemID, I::Ore2);
    // The rows keep the order in which the window opened, while the box now holds Ore3 first and
    // Ore2 second. Hiding rows by the position in the box would hide Ore1's row again and leave
    // Ore3 on show.
    EXPECT_FALSE(window->itemList[0]->gameObject()->activeSelf());  // Ore1
    EXPECT_TRUE(window->itemList[1]->gameObject()->activeSelf());   // Ore2
    EXPECT_FALSE(window->itemList[2]->gameObject()->activeSelf());  // Ore3
    EXPECT_TRUE(stack->IsShowMessageBox(K::MaterialTempBox));
}

TEST_F(TempStorageWindowTest, DumpAllAsksFirstAndRemovesEveryBox) {
    Box({{I::Ore1, 1}});
    Box({{I::Ore2, 1}});
    Box({{I::Ore3, 1}}, -1);  // expired: never shown, dropped when the list is read
    MaterialTempStorage* window = OpenStorage();
    EXPECT_EQ(window->storageItemList.size(), 2u);
    EXPECT_EQ(user->materialStorageData.storageInfoList.size(), 2u);
    window->OnClick_DumpAll();
    // The answer to the question is given as the result the popup closes with. Cancel must leave
    // both boxes alone; Confirm removes them and turns both buttons off.
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    EXPECT_EQ(user->materialStorageData.storageInfoList.size(), 2u);
    window->OnClick_DumpAll();
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_TRUE(user->materialStorageData.storageInfoList.empty());
    EXPECT_EQ(window->noItemInfoLabel->text(), "저장된 아이템이 없습니다.");
    EXPECT_FALSE(window->getAllButton->isEnabled());
    EXPECT_FALSE(window->dumpAllButton->isEnabled());
}

TEST_F(TempStorageWindowTest, ExpansionsCostMoreEachTimeUpTo120Boxes) {
    MaterialTempStorage* window = OpenStorage();
    // Exactly the price of all 17 expansions: 1,000 + 2,000 + 4,000 + 8,000 = 15,000, plus 13
    // times 20,000. A single wrong charge would leave jewels over or stop the loop early.
    SetJewels(275000);
    const char* prices[] = {"1,000",  "2,000",  "4,000",  "8,000",  "20,000", "20,000", "20,000", "20,000", "20,000",
                            "20,000", "20,000", "20,000", "20,000", "20,000", "20,000", "20,000", "20,000"};
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window->expandStorageAmountLabel->text(), prices[i]);
        ASSERT_TRUE(window->expandStorageBuffon->isEnabled());
        // An expansion adds 6 boxes to the first 18, so three of them give 36 and all 17 give 18 +
        // 102 = 120, where the button goes off.
        if (i == 3) {
            EXPECT_EQ(window->info->text(), "보유량: 0/36");
        }
        window->expandStorageBuffon->OnClick();
        ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
        stack->GetCurrentMessageBoxObject()->GetComponent<NeedAssetQuestion>()->buttonOK->OnClick();
    }
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
    EXPECT_EQ(window->info->text(), "보유량: 0/120");
    EXPECT_FALSE(window->expandStorageBuffon->isEnabled());
}

TEST_F(TempStorageWindowTest, ABoxRowShowsItsTimeInItsLargestUnit) {
    Box({{I::Ore1, 1}, {I::Ore2, 1}}, 90);
    MaterialTempStorage* window = OpenStorage();
    MaterialStorageBoxItem* row = window->storageItemList[0].get();
    // 90 seconds are shown as whole minutes, rounded down, so the remaining 30 seconds do not
    // appear.
    EXPECT_EQ(row->remainTime->text(), "1m");
    EXPECT_EQ(row->count->text(), "2");
    // The clock moves to the very second the box runs out, so nothing is left and a dash is shown.
    // UpdateInfo is called by hand because no frame runs after the jump.
    TimeManager::SetServerTime(Util::GetAddTime(kNow, 90));
    row->UpdateInfo();
    EXPECT_EQ(row->remainTime->text(), "-");
}

}  // namespace
