// The catalogue's rows and the rules that rework them on every refresh.
#include "store/StoreInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/GameManager.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/StoreRules.h"

using ID = eStoreItemID;
using A = eAssetType;
using R = eRealStoreItemID;
using T = eStoreType;
using Q = eItemQuality;
using I = eItemID;

namespace {

constexpr eAtlasType kOwn = eAtlasType::None;
constexpr eAtlasType kShop = eAtlasType::ShopIcon;
constexpr eAtlasType kUI = eAtlasType::UIIcon;

// A fixed catalogue row. Amounts and prices that follow a rule are worked over by ApplyRules.
struct Row {
    // Key of the row. FindRow searches by it, so the order of the table carries no meaning, and of
    // two rows with the same id the first would win.
    ID id;
    T tab;
    R product;
    A need;
    // Zero in the paid rows, which name a store product instead of a price in game currency.
    float price;
    A give;
    // The unit follows the asset given: a plain count, seconds for boosters (259200 is three
    // days), hours for the island shield.
    int amount;
    int limit;
    // Seconds. Zero means the row says nothing about a cooldown, and UpdateInfo then leaves
    // delayTime alone.
    int cooldown;
    eAtlasType atlas;
    const char* sprite;
    // From here on the members have defaults, so the macros below can stop at the sprite; a row
    // that needs one of them is written out in full.
    I item = I::None;  // item rewards
    Q quality = Q::C;
    bool needHelp = false;
    bool itemEntryIsItem = true;  // rows 52 and 56 keep the entry's default kind
};

// A free row: no product, price 0 and no purchase limit; the cooldown is its brake instead.
#define FREE(id, give, amount, cooldown, atlas, sprite) {ID::id, T::FreeShop, R::None, A::Jewel, 0, A::give, amount, 0, cooldown, atlas, sprite}
// A row paid in a game currency. It has no cooldown, so just the limit can restrict it.
#define PRICED(id, tab, need, price, give, amount, limit, atlas, sprite) \
    {ID::id, T::tab, R::None, A::need, price, A::give, amount, limit, 0, atlas, sprite}
// A row on the cash tab, tied to a store product. Price and cooldown are 0.
#define PAID(id, product, give, amount, limit, atlas, sprite) \
    {ID::id, T::CashShop, R::product, A::Cash, 0, A::give, amount, limit, 0, atlas, sprite}

// Starting values for UpdateInfo. Where its switch has a case for an id, the amount, price or
// limit set there replaces the one written here, so changing such a number in the table alone may
// have no effect.
const Row kRows[] = {
    FREE(FreeSpeed2X, Speed, 1200, 1200, kOwn, ""),
    FREE(FreeCoin, Gold, 100, 1800, kShop, "shop_gold_1"),
    FREE(RandomRuneB, RandomBox, 1, 86400, kShop, "chest_random_rune_b"),
    FREE(RandomWeaponB, RandomBox, 1, 86400, kShop, "chest_random_weapon_b"),
    FREE(RandomArmorB, RandomBox, 1, 43200, kShop, "chest_random_armor_b"),
    FREE(RandomAccessoryB, RandomBox, 1, 86400, kShop, "chest_random_acessory_b"),
    PRICED(StageJump100A, GoldShop, Gold, 10000, StageJump, 100, 0, kShop, "stagejump"),
    PRICED(GoldToSilver1, GoldShop, Gold, 10, Silver, 1000, 0, kUI, "icon_silver"),
    PRICED(GoldToSilver2, GoldShop, Gold, 100, Silver, 10000, 0, kUI, "icon_silver"),
    PRICED(GoldToSilver3, GoldShop, Gold, 1000, Silver, 100000, 0, kUI, "icon_silver"),
    PRICED(GoldToSilver4, GoldShop, Gold, 10000, Silver, 1000000, 0, kUI, "icon_silver"),
    PRICED(GoldToSilver5, GoldShop, Gold, 100000, Silver, 10000000, 0, kUI, "icon_silver"),
    {ID::BlessingJewel, T::HonorShop, R::None, A::HonorPoint, 100, A::Item, 10, 30, 0, kShop, "shop_blessing_jewel",
     I::BlessingJewel, Q::A},
    PRICED(StageJump100B, HonorShop, HonorPoint, 50, StageJump, 100, 0, kShop, "stagejump"),
    PRICED(IncreaseMaxCountForDungeonTicket, HonorShop, HonorPoint, 50, DungeonTicket, 1, 5, kOwn, ""),
    PRICED(IncreaseMaxCountForPvPTicket, HonorShop, HonorPoint, 50, PvPTicket, 1, 5, kOwn, ""),
    PRICED(RandomRuneAS1, HonorShop, HonorPoint, 200, RandomBox, 1, 0, kShop, "chest_random_rune"),
    PRICED(RandomWeaponAS1, HonorShop, HonorPoint, 300, RandomBox, 1, 0, kShop, "chest_random_weapon"),
    PRICED(RandomArmorAS1, HonorShop, HonorPoint, 100, RandomBox, 1, 0, kShop, "chest_random_armor"),
    PRICED(RandomAccessoryAS1, HonorShop, HonorPoint, 200, RandomBox, 1, 0, kShop, "chest_random_acessory"),
    PRICED(PaidSpeed2X, JewelShop, Jewel, 1000, Speed, 259200, 0, kOwn, ""),
    PRICED(RandomRuneAS2, JewelShop, Jewel, 1000, RandomBox, 1, 0, kShop, "chest_random_rune"),
    PRICED(RandomWeaponAS2, JewelShop, Jewel, 1200, RandomBox, 1, 0, kShop, "chest_random_weapon"),
    PRICED(RandomArmorAS2, JewelShop, Jewel, 700, RandomBox, 1, 0, kShop, "chest_random_armor"),
    PRICED(RandomAccessoryAS2, JewelShop, Jewel, 800, RandomBox, 1, 0, kShop, "chest_random_acessory"),
    PRICED(JewelToGold1, JewelShop, Jewel, 10, Gold, 10000, 0, kShop, "shop_gold_2"),
    PRICED(JewelToGold2, JewelShop, Jewel, 200, Gold, 200000, 0, kShop, "shop_gold_3"),
    PRICED(JewelToGold3, JewelShop, Jewel, 3000, Gold, 3000000, 0, kShop, "shop_gold_4"),
    PRICED(JewelToGold4, JewelShop, Jewel, 50000, Gold, 50000000, 0, kShop, "shop_gold_5"),
    PAID(LiteDailyJewelPackage, LiteDailyJewelPackage, Package, 1, 0, kShop, "shop_gem_everyday200"),
    PAID(DailyJewelPackage, DailyJewelPackage, Package, 1, 0, kShop, "shop_gem_everyday200"),
    PAID(StarterPackage1, StarterPackage1, Package, 1, 1, kShop, "beginner_package_a"),
    PAID(StarterPackage2, StarterPackage2, Package, 1, 1, kShop, "beginner_package_b"),
    {ID::BlessingJewelPackage, T::CashShop, R::BlessingJewelPackage, A::Cash, 0, A::Item, 100, 20, 0, kShop,
     "blessing_jewel_package", I::BlessingJewel, Q::A},
    PAID(CashToJewel1, Jewel1, Jewel, 100, 0, kShop, "shop_gem_1"),
    PAID(CashToJewel2, Jewel2, Jewel, 500, 0, kShop, "shop_gem_2"),
    PAID(CashToJewel3, Jewel3, Jewel, 1100, 0, kShop, "shop_gem_3"),
    PAID(CashToJewel4, Jewel4, Jewel, 3500, 0, kShop, "shop_gem_4"),
    PAID(CashToJewel5, Jewel5, Jewel, 10000, 0, kShop, "shop_gem_5"),
    PAID(CashToJewel6, Jewel6, Jewel, 25000, 0, kShop, "shop_gem_6"),
    FREE(AdvertisementSpeed3X, Speed3X, 1200, 1200, kOwn, ""),
    PAID(Speed3x1, Speed1, Speed3X, 172800, 0, kUI, "speed2x_icon"),
    PAID(Speed3x2, Speed2, Speed3X, 2419200, 0, kUI, "speed2x_icon"),
    PRICED(HonorSpeed3x1, HonorShop, HonorPoint, 100, Speed3X, 3600, 0, kUI, "speed2x_icon"),
    PRICED(HonorResetTicket, HonorShop, HonorPoint, 300, ResetTicket, 1, 10, kUI, "reset_ticket"),
    PRICED(JewelResetTicket, JewelShop, Jewel, 500, ResetTicket, 1, 0, kUI, "reset_ticket"),
    FREE(RandomJewel1, RandomBox, 1, 172800, kShop, "chest_random_jewel_free"),
    PRICED(RandomJewel2, HonorShop, HonorPoint, 200, RandomBox, 1, 0, kShop, "chest_random_jewel"),
    PRICED(RandomJewel3, JewelShop, Jewel, 1000, RandomBox, 1, 0, kShop, "chest_random_jewel"),
    {ID::RandomBoxSWeapon30, T::CashShop, R::RandomBoxSWeapon30, A::Cash, 0, A::RandomBox, 1, 0, 0, kShop,
     "chest_random_weapon", I::None, Q::C, true},
    {ID::RandomBoxSArmor30, T::CashShop, R::RandomBoxSArmor30, A::Cash, 0, A::RandomBox, 1, 0, 0, kShop,
     "chest_random_armor", I::None, Q::C, true},
    {ID::RandomBoxSAccessory30, T::CashShop, R::RandomBoxSAccessory30, A::Cash, 0, A::RandomBox, 1, 0, 0, kShop,
     "chest_random_acessory", I::None, Q::C, true},
    {ID::ReinforceTicket, T::CashShop, R::ReinforceTicket, A::Cash, 0, A::Item, 3, 0, 0, kShop, "reinforce_ticket",
     I::ReinforceTransferTicket, Q::S, false, false},
    PAID(IslandShield, IslandShield, IslandShield, 24, 0, kShop, "shield_time"),
    PAID(IslandTicket, IslandTicket, IslandTicket, 3, 0, kShop, "island_ticket"),
    PAID(IslandParticipantCancelTicket, IslandParticipantCancelTicket, IslandParticipantCancelTicket, 2, 0, kShop,
         "island_ticket_x"),
    {ID::ReturnTicket, T::CashShop, R::ReturnTicket, A::Cash, 0, A::Item, 3, 0, 0, kShop, "return_ticket",
     I::ReturnTicket, Q::S, false, false},
    // 57 to 59 have no row
    PAID(MonthlyPackage, MonthlyPackage, Package, 1, 0, kShop, "monthly_package"),
    {ID::ReinforcedBlessingJewelPackage, T::CashShop, R::BlessingJewelPackage, A::Cash, 0, A::Item, 250, 40, 0, kShop,
     "Reinforcedblessing_jewel_package", I::ReinforcedBlessingJewel, Q::S},
    FREE(RandomMaterialBoxA, Package, 1, 86400, kShop, "chest_random_transparency"),
    PAID(RandomMaterialBoxB, RandomMaterialBoxB, Package, 1, 0, kUI, "scroll_randombox"),
    PAID(RandomMaterialBoxC, RandomMaterialBoxC, Package, 1, 0, kUI, "scroll_randombox"),
    FREE(AdvertisementGoldBuff, GoldBuff, 600, 1800, kOwn, ""),
    {ID::RandomScrollBox, T::CashShop, R::RandomScrollBox, A::Cash, 0, A::RandomBox, 1, 0, 0, kUI, "scroll_randombox",
     I::None, Q::C, true},
    {ID::JewelReinforceTicket, T::JewelShop, R::None, A::Jewel, 2000, A::Item, 1, 0, 0, kShop, "reinforce_ticket",
     I::ReinforceTransferTicket, Q::S},
    FREE(AdvertisementJewel, Jewel, 30, 1500, kShop, "shop_gem_1"),
    PRICED(GoldBuff, JewelShop, Jewel, 300, GoldBuff, 86400, 0, kOwn, ""),
    PRICED(Speed3x, JewelShop, Jewel, 200, Speed3X, 86400, 0, kOwn, ""),
    PRICED(IslandShieldJewel, JewelShop, Jewel, 500, IslandShield, 24, 0, kShop, "shield_time"),
    {ID::ReturnTicketJewel, T::JewelShop, R::None, A::Jewel, 1000, A::Item, 1, 0, 0, kShop, "return_ticket",
     I::ReturnTicket, Q::S},
    PAID(CashGoldBuff, Speed2, GoldBuff, 2419200, 0, kUI, "x2gold_pvp"),
    // 74 has no row
};

#undef FREE
#undef PRICED
#undef PAID

// Gives null for an id without a row, which callers must check. The pointer refers to the static
// table and stays valid.
const Row* FindRow(ID id) {
    for (const Row& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

// The cleared Forest stage, never below 1, and also 1 while there is no player, so the gold
// formula works before a login.
int Stage() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? std::max(1, user->GetClearedRealMaxStageLevel(eStageMode::Forest)) : 1;
}

// Without a player the effect is 0, which leaves the formulas below at their unboosted values.
float GuildEffect(eMasterResearchType type) {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userGuildData.GetMasterEffectValue(type) : 0.0f;
}

// The cash jewel amount: regular r or base b.
int JewelAmount(int r, int b) {
    const int server = DataManager::settedMainServer;
    // Must come before the IsExistReward test, which is true for servers 29 and 30 and would give
    // them the regular amount.
    if (server == 29 || server == 30) return b;
    if (!StoreInfo::IsExistReward()) return b;
    // The regular amount is tripled below server 29 in groups under 3. For JewelAmount(500, 100)
    // with the reward in force, group 2 gives 1500 and group 4 gives 500; without the reward the
    // result is 100.
    const int f = server < 29 && DataManager::GetServerGroup() < 3 ? 3 : 1;
    return f * r;
}

}  // namespace

namespace StoreRules {

// The base grows by 100 for each full hundred stages, since stage / 100 is an integer division.
// Stage 250 gives 100 * (2 + 1) = 300, and an effect of 0.25 adds 75, so 375 in all. Any fraction
// is rounded up. Before the game is inited the amount is a flat 100.
int FreeCoinGold(bool inited, int stage, float effect) {
    if (!inited) return 100;
    const float h = static_cast<float>(100 * (stage / 100 + 1));
    return static_cast<int>(std::ceil(h * effect + h));
}

// The effect is a fraction of the 1200 seconds: 0.25 adds 300 and gives 1500. Just the bonus is
// rounded up; the base is whole already.
int AdSpeed3XSeconds(bool inited, float effect) {
    if (!inited) return 1200;
    return 1200 + static_cast<int>(std::ceil(1200.0f * effect));
}

// One more jewel for every ten earlier uses, up to ten more: a count of 37 gives 33, and from 100
// on it stays at 40. A negative count is treated as 0.
int AdJewelAmount(int count) { return 30 + std::min(10, std::max(0, count / 10)); }

// The count is the number of purchases already made, so the tenth still costs 100 and the eleventh
// 200. With the row's limit of 30, buying them all costs 1000 + 2000 + 3000 = 6000 honor points.
int BlessingJewelHonorPrice(int count) { return count < 10 ? 100 : count < 20 ? 200 : 300; }

}  // namespace StoreRules

// The id has to be set first, because both calls choose what to do by it. The counters are still
// at their defaults here, so prices that follow the count start at their first step until a save
// is loaded and UpdateInfo runs again.
StoreInfo::StoreInfo(eStoreItemID id) {
    storeItemID = id;
    MakeMonthlyPackageItem();
    UpdateInfo();
}

// True on servers 20, 28, 29 and 30 whatever the language, and up to server 19 when the system
// language is Korean. Servers 21 to 27 and those above 30 get false. It decides the size of the
// cash jewel offers and of the blessing package.
bool StoreInfo::IsExistReward() {
    const int server = DataManager::settedMainServer;
    if (server == 20 || server == 28 || server == 29 || server == 30) return true;
    return server <= 19 && DataManager::GetSystemLanguage() == engine::SystemLanguage::Korean;
}

// An id without a catalogue row also counts as free, because its storeType stays at the default
// FreeShop.
bool StoreInfo::IsFree() const {
    return storeType == T::FreeShop || storeItemID == ID::AdvertisementSpeed3X || storeItemID == ID::AdvertisementGoldBuff ||
           storeItemID == ID::AdvertisementJewel;
}

// Rewrites the catalogue members from the fixed row first and applies the rules second, so
// repeated calls start from the same numbers and never pile up. The saved counters are read but
// not changed. Call it again after purchaseCount, the server or the player's progress changes, or
// the offer shows an outdated price or amount.
void StoreInfo::UpdateInfo() {
    const Row* row = FindRow(storeItemID);
    if (!row) return;  // the special and ad-reward ids keep their defaults
    storeType = row->tab;
    realStoreItemID = row->product;
    needAsset = row->need;
    needAmount = row->price;
    returnAsset = row->give;
    returnAmount = row->amount;
    maxPurchaseCount = row->limit;
    if (row->cooldown != 0) delayTime = row->cooldown;
    atlas = row->atlas;
    sprite = row->sprite;
    needHelp = row->needHelp;

    const int server = DataManager::settedMainServer;
    const int group = DataManager::GetServerGroup();
    switch (storeItemID) {
        case ID::FreeCoin:
            returnAmount = StoreRules::FreeCoinGold(GameManager::inited, Stage(),
                                                    GuildEffect(eMasterResearchType::StoreFreeGoldAmountIncrease));
            break;
        case ID::AdvertisementSpeed3X:
            returnAmount = StoreRules::AdSpeed3XSeconds(GameManager::inited,
                                                        GuildEffect(eMasterResearchType::Game3xSpeedDurationIncrease));
            break;
        case ID::AdvertisementJewel: returnAmount = StoreRules::AdJewelAmount(purchaseCount); break;
        case ID::BlessingJewel: needAmount = static_cast<float>(StoreRules::BlessingJewelHonorPrice(purchaseCount)); break;
        case ID::IncreaseMaxCountForDungeonTicket:
        case ID::IncreaseMaxCountForPvPTicket:
            // Away from server 1 the price climbs by 50 with each purchase: 50, 100, 150, 200 and
            // 250 over the five the row allows. Server 1 pays a flat 200.
            needAmount = server == 1 ? 200.0f : static_cast<float>(50 * purchaseCount + 50);
            break;
        case ID::HonorResetTicket:
            needAmount = server == 1 ? 200.0f : 300.0f;
            // On server 1 the limit becomes 0, which CanPurchase takes as unlimited.
            maxPurchaseCount = server == 1 ? 0 : 10;
            break;
        case ID::GoldBuff: needAmount = group == 1 ? 500.0f : 300.0f; break;
        case ID::Speed3x: needAmount = group == 1 ? 500.0f : 200.0f; break;
        case ID::BlessingJewelPackage:
            // Servers 29 and 30 are tested first because IsExistReward is true for them too and
            // would raise their amount to 300.
            returnAmount = server == 29 || server == 30 ? 100 : IsExistReward() ? 300 : 100;
            break;
        // In these six cases the first number is the regular amount and the second the base, which
        // equals the amount in the offer's row.
        case ID::CashToJewel1: returnAmount = JewelAmount(500, 100); break;
        case ID::CashToJewel2: returnAmount = JewelAmount(2500, 500); break;
        case ID::CashToJewel3: returnAmount = JewelAmount(5200, 1100); break;
        case ID::CashToJewel4: returnAmount = JewelAmount(17000, 3500); break;
        case ID::CashToJewel5: returnAmount = JewelAmount(40000, 10000); break;
        case ID::CashToJewel6: returnAmount = JewelAmount(110000, 25000); break;
        default: break;
    }
    // Has to follow the switch, since the entry copies the final returnAmount: a blessing package
    // raised to 300 must not hand out the row's 100. The entry is built anew on each refresh;
    // offers without an item leave returnAssetInfo as it was.
    if (row->item != I::None) {
        AssetInfoClass entry;
        if (row->itemEntryIsItem) entry.assetType = A::Item;
        entry.itemID = row->item;
        entry.itemQuility = row->quality;
        entry.amount = returnAmount;
        returnAssetInfo = entry;
    }
}

// Fills the list once, for the monthly package alone; the check for a non-empty list keeps a
// second call from doubling the contents. UpdateInfo does not touch the list, so month, server and
// group are those at the time it was built.
void StoreInfo::MakeMonthlyPackageItem() {
    if (storeItemID != ID::MonthlyPackage || !packageItemList.empty()) return;
    struct MonthItem {
        I item;
        int seed, seed2;
    };
    // Indexed directly by month number, which is why entry 0 is a filler. Some months share an
    // entry, for example 2, 7 and 12; a change to one of them does not carry over to the others.
    static const MonthItem kByMonth[13] = {
        {I::None, 0, 0},
        {static_cast<I>(4006), 3636, 8570},  // 1
        {static_cast<I>(4091), 1245, 5735},  // 2
        {static_cast<I>(4104), 1368, 1864},  // 3
        {static_cast<I>(4117), 4335, 8318},  // 4
        {static_cast<I>(4008), 3105, 8851},  // 5
        {static_cast<I>(4010), 2639, 7736},  // 6
        {static_cast<I>(4091), 1245, 5735},  // 7
        {static_cast<I>(4012), 9456, 3336},  // 8
        {static_cast<I>(4104), 1368, 1864},  // 9
        {static_cast<I>(4006), 3636, 8570},  // 10
        {static_cast<I>(4117), 4335, 8318},  // 11
        {static_cast<I>(4091), 1245, 5735},  // 12
    };
    // The clamp keeps the index inside the table and off the filler entry, whatever month number
    // comes back.
    const int month = std::clamp(Util::GetNowMonth(), 1, 12);
    AssetInfoClass item;
    item.assetType = A::Item;
    item.amount = 1;
    item.itemID = kByMonth[month].item;
    item.itemQuility = Q::S;
    item.randomSeed = kByMonth[month].seed;
    item.randomSeed2 = kByMonth[month].seed2;
    packageItemList.push_back(item);

    const int server = DataManager::settedMainServer;
    const bool first = server == 1;
    // Server 1 is ruled out here, so its own amounts hold even if its group is 5.
    const bool group5 = !first && DataManager::GetServerGroup() == 5;
    auto entry = [](A type, int64_t amount) {
        AssetInfoClass a;
        a.assetType = type;
        a.amount = amount;
        return a;
    };
    // Group 5 is the one exception for jewels; server 1 and the remaining servers get the same
    // 80000.
    packageItemList.push_back(entry(A::Jewel, first ? 80000 : group5 ? 12000 : 80000));
    packageItemList.push_back(entry(A::HonorPoint, first ? 3000 : group5 ? 1000 : 2000));
    // These two boosters count in hours, unlike returnAmount, which holds seconds for a booster:
    // 72 here matches 259200 there. Code that grants the package must convert accordingly.
    packageItemList.push_back(entry(A::GoldBuff, first ? 120 : 72));  // hours, as in every mail
    packageItemList.push_back(entry(A::Speed3X, first ? 168 : 120));
}

// Relies on storeType and returnAsset, so UpdateInfo must have run before, as the constructor
// ensures. Starter packages, boosters and the monthly package keep their counts.
void StoreInfo::ResetEvent() {
    // Keeps out the jewel offer paid by advertisement, which also returns jewels but sits in the
    // free tab; its count drives AdJewelAmount and must survive the half month.
    if (storeType != T::CashShop) return;
    if (storeItemID != ID::BlessingJewelPackage && storeItemID != ID::ReinforcedBlessingJewelPackage &&
        returnAsset != A::Jewel)
        return;
    purchaseEventDate.clear();
    // With the count back at 0 the blessing packages can be bought up to their limits of 20 and 40
    // again. The members worked out from the count are not refreshed here; SetData does that for
    // all records afterwards.
    purchaseCount = 0;
}
