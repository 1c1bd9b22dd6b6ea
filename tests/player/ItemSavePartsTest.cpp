/*
 * Loads and writes the item lists of the bag, the storage and the rune bag as save text and checks
 * how they treat empty, broken and odd entries. Entry and List build the text, SetData parses it
 * into initItemList, and ToJson writes from itemList, so a load followed directly by a save does
 * not pass through the same list. The bag and the storage share one entry format but apply
 * different rules to it.
 */
#include "HeroTestSupport.h"
#include "core/Format.h"

class ItemSavePartsTest : public PlayerStateTest {
protected:
    // The arguments fill a[0] to a[5] in order: id, quality, reinforce level, count, lock and
    // seed. The jewel goes to b[0], and the rest of b is non-zero on purpose, so that a reader
    // ignoring b[0] would find a socket item. Doubled braces are literal braces for the formatter.
    static std::string Entry(int id, int quality, int reinforce, int count, int lock = 0, int seed = 0, int jewel = 0) {
        return Format::Str(R"({{"i1":{{"a":[{0},{1},{2},{3},{4},{5},0,0,0,0,0],"b":[{6},2,3,1,0,5,6]}}}})", id, quality,
                           reinforce, count, lock, seed, jewel);
    }
    // The entries as one saved array.
    static std::string List(std::initializer_list<std::string> entries) {
        std::string text = "[";
        for (const std::string& e : entries) {
            // A size above 1 means an entry already follows the opening bracket, so no comma comes
            // before the first.
            if (text.size() > 1) text += ',';
            text += e;
        }
        return text += ']';
    }
};

TEST_F(ItemSavePartsTest, EmptyPartsAreEmptyArraysAndEmptyTextsLoadNothing) {
    EXPECT_EQ(data->userInventoryData.ToJson(), "[]");
    EXPECT_EQ(data->userStorageData.ToJson(), "[]");
    EXPECT_TRUE(data->userInventoryData.SetData(""));
    EXPECT_TRUE(data->userStorageData.SetData(""));
    EXPECT_TRUE(data->userInventoryData.initItemList.empty());
    // An object is refused even when it is empty, because the part must be an array.
    EXPECT_FALSE(data->userStorageData.SetData("{}"));
}

TEST_F(ItemSavePartsTest, AnEntryWithAnUnknownQualityOrAbilityIsALoadError) {
    const int hat = static_cast<int>(eItemID::PlateHat);
    // The valid first entry shows that a later bad one fails the whole load: nothing of the text
    // is kept.
    const std::string badQuality = List({Entry(hat, 0, 0, 1), Entry(hat, 9, 0, 1)});
    // The unknown ability is the 77 in a[8]; the other values of the entry are acceptable.
    const std::string badAbility =
        Format::Str(R"([{{"i1":{{"a":[{0},0,0,1,0,0,0,0,77,0,0],"b":[0,0,0,0,0,0,0]}}}}])", hat);
    for (const std::string& text : {badQuality, badAbility}) {
        std::string error;
        EXPECT_FALSE(data->userInventoryData.SetData(text, &error)) << text;
        EXPECT_FALSE(error.empty());
        // The rune bag's text has a second array after the underscore, and a valid empty one there
        // does not make up for the bad first.
        EXPECT_FALSE(data->userRuneInventoryData.SetData(text + "_[]", false));
    }
    EXPECT_TRUE(data->userInventoryData.initItemList.empty());
    EXPECT_TRUE(data->userRuneInventoryData.itemList.empty());
}

TEST_F(ItemSavePartsTest, LoadingDropsEmptyAndUnknownEntriesAndAppliesEachPartsRules) {
    const int plateHat = static_cast<int>(eItemID::PlateHat);
    const int blessing = static_cast<int>(eItemID::BlessingJewel);
    // Of the four entries two survive: the second hat has count 0 and id 9999 is not in the
    // catalogue.
    const std::string text = List({Entry(plateHat, 3, 7, 1, 1, 99), Entry(plateHat, 1, 0, 0), Entry(9999, 0, 0, 1),
                                   Entry(blessing, 0, 0, 4)});
    ASSERT_TRUE(data->userInventoryData.SetData(text));
    ASSERT_TRUE(data->userStorageData.SetData(text));
    const auto& bag = data->userInventoryData.initItemList;
    const auto& stored = data->userStorageData.initItemList;
    ASSERT_EQ(bag.size(), 2u);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(bag[0]->itemQuality, eItemQuality::S);
    EXPECT_EQ(bag[0]->reinforceLevel, 7);
    EXPECT_TRUE(bag[0]->itemLock);
    EXPECT_EQ(bag[0]->randomSeed, 99);
    EXPECT_FALSE(bag[0]->HasSocketItem());  // b[0] is 0: no jewel whatever follows
    EXPECT_EQ(stored[0]->reinforceLevel, 0);  // the storage keeps no reinforce level
    // The bag replaces the saved quality of the jewel with the catalogue's, while the storage
    // keeps the saved 0, which is C.
    const auto catalogueQuality = ItemData::Instance()->GetItem(eItemID::BlessingJewel)->itemQuality;
    EXPECT_EQ(bag[1]->itemQuality, catalogueQuality);
    EXPECT_EQ(bag[1]->count, 4);
    EXPECT_EQ(stored[1]->itemQuality, eItemQuality::C);  // as saved
    EXPECT_TRUE(data->userInventoryData.itemList.empty());
}

TEST_F(ItemSavePartsTest, WritingIsStableAndOnlyTheBagClearsItsArrays) {
    auto hat = ItemData::Instance()->GetItem(eItemID::PlateHat);
    hat->randomSeed = 5;
    auto ore = ItemData::Instance()->GetItem(eItemID::Ore1);
    data->userInventoryData.itemList = {hat};
    data->userStorageData.itemList = {ore};
    const std::string bag = data->userInventoryData.ToJson();
    EXPECT_EQ(bag, Format::Str(R"([{{"i1":{{"a":[{0},{1},0,1,0,5,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}}}}])",
                               static_cast<int>(eItemID::PlateHat), static_cast<int>(hat->itemQuality)));
    // The first write cleared the array, so the same text can only come from filling it again from
    // the item's own fields.
    EXPECT_EQ(data->userInventoryData.ToJson(), bag);
    EXPECT_EQ(hat->i1->a[5], 0);  // zeroed between saves
    const std::string stored = data->userStorageData.ToJson();
    EXPECT_EQ(data->userStorageData.ToJson(), stored);
    EXPECT_EQ(ore->i1->a[0], static_cast<int>(eItemID::Ore1));  // left filled
}
