// ItemData: building the catalogue. The order of the steps is the order of the templates, which the
// look-ups depend on (first match wins).
#include "items/ItemData.h"
#include "items/ItemInfoHelpers.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "player/DataManager.h"

namespace {

// Builds the full list of item templates in code: Init clears the lists, fills the two ability
// tables, then calls one builder per kind of item in a fixed order. Each builder gets a new
// ItemInfo from the helpers here, fills in the fields of its kind and ends in Append, which runs
// SetData and stores the template. Types, stats and effects are often computed from the item id,
// so the id ranges in Init and the arithmetic in the builders must change together. Server
// settings and locale texts are read during the build, so the templates reflect the state at the
// last Init.
constexpr eItemQuality kQualities[4] = {eItemQuality::C, eItemQuality::B, eItemQuality::A, eItemQuality::S};


// Equipment type and armour type of the armour ids 5..24; dungeon and raid armour repeat the layout.
void ArmourLayout(int32_t index, eEquipmentType& equipmentType, eArmorType& armorType) {
    // Four consecutive ids share a body part and differ in armour type. Index 5, which is id 10 in
    // the basic set, gives 2 + 5 / 4 = 3 and 1 + 5 % 4 = 2, a leather armour piece; the last
    // index, 19, gives 6 and 4, plate gloves. The casts tie both enums to this numbering.
    equipmentType = static_cast<eEquipmentType>(2 + index / 4);  // helmet, armour, pants, boots, glove
    armorType = static_cast<eArmorType>(1 + index % 4);          // fabric, leather, chain, plate
}

// Per-id settings of the material templates: tooltip and drop flags.
void SetMaterialFields(ItemInfo& item) {
    const int32_t id = static_cast<int32_t>(item.itemID);
    const int mainServer = DataManager::settedMainServer;
    const bool upperGroup = DataManager::GetServerGroup() >= 3;
    // Nothing drops unless a rule below turns a flag on; GetRandomMaterial passes over materials
    // without a flag that fits the current stage mode.
    item.canDrop = false;
    // Turns on one of two stage-bound flags and leaves canDrop false, so the ids that use it
    // (10058, 10059, 10061, 10063) can be drawn only in the matching stage mode.
    auto dropsLikeMagicPowder = [&] {
        if (mainServer == 1) item.canDropIceKingdom = true;
        else item.canDropHell = true;
    };
    // The switch handles single ids; the range checks after it add flags and give texts to ids
    // without a case here, such as 10033 to 10040.
    switch (id) {
        case 42: item.tooltip = Locale::Text("영웅 승급 및 장비 강화 재료 입니다."); break;
        case 43: item.tooltip = Locale::Text("무기 강화 재료 입니다."); break;
        case 44: item.tooltip = Locale::Text("천, 가죽 방어구 강화 재료 입니다."); break;
        case 45: item.tooltip = Locale::Text("사슬, 판금 방어구 강화 재료 입니다."); break;
        case 46: item.tooltip = Locale::Text("목걸이, 반지, 장신구 강화 재료입니다."); break;
        case 47: item.tooltip = Locale::Text("장비 합성 재료입니다."); break;
        case 48: item.tooltip = Locale::Text("장비 승급 재료입니다."); break;
        case 49: case 50: case 52: case 53: case 55: case 56: case 10055: case 10056: case 10057:
            item.tooltip = Locale::Text("유물 구입 및 강화 재료입니다.\r\n* 던전에서 획득 가능");
            break;
        case 51: case 54: case 57: item.tooltip = Locale::Text("영웅 승급 재료입니다.\r\n* 던전에서 획득 가능"); break;
        // The one id outside 42 to 48 that gets canDrop, so it too can be drawn in every stage
        // mode, but it does not get canConvert.
        case 10041:
            item.tooltip = Locale::Text("영웅의 스텟 레벨업 재료입니다.\r\n* 월드맵 던전등에서 획득 가능");
            item.canDrop = true;
            break;
        case 10042: item.tooltip = Locale::Text("소켓 장착용 보석의 강화 재료입니다."); break;
        case 10048: item.tooltip = Locale::Text("무기의 고급 강화 재료 입니다."); break;
        case 10049: item.tooltip = Locale::Text("천, 가죽 방어구의 고급 강화 재료 입니다."); break;
        case 10050: item.tooltip = Locale::Text("사슬, 판금 방어구의 고급 강화 재료 입니다."); break;
        case 10051: item.tooltip = Locale::Text("목걸이, 반지, 장신구의 고급 강화 재료입니다."); break;
        case 10052: item.tooltip = Locale::Text("소켓 장착용 보석의 고급 강화 재료입니다."); break;
        case 41: case 10064:
            item.tooltip = Format::Str(Locale::Text("장비 강화 시 강화 성공 확률을 {0}% 증가 시킬 수 있습니다."), 3);
            break;
        case 10058: case 10063:
            item.tooltip = Locale::Text("고급 재료 아이템의 제작 재료입니다.");
            dropsLikeMagicPowder();
            break;
        case 10059:
            item.tooltip = Format::Str(Locale::Text("{0}({1})을 제작하는 재료입니다."), Locale::Text("정화된 수정"), Locale::Text("61강~80강 무기 강화 재료"));
            dropsLikeMagicPowder();
            break;
        case 10060: item.tooltip = Locale::Text("61강~80강 무기 강화 재료입니다."); break;
        case 10061:
            item.tooltip = Format::Str(Locale::Text("{0}({1})을 제작하는 재료입니다."), Locale::Text("빛나는 흑요석"), Locale::Text("61강~80강 방어구 강화 재료"));
            dropsLikeMagicPowder();
            break;
        case 10062: item.tooltip = Locale::Text("61강~80강 방어구 강화 재료입니다."); break;
        default: break;
    }
    if (Between(id, 42, 48)) {
        item.canDrop = true;
        item.canConvert = true;
    }
    // The range starts at 10049, so 10048 gets no drop flag here, whatever the server group.
    if (Between(id, 10049, 10052) && upperGroup) item.canDropIceKingdom = true;
    if (Between(id, 10033, 10037)) item.tooltip = Locale::Text("연금술등의 재료로 사용됩니다.");
    if (Between(id, 10038, 10040)) item.tooltip = Locale::Text("건축, 연금술등의 재료로 사용됩니다.");
    if (Between(id, 10043, 10047)) {
        std::string product;
        switch (id) {
            case 10043: product = Locale::Text("티타늄 주괴"); break;
            case 10044: product = Locale::Text("천사의 옷감"); break;
            case 10045: product = Locale::Text("티타늄판"); break;
            case 10046: product = Locale::Text("마법 가루"); break;
            // Only 10047 gets here, because the range check above has shut out all other ids.
            default: product = Locale::Text("다이아몬드 조각"); break;
        }
        item.tooltip = Format::Str(Locale::Text("대장간에서 {0}{1}[-]을 강화하는데 사용됩니다."),
                                   Util::GetItemQualityColorCode(eItemQuality::S), product);
    }
    if (Between(id, 10074, 10079)) {
        // The first three ids name dungeons as their source, the last three stages. This is text
        // only; no drop flag is turned on for them.
        const std::string where = id <= 10076 ? Locale::Text("던전에서 획득 가능") : Locale::Text("스테이지에서 획득 가능");
        item.tooltip = Format::Str("{0}\r\n[sub]* {1}[/sub]", Locale::Text("마법 부여 양피지 제작 재료입니다."), where);
    }
}

// A fresh template: one unit, not stackable, until the builder says otherwise.
ItemInfo::Ptr NewTemplate(int32_t id) {
    auto item = std::make_shared<ItemInfo>();
    item->itemID = static_cast<eItemID>(id);
    return item;
}

// Sets equipmentable, which the weapon, armour and accessory pickers require. The caller still has
// to set equipmentType; itemType stays at ItemInfo's default.
ItemInfo::Ptr NewEquipment(int32_t id, eItemQuality quality, eUpgradeRange upgradeRange) {
    auto item = NewTemplate(id);
    item->itemQuality = quality;
    item->upgradeRange = upgradeRange;
    item->equipmentable = true;
    return item;
}

// Consumables stack to 50 and never drop.
ItemInfo::Ptr NewConsumable(int32_t id, eConsumeType consumeType) {
    auto item = NewTemplate(id);
    item->itemType = eItemType::Consumeable;
    item->consumeType = consumeType;
    item->canStack = true;
    item->SetMaxStackCount(50);
    item->canDrop = false;
    return item;
}

}  // namespace

// Wraps any integer onto the stat numbers 0 to 13. Adding 14 is for negative input, where % keeps
// the sign: -1 stays -1 and then becomes 13, while 15 gives 1. Rune building relies on the wrap,
// as it passes numbers up to 169.
eStatType ItemData::GetStat(int32_t i) {
    const int32_t m = ((i % 14) + 14) % 14;
    return static_cast<eStatType>(m);
}

eStatType ItemData::GetStatTest(int32_t i) { return GetStat(i); }

// Last step of each builder. SetData runs here on the finished template, so all fields must be set
// before the call. The position in the list then decides which of several templates with one id a
// look-up finds.
void ItemData::Append(Ptr item) {
    item->SetData();
    itemList.push_back(std::move(item));
}

// A non-zero rate is an upper threshold for a draw from 0 to 999, compared in table order; rate 0
// marks a row that shares what the thresholds leave over. The start and end values are both
// inclusive when rolled.
void ItemData::AddAbility(std::vector<ItemSpecialAbilityInfo>& list, eItemSpecialAbility ability, int32_t rate,
                          int32_t startValue, int32_t endValue) {
    list.push_back({ability, rate, startValue, endValue});
}

void ItemData::AddArmorItem(int32_t id, eItemQuality quality, eLootWhere lootWhere, eUpgradeRange upgradeRange) {
    auto item = NewEquipment(id, quality, upgradeRange);
    // Each armour set has its own first id, subtracted to get an index from 0 to 19. Id 10090
    // gives 7, hence equipment type 3 and armour type 4. The larger limit is tested first because
    // ids from 10083 up would also pass the test for 10003.
    const int32_t base = id >= 10083 ? 10083 : (id >= 10003 ? 10003 : 5);
    ArmourLayout(id - base, item->equipmentType, item->armorType);
    item->lootWhere = lootWhere;
    Append(item);
}

void ItemData::AddWeaponItem(int32_t id, eItemQuality quality, eWeaponType weaponType, eLootWhere lootWhere,
                             eUpgradeRange upgradeRange) {
    auto item = NewEquipment(id, quality, upgradeRange);
    item->equipmentType = eEquipmentType::Weapon;
    item->weaponType = weaponType;
    item->lootWhere = lootWhere;
    Append(item);
}

// Accessories carry range B in each quality. No loot place is passed in, so lootWhere keeps
// ItemInfo's default.
void ItemData::AddAccessoryItem(int32_t id, eEquipmentType equipmentType, eItemQuality quality) {
    auto item = NewEquipment(id, quality, eUpgradeRange::B);
    item->equipmentType = equipmentType;
    Append(item);
}

void ItemData::AddMaterialItem(int32_t id, eItemQuality quality, int32_t maxStackCount) {
    auto item = NewTemplate(id);
    item->itemType = eItemType::Material;
    item->canStack = true;
    item->SetMaxStackCount(maxStackCount);
    // Works from the id and the server settings, not from the quality, so all qualities of one id
    // get the same tooltip and flags.
    SetMaterialFields(*item);
    item->itemQuality = quality;
    Append(item);
}

void ItemData::AddConsumeItem(int32_t id, eItemQuality quality, eConsumeType consumeType, std::string tooltip) {
    auto item = NewConsumable(id, consumeType);
    item->itemQuality = quality;
    item->tooltip = std::move(tooltip);
    Append(item);
}

void ItemData::AddPortionItem(int32_t id) {
    // Ids 10023 to 10027 are the normal potions, and their rare twins are five higher. The
    // remainder gives both twins the same effect: 10025 and 10030 both come to 2.
    const bool rare = id >= 10028;
    const int32_t k = (id - 10023) % 5;
    auto item = NewConsumable(id, eConsumeType::Portion);
    item->itemQuality = rare ? eItemQuality::B : eItemQuality::C;
    // The link runs both ways, 10025 to 10030 and back, so code that follows upperItemID on
    // potions must not expect to reach None at the top.
    item->upperItemID = static_cast<eItemID>(rare ? id - 5 : id + 5);
    std::string effect;
    switch (k) {
        case 0: effect = Locale::Text("팀원들의 공격력과 체력을 {0}% 증가시킵니다."); break;
        case 1: effect = Locale::Text("팀원들의 물리, 마법 방어력을 {0}% 증가시킵니다."); break;
        case 2: effect = Locale::Text("팀원들의 크리티컬과 강인함을 {0}% 증가시킵니다."); break;
        case 3: effect = Locale::Text("팀원들의 공속과 크리티컬 데미지를 {0}% 증가시킵니다."); break;
        default: effect = Locale::Text("팀원들의 쿨타임과 적중율을 {0}% 증가시킵니다."); break;
    }
    // The percentage is asked of the potion itself, so id and quality are set before this call.
    // The product text must exist first because the full tooltip begins with it.
    item->productTooltip = Format::Str(effect, item->GetPortionEffectPercentage());
    item->tooltip = Format::Str("{0}\r\n{1}", item->productTooltip,
                                Locale::Text("월드맵 던전 전투 시작 전 사용 할 수 있으며, 1회만 적용됩니다."));
    Append(item);
}

void ItemData::AddRuneItem(int32_t id, eItemQuality quality, eItemID upperItemID, int32_t a, int32_t statCount) {
    auto item = NewTemplate(id);
    item->itemType = eItemType::Rune;
    item->itemQuality = quality;
    // Uses the number of the quality as the number of the range, so the two enums must keep
    // matching values.
    item->upgradeRange = static_cast<eUpgradeRange>(static_cast<int32_t>(quality));
    item->upperItemID = upperItemID;
    if (statCount > 0) item->statAddList->reserve(static_cast<size_t>(statCount));  // one allocation, not one per growth
    // The stats follow one another from a, wrapped by GetStat: a = 13 with three stats gives 13, 0
    // and 1.
    for (int32_t s = 0; s < statCount; ++s) item->AddStat(GetStat(a + s));
    Append(item);
}

void ItemData::AddJewelItem(int32_t id, eItemQuality quality, const std::vector<eStatType>& stats) {
    auto item = NewTemplate(id);
    item->itemType = eItemType::Jewel;
    item->itemQuality = quality;
    item->statAddList->reserve(stats.size());
    for (eStatType s : stats) item->AddStat(s);
    Append(item);
}

void ItemData::AddMagicScrollItem(int32_t id) {
    // For ids 10065 to 10073 k runs from 0 to 8. The ability number is k + 1, while k % 3 picks
    // the text, so the three effects repeat in each group of three: 10069 gives k = 4, ability 5
    // and the slowing text.
    const int32_t k = id - 10065;
    const float v = ItemInfo::GetItemAbilityValueFactor(static_cast<eItemAbility>(k + 1)) * 100.0f;
    auto item = NewConsumable(id, eConsumeType::MagicScroll);
    item->itemQuality = eItemQuality::S;
    std::string effect;
    switch (k % 3) {
        case 0: effect = Locale::Text("단일 타겟 공격 시 대상의 1.5 반경 스플래쉬 데미지(데미지의 {0}%)"); break;
        case 1: effect = Locale::Text("단일 타겟 공격 시 대상의 1.5 반경 공격 속도 및 시전 속도 {0}% 감소(3초 동안)"); break;
        default: effect = Locale::Text("공격 시 {0}% 확률로 대상 관통"); break;
    }
    // The same percentage fills both the effect and the damage bonus.
    item->tooltip = Format::Str("{0}, {1}", Format::Str(effect, v), Format::Str("{0} {1}%", Locale::Text("데미지 증가"), v));
    Append(item);
}

void ItemData::Init() {
    // A repeated build (another main server was chosen) replaces the catalogue, so that the look-ups and
    // pickers see only the templates of the current main server.
    itemList.clear();
    // Without these a second build would double every row, and the draw in SetRaidItemRandomValue,
    // which leaves out the last row, would then reach its duplicate.
    weaponAbilityList.clear();
    armorAbilityList.clear();
    // 120 armour pieces, 22 weapons, 36 accessories, 73 materials, 10 potions, 468 runes, 182
    // jewels, 9 scrolls and 5 other consumables make 925. The number only saves reallocations;
    // adding templates without changing it still works.
    itemList.reserve(925);
    using A = eItemSpecialAbility;

    // 1. special-ability tables of the raid items
    AddAbility(weaponAbilityList, A::AllSkillLevelIncrease, 200, 2, 10);
    // The rates are cumulative: a draw up to 200 gives the row above, 201 to 600 this one and 601
    // to 800 the next. Rows with a rate must stay in rising order, because a lower rate placed
    // after a higher one could never be rolled.
    AddAbility(weaponAbilityList, A::GoldIncreaseWhenStageClear, 600, 5, 20);
    AddAbility(weaponAbilityList, A::HPRecoveryWhenAttack, 800, 2, 10);
    AddAbility(weaponAbilityList, A::AttackRateIncrease, 0, 10, 50);
    AddAbility(weaponAbilityList, A::CriticalRateIncrease, 0, 3, 20);
    AddAbility(weaponAbilityList, A::IgnoreTargetArmor, 0, 5, 20);
    AddAbility(weaponAbilityList, A::PhysicsDefenceRateIncrease, 0, 5, 20);
    AddAbility(weaponAbilityList, A::MagicDefenceRateIncrease, 0, 5, 20);
    AddAbility(armorAbilityList, A::AllSkillLevelIncrease, 100, 1, 5);
    AddAbility(armorAbilityList, A::GoldIncreaseWhenStageClear, 300, 2, 10);
    AddAbility(armorAbilityList, A::HPRecoveryWhenDamaged, 750, 1, 5);
    AddAbility(armorAbilityList, A::StaminaRateIncrease, 0, 5, 15);
    for (A a : {A::PhysicsDefenceRateIncrease, A::MagicDefenceRateIncrease, A::EvadeRateIncrease, A::ResistRateIncrease,
                A::HitRateIncrease, A::ToughRateIncrease, A::PhysicsDamageReduceRateIncrease,
                A::MagicDamageReduceRateIncrease})
        AddAbility(armorAbilityList, a, 0, 2, 10);

    // 2-4. armour: basic in four qualities, then the dungeon and raid sets in S
    for (int32_t id = 5; id <= 24; ++id)
        for (eItemQuality q : kQualities) AddArmorItem(id, q, eLootWhere::All, eUpgradeRange::C);
    for (int32_t id = 10003; id <= 10022; ++id)
        AddArmorItem(id, eItemQuality::S, eLootWhere::WorldMapDungeon, eUpgradeRange::S);
    for (int32_t id = 10083; id <= 10102; ++id) AddArmorItem(id, eItemQuality::S, eLootWhere::Raid, eUpgradeRange::S);

    // 5. weapons
    auto basicWeapon = [&](eItemID id, eWeaponType type) {
        // C is stored first, so a look-up by id alone returns the C weapon.
        for (eItemQuality q : kQualities)
            AddWeaponItem(static_cast<int32_t>(id), q, type, eLootWhere::All, eUpgradeRange::C);
    };
    auto specialWeapon = [&](eItemID id, eWeaponType type, eLootWhere where) {
        AddWeaponItem(static_cast<int32_t>(id), eItemQuality::S, type, where, eUpgradeRange::S);
    };
    basicWeapon(eItemID::Bow, eWeaponType::Bow);
    specialWeapon(eItemID::SpiritBow, eWeaponType::Bow, eLootWhere::WorldMapDungeon);
    specialWeapon(eItemID::SoulStriker, eWeaponType::Bow, eLootWhere::Raid);
    basicWeapon(eItemID::Sword, eWeaponType::Sword);
    basicWeapon(eItemID::AssassinSword, eWeaponType::Sword);
    specialWeapon(eItemID::Excalibur, eWeaponType::Sword, eLootWhere::WorldMapDungeon);
    specialWeapon(eItemID::DragonSlayer, eWeaponType::Sword, eLootWhere::Raid);
    basicWeapon(eItemID::Staff, eWeaponType::Staff);
    specialWeapon(eItemID::SunStaff, eWeaponType::Staff, eLootWhere::WorldMapDungeon);
    specialWeapon(eItemID::HeavenStaff, eWeaponType::Staff, eLootWhere::Raid);

    // 6. accessories, B to S
    const std::pair<eEquipmentType, eItemID> accessories[] = {
        {eEquipmentType::Necklace, eItemID::NecklaceMage}, {eEquipmentType::Necklace, eItemID::NecklaceTanker},
        {eEquipmentType::Necklace, eItemID::NecklaceDealer}, {eEquipmentType::Necklace, eItemID::NecklaceHunter},
        {eEquipmentType::Trinket, eItemID::TrinketMage}, {eEquipmentType::Trinket, eItemID::TrinketTanker},
        {eEquipmentType::Trinket, eItemID::TrinketDealer}, {eEquipmentType::Trinket, eItemID::TrinketHunter},
        {eEquipmentType::Ring, eItemID::RingMage}, {eEquipmentType::Ring, eItemID::RingTanker},
        {eEquipmentType::Ring, eItemID::RingDealer}, {eEquipmentType::Ring, eItemID::RingHunter}};
    // There is no C version, so a picker that asks for a C accessory finds none.
    for (const auto& [type, id] : accessories)
        for (eItemQuality q : {eItemQuality::B, eItemQuality::A, eItemQuality::S})
            AddAccessoryItem(static_cast<int32_t>(id), type, q);

    // 7. materials
    constexpr int32_t kStack = 9999;
    constexpr int32_t kResourceStack = 199;  // world-map resources
    using Q = eItemQuality;
    for (Q q : kQualities)
        for (int32_t id = 42; id <= 46; ++id) AddMaterialItem(id, q, kStack);
    AddMaterialItem(10042, Q::A, kStack);
    AddMaterialItem(10042, Q::S, kStack);
    const std::pair<int32_t, Q> dungeonMaterials[] = {{49, Q::B}, {50, Q::A}, {51, Q::S}, {10055, Q::S},
                                                      {52, Q::B}, {53, Q::A}, {54, Q::S}, {10056, Q::S},
                                                      {55, Q::B}, {56, Q::A}, {57, Q::S}, {10057, Q::S}};
    for (const auto& [id, q] : dungeonMaterials) AddMaterialItem(id, q, kStack);
    AddMaterialItem(10041, Q::B, kStack);
    // Ids 47 and 48 stop at A, so a look-up for S gives null.
    for (Q q : {Q::C, Q::B, Q::A}) {
        AddMaterialItem(47, q, kStack);
        AddMaterialItem(48, q, kStack);
    }
    const std::pair<int32_t, Q> resources[] = {{10033, Q::C}, {10034, Q::C}, {10035, Q::C}, {10036, Q::B},
                                               {10037, Q::A}, {10038, Q::C}, {10039, Q::B}, {10040, Q::A}};
    for (const auto& [id, q] : resources) AddMaterialItem(id, q, kResourceStack);
    for (int32_t id = 10043; id <= 10047; ++id) AddMaterialItem(id, Q::A, kResourceStack);
    for (int32_t id = 10048; id <= 10052; ++id) AddMaterialItem(id, Q::S, kStack);
    const std::pair<int32_t, Q> upperMaterials[] = {{41, Q::A},    {10064, Q::S}, {10063, Q::A}, {10058, Q::A},
                                                    {10059, Q::A}, {10060, Q::S}, {10061, Q::A}, {10062, Q::S}};
    for (const auto& [id, q] : upperMaterials) AddMaterialItem(id, q, kStack);
    for (int32_t id = 10074; id <= 10079; ++id) AddMaterialItem(id, Q::S, kStack);

    // 8. consumables
    AddConsumeItem(38, Q::C, eConsumeType::Portion, "");
    AddConsumeItem(39, Q::A, eConsumeType::SpecialConsumeItem, Locale::Text("영웅의 강화 레벨과 스킬 레벨을 초기화합니다."));
    AddConsumeItem(40, Q::C, eConsumeType::Portion, "");

    // 9. potions, each normal potion followed by its rare twin
    for (int32_t k = 0; k < 5; ++k) {
        AddPortionItem(10023 + k);
        AddPortionItem(10028 + k);
    }

    // 10. runes (rare, epic, legend; a runs over 0..167 leaving out 13k+12) and jewels
    for (int32_t tier = 0; tier < 3; ++tier) {
        for (int32_t i = 0; i <= 12; ++i) {
            for (int32_t j = 0; j <= 11; ++j) {
                // The number a fixes both id and stats. With tier 1, i = 1 and j = 2 it is 15, so
                // the id is 2215, the quality A and the stats 1 and 2. Because j stops at 11, id
                // 2012 has no rune.
                const int32_t a = 13 * i + j;
                const int32_t id = 2000 + 200 * tier + a;
                // The next tier keeps a and adds 200 to the id, so 2015 leads to 2215 and then
                // 2415, each with the earlier stats plus one more. The top tier has no successor.
                const eItemID upper = tier < 2 ? static_cast<eItemID>(id + 200) : eItemID::None;
                AddRuneItem(id, kQualities[tier + 1], upper, a, tier + 1);
            }
        }
    }
    for (int32_t i = 0; i <= 12; ++i) AddJewelItem(3000 + i, Q::A, {GetStat(i)});
    // Id 4031 is i = 2, j = 5 with stats 2 and 5; 4067 holds the same two the other way round.
    // Where i equals j the second stat moves on by one, so 4028 has 2 and 3 and no jewel doubles a
    // stat. Stat 13 occurs on jewels only through i = j = 12.
    for (int32_t i = 0; i <= 12; ++i)
        for (int32_t j = 0; j <= 12; ++j)
            AddJewelItem(4000 + 13 * i + j, Q::S, {GetStat(i), j == i ? GetStat(i + 1) : GetStat(j)});

    // 11. tickets
    AddConsumeItem(10053, Q::S, eConsumeType::SpecialConsumeItem, Locale::Text("강화 이전율 100% 티켓입니다."));
    AddConsumeItem(10054, Q::S, eConsumeType::SpecialConsumeItem, Locale::Text("영웅 초기화 시 100% 반환 티켓입니다."));

    // 12. magic scrolls
    for (int32_t id = 10065; id <= 10073; ++id) AddMagicScrollItem(id);
}
