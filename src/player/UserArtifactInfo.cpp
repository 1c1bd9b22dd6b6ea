/*
 * Turns an artifact's type, grade and level into its bonus value, costs, icon and texts.
 * UpdateInfo copies the type's table row into the object, applies the overrides for the main
 * server and for some types, and then builds the descriptions from GetValue. GetValue and
 * GetAmountForLevelUp work from the factors UpdateInfo left behind, so it has to run before them.
 * It must also run again when grade or level changes, or the descriptions keep showing the old
 * value.
 */
#include "player/UserArtifactInfo.h"

#include <algorithm>
#include <cmath>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Math.h"
#include "items/ItemData.h"
#include "player/DataManager.h"

namespace {

// A catalogue id together with the quality MakeItem sets on the item.
struct Upgrade {
    eItemID id;
    eItemQuality quality;
};

// The artifact table; values that depend on the main server are chosen in UpdateInfo.
struct ArtifactRow {
    eArtifactAbilityType ability;
    // A fraction for the percentage abilities: 0.03 is shown as 3%.
    float base;
    float increase;
    int cap;
    // Pieces of each upgrade item at level 1; GetAmountForLevelUp scales it with the level.
    int costFactor;
    // Needs at least one entry when jewelPrice is 0, because UpdateInfo takes the purchase item
    // from the first.
    std::vector<Upgrade> upgrades;
    int jewelPrice;  // 0: priced in the first upgrade item
    eAtlasType atlas;
    const char* icon;
};

// Rows are found by position, so row i must belong to eArtifactType i. The ability numbers run one
// higher, since None takes 0 there: MagicTimer is type 2 and its ability is 3.
const std::vector<ArtifactRow>& Table() {
    using A = eArtifactAbilityType;
    using I = eItemID;
    using Q = eItemQuality;
    static const std::vector<ArtifactRow> rows = {
        {A::HPRecoveryWhenStageClear, 0.03f, 0.005f, 190, 10, {{I::StrangeEgg, Q::B}}, 0, eAtlasType::SpellIcon2,
         "y_nn03"},
        {A::DeadHeroHPRecoveryWhenStageClear, 0.03f, 0.005f, 190, 10, {{I::StrangeEgg, Q::B}}, 0,
         eAtlasType::ItemIcon, "book_cl_b_01"},
        {A::GameSpeedUpDurationIncrease, 0.01f, 0.01f, 50, 10, {{I::DragonTeeth, Q::B}}, 0, eAtlasType::ItemIcon,
         "earring_b_01"},
        {A::QuestRewardIncrease, 0.02f, 0.01f, 0, 10, {{I::DragonTeeth, Q::B}}, 0, eAtlasType::ItemIcon, "pig_b_01"},
        {A::QuestOpenCostDecrease, 0.03f, 0.01f, 50, 10, {{I::EvilEssence, Q::B}}, 0, eAtlasType::ItemIcon,
         "rc_b_02"},
        {A::SilverDropRateIncrease, 0.3f, 0.1f, 0, 10, {{I::EvilEssence, Q::B}}, 0, eAtlasType::ItemIcon,
         "0062_bag_64"},
        {A::MeleeAttackIncrease, 0.03f, 0.002f, 0, 10, {{I::DragonWing, Q::A}}, 0, eAtlasType::ItemIcon,
         "new_sword4"},
        {A::RangeAttackIncrease, 0.03f, 0.002f, 0, 10, {{I::BlackBlood, Q::A}}, 0, eAtlasType::ItemIcon,
         "sample_bow4"},
        {A::MageAttackIncrease, 0.03f, 0.002f, 0, 10, {{I::MagicFlower, Q::A}}, 0, eAtlasType::ItemIcon, "Wand2_2"},
        {A::StageJump, 0.01f, 0.01f, 0, 20, {{I::AncientStone, Q::S}, {I::DragonHeart, Q::S}, {I::SpritDead, Q::S}},
         2000, eAtlasType::SpellIcon1, "0053_dash_64"},
        {A::WorldMapDungeonTimer, 0.05f, 0.05f, 288, 20,
         {{I::MagicFlower, Q::A}, {I::DragonWing, Q::A}, {I::BlackBlood, Q::A}}, 2000, eAtlasType::UIIcon,
         "speed2x_icon"},
        {A::GoldenFishingNeedle, 0.01f, 0.01f, 0, 5,
         {{I::StrangeEgg, Q::B}, {I::DragonTeeth, Q::B}, {I::EvilEssence, Q::B}}, 1000, eAtlasType::SpellIcon2,
         "golden_fishing_needle"},
        {A::MagesHand, 0.05f, 0.01f, 55, 20, {{I::MagicFish, Q::S}, {I::DragonsEye, Q::S}, {I::GhostBead, Q::S}},
         2000, eAtlasType::UIIcon, "hand"},
        {A::HerosBook, 100.0f, 100.0f, 55, 5, {{I::MagicFish, Q::S}, {I::DragonsEye, Q::S}, {I::GhostBead, Q::S}},
         1000, eAtlasType::ItemIcon, "book_b_03"},
    };
    return rows;
}

struct ArtifactTexts {
    std::string name;
    std::string format;  // the description's format
};

// The placeholders must match the arguments UpdateInfo passes for the same type; a type outside
// the cases gets empty texts.
ArtifactTexts TextsOf(eArtifactType type) {
    using T = eArtifactType;
    switch (type) {
        case T::AncientScroll: return {Locale::Text("고대 문서"), Locale::Text("스테이지 클리어 시 체력 {0}% 회복")};
        case T::ReviveBook:
            return {Locale::Text("부활의 서"), Locale::Text("스테이지 클리어 후 사망 영웅 부활 시 체력 {0}% 회복")};
        case T::MagicTimer:
            return {Locale::Text("마법의 시계"), Locale::Text("게임 속도 2, 3배속 아이템 게임 속도 {0}% 증가")};
        case T::PiggyBank: return {Locale::Text("돼지 저금통"), Locale::Text("퀘스트로 얻는 실버 획득량 {0}% 증가")};
        case T::RuneScroll: return {Locale::Text("룬이 새겨진 양피지"), Locale::Text("퀘스트 오픈 비용 {0}% 감소")};
        case T::SilverDrop: return {Locale::Text("거대 가방"), Locale::Text("몬스터 처치 시 획득 실버 {0}% 증가")};
        case T::AncientSword:
            return {Locale::Text("고대의 검"), Locale::Text("전사, 탱커, 기사, 어쌔신 공격력 {0}% 증가")};
        case T::AncientBow: return {Locale::Text("고대의 활"), Locale::Text("궁수 공격력 {0}% 증가")};
        case T::AncientStaff:
            return {Locale::Text("고대의 지팡이"), Locale::Text("마법사, 힐러, 버퍼, 흑마법사 공격력 {0}% 증가")};
        case T::StageJump: return {Locale::Text("쾌속의 장화"), Locale::Text("스테이지 클리어 시 {0} 스테이지 건너뛰기")};
        // Has no placeholder, unlike the others; UpdateInfo appends the minutes after a colon.
        case T::WorldMapDungeonTimer: return {Locale::Text("월드맵 던전 타이머"), Locale::Text("월드맵 던전 리셋 시간 단축")};
        case T::GoldenFishingNeedle:
            return {Locale::Text("황금 낚시 바늘"), Locale::Text("환생 시 낚시 바늘 손질 퀘스트 {0} 레벨로 설정")};
        case T::MagesHand:
            return {Locale::Text("마법사의 손"), Locale::Text("스테이지에서 보물 상자 출현 시 {0}% 확률로 자동 터치")};
        case T::HerosBook:
            return {Locale::Text("영웅의 서"),
                    Locale::Text("영웅들의 실버 레벨업 최대치 {0} 레벨 증가(현재 레벨업 가능 최대 레벨: {1})")};
        default: return {};
    }
}

// Gives null when the catalogue has no such item. UpdateInfo still stores the null, so index i of
// itemForUpgrade stays upgrade i of the row.
ItemInfo::Ptr MakeItem(const Upgrade& u) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(u.id);
    if (item) item->itemQuality = u.quality;
    return item;
}

// The index-th upgrade item; null for an index outside the list or an item the catalogue lacked.
ItemInfo* UpgradeItemAt(const std::vector<ItemInfo::Ptr>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index].get() : nullptr;
}

}  // namespace

void UserArtifactInfo::UpdateInfo() {
    const int index = static_cast<int>(artifactType);
    // A type without a row, such as Max, leaves all fields untouched.
    if (index < 0 || index >= static_cast<int>(Table().size())) return;
    const ArtifactRow& row = Table()[index];
    // Read on each call, so a change of main server shows in the values after the next UpdateInfo.
    const int server = DataManager::settedMainServer;
    using T = eArtifactType;

    // Every field an override below may change is first set back to its table value, so repeated
    // calls do not build on an earlier result.
    abilityType = row.ability;
    baseFactor = row.base;
    increaseFactor = row.increase;
    maxLevel = row.cap;
    increaseNeedAmountForUpgradeFactor = row.costFactor;
    addFactor = 1;
    priceFactor = 1;
    switch (artifactType) {
        case T::AncientScroll:
        case T::ReviveBook:
            // The cap falls with the gain: at grade 1 and the top level AncientScroll gives 0.03 +
            // 0.001 * 149 = 0.179 here, against 0.03 + 0.005 * 189 = 0.975 with the table values.
            if (server > 5) {
                increaseFactor = artifactType == T::AncientScroll ? 0.001f : 0.0015f;
                maxLevel = 150;
            }
            break;
        // Doubles the purchase price to 2 * 10 = 20 pieces; level-up costs do not use this factor.
        case T::MagicTimer: priceFactor = 2; break;
        case T::AncientSword:
        case T::AncientBow:
        case T::AncientStaff:
            // Five times the table's gain: grade 1, level 11 gives 0.03 + 0.01 * 10 = 0.13 instead
            // of 0.05.
            if (server == 1) increaseFactor = 0.01f;
            break;
        case T::StageJump:
            if (server > 5) increaseNeedAmountForUpgradeFactor = 30;
            break;
        // Makes the value a count instead of a fraction: grade 1, level 1 gives 0.01 * 100 = 1,
        // which the description multiplies by 100 again and shows as level 100.
        case T::GoldenFishingNeedle: addFactor = 100; break;
        default: break;
    }
    atlas = row.atlas;
    icon = row.icon;

    // UpdateInfo runs again after each load and level-up; without the clear the upgrade items
    // would pile up.
    itemForUpgrade.clear();
    for (const Upgrade& u : row.upgrades) itemForUpgrade.push_back(MakeItem(u));
    // Starting from a fresh record keeps item fields of an earlier call out of a jewel price.
    needAssetForPurchase = AssetInfoClass{};
    if (row.jewelPrice > 0) {
        needAssetForPurchase.assetType = eAssetType::Jewel;
        needAssetForPurchase.amount = row.jewelPrice;
    } else {
        needAssetForPurchase.assetType = eAssetType::Item;
        // Just the first upgrade item is asked for at purchase, even if a level-up takes several
        // kinds.
        needAssetForPurchase.itemID = row.upgrades[0].id;
        needAssetForPurchase.itemQuility = row.upgrades[0].quality;
        needAssetForPurchase.amount = priceFactor * 10;
    }

    // ---- texts
    const float v = GetValue();
    // From here on the texts depend on the value just computed, which is why this part follows the
    // overrides.
    ArtifactTexts texts = TextsOf(artifactType);
    // Moves the name out and leaves texts.format intact, which the reference below still needs.
    name = std::move(texts.name);
    const std::string& format = texts.format;
    switch (artifactType) {
        case T::StageJump: desc = Format::Str(format, v); break;
        // The value times 100 is shown as whole minutes: grade 1, level 3 gives 0.05 + 0.05 * 2 =
        // 0.15, so 15.
        case T::WorldMapDungeonTimer:
            desc = Format::Str("{0}: {1}{2}", format, ExtensionMethods::ToDecimalPointFormat(v * 100.0f, 0),
                               Locale::Text("분"));
            break;
        case T::GoldenFishingNeedle:
        case T::MagesHand: desc = Format::Str(format, ExtensionMethods::ToDecimalPointFormat(v * 100.0f, 0)); break;
        // The value is a number of levels, not a fraction, and the second figure adds it to 1000:
        // grade 1, level 3 shows 300 and 1300.
        case T::HerosBook:
            desc = Format::Str(format, ExtensionMethods::ToNumberFormat(v), ExtensionMethods::ToNumberFormat(v + 1000.0f));
            break;
        // One decimal is needed for the small gains: a grade 1 sword at level 2 has 0.032 with the
        // table's gain and shows 3.2.
        default: desc = Format::Str(format, ExtensionMethods::ToDecimalPointFormat(v * 100.0f, 1)); break;
    }
    fullDesc = desc;
    // The note goes into fullDesc alone, so desc stays short; types without a note have both texts
    // equal.
    if (artifactType == T::AncientSword || artifactType == T::AncientBow || artifactType == T::AncientStaff)
        fullDesc = Format::Str("{0} ({1})", desc, Locale::Text("* 스테이지 전투에서 데미지 계산 시 적용"));
    if (artifactType == T::StageJump)
        fullDesc = Format::Str("{0} ({1})", desc, Locale::Text("* 이미 클리어한 스테이지 한에서만 적용"));
}

// Linear in level, with grade multiplying both the base and the gain, so grade 2 doubles the value
// and grade 0 gives 0. The two recovery artifacts are limited to 0..1, a full heal: ReviveBook
// with the table values at grade 2, level 190 comes to 0.06 + 1.89 = 1.95 and returns 1. StageJump
// returns the bare level, so grade and factors have no effect on it.
float UserArtifactInfo::GetValue() const {
    const float g = static_cast<float>(grade);
    const float L = static_cast<float>(level);
    const float x = (baseFactor * g + increaseFactor * (L - 1.0f) * g) * static_cast<float>(addFactor);
    switch (artifactType) {
        case eArtifactType::AncientScroll:
        case eArtifactType::ReviveBook: return std::clamp(x, 0.0f, 1.0f);
        case eArtifactType::StageJump: return L;
        default: return x;
    }
}

// Neither checks the cap nor takes the items. The caller asks CanLevelUp and reads
// GetAmountForLevelUp first, since the cost follows the current level and is higher afterwards.
void UserArtifactInfo::IncreaseLevel() {
    ++level;
    UpdateInfo();
}

int UserArtifactInfo::GetAmountForLevelUp() const {
    // Grows a little faster than the level: with factor 10, level 1 costs 10, level 2 costs 10 *
    // 2.297 = 23 and level 10 costs 10 * 15.85 = 158, after rounding to the nearest whole piece.
    const float amount = static_cast<float>(increaseNeedAmountForUpgradeFactor) * engine::Mathf::Pow(static_cast<float>(level), 1.2f);
    return static_cast<int>(std::nearbyint(amount));
}

// An index past the list or an item the catalogue lacked gives an empty text, so a window can ask
// for a fixed number of places whatever the artifact uses.
std::string UserArtifactInfo::GetItemTooltipForUpgrade(int index) const {
    ItemInfo* item = UpgradeItemAt(itemForUpgrade, index);
    return item ? item->GetItemNameBBCode(false) + "\r\n" + item->tooltip : std::string();
}

// Atlas and icon name belong together: pass the same index here and to GetItemIconForUpgrade.
eAtlasType UserArtifactInfo::GetItemAtlasForUpgrade(int index) const {
    ItemInfo* item = UpgradeItemAt(itemForUpgrade, index);
    return item ? item->GetAtlas() : eAtlasType::None;
}

std::string UserArtifactInfo::GetItemIconForUpgrade(int index) const {
    ItemInfo* item = UpgradeItemAt(itemForUpgrade, index);
    return item ? item->GetSprite() : std::string();
}
