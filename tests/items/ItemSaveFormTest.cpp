// The compact save form: exact text, round trips of every template, older and damaged forms, copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "codec/Json.h"
#include "codec/JsonKept.h"
#include "player/ItemListSave.h"

namespace {

// SetSaveData fills the arrays, the text is made from them, and ResetData zeroes them again;
// resetting earlier would write zeros. The cast limits the output to the base part, which is what
// gets saved.
std::string SaveText(ItemInfo& item) {
    item.SetSaveData();
    std::string text = codec::ToJsonText(static_cast<const ItemInfoClass&>(item));
    item.ResetData();
    return text;
}

// Reads a saved text the way the data parts do: a bare record, LoadSaveData, a template copy, InitItemInfo.
ItemInfo::Ptr Load(const std::string& text, bool reset = true) {
    ItemInfo bare;
    std::string error;
    EXPECT_TRUE(codec::FromJsonText(text, static_cast<ItemInfoClass&>(bare), &error)) << error;
    // A null result has two causes: the numbers could not be read, or the id has no template.
    if (!bare.LoadSaveData()) return nullptr;
    auto copy = ItemData::Instance()->GetItem(bare.itemID, reset);
    if (!copy) return nullptr;
    // The stored values are laid over a fresh template copy, so whatever the save does not contain
    // comes from the template.
    copy->InitItemInfo(bare);
    return copy;
}

}  // namespace

class ItemSaveFormTest : public ItemTest {};

TEST_F(ItemSaveFormTest, WritesElevenAndSevenNumbersInTheirOrder) {
    // The fields get mostly different values, so two numbers written in exchanged places would
    // show in the text.
    auto sword = Make(eItemID::Sword, eItemQuality::S, 31);
    sword->itemLock = true;
    sword->randomSeed = 55;
    sword->randomSeed2 = 66;
    sword->DoMakeSocket();
    sword->itemAbility = eItemAbility::Piercing2;
    sword->failedCount = 2;
    sword->SetItemCount(1);
    auto jewel = ItemData::Instance()->GetItem(static_cast<eItemID>(4000), true);
    jewel->randomSeed = 7;
    jewel->randomSeed2 = 8;
    jewel->SetData();
    sword->SetSocketItem(*jewel);
    // The first array holds id, quality, level, count, lock, two seeds, socket count, ability,
    // special ability and failed tries. The second describes the jewel by the first seven of
    // these: 4000, quality 3, level 0, count 1, unlocked, seeds 7 and 8.
    EXPECT_EQ(SaveText(*sword), R"({"i1":{"a":[3,3,31,1,1,55,66,1,6,0,2],"b":[4000,3,0,1,0,7,8]}})");
    // The arrays are a scratch buffer: zero again once written.
    EXPECT_EQ(sword->i1->a, std::vector<int64_t>(11, 0));
    EXPECT_EQ(sword->i1->b, std::vector<int64_t>(7, 0));
}

// A list written with texts kept from the write before gives the fresh text after every change to an item
// (made in place), to its socket and to the list's order, and still zeroes the arrays it fills.
TEST_F(ItemSaveFormTest, AListWithKeptTextsFollowsEveryChange) {
    std::vector<ItemInfo::Ptr> items = {Make(eItemID::Sword, eItemQuality::S, 31), Make(eItemID::PlateHat, eItemQuality::A),
                                        Make(eItemID::RingTanker, eItemQuality::B, 4)};
    ItemInfo::Ptr extra = Make(eItemID::Sword, eItemQuality::C, 2);
    std::vector<codec::KeptJsonText> kept;
    struct Step {
        // The label is part of the test. One that begins with "nothing" promises that the text
        // stays the same, and any other promises a change.
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing", [] {}},
        {"reinforced in place", [&] { items[1]->reinforceLevel = 9; }},
        {"a seed in place", [&] { items[0]->randomSeed = 4242; }},
        {"locked", [&] { items[2]->itemLock = true; }},
        {"a count", [&] { items[2]->SetItemCount(3); }},
        {"a socket made", [&] { items[0]->DoMakeSocket(); }},
        {"a jewel set", [&] { items[0]->SetSocketItem(*ItemData::Instance()->GetItem(static_cast<eItemID>(4000), true)); }},
        {"nothing again", [] {}},
        {"an item in front", [&] { items.insert(items.begin(), extra); }},
        {"nothing written for an empty entry", [&] { items.insert(items.begin() + 1, nullptr); }},
        {"the front item gone", [&] { items.erase(items.begin()); }},
        {"two swapped", [&] { std::swap(items[1], items[2]); }},
    };
    // This first write fills the kept texts and gives the text that the first step is compared
    // with.
    std::string last = ItemListSave::Write(items, true, &kept);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The steps build on each other. When the last one runs, the list starts with the empty
        // entry, so entries 1 and 2 are the sword and the plate hat.
        step.change();
        const std::string text = ItemListSave::Write(items, true, &kept);
        // The second write uses no kept texts and serves as the reference; a kept text that had
        // gone stale would differ from it.
        EXPECT_EQ(text, ItemListSave::Write(items, true));
        // Searching backwards from position 0 can match nowhere else, so this asks whether the
        // label starts with "nothing".
        EXPECT_EQ(text == last, std::string(step.what).rfind("nothing", 0) == 0);
        for (const auto& item : items) {
            if (item) {
                EXPECT_EQ(item->i1->a, std::vector<int64_t>(11, 0));
            }
        }
        last = text;
    }
}

TEST_F(ItemSaveFormTest, EveryTemplateRoundTripsThroughItsText) {
    const auto& templates = ItemData::Instance()->itemList;
    // Pins the number of templates, so a data file that is cut short cannot pass by looping over
    // fewer items.
    ASSERT_EQ(templates.size(), 925u);
    int n = 0;
    for (const auto& tmpl : templates) {
        auto item = tmpl->ShallowCopy(true);
        // The running number is reduced by different divisors so that the fields vary
        // independently. Template 100 gets level 19, count 1, seeds 101 and 9899, 2 failed tries
        // and special ability 15. Both seeds stay at 1 or more.
        item->reinforceLevel = n % 81;
        item->SetItemCount(1 + n % 5);
        item->itemLock = n % 2 == 0;
        item->randomSeed = 1 + n % 9999;
        item->randomSeed2 = 9999 - n % 9999;
        item->failedCount = n % 7;
        item->itemAbility = static_cast<eItemAbility>(n % 10);
        item->itemSpecialAbility = static_cast<eItemSpecialAbility>(n % 17);
        item->DoMakeSocket();
        // Not every kind has to end up with a socket, so this is asked before a jewel is set. The
        // jewels run from 3000 to 3012.
        if (item->HasSocket()) item->SetSocketItem(*ItemData::Instance()->GetItem(static_cast<eItemID>(3000 + n % 13), true));
        item->SetData();
        const std::string text = SaveText(*item);
        auto back = Load(text);
        ASSERT_TRUE(back) << text;
        // Equal texts prove the stored numbers. Type and battle power are not among them, so they
        // are compared separately to show that loading rebuilds them.
        EXPECT_EQ(SaveText(*back), text);
        EXPECT_EQ(back->itemQuality, item->itemQuality) << text;
        EXPECT_EQ(back->itemType, item->itemType) << text;
        EXPECT_EQ(back->GetItemBattlePower(), item->GetItemBattlePower()) << text;
        ++n;
    }
}

TEST_F(ItemSaveFormTest, OlderShorterFormsKeepDefaultsForWhatTheyLack) {
    struct Case {
        const char* text;
        int32_t seed, seed2, socketCount, failed;
        bool locked;
    };
    // The rows have 5, 7 and 13 numbers. Missing ones read as 0, and the 99 and 98 after the
    // eleventh are ignored. An empty second array and one full of zeros both mean no jewel.
    const Case cases[] = {
        {R"({"i1":{"a":[3,1,4,1,0],"b":[]}})", 0, 0, 0, 0, false},
        {R"({"i1":{"a":[3,1,4,1,2,55,66],"b":[]}})", 55, 66, 0, 0, true},
        {R"({"i1":{"a":[3,1,4,1,1,55,66,1,0,0,3,99,98],"b":[0,0,0,0,0,0,0]}})", 55, 66, 1, 3, true},
    };
    for (const Case& c : cases) {
        auto item = Load(c.text);
        ASSERT_TRUE(item) << c.text;
        EXPECT_EQ(item->reinforceLevel, 4) << c.text;
        EXPECT_EQ(item->randomSeed, c.seed) << c.text;
        EXPECT_EQ(item->randomSeed2, c.seed2) << c.text;
        EXPECT_EQ(item->socketCount, c.socketCount) << c.text;
        EXPECT_EQ(item->failedCount, c.failed) << c.text;
        EXPECT_EQ(item->itemLock, c.locked) << c.text;
        EXPECT_FALSE(item->socketItem) << c.text;
    }
    // A lock stored as 2 reads as locked and is written back as 1; a negative count reads as 0.
    auto odd = Load(R"({"i1":{"a":[42,0,0,-5,2],"b":[]}})");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->count, 0);
    // However short the form that was read, the next save writes the full eleven and seven
    // numbers.
    EXPECT_EQ(SaveText(*odd), R"({"i1":{"a":[42,0,0,0,1,0,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}})");
}

TEST_F(ItemSaveFormTest, FormsTooShortToReadAreRejectedAloneWithALogLine) {
    // Four numbers are one fewer than the shortest form accepted above. In the second text the
    // item is long enough, but a jewel id followed by only two numbers is not.
    for (const char* text : {R"({"i1":{"a":[3,1,4,1],"b":[]}})", R"({"i1":{"a":[3,1,4,1,0,5,6],"b":[4000,3,0]}})"}) {
        // Clearing the log lets each text account for exactly one warning of its own.
        engine::Debug::Clear();
        ItemInfo bare;
        // The JSON itself is valid, so the refusal comes from LoadSaveData and not from the
        // parser.
        ASSERT_TRUE(codec::FromJsonText(text, static_cast<ItemInfoClass&>(bare)));
        EXPECT_FALSE(bare.LoadSaveData()) << text;
        EXPECT_EQ(engine::Debug::CountContaining("Item skipped", engine::LogLevel::Warning), 1) << text;
    }
}

TEST_F(ItemSaveFormTest, SocketJewelsAreRebuiltFromTheirTemplateOrKeptAsStored) {
    auto item = Load(R"({"i1":{"a":[3,3,0,1,0,0,0,1,0,0,0],"b":[3000,2,4,1,1,12,13]}})");
    ASSERT_TRUE(item && item->socketItem);
    EXPECT_TRUE(item->HasSocketItem());
    EXPECT_EQ(item->socketItem->reinforceLevel, 4);
    EXPECT_EQ(item->socketItem->randomSeed, 12);
    // The stat lines are not part of the saved numbers, so a line with a value above 0 shows that
    // the jewel was built from its template.
    ASSERT_EQ(item->socketItem->statAddList->size(), 1u);
    EXPECT_GT(item->socketItem->statAddList->at(0).statLongValue, 0);

    // A jewel id without a template is no jewel, but the next save writes it back unchanged.
    const std::string unknown = R"({"i1":{"a":[3,3,0,1,0,0,0,1,0,0,0],"b":[4999,3,2,1,0,5,6]}})";
    auto kept = Load(unknown);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->HasSocketItem());
    EXPECT_EQ(SaveText(*kept), unknown);

    // Emptying the socket writes no jewel.
    item->SetEmptySocketItem();
    EXPECT_EQ(SaveText(*item).find(R"("b":[0,)") != std::string::npos, true);
}

TEST_F(ItemSaveFormTest, PlainCopiesShareTheirStatLinesAndResetCopiesDoNot) {
    auto item = Make(eItemID::Sword, eItemQuality::S);
    item->SetItemCount(7);
    item->equipped = true;
    auto plain = item->ShallowCopy(false);
    auto reset = item->ShallowCopy(true);
    // Both copies exist before the original is changed. The plain copy sees the new value because
    // it shares the list, and the reset copy has lines of its own.
    item->statAddList->at(0).statLongValue = 1;
    EXPECT_EQ(plain->statAddList->at(0).statLongValue, 1);
    EXPECT_NE(reset->statAddList->at(0).statLongValue, 1);
    EXPECT_EQ(plain->count, 7);
    EXPECT_TRUE(plain->equipped);
    // A reset copy starts as a single, unequipped item, while the plain copy carries over the
    // count of 7 and the equipped flag.
    EXPECT_EQ(reset->count, 1);
    EXPECT_FALSE(reset->equipped);
}

TEST_F(ItemSaveFormTest, CountsQualityDurationAndKindOrder) {
    ItemInfo item;
    item.SetItemCount(-3);
    EXPECT_EQ(item.count, 0);
    item.itemQuality = eItemQuality::S;
    item.IncreaseQuality();
    // Raising S leads to Max, and a further call stays there instead of running past the end of
    // the enum.
    EXPECT_EQ(item.itemQuality, eItemQuality::Max);
    item.IncreaseQuality();
    EXPECT_EQ(item.itemQuality, eItemQuality::Max);
    // Milliseconds are rounded to whole minutes, with halves going to the even number: 1.5 and 2.5
    // both give 2, 0.5 gives 0 and 3.5 gives 4.
    for (auto [ms, minutes] : {std::pair{90000.0f, 2}, {150000.0f, 2}, {30000.0f, 0}, {210000.0f, 4}}) {
        item.duration = ms;
        EXPECT_EQ(item.GetDurationMinute(), minutes) << ms;
    }
    item.SetDuration(3);
    EXPECT_EQ(item.duration, 180000.0f);

    struct Kind {
        eItemID id;
        eItemQuality quality;
        int level;
    };
    // Equipment and potions have levels of their own, while essence, jewels and the artifact below
    // share 31.
    const Kind kinds[] = {{static_cast<eItemID>(2000), eItemQuality::B, 0}, {eItemID::Bow, eItemQuality::C, 11},
                          {eItemID::RingMage, eItemQuality::B, 19},       {eItemID::PortionDefence, eItemQuality::C, 30},
                          {eItemID::Essence, eItemQuality::C, 31},         {static_cast<eItemID>(3000), eItemQuality::A, 31}};
    for (const Kind& k : kinds) EXPECT_EQ(Make(k.id, k.quality)->GetItemTypeLevel(), k.level) << static_cast<int>(k.id);
    ItemInfo artifact;
    artifact.itemType = eItemType::Artifact;
    EXPECT_EQ(artifact.GetItemTypeLevel(), 31);
}

TEST_F(ItemSaveFormTest, KindTestsAndSlots) {
    auto potion = Make(eItemID::RarePortionCooltimeHit, eItemQuality::B);
    EXPECT_TRUE(potion->IsPortion());
    // Storing and selling are separate questions: the potion can be stored but not sold, and the
    // ore allows both.
    EXPECT_TRUE(potion->IsStorageItem());
    EXPECT_FALSE(potion->CanSellItem());
    auto ore = Make(eItemID::Ore3, eItemQuality::A);
    EXPECT_TRUE(ore->IsOre() && ore->IsStorageItem() && ore->CanSellItem());
    EXPECT_FALSE(Make(eItemID::JewelPiece, eItemQuality::A)->IsStorageItem());
    auto ring = Make(eItemID::RingDealer, eItemQuality::A);
    // A ring fits either ring slot, so the slot cannot be worked out from the item alone.
    EXPECT_TRUE(ring->CanEquipItemOnSlot(eEquipSlotType::Ring1));
    EXPECT_TRUE(ring->CanEquipItemOnSlot(eEquipSlotType::Ring2));
    EXPECT_FALSE(ring->CanEquipItemOnSlot(eEquipSlotType::Necklace));
    EXPECT_EQ(ring->GetEquipmentCategoryType(), eEquipmentCategoryType::Accessory);
    // Weapon is also the answer for an essence, so this category does not prove that an item is
    // equipment.
    EXPECT_EQ(Make(eItemID::Essence, eItemQuality::C)->GetEquipmentCategoryType(), eEquipmentCategoryType::Weapon);
    EXPECT_TRUE(Make(eItemID::DragonSlayer, eItemQuality::S)->IsRaidItem());
    // Both are S quality, so quality alone does not make a raid item.
    EXPECT_FALSE(Make(eItemID::Excalibur, eItemQuality::S)->IsRaidItem());
}
