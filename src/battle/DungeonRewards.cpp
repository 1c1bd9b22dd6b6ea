/*
 * Turns a dungeon or raid clear into a list of reward entries, cuts such a list into mails and
 * works out the gold of an infinity run. Chances become whole numbers that are compared with the
 * caller's draw. The draws come in a fixed order, and some are made only when an earlier test lets
 * the code reach them, so a scripted draw must follow the same path.
 */
#include "battle/DungeonRewards.h"

#include <algorithm>
#include <cmath>

#include "battlemenu/DungeonInfo.h"
#include "core/UtilNumber.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "items/ItemData.h"

namespace {

using Q = eItemQuality;

AssetInfoClass ItemEntry(eItemID id, eItemQuality quality, int64_t amount) {
    AssetInfoClass entry;
    entry.assetType = eAssetType::Item;
    entry.itemID = id;
    entry.itemQuility = quality;
    entry.amount = amount;
    return entry;
}

// Rounds down to whole thousandths: a rate of 0.0259 gives 25.
int Permille(float rate) { return static_cast<int>(std::floor(rate * 1000.0f)); }

}  // namespace

// The engine's integer range leaves out its upper end, so one is added to keep hi reachable.
int DungeonRewards::EngineDraw(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

std::vector<AssetInfoClass> DungeonRewards::DungeonClear(const DungeonInfo& dungeon, int level, int mainServer,
                                                         const Draw& draw) {
    std::vector<AssetInfoClass> list;
    auto add = [&](eItemQuality quality, int index, int64_t amount) {
        list.push_back(ItemEntry(dungeon.GetDropItemID(quality, index), quality, amount));
    };
    add(Q::B, 0, DungeonInfo::GetDropCount(Q::B, level));
    if (Permille(DungeonInfo::GetDropRate(Q::A, level)) >= draw(0, 999)) add(Q::A, 0, DungeonInfo::GetDropCount(Q::A, level));
    const int s = Permille(DungeonInfo::GetDropRate(Q::S, level));
    if (s >= draw(0, 999)) add(Q::S, 0, DungeonInfo::GetDropCount(Q::S, level));
    // Half the S chance, rounded down, feeds the next two tests, each with its own cap: s = 75
    // gives h = 37, used as 37 for the extra entry and cut to 20 for the rare one.
    const int h = static_cast<int>(std::floor(static_cast<float>(s) * 0.5f));
    if (std::clamp(h, 0, 50) >= draw(0, 999))
        add(Q::S, 1, std::max(1, static_cast<int>(std::floor(static_cast<float>(DungeonInfo::GetDropCount(Q::S, level)) * 0.5f))));
    // The server test stands first, so on other servers this draw is not made at all.
    if ((mainServer == 1 || mainServer == 20) && std::clamp(h, 0, 20) >= draw(0, 999)) add(Q::S, 2, 1);
    return list;
}

std::vector<AssetInfoClass> DungeonRewards::RaidClear(DungeonInfo& raid, int level, const Draw& draw) {
    std::vector<AssetInfoClass> list;
    AssetInfoClass jewels;
    jewels.assetType = eAssetType::Jewel;
    // Level 3 gives 8 jewels; from level 15 on the amount stays at 20.
    jewels.amount = std::clamp(level + 5, 0, 20);
    list.push_back(jewels);
    list.push_back(ItemEntry(eItemID::DustOfSoul, Q::B, DungeonInfo::GetDropItemCount(level, eItemID::DustOfSoul)));

    const int chance = static_cast<int>(std::ceil(DungeonInfo::GetDungeonItemDropRate(level) * 10000.0f));
    // A miss returns the jewels and the material alone, before any weapon or armour draw.
    if (chance < draw(0, 8999)) return list;
    eItemID id = eItemID::None;
    eEquipmentCategoryType category = eEquipmentCategoryType::Weapon;
    // 100 of the 600 values, one in six, lead to a weapon; the rest lead to armour.
    if (draw(0, 599) < 100) {
        static constexpr eItemID kWeapons[] = {eItemID::DragonSlayer, eItemID::SoulStriker, eItemID::HeavenStaff};
        id = kWeapons[draw(0, 2)];
    } else {
        std::vector<eItemID> armour;
        for (const ItemInfo::Ptr& item : raid.GetRaidDropItemList())
            if (item->IsArmor()) armour.push_back(item->itemID);
        // An empty list would make the draw below run from 0 to -1 and index an empty vector.
        if (armour.empty()) return list;  // no catalogue to draw from
        id = armour[static_cast<size_t>(draw(0, static_cast<int>(armour.size()) - 1))];
        category = eEquipmentCategoryType::Armor;
    }
    AssetInfoClass piece = ItemEntry(id, Q::S, 1);
    // The roll depends on the category, so category must agree with the id picked above; it starts
    // as Weapon and the armour branch changes it.
    const RaidItemInfo roll = ItemData::Instance()->GetRaidItemInfo(category);
    piece.randomSeed = roll.randomSeed;
    piece.randomSeed2 = roll.randomSeed2;
    piece.itemSpecialAbility = roll.itemSpecialAbility;
    list.push_back(piece);
    return list;
}

std::vector<MailInfo> DungeonRewards::Mails(const std::vector<AssetInfoClass>& rewards, const std::string& title) {
    std::vector<MailInfo> mails;
    // Four rewards make mails of three and one entries; an empty list makes no mail.
    for (size_t first = 0; first < rewards.size(); first += 3) {
        MailInfo mail;
        mail.title = title;
        const size_t last = std::min(first + 3, rewards.size());
        mail.assetList.assign(rewards.begin() + static_cast<std::ptrdiff_t>(first), rewards.begin() + static_cast<std::ptrdiff_t>(last));
        mails.push_back(std::move(mail));
        if (last == rewards.size()) break;
    }
    return mails;
}

int64_t DungeonRewards::InfinityGold(int currentInfinityStage) {
    // The floor reached is not counted as cleared: stage 5 gives n = 4, 4^1.5 = 8, so 59000 per
    // floor and 236000 in all. Stage 1 gives 0. Beyond 30 floors the gold per floor stops rising,
    // but the total still grows with n.
    const int n = currentInfinityStage - 1;
    const int64_t k = Util::ToLong(engine::Mathf::Pow(static_cast<float>(std::clamp(n, 0, 30)), 1.5f));
    const int64_t perFloor = 55000 + 500 * k;
    return perFloor * n;
}
