/*
 * Derives a dungeon's looks, boss, drops and drop odds from its type and a level, by way of small
 * constant tables and formulas. The numeric value of the type is the table index, so the table
 * lookups check its range first and otherwise give an empty string or None. The three dungeons
 * name a drop by quality and index, while the raid keeps a list of catalogue items that is built
 * on the first request that can fill it. Progress is one number, the highest open level, which
 * goes up when exactly that level is cleared.
 */
#include "battlemenu/DungeonInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Math.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "server/EventRequests.h"
#include "server/WWWManager.h"
#include "ui/UIManager.h"

namespace {

using Q = eItemQuality;
using I = eItemID;

// Drop ids per dungeon: B, A, S index 0, S index 1, S any other index.
struct DropRow {
    eItemID b, a, s0, s1, s2;
};
// A row is picked by the numeric value of the dungeon type, so the order has to follow the enum;
// the raid, which comes fourth, has no row.
constexpr DropRow kDrops[3] = {
    {I::StrangeEgg, I::MagicFlower, I::AncientStone, I::MagicFish, I::AncientIce},
    {I::DragonTeeth, I::DragonWing, I::DragonHeart, I::DragonsEye, I::FruitOfLife},
    {I::EvilEssence, I::BlackBlood, I::SpritDead, I::GhostBead, I::LivingFire},
};

// The raid's drop list: the raid material, the three raid weapons, then the 20 raid armour pieces by id.
constexpr eItemID kRaidFirstArmor = I::RaidClothHat;
constexpr int kRaidArmorCount = 20;

// The looks of the three dungeons and the raid, by type: icon, name key.
struct Look {
    std::string_view icon;
    std::string_view name;
};
constexpr Look kLooks[4] = {{"s_067", Locale::Key("안개낀 늪")},
                            {"y_nn10", Locale::Key("고대 드래곤의 둥지")},
                            {"s_110", Locale::Key("불타는 나락")},
                            {"s_095", Locale::Key("개인 레이드 던전")}};

// Null for a value outside 0 to 3, which the callers turn into an empty string.
const Look* LookOf(eDungeonType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < 4 ? &kLooks[t] : nullptr;
}

}  // namespace

std::string DungeonInfo::GetIcon() const {
    const Look* look = LookOf(dungeonType);
    return look ? std::string(look->icon) : std::string();
}

std::string DungeonInfo::GetDungeonName(eDungeonType type) {
    const Look* look = LookOf(type);
    return look ? Locale::Text(look->name) : std::string();
}

std::string DungeonInfo::GetTicketIcon() const { return LookOf(dungeonType) ? "dungeon_ticket" : ""; }

widgets::Atlas* DungeonInfo::GetAtlas() const { return UIManager::Instance()->spellIcon2; }

std::string DungeonInfo::GetBossIcon() const {
    std::string name(codec::EnumName(GetBoss()));
    // The cast to unsigned char matters because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

eUnitID DungeonInfo::GetBoss() const {
    switch (dungeonType) {
        case eDungeonType::Swamp: return eUnitID::SeaserpentBoss;
        case eDungeonType::DragonLair: return eUnitID::DragonBoss;
        case eDungeonType::Hell:
        case eDungeonType::PersonalRaid: return eUnitID::Flameheart;
        default: return eUnitID::Waterserpent;
    }
}

eItemID DungeonInfo::GetDropItemID(eItemQuality quality, int index) const {
    const int type = static_cast<int>(dungeonType);
    if (type < 0 || type > 2) return I::None;
    const DropRow& row = kDrops[type];
    switch (quality) {
        case Q::B: return row.b;
        case Q::A: return row.a;
        case Q::S: return index == 0 ? row.s0 : index == 1 ? row.s1 : row.s2;
        default: return I::None;
    }
}

ItemInfo::Ptr DungeonInfo::GetDropItem(eItemQuality quality, int index) const {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(GetDropItemID(quality, index));
    // The quality is written onto the returned item itself, so this depends on the catalogue
    // giving each caller its own copy.
    if (item) item->itemQuality = quality;
    return item;
}

float DungeonInfo::GetDropRate(eItemQuality quality, int level) {
    const float l = static_cast<float>(level);
    switch (quality) {
        // The S rate meets its cap at level 334 and the A rate at level 35; level 20 gives 0.03
        // for S and 0.4 for A.
        case Q::S: return std::clamp(l * 0.0015f, 0.0f, 0.5f);
        case Q::A: return std::clamp(l * 0.02f, 0.0f, 0.7f);
        default: return 1.0f;
    }
}

float DungeonInfo::GetDropRatePercentage(eItemQuality quality, int level) { return GetDropRate(quality, level) * 100.0f; }

int DungeonInfo::GetDropCount(eItemQuality quality, int level) {
    const bool first = DataManager::settedMainServer == 1;
    // Rounding up gives at least one from level 1 on. At level 12 main server 1 gives ceil(1.2) =
    // 2 of S and 6 of A, the others ceil(0.36) = 1 and ceil(2.4) = 3.
    const float factor = quality == Q::A ? (first ? 0.5f : 0.2f) : quality == Q::S ? (first ? 0.1f : 0.03f) : (first ? 3.0f : 0.5f);
    return static_cast<int>(std::ceil(static_cast<float>(level) * factor));
}

void DungeonInfo::AddRewardItem() {
    if (isDungeon || !raidDropItemList.empty()) return;
    std::vector<eItemID> ids = {I::DustOfSoul, I::DragonSlayer, I::SoulStriker, I::HeavenStaff};
    // Adds 0 to 19 to the first armour id, which relies on the 20 ids being consecutive in the
    // enum.
    for (int i = 0; i < kRaidArmorCount; ++i) ids.push_back(static_cast<eItemID>(static_cast<int>(kRaidFirstArmor) + i));
    std::vector<ItemInfo::Ptr> list;
    for (eItemID id : ids)
        if (ItemInfo::Ptr item = ItemData::Instance()->GetItem(id)) list.push_back(std::move(item));
    // Before the catalogue is built the list stays empty and is filled at the next ask.
    if (list.size() == ids.size()) raidDropItemList = std::move(list);
}

// The reference is to the member, so it is valid only as long as this record lives.
const std::vector<ItemInfo::Ptr>& DungeonInfo::GetRaidDropItemList() {
    AddRewardItem();
    return raidDropItemList;
}

int DungeonInfo::GetDropItemCount(int dungeonLevel, eItemID itemID) { return itemID == I::DustOfSoul ? 2 * dungeonLevel : 1; }

float DungeonInfo::GetDungeonItemDropRate(int currentLevel) {
    // Level 100 gives about 63.1 × 0.0012 = 0.076; the cap holds from level 167 on, where the
    // power passes 100.
    return std::clamp(engine::Mathf::Pow(static_cast<float>(currentLevel), 0.9f) * 0.0012f, 0.0f, 0.12f);
}

std::string DungeonInfo::GetDungeonItemDropPercentage(int currentLevel) {
    return ExtensionMethods::ToAutoDecimalPointFormat(GetDungeonItemDropRate(currentLevel) * 100.0f);
}

void DungeonInfo::IncreaseClearLevel(int curLevel, bool sendEvent) {
    if (curLevel != maxClearLevel) return;  // a sweep or a replay of a lower level
    if (sendEvent) {
        RequestSendEventInfo report;
        report.userID = DataManager::GetUserID();
        report.eventType = eEventType::Dungeon;
        report.eventValue = curLevel;
        report.itemID = static_cast<eItemID>(static_cast<int>(dungeonType));  // read back as the dungeon type
        // The raise below does not wait for the answer, so a failed report still opens the next
        // level.
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendEventInfo, report.ToJson());
    }
    // Clearing 7 while 7 is the highest opens 8; a second call with 7 then returns at the top.
    maxClearLevel = curLevel + 1;
}
