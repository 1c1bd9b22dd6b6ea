/*
 * Works out a mine's yield from the time since lastGetDate and turns it into materials. The level
 * follows from the experience and sets the mining period, which together with the miner count
 * gives the number waiting. GetMiningItem draws that many from the table, and a real collection
 * then mails the list and books it. Booking adds experience and moves lastGetDate, so it has to
 * come after the count and the draw. It also triggers the opening of following mines and the
 * redraw of the town.
 */
#include "worldmap/IceKingdomMineInfo.h"

#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilLevel.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "worldmap/IceKingdomMineData.h"
#include "worldmap/WorldMapIceKingdom.h"

namespace {

// The second miner's price by mine, in jewels and in honor points alike.
constexpr int kAddMinerPrice[] = {500, 1000, 2000, 1000, 2000, 4000};

// The order of the rows matters: GetItem picks by index with limits of its own and does not read
// the percentages.
struct TableRow {
    eItemID item;
    int percentage;
};
// By region mine 1..3: the crystal column (main server 1, and hellfire elsewhere) and the cloth column.
const std::vector<TableRow> kCrystalTables[] = {
    {{eItemID::IceCrystal, 30}, {eItemID::MagicPowder, 70}},
    {{eItemID::IceCrystal, 30}, {eItemID::MagicPowder, 40}, {eItemID::MagicStone, 30}},
    {{eItemID::SmudgedCrystal, 30}, {eItemID::IceCrystal, 30}, {eItemID::MagicPowder, 20}, {eItemID::MagicStone, 20}},
};
const std::vector<TableRow> kClothTables[] = {
    {{eItemID::Fabric, 30}, {eItemID::Essence, 70}},
    {{eItemID::Fabric, 30}, {eItemID::Essence, 40}, {eItemID::Panel, 30}},
    {{eItemID::Fabric, 30}, {eItemID::Powder, 30}, {eItemID::Panel, 20}, {eItemID::Metal, 20}},
};

}  // namespace

// Uses the main server set at the moment of the call; a later change takes effect only when this
// runs again. An invalid level leaves the table empty.
void IceKingdomMineInfo::SetMineLevel(int mineLevel_) {
    mineLevel = mineLevel_;
    itemList.clear();
    if (mineLevel < 1 || mineLevel > 6) return;
    const bool cloth = DataManager::settedMainServer != 1 && mineLevel <= 3;
    const eItemQuality quality = cloth ? eItemQuality::S : eItemQuality::A;
    // Mines 4 to 6 share the rows of 1 to 3: mine 5 has town level 2 and takes index 1.
    const int region = GetCurrentMineLevel() - 1;
    for (const TableRow& row : (cloth ? kClothTables : kCrystalTables)[region]) itemList.emplace_back(row.item, quality, row.percentage);
}

void IceKingdomMineInfo::SetOpenMine() {
    isOpen = true;
    // Resizing keeps existing entries, so a second miner already allocated stays. The new start
    // time, however, discards any time accrued so far.
    allocatedMiner.resize(MINERS_PER_MINE);
    allocatedMiner[0].allocated = true;
    lastGetDate = Util::Now();
}

bool IceKingdomMineInfo::CanOpenMine() const {
    // A mine without a link counts as openable, so the links must be set before this is asked for
    // mines 2, 3, 5 and 6.
    if (mineLevel == 1 || mineLevel == 4 || !parentMine) return true;
    return parentMine->GetLevel() >= OPEN_LEVEL;
}

void IceKingdomMineInfo::AddMiner() {
    // A record may hold fewer than two slots; writing to slot 1 without this would run past the
    // end.
    allocatedMiner.resize(MINERS_PER_MINE);
    allocatedMiner[1].allocated = true;
}

int IceKingdomMineInfo::GetAllocatedMinerCount() const {
    return static_cast<int>(std::count_if(allocatedMiner.begin(), allocatedMiner.end(),
                                           [](const IceKingdomMinerInfoClass& m) { return m.allocated; }));
}

int IceKingdomMineInfo::GetNeedForJewelAmountForAddMiner() const {
    return mineLevel >= 1 && mineLevel <= 6 ? kAddMinerPrice[mineLevel - 1] : 0;
}

int IceKingdomMineInfo::GetNeedForHonorAmountForAddMiner() const { return GetNeedForJewelAmountForAddMiner(); }

std::string IceKingdomMineInfo::GetMineTitle() const {
    return Format::Str("{0} {1}", Locale::Text("광산"), GetCurrentMineLevel());
}

// Experience of 0 or less is level 1 without a lookup.
int IceKingdomMineInfo::GetLevel() const { return exp <= 0 ? 1 : Util::GetIceKingdomMineLevel(exp, mineLevel); }

int IceKingdomMineInfo::GetCurrentExp() const { return Util::GetIceKingdomMineCurrentExp(exp, mineLevel); }

int IceKingdomMineInfo::GetNextLevelUpExp() const { return Util::GetNeedExpForIceKingdomMineLevelUp(GetLevel(), mineLevel); }

float IceKingdomMineInfo::GetProgress() const { return Util::GetIceKingdomMineExpProgress(exp, mineLevel); }

int IceKingdomMineInfo::GetProgressPercentage() const { return static_cast<int>(std::floor(100.0f * GetProgress())); }

// Level 1 takes 60 minutes and level 20 takes 41. The clamp keeps the period from ever reaching 0,
// which matters because other methods divide by it.
int IceKingdomMineInfo::GetMiningMin() const { return 61 - std::clamp(GetLevel(), 1, MAX_LEVEL); }

int IceKingdomMineInfo::ElapsedMin() const { return std::max(0, Util::GetDiffMin(Util::Now(), lastGetDate)); }

int64_t IceKingdomMineInfo::ElapsedSec() const { return std::max<int64_t>(0, Util::GetDiffSec(Util::Now(), lastGetDate)); }

// Only complete periods count. At level 1 with two miners, 150 minutes make 2 periods and 4
// materials; from 48 periods on the result stays at 96.
int IceKingdomMineInfo::CanGetMiningItemCount() const {
    const int miners = GetAllocatedMinerCount();
    const int periods = static_cast<int>(std::floor(static_cast<float>(ElapsedMin()) / static_cast<float>(GetMiningMin())));
    return std::max(0, std::min(miners * periods, miners * STORE_PER_MINER));
}

// Without miners this compares 0 with 0 and is true.
bool IceKingdomMineInfo::IsFull() const { return CanGetMiningItemCount() >= GetAllocatedMinerCount() * STORE_PER_MINER; }

int IceKingdomMineInfo::GetCurrentMiningMin() const { return ElapsedMin() % GetMiningMin(); }

// Rounds up, so a started period shows at least 1. At level 1, 5430 seconds leave 1830 of 3600,
// which is 50.8 and shows as 51.
int IceKingdomMineInfo::GetCurrentMiningPercentage() const {
    if (IsFull()) return 0;
    const int64_t period = 60 * int64_t{GetMiningMin()};
    const int64_t seconds = ElapsedSec() % period;
    return static_cast<int>(std::ceil(static_cast<float>(seconds) / static_cast<float>(period) * 100.0f));
}

// The limits repeat the table's percentages as running sums: for mine 2, r below 30 takes row 0,
// 30 to 69 row 1 and 70 upward row 2, matching 30, 40 and 30. A changed share or row order has to
// be changed here too.
AssetInfoClass IceKingdomMineInfo::GetItem() const {
    const int r = engine::Random::Range(0, 100);
    size_t index = 0;
    switch (GetCurrentMineLevel()) {
        case 1: index = r < 30 ? 0 : 1; break;
        case 2: index = r < 30 ? 0 : (r >= 70 ? 2 : 1); break;
        default: index = r < 30 ? 0 : (r < 60 ? 1 : (r < 80 ? 2 : 3)); break;
    }
    // An empty table yields a default asset instead of a read past the end.
    return index < itemList.size() ? itemList[index].asset : AssetInfoClass{};
}

// Each call draws anew, so a list fetched without getItem is no forecast of what a later
// collection brings.
std::optional<std::vector<AssetInfoClass>> IceKingdomMineInfo::GetMiningItem(bool getItem) {
    const int count = CanGetMiningItemCount();
    if (count <= 0) return std::nullopt;
    std::vector<AssetInfoClass> list;
    for (int i = 0; i < count; ++i) {
        const AssetInfoClass drawn = GetItem();
        // Entries are merged by item ID alone; that suffices because one mine's table has a single
        // quality.
        auto same = std::find_if(list.begin(), list.end(), [&](const AssetInfoClass& a) { return a.itemID == drawn.itemID; });
        if (same != list.end()) {
            ++same->amount;
            continue;
        }
        AssetInfoClass entry;
        entry.assetType = eAssetType::Item;
        entry.itemID = drawn.itemID;
        entry.itemQuility = drawn.itemQuility;
        entry.amount = 1;
        list.push_back(entry);
    }
    if (!getItem) return list;
    // Mailing comes first and booking second, once the list is final.
    MailMiningItems(list);
    SetReceivedMiningItem();
    return list;
}

void IceKingdomMineInfo::MailMiningItems(const std::vector<AssetInfoClass>& list) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    // Four different materials go out as one mail of three and one of one. The min keeps the last
    // slice within the list.
    for (size_t first = 0; first < list.size(); first += MAIL_SIZE) {
        MailInfo mail;
        mail.title = Locale::Text("채광 아이템");
        const size_t last = std::min(list.size(), first + MAIL_SIZE);
        mail.assetList.assign(list.begin() + static_cast<std::ptrdiff_t>(first), list.begin() + static_cast<std::ptrdiff_t>(last));
        user->AddMail(mail, MAIL_DAYS);
    }
}

void IceKingdomMineInfo::SetReceivedMiningItem() {
    // One point of experience per material, counted before lastGetDate moves, since the count
    // would be lost afterwards. The period used below is that of the level just reached.
    exp += CanGetMiningItemCount();
    if (IsFull()) {
        lastGetDate = Util::Now();
    } else {
        const int64_t period = 60 * int64_t{GetMiningMin()};
        // Sets the start back by the unfinished part: at an unchanged level 1, 150 minutes leave
        // 30, so the next material is already half done.
        lastGetDate = Util::GetAddTime(-(ElapsedSec() % period));
    }
    UserData* user = DataManager::Instance()->userData.get();
    // Runs after the experience is added, so a collection that lifts mine 1 to level 5 opens mine
    // 2 at once. Without user data the owning part is used, if one is set.
    if (IceKingdomMineData* data = user ? &user->iceKingdomMineData : parent) data->CheckOpenMine();
    // Redraws the mines only if the town screen exists.
    if (WorldMapIceKingdom* town = WorldMapIceKingdom::Current()) town->UpdateMines();
}
