// The item randomness table: background load of the generated asset, look-ups before and after the
// index is published, the stopgap scan, and refusal of damaged tables.
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <thread>

#include "ItemTestSupport.h"
#include "core/ExtensionMethods.h"
#include "core/UtilRandom.h"
#include "battle/GameManager.h"
#include "engine/Resources.h"
#include "items/ItemData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

namespace {

// The value the generated asset holds for a seed and range, read straight from its text.
int AssetValue(int seed, const char* range) {
    // The lambda runs once, on the first call, so the asset is unpacked a single time and later
    // look-ups search the same text. A failed unzip is reported here and leaves an empty string,
    // in which no entry is found.
    static const std::string json = [] {
        auto packed = engine::Resources::LoadText(ItemRandomManager::ASSET_PATH);
        EXPECT_TRUE(packed);
        auto text = ExtensionMethods::ToUnZip(packed ? *packed : "");
        EXPECT_TRUE(text);
        return text ? *text : std::string();
    }();
    // The search relies on the asset writing s, k and v in this order without spaces. Seed 42 with
    // "10,200" looks for {"s":42,"k":"10,200","v": and the comma after the seed keeps 42 from
    // matching 420.
    const std::string entry = "{\"s\":" + std::to_string(seed) + ",\"k\":\"" + range + "\",\"v\":";
    const size_t at = json.find(entry);
    if (at == std::string::npos) return -1;
    int v = -1;
    // Parsing stops at the first character that is not part of the number, so the brace closing
    // the entry ends it. Without a number v stays -1.
    std::from_chars(json.data() + at + entry.size(), json.data() + json.size(), v);
    return v;
}

// Builds a complete table in memory, seeds ascending and four neighbouring entries to a seed.
// Entry 22 gets seed 22 / 4 = 5 and key 22 % 4 = 2, "20,35". The values are filler and need not
// lie within their range.
ItemRandomManager::Infos FullTable() {
    ItemRandomManager::Infos infos(static_cast<size_t>(ItemRandomManager::SEED_COUNT) * 4);
    static const char* const kKeys[4] = {"1,100", "10,200", "20,35", "5,20"};
    for (size_t i = 0; i < infos.size(); ++i) {
        infos[i].s = static_cast<int32_t>(i / 4);
        infos[i].k = kKeys[i % 4];
        infos[i].v = static_cast<int32_t>(i % 97);
    }
    return infos;
}

}  // namespace

class ItemRandomTableTest : public ItemTest {};

// Follows a real load from start to finish. The order matters: the fallback value has to be taken
// before Init, since the published table then changes the answer for the same arguments.
TEST_F(ItemRandomTableTest, LooksUpTheTableOnceTheBackgroundLoadIsPublished) {
    const int fallback = Util::GetRandom(42, 10, 200);
    EXPECT_EQ(Util::GetItemRandom(42, 10, 200), fallback);  // nothing loaded yet

    ItemRandomManager* manager = ItemRandomManager::Instance();
    manager->Init();
    // The deadline turns a load that never publishes into a failed assertion after 60 seconds
    // instead of an endless loop. Each pass steps the engine and also sleeps, so the background
    // thread gets time to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ItemRandomManager::finishedLoad && std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // This has to be an ASSERT because the index is dereferenced below. On failure the message
    // shows how many error lines mention ItemRandom.
    ASSERT_TRUE(ItemRandomManager::finishedLoad) << engine::Debug::CountContaining("ItemRandom", engine::LogLevel::Error);
    EXPECT_EQ(engine::Debug::CountContaining("Load completed ItemRandom Dictionary", engine::LogLevel::Log), 1);
    // The index has one key per seed, not per entry; the ranges of a seed are kept together under
    // it.
    EXPECT_EQ(ItemRandomManager::dict->size(), static_cast<size_t>(ItemRandomManager::SEED_COUNT));

    const int table = AssetValue(42, "10,200");
    // 10 is the lower end of the range, so this also stops the test when AssetValue returned -1
    // for a missing entry.
    ASSERT_GE(table, 10);
    EXPECT_EQ(Util::GetItemRandom(42, 10, 200), table);
    // 139999 is the last seed of the table; 140000, asked below, is the first one past it.
    EXPECT_EQ(Util::GetItemRandom(139999, 5, 20), AssetValue(139999, "5,20"));
    // A range or a seed the table lacks falls back to the seeded generator.
    EXPECT_EQ(Util::GetItemRandom(42, 10, 201), Util::GetRandom(42, 10, 201));
    EXPECT_EQ(Util::GetItemRandom(140000, 1, 100), Util::GetRandom(140000, 1, 100));
    // Above main server 32 the table is never asked.
    DataManager::settedMainServer = 33;
    EXPECT_EQ(Util::GetItemRandom(42, 10, 200), fallback);

    engine::Engine::Step();
    EXPECT_TRUE(manager->inited);  // the equipment re-application has started and waits for the game
}

TEST_F(ItemRandomTableTest, ScansTheEntriesWhileTheIndexIsMissing) {
    // A short table is read but cannot be indexed: look-ups scan its entries and fall back for the rest.
    const std::string json = R"([{"s":7,"k":"1,100","v":61}, {"v":3,"k":"10,200","s":7,"note":[1,{"x":null}]}])";
    std::string error;
    // False here does not mean that nothing was kept. The entries stay in itemRandomInfos while
    // finishedLoad remains false, and that pair of states is what makes GetRandom scan.
    EXPECT_FALSE(ItemRandomManager::LoadFromPackedText(ExtensionMethods::ToZip(json), &error));
    EXPECT_NE(error.find("560000"), std::string::npos) << error;
    ASSERT_TRUE(ItemRandomManager::itemRandomInfos);
    EXPECT_FALSE(ItemRandomManager::finishedLoad);
    EXPECT_EQ(ItemRandomManager::GetRandom(7, 1, 100), 61);
    // This entry lists its members in another order and carries an unknown nested "note", so
    // finding 3 shows that members are read by name and unknown ones are skipped whole.
    EXPECT_EQ(ItemRandomManager::GetRandom(7, 10, 200), 3);
    // Here the seed exists without the range, and in the next check the range exists without the
    // seed. Both must match for an entry to count.
    EXPECT_EQ(ItemRandomManager::GetRandom(7, 20, 35), Util::GetRandom(7, 20, 35));
    EXPECT_EQ(ItemRandomManager::GetRandom(8, 1, 100), Util::GetRandom(8, 1, 100));
}

TEST_F(ItemRandomTableTest, RefusesDamagedTables) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each text has one defect, paired with a fragment of the message it must cause, so a refusal
    // for another reason fails too. 99999999999 is above 2147483647, the largest value a 32-bit
    // seed can hold.
    const Case cases[] = {
        {R"([{"s":1,"k":"1,100","v":2})", "expected ',' or ']'"},
        {R"([{"s":1.5,"k":"1,100","v":2}])", "fraction"},
        {R"([{"s":"1","k":"1,100","v":2}])", "integer"},
        {R"([{"s":1,"k":5,"v":2}])", "k: expected a text"},
        {R"([{"s":1,"k":"1,100","v":2}] x)", "after the table"},
        {R"({"s":1})", "'['"},
        {R"([{"s":99999999999,"k":"1,100","v":2}])", "out of range"},
    };
    for (const Case& c : cases) {
        ItemRandomManager::Infos infos;
        std::string error;
        EXPECT_FALSE(ItemRandomManager::ParseTable(c.json, infos, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
    std::string error;
    // Text that cannot be unpacked fails before there are entries to keep, so unlike the short
    // table it leaves itemRandomInfos empty.
    EXPECT_FALSE(ItemRandomManager::LoadFromPackedText("not packed text", &error));
    EXPECT_FALSE(ItemRandomManager::itemRandomInfos);

    // A group whose entries carry an earlier seed would put a second list under that seed.
    auto infos = FullTable();
    ItemRandomManager::Dict dict;
    // The intact table must be accepted first; the refusal further down is then due to the one
    // changed seed.
    ASSERT_TRUE(ItemRandomManager::BuildDict(infos, dict, &error)) << error;
    EXPECT_EQ(dict.size(), static_cast<size_t>(ItemRandomManager::SEED_COUNT));
    // Entry 20 is the first of seed 5's group. Giving it seed 4 repeats the seed already used by
    // entries 16 to 19.
    infos[4 * 5].s = 4;
    EXPECT_FALSE(ItemRandomManager::BuildDict(infos, dict, &error));
    EXPECT_NE(error.find("seed 4 is listed twice"), std::string::npos) << error;
}

TEST_F(ItemRandomTableTest, KeysMatchOnlyTheirExactText) {
    ItemRandomManager::Infos infos;
    std::string error;
    ASSERT_TRUE(ItemRandomManager::ParseTable(
        R"([{"s":3,"k":"01,100","v":1},{"s":3,"k":"1,100 ","v":2},{"s":3,"k":"\u0031,100","v":3}])", infos, &error))
        << error;
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[2].k, "1,100");
    // Publishing the entries without an index makes the look-up scan them. The two near matches
    // come first, so a comparison that trimmed spaces or parsed the numbers would return 1 or 2.
    ItemRandomManager::itemRandomInfos = std::make_shared<const ItemRandomManager::Infos>(infos);
    EXPECT_EQ(ItemRandomManager::GetRandom(3, 1, 100), 3);  // "01,100" and "1,100 " are other texts
}

TEST_F(ItemRandomTableTest, AppliedStatsMessageByLanguage) {
    EXPECT_EQ(ItemRandomManager::GetAppliedStatsMessage(eSupportLanguage::Korean), "장착된 보석 스텟이 적용되었습니다.");
    EXPECT_EQ(ItemRandomManager::GetAppliedStatsMessage(eSupportLanguage::Russian),
              "Статистика надетого драгоценного камня была применена.");
    // Thai receives the English sentence.
    EXPECT_EQ(ItemRandomManager::GetAppliedStatsMessage(eSupportLanguage::Thai),
              "The stats of the equipped gem have been applied");
}

TEST_F(ItemRandomTableTest, PlacedHeroesReapplyTheirEquipmentAndLongTimePlayersGetAToast) {
    DataManager::Instance()->Init();
    struct Case {
        int mainServer, clearedStage;
        bool reapplied, toast;
    };
    // Stages 999 and 1000 on the same server pin the toast's threshold at 1000. Server 33 is above
    // the table's limit of 32, so even stage 5000 brings neither a new item nor a toast.
    const Case cases[] = {{1, 999, true, false}, {1, 1000, true, true}, {33, 5000, false, false}};
    auto toastShown = [] {
        Toast* toast = Toast::Instance();
        return toast->messageObject && toast->messageObject->activeSelf();
    };
    for (const Case& c : cases) {
        engine::Engine::Reset();
        ItemRandomManager::ResetTable();
        DataManager::settedMainServer = c.mainServer;
        UserData* user = DataManager::Instance()->userData.get();
        user->SetClearedMaxStageLevel(eStageMode::Forest, c.clearedStage);
        // A placed hero wearing a weapon that was read before the table was ready.
        UserCharacterInfo* hero = nullptr;
        ItemInfo::Ptr worn;
        // Takes the first placed hero able to wear one of the three weapons, so the test does not
        // depend on which classes the default team contains.
        for (UserCharacterInfo* placed : user->userCharacterData.GetAllocatedCharacterList(-1)) {
            for (eItemID id : {eItemID::Sword, eItemID::Staff, eItemID::Bow}) {
                ItemInfo::Ptr weapon = ItemData::Instance()->GetItem(id, eItemQuality::S);
                if (!weapon || !placed->CanEquipmentItem(*weapon)) continue;
                // A copy is worn so that the shared template keeps its own seed. Seed 77 is the
                // mark checked after the re-application.
                worn = weapon->ShallowCopy(true);
                worn->randomSeed = 77;
                worn->SetData();
                placed->EquipItem(worn);
                hero = placed;
                break;
            }
            if (hero) break;
        }
        ASSERT_NE(hero, nullptr) << "the default team wears a weapon";
        ASSERT_EQ(hero->GetItem(eEquipSlotType::Weapon), worn);

        // While this flag is false the manager may start but has to wait, which separates the
        // checks before and after it is raised.
        GameManager::inited = false;
        ASSERT_FALSE(ItemRandomManager::LoadFromPackedText("x", nullptr));
        ItemRandomManager::finishedLoad = true;  // as a completed load leaves it
        ItemRandomManager* manager = ItemRandomManager::Instance();
        engine::Engine::RunFrames(3);
        EXPECT_TRUE(manager->inited);
        EXPECT_FALSE(toastShown());  // waits for the game to be initialised
        EXPECT_EQ(hero->GetItem(eEquipSlotType::Weapon), worn);
        GameManager::inited = true;
        engine::Engine::RunFrames(2);
        EXPECT_EQ(toastShown(), c.toast) << c.mainServer << " " << c.clearedStage;
        if (c.toast) {
            EXPECT_EQ(Toast::Instance()->normalLabel->text(), "장착된 보석 스텟이 적용되었습니다.");
        }
        // Re-applied: the slot holds an item built afresh from the saved form, the same weapon and seed.
        const ItemInfo::Ptr now = hero->GetItem(eEquipSlotType::Weapon);
        ASSERT_TRUE(now);
        // Comparing pointers tells a rebuilt item from the old one, as id and seed are equal in
        // both.
        EXPECT_EQ(now != worn, c.reapplied) << c.mainServer;
        EXPECT_EQ(now->itemID, worn->itemID);
        EXPECT_EQ(now->randomSeed, 77);
        // The user data is shared by the cases, so the slot is emptied for the next one.
        hero->UnequipItem(now);
    }
    // Both outlive the test object, so they are put back for the tests that follow.
    GameManager::inited = false;
    DataManager::Instance()->userData.reset();
}
