// What the player reads of an offer: titles, descriptions, tooltips, gift labels, subscription days and
// icons. Korean strings are localisation keys.
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/IAPManager.h"
#include "store/StoreInfo.h"

using ID = eStoreItemID;
using A = eAssetType;

namespace {

// An unknown id gives an empty name instead of a null access, so titles built from it still
// format.
std::string ItemName(eItemID id) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(id);
    return item ? item->GetItemName(false) : std::string();
}

std::string ItemToolTip(eItemID id) {
    ItemInfo::Ptr item = ItemData::Instance()->GetItem(id);
    return item ? item->tooltip : std::string();
}

// "{asset} {amount}{unit}" with the amount grouped or not.
std::string AssetAmount(A asset, int amount, bool grouped) {
    const std::string n = grouped ? ExtensionMethods::ToNumberFormat(amount) : std::to_string(amount);
    return Format::Str("{0} {1}{2}", Util::GetAssetString(asset), n, Util::GetAssetAmountString(asset));
}

// The grade words of the random boxes.
std::string_view BoxGradeKey(ID id) {
    // Returns a key, not text, so the caller must pass it through Locale::Text. Ids that are no
    // random box give an empty view, which GetItemTitle tests before translating.
    switch (id) {
        case ID::RandomRuneB: return Locale::Key("룬 B 등급");
        case ID::RandomWeaponB: return Locale::Key("무기 B 등급");
        case ID::RandomArmorB: return Locale::Key("방어구 B 등급");
        case ID::RandomAccessoryB: return Locale::Key("장신구 B 등급");
        case ID::RandomRuneAS1:
        case ID::RandomRuneAS2: return Locale::Key("룬 A~S 등급");
        case ID::RandomWeaponAS1:
        case ID::RandomWeaponAS2: return Locale::Key("무기 A~S 등급");
        case ID::RandomArmorAS1:
        case ID::RandomArmorAS2: return Locale::Key("방어구 A~S 등급");
        case ID::RandomAccessoryAS1:
        case ID::RandomAccessoryAS2: return Locale::Key("장신구 A~S 등급");
        case ID::RandomJewel1: return Locale::Key("보석 A 등급");
        case ID::RandomJewel2:
        case ID::RandomJewel3: return Locale::Key("보석 A~S 등급");
        case ID::RandomBoxSWeapon30: return Locale::Key("무기 S 등급");
        case ID::RandomBoxSArmor30: return Locale::Key("방어구 S 등급");
        case ID::RandomBoxSAccessory30: return Locale::Key("장신구 S 등급");
        default: return {};
    }
}

// The range test relies on CashToJewel1 to CashToJewel6 standing next to each other in the enum;
// GetCashJewelItemTitle also uses that order as its array index.
bool IsCashJewelOffer(ID id) { return id >= ID::CashToJewel1 && id <= ID::CashToJewel6; }

// "{0}: {1}+{2}(+{level} {3})" of a starter package.
std::string StarterDesc(int jewels, std::string_view weaponsKey, int level) {
    // For 2000 jewels and level 5 the tail reads "2000", the jewel unit, "+", the translated
    // weapon text and "(+5 강화 레벨)". The jewel count is left ungrouped.
    return Format::Str("{0}: {1}+{2}(+{3} {4})", Locale::Text("구매 시 지급"), AssetAmount(A::Jewel, jewels, false), Locale::Text(weaponsKey),
                       level, Locale::Text("강화 레벨"));
}

}  // namespace

// The checks run from special to general and the first match wins: timed buffs, offers with a
// fixed name, titles by returned asset, cash jewels, then a plain asset and amount. A new offer
// has to be placed before any broader test that would catch it.
std::string StoreInfo::GetItemTitle(bool justTitle) const {
    (void)justTitle;  // the short title is the row title for every offer
    if (returnAsset == A::Speed || returnAsset == A::Speed3X || returnAsset == A::GoldBuff) {
        int number = 0;
        std::string unit;
        // For most named offers the length shown is written here and not taken from returnAmount,
        // so a change to an offer's duration needs a matching change in this chain. A cash-shop
        // buff without its own branch would show 0 and no unit.
        if (storeType == eStoreType::CashShop) {
            if (storeItemID == ID::Speed3x1) number = 2, unit = Locale::Text("일");
            else if (storeItemID == ID::Speed3x2 || storeItemID == ID::CashGoldBuff) number = 28, unit = Locale::Text("일");
        } else if (storeItemID == ID::GoldBuff || storeItemID == ID::Speed3x) {
            number = 1, unit = Locale::Text("일");
        } else if (storeItemID == ID::HonorSpeed3x1) {
            number = 12, unit = Locale::Text("시간");
        } else if (storeItemID == ID::PaidSpeed2X) {
            number = 3, unit = Locale::Text("일");
        } else {
            // Here returnAmount counts as seconds: 1800 shows as 30 minutes. The division drops
            // the rest, so 90 shows as 1.
            number = returnAmount / 60, unit = Locale::Text("분");
        }
        return Format::Str("{0} {1}{2}", Util::GetAssetString(returnAsset), number, unit);
    }
    switch (storeItemID) {
        case ID::StarterPackage1: return Locale::Text("초보자 패키지 A");
        case ID::StarterPackage2: return Locale::Text("초보자 패키지 B");
        case ID::MonthlyPackage: return Locale::Text("월간 패키지");
        case ID::RandomMaterialBoxA: return Locale::Text("일반 랜덤 재료 박스");
        case ID::RandomMaterialBoxB: return Locale::Text("고급 랜덤 재료 박스");
        case ID::RandomMaterialBoxC: return Locale::Text("전설 랜덤 재료 박스");
        case ID::RandomScrollBox: return Locale::Text("전설 랜덤 마법 부여 양피지 박스");
        default: break;
    }
    switch (returnAsset) {
        case A::DungeonTicket:
        case A::PvPTicket: {
            const UserData* user = DataManager::Instance()->userData.get();
            // Reads the live cap, so the title changes after each purchase: a cap of 5 gives
            // "5->6". Without user data it reads "0->1".
            const int cap = !user ? 0
                            : returnAsset == A::DungeonTicket ? user->userSaveData.maxDungeonTicketCount
                                                              : user->userSaveData.maxPvPTicketCount;
            return Format::Str("{0}\r\n{1} {2}->{3}", Util::GetAssetString(returnAsset), Locale::Text("최대 보유량 증가"), cap, cap + 1);
        }
        case A::Item: {
            // returnAssetInfo may be null; the id None then stands in for the item.
            const eItemID item = returnAssetInfo ? returnAssetInfo->itemID : eItemID::None;
            return Format::Str("{0} {1}{2}", ItemName(item), ExtensionMethods::ToNumberFormat(returnAmount),
                               Util::GetAssetAmountString(A::Item));
        }
        case A::Package:
            if (storeItemID == ID::DailyJewelPackage) {
                std::string title = Locale::Text("30일간 매일 보석 패키지 B");
                if (DataManager::GetServerGroup() == 5) {
                    // In this server group the letter is cut from the title. " B" goes first so
                    // that its space leaves with it; the plain "B" pass then catches a translation
                    // that has no space before the letter. Both passes remove every match, so a
                    // translated title with another capital B would lose that one too.
                    for (const char* cut : {" B", "B"})
                        for (size_t at; (at = title.find(cut)) != std::string::npos;) title.erase(at, std::string(cut).size());
                }
                return title;
            }
            if (storeItemID == ID::LiteDailyJewelPackage) return Locale::Text("30일간 매일 보석 패키지 A");
            // Any other package leaves the switch and gets its title from the general cases below.
            break;
        case A::RandomBox: {
            // A box without a grade key keeps the "랜덤 상자: " prefix with nothing after it.
            const std::string_view grade = BoxGradeKey(storeItemID);
            return Format::Str("{0}: {1}", Locale::Text("랜덤 상자"), grade.empty() ? std::string() : Locale::Text(grade));
        }
        default: break;
    }
    if (IsCashJewelOffer(storeItemID)) return GetCashJewelItemTitle();
    switch (storeItemID) {
        case ID::IslandShield:
        case ID::IslandTicket:
        case ID::IslandParticipantCancelTicket:
        // Island offers and reset tickets print the bare number, while the default case groups its
        // digits.
        case ID::IslandShieldJewel: return AssetAmount(returnAsset, returnAmount, false);
        // Both reset offers are named after the ResetTicket asset, whatever their returnAsset is.
        case ID::HonorResetTicket:
        case ID::JewelResetTicket: return AssetAmount(A::ResetTicket, returnAmount, false);
        case ID::StageJump100A:
        case ID::StageJump100B: return Format::Str("+{0} {1}", returnAmount, Locale::Text("스테이지 점프"));
        default: return AssetAmount(returnAsset, returnAmount, true);
    }
}

std::string StoreInfo::GetCashJewelItemTitle() const {
    static const char* const kFormats[] = {"{0} A", "{0} B", "{0} C", "{0} D", "{0} E", "{0} F"};
    // Guards the array below: an id outside the six would index past kFormats.
    if (!IsCashJewelOffer(storeItemID)) return {};
    // CashToJewel3 gives index 2 and so the letter C.
    const int i = static_cast<int>(storeItemID) - static_cast<int>(ID::CashToJewel1);
    return Format::Str(kFormats[i], Util::GetAssetString(returnAsset));
}

// Gives the first description line of an offer, or an empty string when it has none. The two
// helper lambdas fill a translated pattern first and then set the result into the outer line.
std::string StoreInfo::GetDesc1() const {
    const std::string timeSpent = Locale::Text("게임을 실행하지 않아도 시간이 소모 됩니다.");
    // The three numbers are jewels with the reward, jewels without it, and honor points. For the
    // lite package without the reward the jewel part reads "30일간 매일 보석 50개". They have to agree
    // with the mail made in StoreInfo::OnResult.
    auto daily = [&](int rewardJewels, int otherJewels, int honor) {
        return Format::Str("{0}+{1} {2}{3}", Format::Str(Locale::Text("30일간 매일 보석 {0}개"), IsExistReward() ? rewardJewels : otherJewels),
                           Util::GetAssetString(A::HonorPoint), honor, Util::GetAssetAmountString(A::HonorPoint));
    };
    // The key holds its own {0} for the level: 30 turns "S급 +{0}강화 레벨 랜덤 무기" into "S급 +30강화 레벨 랜덤
    // 무기".
    auto randomGear = [&](std::string_view key, int level) {
        return Format::Str("{0}: {1}", Locale::Text("구매 시 랜덤 지급"), Format::Str(Locale::Text(key), level));
    };
    // Tested before the switch, so the six cash jewel ids need no cases there.
    if (IsCashJewelOffer(storeItemID))
        return Format::Str("{0}: {1} {2}", Locale::Text("구매 시 지급"), Util::GetAssetString(returnAsset),
                           ExtensionMethods::ToNumberFormat(returnAmount));
    switch (storeItemID) {
        case ID::LiteDailyJewelPackage: return daily(200, 50, 10);
        case ID::DailyJewelPackage: return daily(400, 200, 20);
        case ID::StarterPackage1: return StarterDesc(2000, Locale::Key("A급 무기 3종"), 5);
        case ID::StarterPackage2: return StarterDesc(8000, Locale::Key("S급 무기 3종"), 10);
        case ID::BlessingJewelPackage: return ItemToolTip(eItemID::BlessingJewel);
        case ID::Speed3x2:
        case ID::CashGoldBuff: return Format::Str("* {0}", timeSpent);
        case ID::RandomBoxSWeapon30: return randomGear(Locale::Key("S급 +{0}강화 레벨 랜덤 무기"), 30);
        case ID::RandomBoxSArmor30: return randomGear(Locale::Key("S급 +{0}강화 레벨 랜덤 방어구"), 30);
        case ID::RandomBoxSAccessory30: return randomGear(Locale::Key("S급 +{0}강화 레벨 랜덤 장신구"), 50);
        case ID::ReinforceTicket: return Locale::Text("매직 큐브에서 강화 이전 시 사용하는 100% 강화 이전 티켓 입니다.");
        case ID::IslandShield:
        case ID::IslandShieldJewel:
            // returnAmount is printed as hours; DoPurchase hands the same number to AddShieldTime.
            return Format::Str("{0}\r\n* {1}", Format::Str(Locale::Text("자원섬에서 쉴드 효과가 {0} 시간 증가됩니다."), returnAmount), timeSpent);
        case ID::IslandTicket: return Locale::Text("자원섬에서 전투 시 사용됩니다.");
        case ID::IslandParticipantCancelTicket: return Locale::Text("자원섬 점령전 참여 취소 시 사용 됩니다.");
        case ID::ReturnTicket:
        case ID::ReturnTicketJewel: return Locale::Text("영웅 초기화 시 100% 반환 티켓입니다.");
        case ID::ReinforcedBlessingJewelPackage: return ItemToolTip(eItemID::ReinforcedBlessingJewel);
        case ID::RandomMaterialBoxA: return Locale::Text("30강 이하 강화 재료를 랜덤으로 획득할 수 있습니다.");
        case ID::RandomMaterialBoxB: return Locale::Text("31강~60강 강화 재료를 랜덤으로 획득할 수 있습니다.");
        case ID::RandomMaterialBoxC: return Locale::Text("61강~80강 강화 재료를 랜덤으로 획득할 수 있습니다.");
        case ID::RandomScrollBox: return Locale::Text("마법 부여 양피지를 랜덤으로 획득할 수 있습니다.");
        default: return {};
    }
}

std::string StoreInfo::GetDesc2() const {
    // The promise that a repeat purchase lengthens the period is kept by Extend, which adds to the
    // stored end.
    if (storeItemID == ID::LiteDailyJewelPackage || storeItemID == ID::DailyJewelPackage)
        return Format::Str("* {0}", Locale::Text("중복 구매 시 기간 연장"));
    if (storeItemID != ID::StarterPackage1 && storeItemID != ID::StarterPackage2) return {};
    const bool a = storeItemID == ID::StarterPackage1;
    std::string names[3];
    // The three weapons a starter package names, in display order; names[] keeps the same index.
    const eItemID items[3] = {eItemID::AssassinSword, eItemID::Bow, eItemID::Staff};
    for (int i = 0; i < 3; ++i) {
        ItemInfo::Ptr item = ItemData::Instance()->GetItem(items[i], true);
        // A weapon that can't be found leaves its slot empty, and the commas stay.
        if (!item) continue;
        // Quality and level are set before SetData, and the name is read last, so that it is taken
        // from the finished item. A with +5 and S with +10 repeat what StarterDesc is given in
        // GetDesc1.
        item->itemQuality = a ? eItemQuality::A : eItemQuality::S;
        item->reinforceLevel = a ? 5 : 10;
        item->SetData();
        names[i] = item->GetItemNameBBCode(false);
    }
    return Format::Str("{0}, {1}, {2}", names[0], names[1], names[2]);
}

// Returned items show their own tooltip and the jewel-priced shield its full description; other
// offers repeat the row title.
std::string StoreInfo::GetToolTip() const {
    if (returnAsset == A::Item) return ItemToolTip(returnAssetInfo ? returnAssetInfo->itemID : eItemID::None);
    if (storeItemID == ID::IslandShieldJewel) return GetDesc1();
    return GetItemTitle(true);
}

std::string StoreInfo::GetDetail() const {
    // Each range covers the rune to accessory boxes of one set and depends on their enum order. An
    // id inserted between them would also claim these odds.
    const bool as = (storeItemID >= ID::RandomRuneAS1 && storeItemID <= ID::RandomAccessoryAS1) ||
                    (storeItemID >= ID::RandomRuneAS2 && storeItemID <= ID::RandomAccessoryAS2) ||
                    storeItemID == ID::RandomJewel2 || storeItemID == ID::RandomJewel3;
    if (!as) return {};
    // The 70 and 30 are fixed text. The real draw is RollAS in StoreItem.cpp, which gives S below
    // 0.3, so the two must change together. Both {0} take the same argument.
    return Format::Str("A {0}: 70%\r\nS {0}: 30%\r\n\r\n", Locale::Text("등급 획득 확율"));
}

std::string StoreInfo::GetGuildGiftTitle() const {
    const int product = static_cast<int>(realStoreItemID);
    // The grade comes from the numeric value of realStoreItemID, so renumbering that enum changes
    // what is shown. Products outside Jewel3 to Jewel6 get 0.
    const int grade = realStoreItemID >= eRealStoreItemID::Jewel3 && realStoreItemID <= eRealStoreItemID::Jewel6 ? product - 7 : 0;
    return Format::Str("{0} {1}", Util::GetAssetString(returnAsset), grade);
}

std::string StoreInfo::GetGuildGiftDesc() const {
    return Format::Str("{0}: {1} {2}{3}", Locale::Text("구매량"), Util::GetAssetString(returnAsset),
                       ExtensionMethods::ToNumberFormat(returnAmount), Util::GetAssetAmountString(returnAsset));
}

// Package A is the lite package, as in GetItemTitle. Without user data the label stands with an
// empty time.
std::string StoreInfo::GetDailyPackageARemainTime() const {
    UserData* user = DataManager::Instance()->userData.get();
    return Format::Str("{0}: {1}", Locale::Text("남은 시간"), user ? user->userSaveData.GetRemainTimeForLiteDailyJewel() : std::string());
}

// The same for package B, whose end time is stored apart from that of A.
std::string StoreInfo::GetDailyPackageBRemainTime() const {
    UserData* user = DataManager::Instance()->userData.get();
    return Format::Str("{0}: {1}", Locale::Text("남은 시간"), user ? user->userSaveData.GetRemainTimeForDailyJewel() : std::string());
}

// An atlas set on the offer wins over the one of the returned asset. GetSpriteForReturn falls back
// on its own, so an offer that sets only one of the two mixes its own value with the asset's; the
// sprite must exist in the atlas that results.
eAtlasType StoreInfo::GetAtlasTypeForReturn() const {
    return atlas == eAtlasType::None ? Util::GetAssetAtlas(returnAsset) : atlas;
}

widgets::Atlas* StoreInfo::GetAtlasForReturn() const { return Util::GetAtlas(GetAtlasTypeForReturn()); }

std::string StoreInfo::GetSpriteForReturn() const { return sprite.empty() ? Util::GetAssetSprite(returnAsset) : sprite; }

// The price side has no override: atlas and sprite both follow needAsset.
widgets::Atlas* StoreInfo::GetAtlasForNeed() const { return Util::GetAtlas(Util::GetAssetAtlas(needAsset)); }

std::string StoreInfo::GetSpriteForNeed() const { return Util::GetAssetSprite(needAsset); }

// Real-money prices are looked up by realStoreItemID, not by the storeItemID used in the rest of
// the text code.
std::string StoreInfo::GetPrice() const { return IAPManager::Instance()->GetPriceString(realStoreItemID); }

std::string StoreInfo::GetOrgPrice() const {
    return ExtensionMethods::ToNumberFormat(static_cast<float>(IAPManager::Instance()->GetOrgPrice(realStoreItemID)));
}
