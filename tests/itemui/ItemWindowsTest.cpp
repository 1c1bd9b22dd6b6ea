// The item windows as the player meets them: the slot widget, the bag, the detail popup, extraction, the
// storage, the material shop, the rune stats and the socket jewel picker.
#include "support/LabelText.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/ExcludeItemSetting.h"
#include "itemui/Item.h"
#include "itemui/ItemSell.h"
#include "itemui/ItemSellItem.h"
#include "itemui/ItemShop.h"
#include "itemui/ItemShopItem.h"
#include "itemui/ItemSortOption.h"
#include "itemui/RuneStatInfo.h"
#include "itemui/RuneStatInfoItem.h"
#include "itemui/SocketItemSelect.h"
#include "itemui/StorageItemSell.h"
#include "itemui/ItemSynthesis.h"
#include "itemui/SynthesisItemSelect.h"
#include "itemui/ItemWindowsFixture.h"
#include "core/ExtensionMethods.h"
#include "itemui/ExcludeItemSettingItem.h"
#include "ui/NeedAssetQuestion.h"
#include "social/MailData.h"
#include "widgets/Sprite.h"

namespace {

using Q = eItemQuality;
using K = eMessageBoxType;

// A reference that was never bound counts as inactive too, so a false answer does not prove that
// the object exists.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
using testsupport::Text;

// ---- slot widget

TEST_F(ItemWindowsTest, SlotWidgetDrawsCountLevelLockAndFrameByTheOwnersMode) {
    Item* w = Item::Create(engine::GameObject::Create("Row"));
    ASSERT_TRUE(w);
    // Make takes the id, the quality, the count and the reinforcement level, in that order. This
    // is a stack of 7 at level 0, and the sword below is a single one at +3.
    auto essence = Make(eItemID::Essence, Q::B, 7);
    w->SetItem(essence, false, false, true, false, true);
    EXPECT_TRUE(Active(w->countContainer));
    EXPECT_EQ(Text(w->count), "7");
    EXPECT_EQ(Text(w->reinforce), "");  // no "+0"
    EXPECT_EQ(w->quality->spriteName(), "quality_b");
    EXPECT_TRUE(Active(w->slotFrame1));
    EXPECT_FALSE(Active(w->slotFrame2));

    auto sword = Make(eItemID::Sword, Q::S, 1, 3);
    sword->itemLock = true;
    w->SetItem(sword, false, false, false, true, false);  // the owner did not ask for the lock mark
    EXPECT_FALSE(Active(w->countContainer));                // equipment never shows the count box
    EXPECT_EQ(Text(w->reinforce), "+3");
    EXPECT_TRUE(Active(w->lockItem->gameObject()));
    EXPECT_EQ(w->lockItem->spriteName(), "icon_rock_on2");
    EXPECT_EQ(w->quality->spriteName(), "quality_c");  // no quality frame asked for
    EXPECT_TRUE(Active(w->slotFrame2));
    EXPECT_TRUE(Active(w->removeIcon));

    int raised = 0;
    // The counter tells apart the two ways a slot loses its item. SetItem with null clears it
    // silently, while OnClick_Empty, the player's own removal, tells the subscriber.
    w->Subscribe(this, [&](Item*) { ++raised; });
    w->SetItem(nullptr, false, false, true, false, false);
    EXPECT_EQ(raised, 0);  // binding nothing is not emptying
    // The slot was cleared just above, so the sword is bound again to give OnClick_Empty something
    // to remove. A final count of 1 also shows that binding raises nothing.
    w->SetItem(sword, false, false, false, true, false);
    w->OnClick_Empty();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(w->IsEmpty());
    EXPECT_FALSE(Active(w->slot));
}

TEST_F(ItemWindowsTest, SlotWidgetTapFollowsItsMode) {
    // Adding the sword to the bag is what gives it a cell, which is then reached through itemSlot.
    auto sword = AddToBag(Make(eItemID::Sword, Q::C));
    Item* cell = sword->itemSlot.get();
    ASSERT_TRUE(cell);

    // A bag cell opens the detail popup in place of the bag panel.
    cell->OnClick_Item();
    EXPECT_TRUE(InventoryUI::IsShowDetailItemInfo());
    EXPECT_EQ(bag->detailItemInfo->GetItem(), sword);
    EXPECT_FALSE(bag->IsShow());
    bag->detailItemInfo->Close();

    // A select-mode row hands itself to the synthesis picker, or opens the upgrade information over the
    // encyclopedia; while the socket picker is open it only shows the tooltip.
    Item* row = Item::Create(engine::GameObject::Create("Row"));
    // This row belongs to no bag cell. SetOnClickSelect switches its tap to select mode, where the
    // result depends on the window that is open, so the same row is tapped three times under
    // different windows.
    row->SetItem(Make(eItemID::Sword, Q::B), false, false, false, false, false);
    row->SetOnClickSelect(true);
    // The picker is opened over the synthesis window, as in play. The tap must put the row's item
    // into the empty material1 slot and close the picker, which leaves the synthesis window in
    // front.
    stack->Show(nullptr, K::ItemSynthesis, sword);
    stack->Show(nullptr, K::SynthesisItemSelect, sword);
    ItemSynthesis* synthesis = Window<ItemSynthesis>(K::ItemSynthesis);
    ASSERT_TRUE(synthesis && synthesis->material1->IsEmpty());
    row->OnClick_Item();
    EXPECT_EQ(synthesis->material1->GetItem(), row->GetItem());
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemSynthesis));  // the picker closed
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    stack->Show(nullptr, K::AllEquipment);
    row->OnClick_Item();
    EXPECT_TRUE(stack->IsShowMessageBox(K::ItemUpgradeInfo));
    // The upgrade information lies over the encyclopedia, so it takes two closes to empty the
    // stack before the socket picker is tried.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Frames(30);
    stack->Show(nullptr, K::SocketItemSelect, sword);
    row->OnClick_Item();
    EXPECT_TRUE(stack->IsShowMessageBox(K::SocketItemSelect));
    EXPECT_FALSE(stack->IsShowInAllMessageBox(K::ItemUpgradeInfo));
    stack->CloseMessageBox(eMessageBoxResult::Close);

    // On the world map a storage cell does nothing while any window is open.
    WorldMap::SetShow(true);
    // With the map shown, the tap is judged by the storage's detail popup, not the bag's. The sort
    // window serves here as any open window, and TearDown clears the map flag again.
    stack->Show(nullptr, K::ItemSortOption);
    cell->OnClick_Item();
    EXPECT_FALSE(StorageUI::Instance()->detailItemInfo->IsShow());
}

// ---- bag

TEST_F(ItemWindowsTest, BagExpansionsCostTheirTableAndStopAtTheirCaps) {
    struct Step {
        int bought;
        const char* runePrice;
        const char* rowPrice;
    };
    // A rune column costs 200 more each time until it reaches 1000 and stays there. An inventory
    // row starts at 100 and then costs 200 times the rows already bought: after 3 rows the next
    // one is 600, after 5 it is 1000.
    for (const Step& s : {Step{0, "200", "100"}, Step{1, "400", "200"}, Step{2, "600", "400"}, Step{3, "800", "600"},
                          Step{4, "1000", "800"}, Step{5, "1000", "1000"}}) {
        // The counters are written straight into the save data, which does not redraw the labels.
        // UpdateExpandSlotPrice has to be called before they are read.
        user->userSaveData.expandedRuneInventoryCol = s.bought;
        user->userSaveData.expandedInventoryRow = s.bought;
        bag->UpdateExpandSlotPrice();
        EXPECT_EQ(Text(bag->amountForAddRuneSlot), s.runePrice) << s.bought;
        EXPECT_EQ(Text(bag->amountForAddInventorySlot), s.rowPrice) << s.bought;
    }

    // Buying the fourth rune column makes six slots: the button goes and no fifth question is asked.
    user->userSaveData.expandedRuneInventoryCol = 3;
    // With three columns bought the next one costs 800. The amount is read before the question
    // opens, and the jewels are expected to fall by exactly that price once the purchase is
    // pressed.
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    bag->OnClick_RuneInventoryColExpand();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    Window<NeedAssetQuestion>(K::NeedAssetQuestion)->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 800);
    EXPECT_EQ(RuneInventoryManager::Instance()->GetTotalColCount(), 6);
    EXPECT_FALSE(Active(bag->expandRuneButton));
    // Calling the manager directly goes round the hidden button. The cap of six, two columns at
    // the start and four bought, must therefore be kept in DoExpand as well as in the panel.
    RuneInventoryManager::Instance()->DoExpand();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 800);

    // The storage stops at ten rows the same way.
    user->userSaveData.expandedStorageRow = 8;
    // Eight bought rows and the two from the start make ten, so the call must ask no question and
    // leave the counter at 8.
    StorageManager::Instance()->DoExpand();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(user->GetExpandedStorageRowCount(), 8);
}

TEST_F(ItemWindowsTest, RunePagesSwapTheirButtonsAndTheRunesShown) {
    auto rune = Make(2000, Q::B);
    ASSERT_TRUE(RuneInventoryManager::Instance()->AddItem(rune, false));
    ASSERT_FALSE(bag->runeSlotList.empty());
    EXPECT_EQ(bag->runeSlotList[0]->GetItem()->itemInfo, rune);
    // The sprite names read the other way round from what one expects: the button of the page in
    // use wears icon_off and the other one icon_on. Pressing the second button swaps them.
    EXPECT_EQ(bag->runeSlotFrame[0]->spriteName(), "icon_off");
    EXPECT_EQ(bag->runeSlotFrame[1]->spriteName(), "icon_on");

    bag->OnClick_RuneSlot2();
    // Pages are counted from zero, so the button named 2 selects page 1.
    EXPECT_EQ(user->GetActiveRuneSlot(), 1);
    EXPECT_EQ(bag->runeSlotFrame[0]->spriteName(), "icon_on");
    EXPECT_EQ(bag->runeSlotFrame[1]->spriteName(), "icon_off");
    EXPECT_TRUE(bag->runeSlotList[0]->IsEmpty());  // page 2 holds no rune
}

// ---- detail popup

TEST_F(ItemWindowsTest, DetailPopupWritesTheLinesOfEachKind) {
    DetailItemInfo* popup = bag->detailItemInfo.get();
    auto sword = AddToBag(Make(eItemID::Sword, Q::B, 1, 2));
    popup->Show(sword);
    const std::string weapon = Text(popup->content);
    // The expected text is put together from the item's own getters, so this checks the order of
    // the lines, the separators and the line breaks, not the wording of each value.
    EXPECT_EQ(weapon, "아이템 유형: " + sword->GetItemTypeString() + "-" + sword->GetEquipmentTypeString() + "(" +
                          sword->GetWeaponTypeString() + ")\r\n아이템 품질 등급: " + sword->GetItemQualityBBCode() +
                          " 등급\r\n아이템 강화 레벨: +2\r\n전투력: " +
                          ExtensionMethods::ToNumberFormat(sword->GetItemBattlePower()));
    EXPECT_EQ(Text(popup->button2Label), "장착");
    EXPECT_TRUE(popup->button1Frame->isEnabled());
    EXPECT_NE(Text(popup->statInfo).find(": [00FF00]"), std::string::npos);

    auto jewel = AddToBag(Make(3000, Q::A));
    popup->Show(jewel);
    EXPECT_EQ(Text(popup->content).rfind("아이템 유형: ", 0), 0u);
    EXPECT_NE(Text(popup->content).find("\r\n아이템 강화 레벨: +0\r\n"), std::string::npos);  // no battle power line
    EXPECT_NE(Text(popup->statInfo).find("/10)[-]"), std::string::npos);                    // the rating
    EXPECT_FALSE(Active(popup->button2));

    auto material = AddToBag(Make(eItemID::Essence, Q::C, 5));
    // One popup shows the sword, the jewel and the material in turn, so each Show must undo what
    // the last one left. The second button equips the sword, is hidden for the jewel and extracts
    // the material.
    popup->Show(material);
    // The stack size stands in the title, since the text of a material has just its type and
    // quality lines.
    EXPECT_EQ(Text(popup->title), material->GetItemName(false) + "(5 개)");
    EXPECT_EQ(Text(popup->content), "아이템 유형: " + material->GetItemTypeString() + "\r\n아이템 품질 등급: " +
                                        material->GetItemQualityBBCode() + " 등급");
    EXPECT_EQ(Text(popup->button2Label), "분해");
    EXPECT_FALSE(Active(popup->button1));
}

TEST_F(ItemWindowsTest, DetailPopupLocksCreatesASocketFitsAndRemovesAJewel) {
    DetailItemInfo* popup = bag->detailItemInfo.get();
    auto armour = AddToBag(Make(eItemID::ClothHat, Q::C));
    popup->Show(armour);
    popup->OnClick_ItemLock();
    EXPECT_TRUE(armour->itemLock);
    // One press must reach two places, the popup's icon and the mark on the bag cell, and each has
    // its own sprite name.
    EXPECT_EQ(popup->lockIcon->spriteName(), "icon_rock_on1");
    EXPECT_EQ(armour->itemSlot->lockItem->spriteName(), "icon_rock_on2");

    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    // The socket is not made by this press. It opens a question, and the 500 jewels are taken when
    // the purchase is pressed there.
    popup->OnClick_CreateSocket();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    Window<NeedAssetQuestion>(K::NeedAssetQuestion)->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - 500);
    EXPECT_TRUE(armour->HasSocket());
    EXPECT_EQ(Text(popup->socketEquipLabel), "보석 장착");

    // Armour lists no jewel with an attack or critical stat; a weapon lists every jewel.
    int jewels14 = 0;
    for (int id = 3000; id <= 3013; ++id) {
        // Not each id in the range need have a record of quality A. Those without one are skipped,
        // and the count of those found is what the lists are compared with.
        if (!ItemData::Instance()->GetItem(static_cast<eItemID>(id), Q::A)) continue;
        AddToBag(Make(id, Q::A));
        ++jewels14;
    }
    // This sword is never put into the bag. GetJewelryItemList looks at the equipment it is given
    // and searches the bag for jewels that fit.
    auto sword = Make(eItemID::Sword, Q::C);
    EXPECT_EQ(InventoryManager::Instance()->GetJewelryItemList(*sword).size(), static_cast<size_t>(jewels14));
    const auto fitList = InventoryManager::Instance()->GetJewelryItemList(*armour);
    ASSERT_FALSE(fitList.empty());
    // Strictly fewer than all jewels: this proves that the armour rule dropped something, which
    // the loop over the remaining stat lines could not show alone.
    EXPECT_LT(fitList.size(), static_cast<size_t>(jewels14));
    for (const auto& cell : fitList)
        for (const StatAddInfo& line : *cell->itemInfo->statAddList)
            EXPECT_TRUE(line.statType != eStatType::Attack && line.statType != eStatType::Critical);
    const size_t fitting = fitList.size();
    // The item is held by its own pointer, because its bag cell disappears once the jewel is
    // fitted and could not be used afterwards.
    ItemInfo::Ptr fit = fitList.front()->itemInfo;
    popup->OnClick_EquipSocket();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SocketItemSelect));
    Seconds(0.2);
    SocketItemSelect* picker = Window<SocketItemSelect>(K::SocketItemSelect);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->list.GridObject()->children().size(), fitting);
    const int bagCount = InventoryManager::Instance()->GetItemCount();
    // Choosing a cell fits the jewel at once and closes the picker, with no question between. The
    // bag count was taken before this, so one entry fewer is expected.
    picker->SetSelect(fit->itemSlot.get());
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_TRUE(armour->HasSocketItem());
    EXPECT_EQ(armour->GetSocketItem()->itemID, fit->itemID);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), bagCount - 1);  // its cell is gone
    EXPECT_EQ(Text(popup->socketEquipLabel), "보석 장착 해제");

    // One handler works both ways. With an empty socket it opened the picker above; with a jewel
    // in place it takes the jewel out, and the bag count returns to its earlier value.
    popup->OnClick_EquipSocket();  // out again, into the bag
    EXPECT_FALSE(armour->HasSocketItem());
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), bagCount);
}

TEST_F(ItemWindowsTest, RuneEquipsFromThePopupAndComesBackToTheBag) {
    DetailItemInfo* popup = bag->detailItemInfo.get();
    auto rune = AddToBag(Make(2000, Q::B));
    popup->Show(rune);
    // The second button follows where the rune is: from the bag it equips, and for a worn rune it
    // takes it off. The two counts must move together, or a rune would be lost or doubled.
    popup->OnClick_Button2();
    EXPECT_EQ(ToastText(), "룬을 장착 했습니다.");
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), 0);
    ASSERT_EQ(RuneInventoryManager::Instance()->GetItemCount(), 1);
    // The worn rune is read back from the rune inventory instead of reusing the first pointer, and
    // the slot on the panel must hold this same record.
    ItemInfo::Ptr worn = RuneInventoryManager::Instance()->GetItemDataList()[0];
    EXPECT_EQ(bag->runeSlotList[0]->GetItem()->itemInfo, worn);

    popup->Show(worn);
    EXPECT_EQ(Text(popup->button2Label), "장착 해제");
    EXPECT_FALSE(popup->button1Frame->isEnabled());  // a worn item is not extracted
    popup->OnClick_Button2();
    EXPECT_EQ(ToastText(), "룬을 장착 해제 했습니다.");
    EXPECT_EQ(RuneInventoryManager::Instance()->GetItemCount(), 0);
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), 1);
    EXPECT_TRUE(bag->runeSlotList[0]->IsEmpty());
}

// ---- extraction

TEST_F(ItemWindowsTest, BulkExtractionPaysEssenceAndGoldAndKeepsRemovedRows) {
    auto kinds = data->GetItemSellOption();
    // The choice of kinds must be stored before the window is shown, because the list is built
    // from it. Without this kind the metal would not be among the three rows.
    kinds[5] = true;  // materials
    data->SaveItemSellOption(kinds);
    auto swordA = AddToBag(Make(eItemID::Sword, Q::C, 1, 2));
    auto swordB = AddToBag(Make(eItemID::Sword, Q::C));
    auto metal = AddToBag(Make(eItemID::Metal, Q::C, 4));
    stack->Show(bag, K::ItemSell);
    Seconds(0.2);
    ItemSell* window = Window<ItemSell>(K::ItemSell);
    ASSERT_EQ(window->sellItemList.size(), 3u);
    EXPECT_TRUE(window->sellButton->isEnabled());
    // The player keeps the second sword.
    for (auto& row : window->sellItemList)
        if (row->GetItem()->itemInfo == swordB) row->GetItem()->OnClick_Empty();
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    window->OnClick_Sell();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(InventoryManager::Instance()->GetItemDataList().size(), 2u);  // swordB and the essence
    // A sword yields 3 essence times its level plus one, so the +2 sword gives 9. Had the second
    // sword been extracted as well, 3 more would make 12, so the number also proves that the
    // removed row was left out.
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*Make(eItemID::Essence, Q::C)), 9);  // 3 x (2 + 1)
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 4);                               // 4 x 1 for C
    EXPECT_EQ(ToastText(), "아이템을 분해 했습니다. 골드: 4");
}

TEST_F(ItemWindowsTest, AFilterConfirmedBeforeTheListIsBuiltBuildsItOnce) {
    AddToBag(Make(eItemID::Sword, Q::C));
    AddToBag(Make(eItemID::Sword, Q::C));
    stack->Show(bag, K::ItemSell);
    ItemSell* window = Window<ItemSell>(K::ItemSell);
    ASSERT_NE(window, nullptr);
    // The filter's answer is passed in directly, while the delayed build of the list is still
    // waiting. If both built the rows there would be four, so the list and the children of the
    // grid are each counted.
    window->OnResult(K::ItemSellFilter, eMessageBoxResult::Confirm, nullptr);  // within the first 0.1 s
    Seconds(0.3);
    EXPECT_EQ(window->sellItemList.size(), 2u);
    EXPECT_EQ(window->list.GridObject()->children().size(), 2u) << "one row per sword, not two";
}

TEST_F(ItemWindowsTest, ExtractionRewardWithoutRoomGoesToMail) {
    // A storage record extracted while the bag is full of swords: its essence finds no cell and is mailed
    // rather than lost.
    FillBag();
    // At level 1 the sword gives 3 x 2 = 6 essence. It stays outside the bag, so extracting it
    // frees no cell for the reward.
    auto good = Make(eItemID::Sword, Q::C, 1, 1);  // 3 x 2 = 6 essence; not a bag entry
    const size_t mails = user->mailData.mailList.size();
    std::vector<AssetInfoClass> toMail;
    // The returned 0 does not mean that nothing was gained: what the bag could not take is in
    // toMail. Sending it is a second step, so a caller has to pass the rest on to MailRest.
    EXPECT_EQ(ItemSell::Extract(good, toMail), 0);
    ASSERT_EQ(toMail.size(), 1u);
    EXPECT_EQ(toMail[0].itemID, eItemID::Essence);
    EXPECT_EQ(toMail[0].amount, 6);
    EXPECT_TRUE(ItemSell::MailRest(toMail));
    EXPECT_EQ(user->mailData.mailList.size(), mails + 1);
    EXPECT_EQ(ToastText(), "아이템이 우편함으로 발송되었습니다.");
}

TEST_F(ItemWindowsTest, SortTogglesKeepOneDirectionAndOneKeyAndAreStored) {
    stack->Show(bag, K::ItemSortOption);
    ItemSortOption* window = Window<ItemSortOption>(K::ItemSortOption);
    Frames(2);
    window->OnClick_Toggle(0);  // descending was chosen: now ascending
    // The first two flags are the direction and the other four the sort key, with one set in each
    // group. Pressing the direction already chosen flips to the other, and the key at index 2 is
    // untouched.
    EXPECT_EQ(window->options, (std::array<bool, 6>{false, true, true, false, false, false}));
    // Choosing key 4 clears key 2 and leaves the direction as it was.
    window->OnClick_Toggle(4);
    EXPECT_EQ(window->options, (std::array<bool, 6>{false, true, false, false, true, false}));
    Frames(1);
    window->OnClick_Save();
    // Each flag is written as 0 or 1 with a comma after it, the last one included, so code that
    // reads this text must accept the closing comma. The server key in front keeps the choice
    // apart for each server.
    EXPECT_EQ(engine::Settings::GetString(Util::GetServerKey() + "ItemSortOption", ""), "0,1,0,0,1,0,");
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

TEST_F(ItemWindowsTest, ExclusionTabsCountTheExcludedItemsAndTheListIsStored) {
    // Cleared first, since the labels below count what is in this list and entries from elsewhere
    // would change the numbers.
    data->excludeItemList.clear();
    data->excludeItemList.push_back({eItemID::Sword, Q::C});
    data->excludeItemList.push_back({eItemID::Bow, Q::B});
    stack->Show(nullptr, K::ExcludeItemSetting);
    ExcludeItemSetting* window = Window<ExcludeItemSetting>(K::ExcludeItemSetting);
    // Sword and bow are both weapons, which gives 2 on the first tab, while a tab with nothing
    // excluded shows no number at all. Under weapons, quality C counts just the sword, as the bow
    // is excluded at B.
    EXPECT_EQ(Text(window->tab1Label[0]), "무기(2)");
    EXPECT_EQ(Text(window->tab1Label[1]), "방어구");
    EXPECT_EQ(Text(window->tab2Label[0]), "C 등급(1)");
    Seconds(0.2);
    ExcludeItemSettingItem* first = window->includeItemList.empty() ? nullptr : window->includeItemList[0].get();
    // Rows can be hidden without leaving the list, so the first active one is looked for: that is
    // a row the player could press.
    for (auto& ref : window->includeItemList)
        if (ref->gameObject()->activeSelf()) {
            first = ref.get();
            break;
        }
    ASSERT_TRUE(first);
    first->OnClick_Add();
    EXPECT_EQ(data->excludeItemList.size(), 3u);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // moved to the excluded list
    window->SaveExcludeItemList();
    // The stored text must carry both field names in quotes. The test does not pin down the rest
    // of its form.
    const std::string stored = engine::Settings::GetString(Util::GetServerKey() + "ExcludeItemList", "");
    EXPECT_NE(stored.find("\"itemID\""), std::string::npos);
    EXPECT_NE(stored.find("\"itemQuality\""), std::string::npos);
}

// ---- storage

TEST_F(ItemWindowsTest, StorageGoodsAreWorthTheirQualityAndExtractionPaysTheSum) {
    StorageManager* storage = StorageManager::Instance();
    // Quality and count are changed on a copy, so the catalogue's own potion keeps its values.
    auto potion = ItemData::Instance()->GetItem(eItemID::PortionDefence)->ShallowCopy(true);
    potion->itemQuality = Q::B;
    potion->SetItemCount(3);
    // The worth is count times base value times a factor for quality: B doubles it here, while the
    // lumber at C further down stays at 4 x 5 = 20.
    EXPECT_EQ(potion->GetAssetAmountForStorageItemSell(), 90);  // 3 x 15 x 2
    auto lumber = ItemData::Instance()->GetItem(eItemID::Lumber1)->ShallowCopy(true);
    lumber->itemQuality = Q::C;
    lumber->SetItemCount(4);
    ASSERT_EQ(storage->AddItem(potion), 0);
    ASSERT_EQ(storage->AddItem(lumber), 0);

    // Default filter: lumber at quality C only; potions stay.
    stack->Show(nullptr, K::StorageItemSell);
    Seconds(0.2);
    StorageItemSell* window = Window<StorageItemSell>(K::StorageItemSell);
    ASSERT_EQ(window->sellItemList.size(), 1u);
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    window->OnClick_Sell();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 20);  // 4 x 5
    // The potion must still be there as the very same record, not just as an equal one, because
    // the filter never listed it.
    EXPECT_EQ(storage->GetItemDataList(), std::vector<ItemInfo::Ptr>{potion});
    EXPECT_EQ(ToastText(), "아이템을 분해 했습니다. 골드: 20");
}

// ---- material shop

TEST_F(ItemWindowsTest, ShopListsFollowTheServerGroupAndNewContent) {
    // The first argument is the quality tab, from 0 for C to 3 for S, the second the server group
    // and the third whether new content is on. On tab 2 group 2 has 13 offers against 16 for group
    // 1; on tab 3 new content makes 21 out of 17.
    EXPECT_EQ(ItemShop::GetItemList(0, 1, false).size(), 7u);
    EXPECT_EQ(ItemShop::GetItemList(1, 1, false).size(), 10u);
    EXPECT_EQ(ItemShop::GetItemList(2, 1, false).size(), 16u);
    EXPECT_EQ(ItemShop::GetItemList(2, 2, false).size(), 13u);
    EXPECT_EQ(ItemShop::GetItemList(2, 2, false).back(), eItemID::OblivionBead);
    EXPECT_EQ(ItemShop::GetItemList(3, 1, true).size(), 21u);
    EXPECT_EQ(ItemShop::GetItemList(3, 1, false).size(), 17u);
    EXPECT_EQ(ItemShop::GetItemList(3, 1, false).back(), eItemID::GhostBead);

    // Opened with a missing B material: tab B with that material framed.
    stack->Show(nullptr, K::ItemShop, Make(eItemID::Metal, Q::B));
    ItemShop* shop = Window<ItemShop>(K::ItemShop);
    // The tab is already right when the window opens, but the rows are built a little later, so
    // the frames are counted after a wait.
    EXPECT_EQ(shop->currentTabIndex, 1);
    Seconds(0.2);
    // The sprite quality_a serves as the selection mark here and says nothing about the offer's
    // quality, since the wanted metal is B. Exactly one row may wear it.
    int framed = 0;
    for (engine::GameObject* row : shop->list.GridObject()->children())
        if (auto* offer = row->GetComponent<ItemShopItem>(); offer && offer->selectFrame->spriteName() == "quality_a") ++framed;
    EXPECT_EQ(framed, 1);
}

TEST_F(ItemWindowsTest, ShopMultiplierStepsAndTheFirstThreeJewelPurchasesAsk) {
    // An empty pointer opens the shop with no wanted material.
    stack->Show(nullptr, K::ItemShop, ItemInfo::Ptr{});
    Seconds(0.2);
    ItemShop* shop = Window<ItemShop>(K::ItemShop);
    ItemShopItem* jewelOffer = nullptr;
    ItemShopItem* first = nullptr;
    for (engine::GameObject* row : shop->list.GridObject()->children()) {
        auto* offer = row->GetComponent<ItemShopItem>();
        // The grid may have children that are not offers, or offers with no item, and those are
        // passed over. The first usable row and the first one priced in jewels are remembered, and
        // they may be the same row.
        if (!offer || !offer->item) continue;
        if (!first) first = offer;
        if (!jewelOffer && offer->item->GetNeedAssetForPurchase() == eAssetType::Jewel && offer->GetPriceForPurchase() > 0)
            jewelOffer = offer;
    }
    ASSERT_TRUE(first);
    const int base = first->item->GetAmountForPurchase();
    // The step lives in the settings under the offer's key, so writing 98 there saves pressing the
    // button that many times.
    engine::Settings::SetInt(first->GetKey(), 98);
    first->OnClick_Plus();
    EXPECT_EQ(first->GetStep(), 99);
    EXPECT_FALSE(first->plusButton->isEnabled());
    // Steps count from zero and the multiplier is one more: step 99 buys 100 times the base
    // amount. The price is multiplied as a 64-bit number, so a large unit price does not overflow.
    EXPECT_EQ(first->GetAmountForPurchase(), 100 * base);
    EXPECT_EQ(first->GetPriceForPurchase(), 100 * static_cast<int64_t>(first->item->GetPriceForPurchase()));
    // The handler is called although its button is disabled, so the limit must be kept in the
    // handler too.
    first->OnClick_Plus();
    EXPECT_EQ(first->GetStep(), 99);
    // Writing the setting does not refresh the buttons, hence the call that follows. The return to
    // step 0 also matters for the purchases below if this is the jewel offer, as its price would
    // otherwise be a hundredfold.
    engine::Settings::SetInt(first->GetKey(), 0);
    first->UpdateAmountButtonEnable();
    EXPECT_FALSE(first->minusButton->isEnabled());

    // Whether tab C sells anything for jewels depends on the server's list, so a missing offer
    // skips the rest instead of failing. The multiplier checks above have run by then.
    if (!jewelOffer) GTEST_SKIP() << "no jewel-priced offer on tab C of this server";
    for (int i = 0; i < 3; ++i) {
        jewelOffer->OnClick_Purchase();
        ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleConfirm)) << i;
        stack->CloseMessageBox(eMessageBoxResult::Confirm);
    }
    // Read after the three confirmed purchases, so the difference checked below is the price of
    // the fourth alone.
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    jewelOffer->OnClick_Purchase();
    EXPECT_FALSE(stack->IsShowMessageBox(K::SimpleConfirm));  // the fourth buys at once
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels - jewelOffer->GetPriceForPurchase());
}

TEST_F(ItemWindowsTest, ShopRefusesAnOfferWithoutAPrice) {
    // The offer is made on its own, with no row in the scene and nothing set but its item.
    ItemShopItem offer;
    auto free = Make(eItemID::Sword, Q::C);
    offer.item = free;
    ASSERT_LE(free->GetPriceForPurchase(), 0);  // equipment is not priced
    const int items = InventoryManager::Instance()->GetItemCount();
    // A price of zero or less means not for sale, not free: without that rule the sword would be
    // handed out for nothing.
    offer.OnClick_Purchase();
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(), items);
}

// ---- rune stats

TEST_F(ItemWindowsTest, RuneStatWindowHasFourteenRowsOfTheActivePage) {
    stack->Show(bag, K::RuneStatInfo);
    Seconds(0.2);
    RuneStatInfo* window = Window<RuneStatInfo>(K::RuneStatInfo);
    std::vector<RuneStatInfoItem*> rows;
    for (engine::GameObject* row : window->list.GridObject()->children())
        if (auto* r = row->GetComponent<RuneStatInfoItem>(); r && row->activeSelf()) rows.push_back(r);
    ASSERT_EQ(rows.size(), 14u);
    // No rune was put on in this test, so the values are at zero. Row 4 shows a percentage and
    // must keep its sign even then.
    EXPECT_EQ(Text(rows[0]->abbValue), "0");
    EXPECT_EQ(Text(rows[0]->realValue), "0");
    EXPECT_EQ(Text(rows[4]->abbValue), "0%");
}

}  // namespace
