// ItemInfo: names, type words, icons and their atlas. Names are Korean source texts shown through Locale.
#include <string_view>
#include <unordered_map>

#include "core/Format.h"
#include "items/ItemInfoHelpers.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "itemui/Enchantress.h"
#include "items/ItemInfo.h"

namespace {


// Fixed names by id; the dungeon items' names (10003..10022) also serve their raid twins, 80 ids higher.
struct FixedNameRow {
    // The id is the key of the lookup map in FixedName and has to be unique in the table: emplace
    // keeps the first row of an id and drops a later one.
    int32_t id;
    std::string_view key;  // Korean source text
};
// Ids whose name depends on quality or is put together from parts have no row here: 42 to 48 and
// 10042, the potions 10023 to 10032 and the scrolls 10065 to 10073. BuildJustItemName handles
// those before it asks this table.
constexpr FixedNameRow kFixedNames[] = {
    {1, Locale::Key("사냥꾼의 활")},
    {2, Locale::Key("고대의 지팡이")},
    {3, Locale::Key("성기사의 검")},
    {4, Locale::Key("암살자의 검")},
    {5, Locale::Key("탐험대 모자")},
    {6, Locale::Key("자객의 모자")},
    {7, Locale::Key("검투사의 투구")},
    {8, Locale::Key("공포 투구")},
    {9, Locale::Key("비전 로브")},
    {10, Locale::Key("유령 튜닉")},
    {11, Locale::Key("전쟁 갑옷")},
    {12, Locale::Key("불멸의 갑옷")},
    {13, Locale::Key("영혼의 바지")},
    {14, Locale::Key("용 가죽 바지")},
    {15, Locale::Key("용 비늘 바지")},
    {16, Locale::Key("판금 바지")},
    {17, Locale::Key("마법사 신발")},
    {18, Locale::Key("사냥꾼의 신발")},
    {19, Locale::Key("검투사의 장화")},
    {20, Locale::Key("황금 장화")},
    {21, Locale::Key("어둠의 장갑")},
    {22, Locale::Key("추적자의 장갑")},
    {23, Locale::Key("경비대장의 장갑")},
    {24, Locale::Key("죽음의 장갑")},
    {25, Locale::Key("마법사의 목걸이")},
    {26, Locale::Key("사냥꾼의 목걸이")},
    {27, Locale::Key("암살자의 목걸이")},
    {28, Locale::Key("강인함의 목걸이")},
    {29, Locale::Key("마법사의 장신구")},
    {30, Locale::Key("사냥꾼의 장신구")},
    {31, Locale::Key("전사의 장신구")},
    {32, Locale::Key("수호자의 장신구")},
    {33, Locale::Key("대마법사의 반지")},
    {34, Locale::Key("사냥꾼의 인장")},
    {35, Locale::Key("암살의 인장")},
    {36, Locale::Key("대장장의 고리")},
    {37, Locale::Key("요정의 수정")},
    {38, Locale::Key("천사의 날개")},
    {39, Locale::Key("망각의 구슬")},
    {40, Locale::Key("닉네임 변경권")},
    {41, Locale::Key("축복의 보석")},
    {49, Locale::Key("이상한 알")},
    {50, Locale::Key("마력깃든 꽃")},
    {51, Locale::Key("고대의 돌")},
    {52, Locale::Key("용의 이빨")},
    {53, Locale::Key("용의 날개")},
    {54, Locale::Key("용의 심장")},
    {55, Locale::Key("악마의 정수")},
    {56, Locale::Key("검은 피")},
    {57, Locale::Key("망자의 영혼")},
    {10000, Locale::Key("엑스칼리버")},
    {10001, Locale::Key("영혼의 장궁")},
    {10002, Locale::Key("태양의 스태프")},
    {10003, Locale::Key("현자의 모자")},
    {10004, Locale::Key("암살단 모자")},
    {10005, Locale::Key("군단의 투구")},
    {10006, Locale::Key("무적의 투구")},
    {10007, Locale::Key("신비한 로브")},
    {10008, Locale::Key("암살단 튜닉")},
    {10009, Locale::Key("용비늘 갑옷")},
    {10010, Locale::Key("드래곤 갑옷")},
    {10011, Locale::Key("불멸의 바지")},
    {10012, Locale::Key("암살단 바지")},
    {10013, Locale::Key("티타늄 사슬 바지")},
    {10014, Locale::Key("왕의 바지")},
    {10015, Locale::Key("현자의 신발")},
    {10016, Locale::Key("암살의 장화")},
    {10017, Locale::Key("드래곤 신발")},
    {10018, Locale::Key("멸망의 장화")},
    {10019, Locale::Key("암흑 장갑")},
    {10020, Locale::Key("드래곤 비늘 장갑")},
    {10021, Locale::Key("기사단의 장갑")},
    {10022, Locale::Key("티타늄 장갑")},
    {10033, Locale::Key("보라꽃")},
    {10034, Locale::Key("장미")},
    {10035, Locale::Key("마법초")},
    {10036, Locale::Key("태양초")},
    {10037, Locale::Key("사막 장미")},
    {10038, Locale::Key("참나무 가지")},
    {10039, Locale::Key("통나무")},
    {10040, Locale::Key("마법깃든 목재")},
    {10041, Locale::Key("영혼의 가루")},
    {10043, Locale::Key("엘레멘티움 광석")},
    {10044, Locale::Key("이터늄 광석")},
    {10045, Locale::Key("티타늄 광석")},
    {10046, Locale::Key("산의 정수")},
    {10047, Locale::Key("사파이어 광석")},
    {10048, Locale::Key("강화된 티타늄 주괴")},
    {10049, Locale::Key("강화된 천사의 옷감")},
    {10050, Locale::Key("강화된 티타늄 판")},
    {10051, Locale::Key("강화된 마법 가루")},
    {10052, Locale::Key("강화된 다이아몬드 조각")},
    {10053, Locale::Key("강화 이전권")},
    {10054, Locale::Key("100% 반환권")},
    {10055, Locale::Key("마법 물고기")},
    {10056, Locale::Key("드래곤의 눈")},
    {10057, Locale::Key("유령 구슬")},
    {10058, Locale::Key("마력 가루")},
    {10059, Locale::Key("더럽혀진 수정")},
    {10060, Locale::Key("정화된 수정")},
    {10061, Locale::Key("흑요석")},
    {10062, Locale::Key("빛나는 흑요석")},
    {10063, Locale::Key("마력석")},
    {10064, Locale::Key("강화된 축복의 보석")},
    {10074, Locale::Key("살아있는 불")},
    {10075, Locale::Key("태초의 얼음")},
    {10076, Locale::Key("생명의 열매")},
    {10077, Locale::Key("정령 결정체")},
    {10078, Locale::Key("암흑석")},
    {10079, Locale::Key("고대의 양피지")},
    {10080, Locale::Key("드래곤 슬레이어")},
    {10081, Locale::Key("소울 스트라이커")},
    {10082, Locale::Key("해븐 스태프")},
};

std::string FixedName(int32_t id) {
    // The map is built once, on the first call, and the language guarantees that this happens only
    // once even with several threads. It holds source texts, not translations, so Locale::Text is
    // asked anew on each lookup.
    static const std::unordered_map<int32_t, std::string_view> byId = [] {
        std::unordered_map<int32_t, std::string_view> m;
        for (const FixedNameRow& row : kFixedNames) m.emplace(row.id, row.key);
        return m;
    }();
    // The shift starts at 10083 because the three raid weapons 10080 to 10082 have names of their
    // own in the table. 10083 becomes 10003 and so takes the name "현자의 모자".
    if (Between(id, 10083, 10102)) id -= 80;
    auto it = byId.find(id);
    // An unknown id gives an empty name, which the callers do not cache.
    return it == byId.end() ? std::string() : Locale::Text(it->second);
}

// Names by quality of the basic materials 42..46 (other qualities take the C name).
std::string MaterialName(int32_t id, eItemQuality quality) {
    const bool b = quality == eItemQuality::B, a = quality == eItemQuality::A, s = quality == eItemQuality::S;
    switch (id) {
        case 42: return b ? Locale::Text("빛나는 정수") : a ? Locale::Text("찬란한 정수") : s ? Locale::Text("신비한 정수") : Locale::Text("정수");
        case 43: return b ? Locale::Text("강철 주괴") : a ? Locale::Text("황금 주괴") : s ? Locale::Text("티타늄 주괴") : Locale::Text("철 주괴");
        case 44: return b ? Locale::Text("비단 옷감") : a ? Locale::Text("마법 옷감") : s ? Locale::Text("천사의 옷감") : Locale::Text("리넨 옷감");
        case 45: return b ? Locale::Text("강철판") : a ? Locale::Text("황금판") : s ? Locale::Text("티타늄판") : Locale::Text("철판");
        case 46: return b ? Locale::Text("은 가루") : a ? Locale::Text("금 가루") : s ? Locale::Text("마법 가루") : Locale::Text("철 가루");
        // Ids 47 and 48 have names for B and A only; an S item falls back to the plain name.
        case 47: return b ? Locale::Text("고급 합성액") : a ? Locale::Text("마법 합성액") : Locale::Text("합성액");
        case 48: return b ? Locale::Text("빛나는 승급석") : a ? Locale::Text("찬란한 승급석") : Locale::Text("승급석");
        // This id has names for A and S alone and gives an empty string for the others, in step
        // with GetSprite, which has no picture for them either.
        case 10042: return a ? Locale::Text("루비 조각") : s ? Locale::Text("다이아몬드 조각") : "";
        default: return "";
    }
}

std::string PotionName(int32_t id) {
    // Both potion rows share the five names: 10024 and 10029 leave remainder 1 and are the same
    // potion in two grades. The grade is added by the caller, which also makes sure that the id is
    // not below 10023.
    switch ((id - 10023) % 5) {
        case 0: return Locale::Text("힘의 포션");
        case 1: return Locale::Text("불굴의 포션");
        case 2: return Locale::Text("일격의 포션");
        case 3: return Locale::Text("광폭의 포션");
        default: return Locale::Text("현자의 포션");
    }
}

// Sprite names of ids 1..24 at quality C without the final digit.
constexpr std::string_view kBasicSprites[24] = {
    "bow", "staff", "sword", "assassinsword", "Mage Hat", "Warrior Hat_", "Light Helm_", "metal helm",
    "Mage Robe_", "Light Armor_", "Heavy Armor_", "metal chest plate", "Mage Pants_", "Light Pants_",
    "Heavy Legging_", "metal pants", "Mage Shoe_", "Light Boot_", "Heavy Boots_", "metal boots",
    "Mage Glove_", "Leather Glove_", "Heavy Glove_", "metal glove"};

// Sprite names of ids 25..36 without the final digit (B 2, A 3, S 4).
constexpr std::string_view kAccessorySprites[12] = {
    "necklace_mage", "necklace_hunter", "necklace_dealer", "necklace_dealer", "trinket_mage", "trinket_hunter",
    "trinket_dealer", "trinket_tanker", "ring_mage", "ring_hunter", "ring_dealer", "ring_tanker"};

// Entry i belongs to id 42 + i. GetSprite appends the quality letter, so the names stand here
// without it.
constexpr std::string_view kMaterialSprites[7] = {"essence", "metal", "linen", "panel", "powder", "synthesismaterial", "runestone"};

// Indexed by id - 10000. These items exist as a picture in S only, so the names are complete up to
// the final digit and take no quality number.
constexpr std::string_view kDungeonSprites[23] = {
    "excalibur", "bow5", "sunstaff", "Mage Hat5", "Warrior Hat_5", "Light Helm_5", "metal helm5", "Mage Robe_5",
    "Light Armor_5", "Heavy Armor_5", "metal chest plate5", "Mage Pants_5", "Light Pants_5", "Heavy Legging_5",
    "metal pants5", "Mage Shoe_5", "Light Boot_5", "Heavy Boots_5", "metal boots5", "Mage Glove_5",
    "Leather Glove_5", "Heavy Glove_5", "metal glove5"};

// Indexed by id - 10080, in the same order of pieces as the dungeon sprites. An entry that is
// moved or left out shifts the pictures of the ids after it.
constexpr std::string_view kRaidSprites[23] = {
    "sword5", "bow6", "staff5", "raid_cloth_hat", "raid_leather_hat", "raid_chain_hat", "raid_plate_hat",
    "raid_cloth_armor", "raid_leather_armor", "raid_chain_armor", "raid_plate_armor", "raid_cloth_pants",
    "raid_leather_pants", "raid_chain_pants", "raid_plate_pants", "raid_cloth_boots", "raid_leather_boots",
    "raid_chain_boots", "raid_plate_boots", "raid_cloth_glove", "raid_leather_glove", "Heavy Glove_5",
    "raid_plate_glove"};

// Returns a reference to a map that is built on the first call and lives until the program ends,
// so callers may keep iterators into it. It serves the ids that have one picture whatever their
// quality or reinforce level.
const std::unordered_map<int32_t, std::string_view>& FixedSprites() {
    static const std::unordered_map<int32_t, std::string_view> sprites = [] {
        std::unordered_map<int32_t, std::string_view> s = {
            {39, "element(water)_b_01"}, {41, "blessing_jewel"}, {49, "strange_egg"}, {50, "magic_flower"},
            {51, "0033_runestone_64"}, {52, "bn_006"}, {53, "dragon_wing"}, {54, "dragon_heart"},
            {55, "bottlel_b_01"}, {56, "Large Potion_03"}, {57, "SpritDead"}, {10041, "soul_powder"},
            {10043, "elementium_ore"}, {10044, "itanium_ore"}, {10045, "titanium_ore"}, {10046, "mount_essence"},
            {10047, "sapphire_ore"}, {10048, "reinforced_metal_s"}, {10049, "reinforced_linen_s"},
            {10050, "reinforced_panel_s"}, {10051, "reinforced_powder_s"}, {10052, "reinforced_dimondpiece"},
            {10053, "reinforce_transfer_ticket"}, {10054, "return_ticket"}, {10055, "s_046"}, {10056, "s_013"},
            {10057, "J_08"}, {10058, "MagicPowder"}, {10059, "SmudgedCrystal"}, {10060, "PurifiedCrystal"},
            {10061, "IceCrystal"}, {10062, "BrilliantIceCrystal"}, {10063, "MagicStone"},
            {10064, "ReinforcedBlessingJewel"}, {10065, "scroll_splash1"}, {10066, "scroll_frozen1"},
            {10067, "scroll_piercing1"}, {10068, "scroll_splash2"}, {10069, "scroll_frozen2"},
            {10070, "scroll_piercing2"}, {10071, "scroll_splash3"}, {10072, "scroll_frozen3"},
            {10073, "scroll_piercing3"}, {10074, "s_118"}, {10075, "s_057"}, {10076, "fruit"}, {10077, "3"},
            {10078, "sk_f_12"}, {10079, "scroll_ancient"},
        };
        // The map stores views, not copies. They point at string literals, which outlive the
        // lambda, so a name built at run time could not be put in this way.
        static constexpr std::string_view kPotionA[5] = {"icon_potion_a1", "icon_potion_a2", "icon_potion_a3", "icon_potion_a4", "icon_potion_a5"};
        static constexpr std::string_view kPotionB[5] = {"icon_potion_b1", "icon_potion_b2", "icon_potion_b3", "icon_potion_b4", "icon_potion_b5"};
        static constexpr std::string_view kFlower[5] = {"icon_flower1", "icon_flower2", "icon_flower3", "icon_flower4", "icon_flower5"};
        static constexpr std::string_view kLumber[3] = {"icon_lumber1", "icon_lumber2", "icon_lumber3"};
        // One step fills three rows of ids: i = 2 adds 10025, 10030 and 10035 with the third
        // picture of their set. Since emplace does not overwrite, an id already listed above would
        // keep its earlier picture.
        for (int i = 0; i < 5; ++i) {
            s.emplace(10023 + i, kPotionA[i]);
            s.emplace(10028 + i, kPotionB[i]);
            s.emplace(10033 + i, kFlower[i]);
        }
        for (int i = 0; i < 3; ++i) s.emplace(10038 + i, kLumber[i]);
        return s;
    }();
    return sprites;
}

std::string ReinforceSuffix(int32_t reinforceLevel) {
    // The higher limit has to be tested first, or level 65 would stop at "_s30". The limits 31 and
    // 61 are the levels at which the stat formulas also change their factors.
    if (reinforceLevel >= 61) return "_s50";
    if (reinforceLevel >= 31) return "_s30";
    return "";
}

// Stores the text in the item's cache field and hands it back. The getters return a filled cache
// without looking at the item again, so code that changes a field the text is built from must also
// empty the cache.
std::string Cached(std::string& cache, const std::string& value) {
    if (!value.empty()) cache = value;  // an empty result is worked out again next time
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- names

std::string ItemInfo::GetItemName(bool needShort) {
    // The short scroll title is put together on each call and never cached, because the cached
    // name holds the long title and the two would otherwise replace each other.
    if (IsMagicScrollI() && needShort)
        return Format::Str("{0}({1})", Enchantress::GetTitle(GetMagicScrollID(), true), GetMagicScrollRateText());
    return GetJustItemName();
}

// Callers get the cached name once there is one. Id, quality and, for jewels, the stat lines must
// therefore be in place before the first call.
std::string ItemInfo::GetJustItemName() {
    if (!justItemName.empty()) return justItemName;
    return Cached(justItemName, BuildJustItemName());
}

std::string ItemInfo::BuildJustItemName() {
    // Jewels and runes are recognised by kind before the id is looked at, so the id ranges below
    // do not have to leave them out.
    if (IsJewel()) {
        // An A jewel goes by its plain name and the others get "상급" in front, so an Attack jewel
        // of quality S reads "상급 파워의 보석" before translation.
        if (itemQuality == eItemQuality::A) return GetJewelName();
        return Format::Str("{0} {1}", Locale::Text("상급"), GetJewelName());
    }
    if (IsRune()) return Locale::Text("룬");
    const int32_t id = Id();
    if (Between(id, 42, 48) || id == 10042) return MaterialName(id, itemQuality);
    // The ten potion ids are two rows of five: up to 10027 the lower grade, from 10028 the middle
    // one. Id 10029 gives "불굴의 포션(중급)".
    if (Between(id, 10023, 10032))
        return Format::Str("{0}({1})", PotionName(id), id <= 10027 ? Locale::Text("하급") : Locale::Text("중급"));
    if (Between(id, 10065, 10073))
        return Format::Str("{0}({1})", Enchantress::GetTitle(GetMagicScrollID(), false), GetMagicScrollRateText());
    // Comes last because FixedName returns an empty string for the ids handled above.
    return FixedName(id);
}

std::string ItemInfo::GetJewelName() {
    if (!jewelName.empty()) return jewelName;
    // Without stat lines there is nothing to name the jewel after. The empty result is not stored,
    // so the name appears once lines have been added.
    if (!statAddList || statAddList->empty()) return "";
    std::string name;
    // The first line alone decides the name, and GetJewelSprite goes by the same line, so changing
    // the order of the lines changes both name and picture.
    switch ((*statAddList)[0].statType) {
        case eStatType::Attack: name = Locale::Text("파워의 보석"); break;
        case eStatType::Stamina: name = Locale::Text("티탄의 보석"); break;
        case eStatType::Defence: name = Locale::Text("수호의 보석"); break;
        case eStatType::MagicDefence: name = Locale::Text("마법의 보석"); break;
        case eStatType::Resist: name = Locale::Text("저항력의 보석"); break;
        case eStatType::Evade: name = Locale::Text("민첩의 보석"); break;
        case eStatType::Critical: name = Locale::Text("크리티컬의 보석"); break;
        case eStatType::Haste: name = Locale::Text("공속의 보석"); break;
        case eStatType::Cooltime: name = Locale::Text("현인의 보석"); break;
        case eStatType::CriticalDamage: name = Locale::Text("강타의 보석"); break;
        case eStatType::Hit: name = Locale::Text("집중의 보석"); break;
        case eStatType::Tough: name = Locale::Text("강인함의 보석"); break;
        case eStatType::DamageReduce: name = Locale::Text("용의 보석"); break;
        case eStatType::MagicDamageReduce: name = Locale::Text("천사의 보석"); break;
        // An unlisted stat leaves the name empty, and Cached does not store it.
        default: break;
    }
    return Cached(jewelName, name);
}

std::string ItemInfo::GetItemQualityColorCode() const { return Util::GetItemQualityColorCode(itemQuality); }

std::string ItemInfo::GetItemNameBBCode(bool needShort) {
    // The "[-]" ends the colour opened by the quality code; without it the colour would run on
    // into text added after the name.
    return Format::Str("{0}{1}[-]", GetItemQualityColorCode(), GetItemName(needShort));
}

std::string ItemInfo::GetItemQualityBBCode() const {
    // The visible text is the name of the enum value, not a Locale text, so renaming a quality in
    // the enum changes what players see.
    return Format::Str("{0}{1}[-]", GetItemQualityColorCode(), std::string(codec::EnumName(itemQuality)));
}

engine::Color ItemInfo::GetItemColor() const {
    switch (itemQuality) {
        case eItemQuality::B: return {0.0f, 1.0f, 0.0f, 1.0f};
        // 219 and 189 are hex DB and BD, so A and S have the same colours as the tags "[FFDB00]"
        // and "[BD00FF]" in GetItemAbilityColor. C and unknown qualities are white.
        case eItemQuality::A: return {1.0f, 219.0f / 255.0f, 0.0f, 1.0f};
        case eItemQuality::S: return {189.0f / 255.0f, 0.0f, 1.0f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

std::string ItemInfo::GetRuneStatString() const {
    if (!IsRune() || !statAddList) return "";
    std::string text;
    for (size_t i = 0; i < statAddList->size(); ++i) {
        // The comma goes in front of later entries only, so one stat stands alone and an empty
        // list gives an empty string.
        if (i > 0) text += ",";
        text += Util::GetStatName((*statAddList)[i].statType, true);
    }
    return text;
}

std::string ItemInfo::GetItemTooltipWithTitle() {
    const std::string name = GetItemNameBBCode(false);
    // Without a tooltip the name is returned alone, which avoids an empty second line.
    if (tooltip.empty()) return name;
    return Format::Str("{0}\r\n{1}", name, tooltip);
}

// ---------------------------------------------------------------------------------------------- type words

std::string ItemInfo::GetEquipmentTypeString() {
    // The type word is kept in its field after the first call. A type without a word stays empty
    // and is looked up again next time.
    if (!equipmentTypeString.empty()) return equipmentTypeString;
    std::string word;
    switch (equipmentType) {
        case eEquipmentType::Weapon: word = Locale::Text("무기"); break;
        case eEquipmentType::Helmet: word = Locale::Text("헬멧"); break;
        case eEquipmentType::Armor: word = Locale::Text("갑옷"); break;
        case eEquipmentType::Pants: word = Locale::Text("바지"); break;
        case eEquipmentType::Boots: word = Locale::Text("신발"); break;
        case eEquipmentType::Glove: word = Locale::Text("글러브"); break;
        case eEquipmentType::Necklace: word = Locale::Text("목걸이"); break;
        case eEquipmentType::Trinket: word = Locale::Text("장신구"); break;
        case eEquipmentType::Ring: word = Locale::Text("반지"); break;
        default: break;
    }
    return Cached(equipmentTypeString, word);
}

std::string ItemInfo::GetBasicEquipmentTypeString() {
    if (!basicEquipmentTypeString.empty()) return basicEquipmentTypeString;
    // Works on the numeric type: 1 is the weapon, 2 to 6 the armour pieces and 7 to 9 the
    // accessories. GetStatLongValue uses the first two ranges for its factor 1.5, so a new type
    // number affects both places.
    const int t = EquipmentTypeNumber();
    std::string word;
    // Tested first, so a rune is called a rune whatever equipment type number it carries.
    if (IsRune()) word = Locale::Text("룬");
    else if (t >= 2 && t <= 6) word = Locale::Text("방어구");
    else if (t >= 7 && t <= 9) word = Locale::Text("장신구");
    else if (t == 1) word = Locale::Text("무기");
    return Cached(basicEquipmentTypeString, word);
}

std::string ItemInfo::GetWeaponTypeString() {
    if (!weaponTypeString.empty()) return weaponTypeString;
    std::string word;
    // An item that is not a weapon falls to the default and gives an empty string, so callers can
    // ask without checking the type first.
    switch (weaponType) {
        case eWeaponType::Staff: word = Locale::Text("지팡이"); break;
        case eWeaponType::Bow: word = Locale::Text("활"); break;
        case eWeaponType::Sword: word = Locale::Text("검"); break;
        default: break;
    }
    return Cached(weaponTypeString, word);
}

std::string ItemInfo::GetArmorTypeString() {
    if (!armorTypeString.empty()) return armorTypeString;
    std::string word;
    // These are the armour types that GetStatTypeLongValueFactor scales; a new one needs a word
    // here and a factor there.
    switch (armorType) {
        case eArmorType::Fabric: word = Locale::Text("천"); break;
        case eArmorType::Leather: word = Locale::Text("가죽"); break;
        case eArmorType::Chain: word = Locale::Text("사슬"); break;
        case eArmorType::Plate: word = Locale::Text("판금"); break;
        default: break;
    }
    return Cached(armorTypeString, word);
}

std::string ItemInfo::GetItemTypeString() {
    if (!itemTypeString.empty()) return itemTypeString;
    std::string word;
    switch (itemType) {
        case eItemType::Rune: word = Locale::Text("룬"); break;
        case eItemType::Equipment: word = Locale::Text("장비"); break;
        case eItemType::Material: word = Locale::Text("재료"); break;
        case eItemType::Consumeable:
            // The word depends on isItemRandomBox and is then cached, so the flag has to be set
            // before the type word is first asked for.
            word = isItemRandomBox ? Locale::Text("랜덤 아이템 박스") : Locale::Text("소모품");
            break;
        case eItemType::Jewel: word = Locale::Text("소켓 아이템(보석)"); break;
        default: break;
    }
    return Cached(itemTypeString, word);
}

std::string ItemInfo::GetConsumeTypeString() {
    if (!consumeTypeString.empty()) return consumeTypeString;
    std::string word;
    // Only scrolls and potions have a word. Other consumables give an empty string, so the caller
    // has to cope with a missing subtype.
    switch (consumeType) {
        case eConsumeType::MagicScroll: word = Locale::Text("마법 부여 양피지"); break;
        case eConsumeType::Portion: word = Locale::Text("포션"); break;
        default: break;
    }
    return Cached(consumeTypeString, word);
}

// ---------------------------------------------------------------------------------------------- icons

std::string ItemInfo::GetSprite() const {
    // Kind comes before id here too: a jewel's picture follows its first stat line and a rune's
    // its quality.
    if (IsJewel()) return GetJewelSprite(false);
    if (IsRune()) {
        if (itemQuality == eItemQuality::A) return "Ruin Stone_00";
        if (itemQuality == eItemQuality::S) return "Ruin Stone_03";
        // B and C runes share this picture, as does an unknown quality.
        return "Ruin Stone_02";
    }
    const int32_t id = Id();
    const int q = Quality();
    // Worked out once for equipment, but added only where an S picture is chosen; below level 31
    // it is empty and changes nothing.
    const std::string s = ReinforceSuffix(reinforceLevel);
    if (Between(id, 1, 24)) {
        // The check keeps the digit within 1 to 4. An unknown quality gives no sprite name at all
        // instead of one that cannot be found.
        if (q < 0 || q > 3) return "";
        std::string name = std::string(kBasicSprites[id - 1]) + std::to_string(q + 1);
        // Id 1 in quality S at level 35 gives "bow4_s30", while quality A at the same level stays
        // "bow3".
        return q == 3 ? name + s : name;
    }
    if (Between(id, 25, 36)) {
        // Accessories start at quality B, so a C accessory has no picture. Id 26 in quality A
        // gives "necklace_hunter3".
        if (q < 1 || q > 3) return "";
        std::string name = std::string(kAccessorySprites[id - 25]) + std::to_string(q + 1);
        return q == 3 ? name + s : name;
    }
    if (Between(id, 42, 48)) {
        static constexpr std::string_view kSuffix[4] = {"_c", "_b", "_a", "_s"};
        const std::string base(kMaterialSprites[id - 42]);
        // For ids 42 to 46 an unknown quality falls back to the C picture, just as MaterialName
        // falls back to the C name.
        if (id <= 46) return base + std::string(kSuffix[(q >= 0 && q <= 3) ? q : 0]);
        // Ids 47 and 48 have pictures for C, B and A; S gives an empty string.
        if (q >= 0 && q <= 2) return base + std::string(kSuffix[q]);
        return "";
    }
    if (Between(id, 10000, 10022) || Between(id, 10080, 10102)) {
        // Dungeon and raid equipment is drawn in S only, so another quality has no sprite.
        if (itemQuality != eItemQuality::S) return "";
        // Which table applies is read off the id; the range check above keeps both indexes within
        // 0 to 22. Raid id 10083 takes entry 3, "raid_cloth_hat", and at level 65 becomes
        // "raid_cloth_hat_s50".
        const auto name = id <= 10022 ? kDungeonSprites[id - 10000] : kRaidSprites[id - 10080];
        return std::string(name) + s;
    }
    if (id == 10042) {
        if (itemQuality == eItemQuality::A) return "rubypiece";
        if (itemQuality == eItemQuality::S) return "dimondpiece";
        return "";
    }
    const auto& sprites = FixedSprites();
    // The stored view is turned into a string of its own for the caller. An id missing from the
    // map ends in the empty string below.
    if (auto it = sprites.find(id); it != sprites.end()) return std::string(it->second);
    return "";
}

std::string ItemInfo::GetJewelSprite(bool transparent) const {
    // A jewel without stat lines has no picture; the check also protects the read of the first
    // line.
    if (!statAddList || statAddList->empty()) return "";
    std::string name;
    // Two stats share one picture, so the sprite alone does not tell which stat a jewel has;
    // GetJewelName does.
    switch ((*statAddList)[0].statType) {
        case eStatType::Stamina: case eStatType::Tough: name = "jewel1"; break;
        case eStatType::Defence: case eStatType::DamageReduce: name = "jewel2"; break;
        case eStatType::MagicDefence: case eStatType::MagicDamageReduce: name = "jewel3"; break;
        case eStatType::Resist: case eStatType::Cooltime: name = "jewel4"; break;
        case eStatType::Evade: case eStatType::Haste: name = "jewel8"; break;
        case eStatType::Critical: case eStatType::Hit: name = "jewel7"; break;
        case eStatType::Attack: case eStatType::CriticalDamage: name = "jewel5"; break;
        default: break;
    }
    // S jewels have their own set of pictures with a leading 2. The prefix goes on before the
    // ending, so a transparent S jewel with Attack is "2jewel5_a".
    if (itemQuality == eItemQuality::S) name = "2" + name;
    if (transparent) name += "_a";
    return name;
}

// GetSocketItemSprite draws the jewel in a socket through this method. Only jewels and the two ids
// below have a special transparent picture; the rest show their normal sprite.
std::string ItemInfo::GetTransparentSprite() const {
    if (IsJewel()) return GetJewelSprite(true);
    if (itemID == eItemID::DustOfSoul) return "soul_powder_t";
    if (itemID == eItemID::OblivionBead) return "oblivion_bead";
    return GetSprite();
}

eAtlasType ItemInfo::GetAtlas() const {
    // The atlas has to match the name from GetSprite, because these ids have their pictures in
    // another atlas: 10055 with "s_046" is looked up in SpellIcon2, while 10076 with "fruit" stays
    // in ItemIcon. If a picture moves, change this list and FixedSprites together.
    switch (Id()) {
        case 10055: case 10056: case 10057: case 10074: case 10075: case 10077: case 10078:
            return eAtlasType::SpellIcon2;
        default: return eAtlasType::ItemIcon;
    }
}
