// Three launches of one device against one local game server: the first changes every data part of the
// save record; the second and the third only load, save on the timer and quit. After each, the stored
// record is the first one's, part by part, and the live state of the game (not the lists the loaded items
// wait in) holds the changes.
#include <map>

#include "codec/Json.h"
#include "core/UtilTime.h"
#include "e2e/LaunchFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/RuneInventoryManager.h"
#include "player/StorageManager.h"
#include "server/SaveDataClass.h"

namespace {

constexpr int64_t kGoldGiven = 98765;
// Items become new objects on every launch, so the tests below find their own ones by these seeds.
// The bag item, the rune and the worn weapon each have a seed of their own and cannot be mistaken
// for one another.
constexpr int32_t kBagSeed = 5151;
constexpr int32_t kRuneSeed = 6262;
constexpr int32_t kWornSeed = 7373;
constexpr int kLumberCount = 37;
constexpr int kStoredHeroLevel = 23;
constexpr int kMineExp = 120;
const char* const kMailTitle = "세 번의 실행";

// Makes an item that carries a known seed. The seed goes onto a copy, so the object ItemData hands
// out keeps its own, and SetData runs once the seed is in place. The result is null when ItemData
// has no such id and quality.
ItemInfo::Ptr NewItem(eItemID id, eItemQuality quality, int32_t seed) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(id, quality);
    if (!item) return nullptr;
    item = item->ShallowCopy(true);
    item->randomSeed = seed;
    item->SetData();
    return item;
}

// Empty entries in the list are skipped, so a list with gaps can be searched too.
bool HasSeed(const std::vector<ItemInfo::Ptr>& list, int32_t seed) {
    for (const ItemInfo::Ptr& item : list)
        if (item && item->randomSeed == seed) return true;
    return false;
}

// The stored record's parts by member name.
std::map<std::string, std::string> StoredParts(devserver::DevServer& server, int userNo) {
    // No stored save, or a record that is not a JSON object, gives an empty map; the test's check
    // on the number of parts then fails.
    std::map<std::string, std::string> parts;
    const auto stored = server.store().LoadSave(userNo);
    if (!stored) return parts;
    const codec::Json record = codec::Json::parse(*stored, nullptr, false);
    if (!record.is_object()) return parts;
    // A member that is itself a string is taken without its quotes, and anything else is dumped to
    // text. A part therefore reads as [1] whether the record holds the array or the string "[1]",
    // and the parsing below works on both.
    for (const auto& [name, value] : record.items()) parts[name] = value.is_string() ? value.get<std::string>() : value.dump();
    // The profile's save stamps change with every launch and save by design; the rest must not.
    codec::Json profile = codec::Json::parse(parts["_userSaveData"], nullptr, false);
    if (profile.is_object()) {
        for (const char* stamp : {"lastSaveTime", "forceSaveToServer"}) profile.erase(stamp);
        parts["_userSaveData"] = profile.dump();
    }
    // A load marks every bought hero as bought before; a new account's record has not been loaded yet.
    codec::Json heroes = codec::Json::parse(parts["_userCharacterData"], nullptr, false);
    if (heroes.is_array()) {
        // The flag is set in each record read here, so the first record and the later ones compare
        // equal on it. Heroes that are not bought keep the value they were stored with.
        for (codec::Json& hero : heroes)
            if (hero.is_object() && hero.value("purchased", false)) hero["beforePurchased"] = true;
        parts["_userCharacterData"] = heroes.dump();
    }
    return parts;
}

// Where two JSON texts first differ, as a path with both values ("" when they are equal).
std::string FirstDifference(const codec::Json& a, const codec::Json& b, const std::string& path = "") {
    // Walks both values together and stops at the first mismatch. For {"a":[1,2]} against
    // {"a":[1,3]} it enters member a, finds element 0 equal and answers "/a/1: 2 became 3".
    if (a == b) return "";
    if (a.is_object() && b.is_object()) {
        for (const auto& [key, value] : a.items()) {
            if (!b.contains(key)) return path + "/" + key + " missing";
            std::string d = FirstDifference(value, b[key], path + "/" + key);
            if (!d.empty()) return d;
        }
        // Every member of a has an equal one in b, yet the objects differ, so b must hold members
        // that a lacks.
        return path + " has more members";
    }
    // Arrays of different length are not matched element by element; they fall through to the last
    // line, which prints both whole, cut to 200 characters each.
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i) {
            std::string d = FirstDifference(a[i], b[i], path + "/" + std::to_string(i));
            if (!d.empty()) return d;
        }
    }
    return path + ": " + a.dump().substr(0, 200) + " became " + b.dump().substr(0, 200);
}

// Compares the text of two parts. Two std::string arguments pick this overload, which parses them
// first, so spacing and the order of members do not count as a change.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const codec::Json ja = codec::Json::parse(a, nullptr, false), jb = codec::Json::parse(b, nullptr, false);
    // A text that is not valid JSON comes back discarded instead of throwing; the two are then
    // compared as plain text.
    if (ja.is_discarded() || jb.is_discarded()) return a == b ? "" : "texts differ: " + a.substr(0, 200) + " / " + b.substr(0, 200);
    return FirstDifference(ja, jb);
}

}  // namespace

// Changes the save record once and checks it after each later launch. ChangeEveryPart keeps in the
// fields the values that are known only at run time, and ExpectLiveState compares the reloaded
// game with them. A value changed in one of the two has to be changed in the other.
class SavedStateSurvivesLaunches : public LaunchFixture {
protected:
    // Every part of the record, through the game's own operations where the part has them.
    void ChangeEveryPart() {
        UserData* u = user();
        data()->UpdateAsset(eAssetType::Gold, kGoldGiven);
        // The total is read back because the account may already hold gold; the later checks
        // compare totals, not the amount given.
        gold = data()->GetAssetAmount(eAssetType::Gold);

        ASSERT_TRUE(InventoryManager::Instance()->AddItem(NewItem(eItemID::Sword, eItemQuality::A, kBagSeed)));

        ItemInfo::Ptr lumber = ItemData::Instance()->GetItem(static_cast<eItemID>(10038));
        ASSERT_TRUE(lumber);
        ASSERT_EQ(StorageManager::Instance()->AddItem(*lumber, kLumberCount), 0);

        ItemInfo::Ptr rune = NewItem(eItemID::RareRune0, eItemQuality::B, kRuneSeed);
        ASSERT_TRUE(rune);
        ASSERT_TRUE(RuneInventoryManager::Instance()->AddItem(rune, false));

        UserArtifactInfo& artifact = u->userArtifactData.artifactList.at(0);
        artifact.DoPurchase();
        artifact.SetAllocated(true);
        artifact.IncreaseLevel();
        artifactLevel = artifact.GetLevel();

        UserCharacterInfo* hero = u->userCharacterData.GetCharacterList().at(0);
        heroID = hero->unitID;
        hero->SetLevel(kStoredHeroLevel);
        // Which weapon fits depends on the account's first hero: the sword is tried first, then
        // the bow, and the slot is taken from the one that was put on.
        for (eItemID id : {eItemID::Sword, eItemID::Bow}) {
            ItemInfo::Ptr worn = NewItem(id, eItemQuality::S, kWornSeed);
            if (!worn || !hero->CanEquipmentItem(*worn)) continue;
            hero->EquipItem(worn);
            wornSlot = hero->GetEquipmentSlotType(*worn);
            break;
        }
        ASSERT_NE(hero->GetItem(wornSlot), nullptr) << "no test weapon fits the first hero";

        auto box = std::make_shared<UserMaterialStorageInfoClass>();
        // The date lies far beyond any run, so it cannot pass between the launches, which expect
        // exactly this one box with its 4 items.
        box->remainTime = "2099-01-01 00:00:00";
        box->assets.push_back(AssetInfoClass{});
        box->assets.back().assetType = eAssetType::Item;
        box->assets.back().itemID = eItemID::Essence;
        box->assets.back().amount = 4;
        u->materialStorageData.storageInfoList.push_back(box);

        MailInfo mail;
        mail.title = kMailTitle;
        mail.assetList.push_back(AssetInfoClass{});
        mail.assetList.back().assetType = eAssetType::Jewel;
        mail.assetList.back().amount = 30;
        u->AddMail(mail, 7);

        u->missionData.missionList[0].completed = true;
        u->questData.questList[0].DoOpen();
        // The live check expects level 7, which is level 1 for the opened quest plus these 6.
        u->questData.questList[0].IncreaseLevel(6);
        // ExpectLiveState does not look at this count; only the comparison of the stored records
        // covers it.
        u->archivementData.IncreaseCount(eArchivementID::ClearDungeon, 3);
        // Today's market with two offers bought, and the store's half-month reset already done today, so
        // the launches after this one have nothing to reset.
        u->specialMarketData.CheckReset();
        // Index 0 is used twice on purpose: the first removal moves the next offer to the front.
        // Of four offers two end up bought and two remain, as the live check expects.
        u->specialMarketData.RemoveSellItem(u->specialMarketData.GetMarketItemList().at(0));
        u->specialMarketData.RemoveSellItem(u->specialMarketData.GetMarketItemList().at(0));
        u->userSaveData.storeResetDay = StoreData::ResetDayOf(Util::GetNowDay());
        StoreInfo* starter = u->storeData.GetStoreInfo(eStoreItemID::StarterPackage1);
        // The counters are raised directly, with no purchase run. One purchase uses up the
        // package's limit, so CanPurchase must answer false after loading.
        ++starter->purchaseCount;
        ++starter->totalPurchaseCount;
        u->dungeonData.dungeonList.at(1)->maxClearLevel = 9;
        u->worldMapDungeonData.dungeonList.at(4)->SetCleared();
        auto islandBox = std::make_shared<IslandStorageInfoClass>();
        islandBox->season = 2;
        islandBox->islandLevel = 3;
        islandBox->remainTime = "2099-01-01 00:00:00";
        islandBox->assets.push_back(AssetInfoClass{});
        islandBox->assets.back().assetType = eAssetType::Silver;
        islandBox->assets.back().amount = 300000;
        u->islandStorageData.storageInfoList.push_back(islandBox);
        // Two level-ups take this NPC from level 1 to the expected 3; the miner below gets one and
        // is expected at 2.
        u->worldMapNPCData.GetNPC(eNPCID::Logger)->DoLevelUp();
        u->worldMapNPCData.GetNPC(eNPCID::Logger)->DoLevelUp();
        u->worldMapMinerData.minerList.at(1).DoPurchase();
        u->worldMapMinerData.minerList.at(1).DoLevelUp();
        IceKingdomMineInfo* mine = u->iceKingdomMineData.GetMine(1);
        mine->SetOpenMine();
        // The live check expects two miners: the one the mine starts with and this one.
        mine->AddMiner();
        mine->SetExp(kMineExp);
    }

    // The live state: the lists the game works on, with nothing left waiting.
    void ExpectLiveState() {
        UserData* u = user();
        EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold);
        // Loaded items wait in these lists until the managers take them over. An item left here
        // would be in the record but not in the game.
        EXPECT_TRUE(u->userInventoryData.initItemList.empty());
        EXPECT_TRUE(u->userStorageData.initItemList.empty());
        EXPECT_TRUE(u->userRuneInventoryData.initItemList.empty());
        EXPECT_TRUE(HasSeed(InventoryManager::Instance()->GetItemDataList(), kBagSeed));
        // An exact count also shows that loading did not add the stack a second time.
        EXPECT_EQ(StorageManager::Instance()->GetItemCount(static_cast<eItemID>(10038)), kLumberCount);
        EXPECT_TRUE(HasSeed(RuneInventoryManager::Instance()->GetItemDataList(), kRuneSeed));
        EXPECT_EQ(u->userArtifactData.artifactList.at(0).GetLevel(), artifactLevel);
        EXPECT_TRUE(u->userArtifactData.artifactList.at(0).allocated);
        const UserCharacterInfo* hero = u->userCharacterData.GetHero(heroID);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->level, kStoredHeroLevel);
        ASSERT_NE(hero->GetItem(wornSlot), nullptr);
        EXPECT_EQ(hero->GetItem(wornSlot)->randomSeed, kWornSeed);
        // Exactly one box means it was neither lost nor doubled; the assertion also guards the
        // index on the next line.
        ASSERT_EQ(u->materialStorageData.storageInfoList.size(), 1u);
        EXPECT_EQ(u->materialStorageData.storageInfoList[0]->assets.at(0).amount, 4);
        bool mail = false;
        for (const MailInfo& m : u->mailData.mailList) mail |= m.title == kMailTitle;
        EXPECT_TRUE(mail);
        EXPECT_TRUE(u->missionData.missionList[0].completed);
        EXPECT_TRUE(u->questData.questList[0].isOpen);
        EXPECT_EQ(u->questData.questList[0].level, 7);
        EXPECT_EQ(u->dungeonData.dungeonList.at(1)->maxClearLevel, 9);
        EXPECT_EQ(u->worldMapDungeonData.dungeonList.at(4)->clearedCount, 1);
        EXPECT_FALSE(u->worldMapDungeonData.dungeonList.at(4)->canConvertTime.empty());
        ASSERT_EQ(u->islandStorageData.storageInfoList.size(), 1u);
        EXPECT_EQ(u->islandStorageData.storageInfoList[0]->islandLevel, 3);
        EXPECT_EQ(u->islandStorageData.storageInfoList[0]->assets.at(0).amount, 300000);
        EXPECT_EQ(u->worldMapNPCData.GetNPC(eNPCID::Logger)->level, 3);
        EXPECT_TRUE(u->worldMapMinerData.minerList.at(1).purchased);
        EXPECT_EQ(u->worldMapMinerData.minerList.at(1).level, 2);
        const IceKingdomMineInfo* mine = u->iceKingdomMineData.GetMine(1);
        EXPECT_TRUE(mine->IsOpenMine());
        EXPECT_EQ(mine->GetAllocatedMinerCount(), 2);
        EXPECT_EQ(mine->exp, kMineExp);
        EXPECT_EQ(u->storeData.GetStoreInfo(eStoreItemID::StarterPackage1)->purchaseCount, 1);
        EXPECT_FALSE(u->storeData.GetStoreInfo(eStoreItemID::StarterPackage1)->CanPurchase()) << "bought once of one";
        EXPECT_EQ(u->specialMarketData.purchasedItemList.size(), 2u);
        EXPECT_EQ(u->specialMarketData.GetMarketItemList().size(), 2u) << "the day's other two offers";
    }

    // Loads, plays to the first timed save, quits.
    void LoadSaveOnTheTimerAndQuit() {
        LaunchToGame();
        HoldTheLadder();
        ExpectLiveState();
        // The same server has already answered the earlier launches, so a new save shows only as a
        // rise above this count. The loop plays one second at a time, for at most 120.
        const int64_t savesBefore = server.Count(static_cast<int>(eServerAPIType::SaveUserData));
        for (int i = 0; i < 120 && server.Count(static_cast<int>(eServerAPIType::SaveUserData)) == savesBefore; ++i)
            ASSERT_TRUE(run->Play(1)) << run->failure();
        ASSERT_GT(server.Count(static_cast<int>(eServerAPIType::SaveUserData)), savesBefore) << "no timed save";
        ASSERT_TRUE(run->Quit()) << run->failure() << "\n" << log;
    }

    // These outlive a relaunch because the fixture object lasts for the whole test, while the
    // game's own objects are built anew.
    int64_t gold = 0;
    int artifactLevel = 0;
    eUnitID heroID{};
    eEquipSlotType wornSlot{};
};

TEST_F(SavedStateSurvivesLaunches, EveryPartIsStoredUnchangedByTheTwoLaunchesAfterTheChange) {
    LaunchToGame();
    HoldTheLadder();
    // Read while the game is loaded, since the stored record is looked up by it after the quit.
    const int userNo = user()->GetUserNo();
    ChangeEveryPart();
    ASSERT_TRUE(run->Play(2)) << run->failure();  // the ticket timers start with the first steps of play
    // The heartbeat brings the server's free island tickets; the stored record holds them from here on.
    for (int i = 0; i < 240 && user()->userSaveData.islandTicket != 3; ++i) ASSERT_TRUE(run->Play(1)) << run->failure();
    // Tickets that arrived only in a later launch would show up as a change to the record.
    ASSERT_EQ(user()->userSaveData.islandTicket, 3);
    ASSERT_TRUE(run->Quit()) << run->failure() << "\n" << log;
    const auto first = StoredParts(server, userNo);
    // An empty or partial record would leave the loop below with little to compare and let it
    // pass. A part added to the record changes this number and needs its own change in
    // ChangeEveryPart.
    ASSERT_EQ(first.size(), 21u);

    for (int launch = 2; launch <= 3; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        LoadSaveOnTheTimerAndQuit();
        const auto stored = StoredParts(server, userNo);
        // Both launches are compared with the first record, not with each other, so a small drift
        // from launch to launch cannot go unnoticed.
        for (const auto& [name, text] : first) {
            auto it = stored.find(name);
            ASSERT_NE(it, stored.end()) << name;
            EXPECT_EQ(FirstDifference(text, it->second), "") << name;
        }
    }
    // The helper checks the live state before its launch saves, so one more load is needed to see
    // that what the third launch stored also comes back.
    LaunchToGame();
    ExpectLiveState();
}
