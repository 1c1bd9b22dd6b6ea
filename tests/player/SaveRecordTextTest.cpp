// The whole save record's bytes: the server keeps them and older clients read them, so a faster writer
// or packer must produce exactly the text and the packed form it produced before. The upload packs the
// record at the quick deflate level: other bytes, but the same text once unpacked.
#include <functional>
#include <string>

#include "PlayerFixture.h"
#include "codec/Base64.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"
#include "player/UnsentSave.h"
#include "items/ItemData.h"
#include "server/SaveDataClass.h"
#include "server/WWWManager.h"

namespace {

// `count` equipment items from the catalogue in its order, each with its own seeds and reinforce level,
// and a seeded jewel in every other one that can take a socket.
std::vector<ItemInfo::Ptr> Equipment(size_t count, int salt) {
    std::vector<ItemInfo::Ptr> items;
    const ItemData& catalogue = *ItemData::Instance();
    int n = 0;
    for (const auto& t : catalogue.itemList) {
        if (items.size() == count) break;
        if (!t->IsEquipmentItem()) continue;
        ItemInfo::Ptr item = t->ShallowCopy(true);
        ++n;
        item->reinforceLevel = (n * 7 + salt) % 81;
        item->randomSeed = 100 * n + salt;
        item->randomSeed2 = 9999 - n;
        item->itemLock = n % 3 == 0;
        if (n % 2 == 0 && item->CanHasSocket()) {
            item->DoMakeSocket();
            if (auto jewel = catalogue.GetItem(static_cast<eItemID>(4000 + n), true)) {
                jewel->randomSeed = n;
                item->socketItem = jewel;
            }
        }
        item->SetData();
        items.push_back(item);
    }
    return items;
}

// The device identifier is made afresh per run; it is swapped for a fixed one so the text can be pinned.
std::string WithFixedDevice(std::string text, const std::string& id) {
    for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at)) text.replace(at, id.size(), "DEVICE");
    return text;
}

}  // namespace

class SaveRecordText : public PlayerTest {};

TEST_F(SaveRecordText, RecordAndItsPackedFormKeepTheirBytes) {
    ItemData::Instance()->Init();
    UserData& u = *user;
    u.userSaveData.no = 7;
    u.userSaveData.nickName = "용사 \"큰\"\\\n\t\x01";  // every kind of escape, twice over inside the record
    u.userSaveData.dataVer = 9007199254740993;         // wider than a double: a digit string
    u.userSaveData.asset[1] = 1234;
    u.userInventoryData.itemList = Equipment(24, 1);
    u.userStorageData.itemList = Equipment(9, 5);
    ASSERT_EQ(u.userInventoryData.itemList.size(), 24u);

    const std::string json = WithFixedDevice(u.saveData.ToJson(u), DataManager::GetUserID());
    const std::string packed = ExtensionMethods::ToZip(json);
    // Taken from the writer and packer as they were before either was made faster.
    EXPECT_EQ(json.size(), 71963u);
    EXPECT_EQ(WWWManager::HashCode(json), 1983182623);
    EXPECT_EQ(packed.size(), 5016u);
    EXPECT_EQ(WWWManager::HashCode(packed), -2016760184);
    EXPECT_NE(json.find(R"(\"nickName\":\"용사 \\\"큰\\\"\\\\\\n\\t\\u0001\")"), std::string::npos);
    EXPECT_NE(json.find(R"(\"dataVer\":\"9007199254740993\")"), std::string::npos);
    // A second write of the same state is the same text: the bag's scratch arrays are cleared between saves.
    EXPECT_EQ(WithFixedDevice(u.saveData.ToJson(u), DataManager::GetUserID()), json);

    // The upload's quick form: other bytes, a valid packed text of exactly that text (length field 71963).
    const std::string quick = ExtensionMethods::ToZipQuick(json);
    EXPECT_NE(quick, packed);
    std::string raw;
    ASSERT_TRUE(codec::Base64Decode(quick, raw));
    EXPECT_EQ(raw.substr(0, 4), std::string("\x1B\x19\x01\x00", 4));
    std::string error;
    std::optional<std::string> back = ExtensionMethods::ToUnZip(quick, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_TRUE(*back == json);
    // What an upload takes is that form of the record as written now.
    const std::optional<std::string> taken = ExtensionMethods::ToUnZip(UnsentSave::Take().data);
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(WithFixedDevice(*taken, DataManager::GetUserID()) == json);
}

// Between saves the record's text follows every part that changed, and only those: each write is the
// record's members written as the codec writes them, also when a part goes back to an earlier text.
TEST_F(SaveRecordText, EachWriteFollowsThePartsThatChanged) {
    ItemData::Instance()->Init();
    UserData& u = *user;
    u.userSaveData.nickName = "first";
    u.userInventoryData.itemList = Equipment(6, 2);
    ASSERT_FALSE(u.questData.questList.empty());
    const int questLevel = u.questData.questList[0].level;
    const int itemLevel = u.userInventoryData.itemList[3]->reinforceLevel;
    const std::string before = u.saveData.ToJson(u);
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"the profile", [&] { u.userSaveData.nickName = "second"; }},
        {"a bag item", [&] { u.userInventoryData.itemList[3]->reinforceLevel = itemLevel + 1; }},
        {"a quest", [&] { u.questData.questList[0].level = questLevel + 40; }},
        {"two parts at once", [&] {
             u.userSaveData.nickName = "third";
             u.questData.questList[0].level = questLevel + 41;
         }},
        {"nothing", [] {}},
        {"all back as before", [&] {
             u.userSaveData.nickName = "first";
             u.userInventoryData.itemList[3]->reinforceLevel = itemLevel;
             u.questData.questList[0].level = questLevel;
         }},
    };
    std::string last = before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const std::string text = u.saveData.ToJson(u);
        EXPECT_TRUE(text == codec::ToJsonText(static_cast<const SaveDataClass&>(u.saveData)));
        EXPECT_EQ(text == last, std::string(step.what) == "nothing");
        last = text;
    }
    EXPECT_TRUE(last == before);
    EXPECT_NE(before.find(R"(\"nickName\":\"first\")"), std::string::npos);
}
