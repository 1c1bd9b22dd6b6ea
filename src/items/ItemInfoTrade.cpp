// ItemInfo: material shop terms, sale values, smithy and alchemy recipes and potion effects.
#include <cmath>

#include "items/ItemData.h"
#include "items/ItemInfoHelpers.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"

namespace {


// One row ties a product id to two materials, their amounts and a jewel cost, and both recipe
// tables share this layout so that one lookup serves them. Rows are filled by position, so
// reordering members of the same type would still compile but give wrong recipes.
struct Recipe {
    int32_t product;
    eItemID material1;
    int32_t amount1;
    eItemID material2;
    int32_t amount2;
    int32_t jewels;
};

// Reads as product, material and amount twice, then jewels: 10048 takes 10 Metal, 40 Ore1 and 15
// jewels.
constexpr Recipe kSmithy[] = {
    {10048, eItemID::Metal, 10, eItemID::Ore1, 40, 15},
    {10049, eItemID::Fabric, 10, eItemID::Ore2, 20, 5},
    {10050, eItemID::Panel, 10, eItemID::Ore3, 20, 5},
    {10051, eItemID::Powder, 10, eItemID::Ore4, 30, 10},
    {10052, eItemID::JewelPiece, 10, eItemID::Ore5, 40, 10},
};

constexpr Recipe kAlchemy[] = {
    {10023, eItemID::Lumber2, 20, eItemID::Flower4, 20, 20},
    {10024, eItemID::Lumber1, 40, eItemID::Flower1, 40, 10},
    {10025, eItemID::Lumber2, 20, eItemID::Flower2, 20, 20},
    {10026, eItemID::Lumber2, 20, eItemID::Flower3, 20, 20},
    {10027, eItemID::Lumber1, 20, eItemID::Flower2, 20, 20},
    {10028, eItemID::Lumber3, 100, eItemID::Flower5, 100, 80},
    {10029, eItemID::Lumber1, 200, eItemID::Flower1, 200, 50},
    {10030, eItemID::Lumber3, 100, eItemID::Flower3, 100, 80},
    {10031, eItemID::Lumber3, 100, eItemID::Flower5, 100, 80},
    {10032, eItemID::Lumber2, 100, eItemID::Flower4, 100, 80},
};

// One member of the recipe for the product id, or `none` when the table has no recipe for it.
template <size_t N, typename T>
T RecipeField(const Recipe (&table)[N], int32_t id, T Recipe::*field, T none) {
    // The scan stops at the first match, so a second row for the same product would never be
    // reached. T is deduced from both `field` and `none`, which must therefore agree on the type.
    for (const Recipe& r : table)
        if (r.product == id) return r.*field;
    // No row holds a zero amount or eItemID::None, so these fallbacks clearly tell the getters'
    // callers that no recipe exists.
    return none;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- material shop

eAssetType ItemInfo::GetNeedAssetForPurchase() const {
    const int32_t id = Id();
    switch (id) {
        // The neighbouring ids 49, 52 and 55 are left out on purpose of the result: they fall
        // through to gold.
        case 39: case 41: case 48: case 50: case 51: case 53: case 54: case 56: case 57: case 10077: case 10079:
            return eAssetType::Jewel;
        default: break;
    }
    if (Between(id, 10023, 10032) || Between(id, 10055, 10062)) return eAssetType::Jewel;
    // The currency of these products changes with the server number: jewels up to 20, gold from
    // 21. GetPriceForPurchase splits at the same number, so both limits must move together.
    if (Between(id, 10048, 10052) && MainServer() <= 20) return eAssetType::Jewel;
    return eAssetType::Gold;
}

int32_t ItemInfo::GetAmountForPurchase() const { return GetAmountForPurchase(itemQuality); }

// The quality is ignored; the pack size depends on the id alone, so both overloads agree for any
// quality.
int32_t ItemInfo::GetAmountForPurchase(eItemQuality /*quality*/) const {
    const int32_t id = Id();
    switch (id) {
        case 39: return 1;
        case 41: case 51: case 54: case 57: case 10077: case 10079: return 10;
        default: break;
    }
    if (Between(id, 10023, 10032)) return 1;
    // 10058 lies between the last two ranges and so gets the 20 units below.
    if (Between(id, 10048, 10052) || Between(id, 10055, 10057) || Between(id, 10059, 10062)) return 10;
    return 20;
}

// The result is the price of the whole pack, in the currency that GetNeedAssetForPurchase names.
// Some cases multiply by the pack size and others are flat, so a change to GetAmountForPurchase
// alters only the former. An id without a case gives 0.
int32_t ItemInfo::GetPriceForPurchase() const {
    const int32_t id = Id();
    const int32_t units = GetAmountForPurchase();
    const int m = MainServer();
    switch (id) {
        case 39: return 800;
        case 41: return 50 * units;
        // These ids come in packs of 20, so the price is 50 * 20 = 1000 gold.
        case 49: case 52: case 55: return 50 * units;
        case 50: case 53: case 56: return 500;
        case 51: case 54: case 57: return 1000;
        // A flat price per quality, not multiplied by the 20 units of the pack.
        case 48:
            switch (itemQuality) {
                case eItemQuality::C: return 10;
                case eItemQuality::B: return 100;
                case eItemQuality::A: return 500;
                default: return 0;
            }
        case 42: case 43: case 44: case 45: case 46: case 47: case 10042: {
            // Base price of one unit at quality C; the branches below scale it by quality.
            const float b = Between(m, 26, 98) ? 20.0f : 10.0f;
            const float u = static_cast<float>(units);
            int32_t price = 0;
            switch (itemQuality) {
                case eItemQuality::C: price = FloorToInt(b * u); break;
                case eItemQuality::B: price = FloorToInt(b * u * 10.0f); break;
                case eItemQuality::A: price = FloorToInt(b * u * 10.0f * 10.0f * 0.3f); break;
                // With base 10 and 20 units, C costs 200, B 2000, A 6000 and S 40000.
                case eItemQuality::S: price = FloorToInt(b * u * 10.0f * 10.0f * 10.0f * 0.2f); break;
                default: price = 0; break;
            }
            // Applied after rounding, so the S price of 40000 for id 43 becomes 160000.
            if (id == 43 && DataManager::GetServerGroup() == 5) price *= 4;
            return price;
        }
        case 10023: return 200;
        case 10024: return 100;
        case 10025: case 10026: case 10027: return 150;
        case 10028: return 500;
        case 10029: return 300;
        case 10030: case 10031: case 10032: return 400;
        case 10048: case 10049: case 10050: {
            // This is the jewel price, 10 * 120 = 1200; the larger figures below are in gold.
            if (m <= 20) return units * 120;
            // For 10 units this gives 500000, which 10049 keeps, while 10050 doubles it to 1000000
            // and 10048 raises it to 2000000.
            const int32_t p = FloorToInt(static_cast<float>(units) * 250.0f * 10.0f * 10.0f * 10.0f * 0.2f);
            if (id == 10048) return p * 4;
            if (id == 10050) return p * 2;
            return p;
        }
        case 10051: case 10052:
            if (m <= 20) return units * 150;
            // 10 units cost 300000 gold here, against 1500 jewels on servers up to 20.
            return FloorToInt(static_cast<float>(units) * 150.0f * 10.0f * 10.0f * 10.0f * 0.2f);
        case 10055: case 10056: case 10057: return 2000;
        case 10058: case 10059: case 10061: return 3000;
        // Priced per unit, unlike the flat cases above: 10 units cost 20000 jewels.
        case 10060: return 2000 * units;
        case 10062: return 1000 * units;
        case 10077: case 10079: return 2000;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------- selling

eAssetType ItemInfo::GetAssetForSell() const { return IsMaterial() ? eAssetType::Gold : eAssetType::Item; }

// Does not check the kind of item, so GetAssetForSell has to be asked first whether the sale pays
// in gold or in an item.
ItemInfo::Ptr ItemInfo::GetItemForSell() const { return GetEssenceForSell(); }

ItemInfo::Ptr ItemInfo::GetEssenceForSell() const {
    auto essence = ItemData::Instance()->GetItem(eItemID::Essence);
    // The essence takes over the quality of the item being sold. A failed lookup skips this and
    // hands the null pointer to the caller.
    if (essence) essence->itemQuality = itemQuality;
    return essence;
}

// The first matching kind decides, so an item that counts as storage never reaches the later
// rules. Equipment is valued by level only: level 0 gives 3 and level 9 gives 30. The stack size
// matters just for the storage and etc kinds.
int32_t ItemInfo::GetAssetAmountForSell() const {
    if (IsStorageItem()) return GetAssetAmountForStorageItemSell();
    if (IsEquipmentItem()) return 3 * (reinforceLevel + 1);
    if (IsEtc()) {
        switch (itemQuality) {
            case eItemQuality::B: return count * 2;
            case eItemQuality::A: return count * 4;
            case eItemQuality::S: return count * 10;
            default: return count * 1;
        }
    }
    return 1;
}

int32_t ItemInfo::GetAssetAmountForStorageItemSell() const {
    static constexpr int32_t kValue[4] = {5, 15, 35, 85};
    const int q = Quality();
    // Keeps the quality a valid index into the four values; anything outside sells for 0.
    if (q < 0 || q > 3) return 0;
    const int32_t value = kValue[q] * count;
    // Three items of quality number 2 give 35 * 3 = 105, or 210 when IsPortion holds.
    return IsPortion() ? value * 2 : value;
}

// ---------------------------------------------------------------------------------------------- smithy

eItemID ItemInfo::GetSmithyMaterial1() const { return RecipeField(kSmithy, Id(), &Recipe::material1, eItemID::None); }
// Each getter runs its own lookup by this item's id, so the item must be the product, not a
// material.
int32_t ItemInfo::GetSmithyMaterialNeedAmount1() const { return RecipeField(kSmithy, Id(), &Recipe::amount1, 0); }
eItemID ItemInfo::GetSmithyMaterial2() const { return RecipeField(kSmithy, Id(), &Recipe::material2, eItemID::None); }
int32_t ItemInfo::GetSmithyMaterialNeedAmount2() const { return RecipeField(kSmithy, Id(), &Recipe::amount2, 0); }
int32_t ItemInfo::GetSmithyNeedJewelAmount() const { return RecipeField(kSmithy, Id(), &Recipe::jewels, 0); }

// ---------------------------------------------------------------------------------------------- alchemy

eItemID ItemInfo::GetAlchemyMaterial1() const { return RecipeField(kAlchemy, Id(), &Recipe::material1, eItemID::None); }
// For 10029 this is 200, the amount of Lumber1; an id without an alchemy recipe gives 0.
int32_t ItemInfo::GetAlchemyMaterialNeedAmount1() const { return RecipeField(kAlchemy, Id(), &Recipe::amount1, 0); }
eItemID ItemInfo::GetAlchemyMaterial2() const { return RecipeField(kAlchemy, Id(), &Recipe::material2, eItemID::None); }
int32_t ItemInfo::GetAlchemyMaterialNeedAmount2() const { return RecipeField(kAlchemy, Id(), &Recipe::amount2, 0); }
int32_t ItemInfo::GetAlchemyNeedJewelAmount() const { return RecipeField(kAlchemy, Id(), &Recipe::jewels, 0); }

// ---------------------------------------------------------------------------------------------- potions

float ItemInfo::GetPortionEffectRate() const { return static_cast<float>(GetPortionEffectPercentage()) / 100.0f; }

// Whole percent, which GetPortionEffectRate divides by 100, so 70 becomes 0.7. The default of 50
// also answers for ids that are not potions, so it does not prove that the item is one.
int32_t ItemInfo::GetPortionEffectPercentage() const {
    switch (Id()) {
        case 10023: case 10024: return 70;
        case 10025: case 10026: case 10027: return 20;
        case 10028: case 10029: return 150;
        default: return 50;
    }
}
