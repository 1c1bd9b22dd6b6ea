/*
 * Turns a recipe id into a filled-in recipe: what goes in, what it costs, what comes out, and the
 * texts and sprite to show. The constructor's switch picks the id, and recipes of the same shape
 * share a helper that writes straight into the object under construction. The helpers set only
 * what their group has in common, and any field left alone keeps its default from the class, such
 * as a Gold price, the Normal kind or a result amount of 1. Values that differ within a group are
 * passed in or assigned after the helper call.
 */
#include "itemui/MagicCubeInfo.h"

#include "core/Format.h"
#include "core/Locale.h"

namespace {

using I = eItemID;
using Q = eItemQuality;
using T = eItemType;
using K = eMagicCubeItemType;

// Kind, price asset and result amount stay at their defaults, so these recipes are Normal, cost
// gold and yield one jewel. The caller supplies the title and description.
void Jewels(MagicCubeInfo& c, int slots, Q material, int64_t gold) {
    c.needMaterialCount = slots;
    c.materialItemType = T::Jewel;
    c.materialItemQuality = material;
    c.materialReinfoceLevel = 0;
    c.productAmount = gold;
    c.resultItemType = T::Jewel;
    c.resultItemQuality = Q::S;
    c.productSprite = "cube_product_1";
}

// The suffix is the whole title pattern, not just an ending: "{0}(80%)" receives the translated
// name in place of {0}. No price is set here, so it stays 0 unless the caller assigns one.
void Transfer(MagicCubeInfo& c, K kind, int percentage, std::string_view suffix) {
    c.magicCubeItemType = kind;
    c.needMaterialCount = 1;
    c.materialReinfoceLevel = 10;
    c.materialItemType = c.resultItemType = T::Equipment;
    c.materialItemQuality = c.resultItemQuality = Q::S;
    c.resultAmount = percentage;
    c.productAsset = eAssetType::Jewel;
    c.productSprite = "power_level_up";
    c.productTitle = Format::Str(suffix, Locale::Text("강화 레벨 이전"));
    // The 10 shown to the player repeats materialReinfoceLevel above, so the two must change
    // together. For the 80% recipe, {0} becomes 10 and {1} becomes 80.
    c.productDescript = Format::Str(
        Locale::Text(
            "S급 장비 아이템({0} 강화 레벨 이상)의 강화도의 {1}%만큼 이전 합니다.(동일 아이템 부위만 가능)"),
        10, percentage);
}

// Takes two different materials, each with its own count, and yields one product; with 10 and 20,
// one run needs 30 pieces in all. Title and description are left to the caller.
void Crystal(MagicCubeInfo& c, K kind, I first, int firstCount, I second, int secondCount, I product,
             eAssetType asset, int64_t price) {
    c.magicCubeItemType = kind;
    c.needMaterialCount = firstCount;
    c.materialItemType = c.material2ItemType = c.resultItemType = T::Material;
    c.materialItemQuality = c.material2ItemQuality = Q::A;
    c.materialItemID = first;
    c.material2ItemID = second;
    c.needMaterial2Count = secondCount;
    c.resultItemItemID = product;
    c.resultItemQuality = Q::S;
    c.resultAmount = 1;
    c.productAsset = asset;
    c.productAmount = price;
    c.productSprite = "PurifiedCrystal";
}

// Here needMaterialCount means two pieces of equipment. The argument named which is a text key,
// translated below to fill the brackets in the title.
void Raid(MagicCubeInfo& c, K kind, std::string_view which, int64_t price) {
    c.magicCubeItemType = kind;
    c.needMaterialCount = 2;
    c.materialItemType = c.resultItemType = T::Equipment;
    c.materialItemQuality = c.resultItemQuality = Q::S;
    c.productAsset = eAssetType::Jewel;
    c.productAmount = price;
    c.productSprite = "return_ticket";
    c.productTitle = Format::Str("{0}({1})", Locale::Text("레이드 아이템 합성"), Locale::Text(which));
    c.productDescript = Locale::Text(
        "동일한 레이드 아이템 2개를 합성해 랜덤 능력치를 다시 부여하며 재료 아이템 B는 소멸됩니다.");
}

}  // namespace

MagicCubeInfo::MagicCubeInfo(eMagicCubeProductID id) : productID(id) {
    using P = eMagicCubeProductID;
    // The {0} must survive translation, since the crystal cases fill it with the product's name.
    const std::string crystalDesc = Locale::Text("변환을 통해 {0} 아이템을 1개 획득합니다.");
    switch (id) {
        case P::SocketJewelry:
            Jewels(*this, 4, Q::A, 200000);
            productTitle = Format::Str("{0} A", Locale::Text("S급 소켓 보석 뽑기"));
            // The 4 in the text is separate from the slot count given to Jewels, so change both
            // together.
            productDescript = Format::Str(
                Locale::Text("A급 소켓 보석 아이템 {0}개로 S급 소켓 보석 1개를 랜덤하게 획득합니다."), 4);
            break;
        case P::SocketJewelry2:
            Jewels(*this, 2, Q::S, 150000);
            productTitle = Format::Str("{0} B", Locale::Text("S급 소켓 보석 뽑기"));
            productDescript = Format::Str(
                Locale::Text("S급 소켓 보석 {0}개로 S급 소켓 보석 1개를 랜덤하게 획득합니다."), 2);
            break;
        case P::PromoteStoneToSoulDust:
            needMaterialCount = 1;
            materialItemType = T::Material;
            materialItemID = I::PromotionStone;
            materialItemQuality = Q::A;
            productAmount = 20000;
            resultItemType = T::Material;
            resultItemItemID = I::DustOfSoul;
            resultItemQuality = Q::B;
            resultAmount = 2;
            productSprite = "soul_powder";
            productTitle = Format::Str("{0} {1}", Locale::Text("영혼의 가루"), Locale::Text("변환"));
            productDescript =
                Format::Str(Locale::Text("A급 승급석 {0}개로 영혼의 가루 {1}개를 획득합니다."), 1, 2);
            break;
        case P::TransformReinforceLevel:
            Transfer(*this, K::TransferReinforceA, 80, "{0}(80%)");
            break;
        case P::TransformReinforceLevelB:
            Transfer(*this, K::TransferReinforceB, 100, "{0}(100%)");
            // Must be set here because Transfer leaves the price at 0; this recipe costs 100 of
            // the Jewel asset.
            productAmount = 100;
            break;
        case P::PurifiedCrystal:
            Crystal(*this, K::MakeCrystal, I::SmudgedCrystal, 10, I::MagicPowder, 20, I::PurifiedCrystal,
                    eAssetType::Jewel, 100);
            productTitle = Locale::Text("S급 정화된 수정 변환");
            productDescript = Format::Str(crystalDesc, Locale::Text("정화된 수정"));
            break;
        case P::BrilliantIceCrystal:
            Crystal(*this, K::MakeIceCrystal, I::IceCrystal, 4, I::MagicPowder, 10, I::BrilliantIceCrystal,
                    eAssetType::Jewel, 20);
            productTitle = Locale::Text("빛나는 흑요석");
            // Reuses the title as the product name, so productTitle has to be assigned first.
            productDescript = Format::Str(crystalDesc, productTitle);
            break;
        case P::ReinforcedJewelOfBlessing:
            // Unlike the other two crystal recipes, this one is priced in HonorPoint.
            Crystal(*this, K::MakeJewelOfBlessing, I::BlessingJewel, 2, I::MagicStone, 10,
                    I::ReinforcedBlessingJewel, eAssetType::HonorPoint, 50);
            productTitle = Locale::Text("S급 강화된 축복의 보석");
            productDescript = Format::Str(crystalDesc, Locale::Text("강화된 축복의 보석"));
            break;
        case P::CombineRaidItemA:
            Raid(*this, K::CombineRaidItemA, Locale::Key("같은 아이템"), 1000);
            break;
        case P::CombineRaidItemB:
            Raid(*this, K::CombineRaidItemB, Locale::Key("같은 장비 종류"), 3000);
            break;
        // An id without a case keeps the defaults, with empty texts and no materials needed.
        default:
            break;
    }
}
