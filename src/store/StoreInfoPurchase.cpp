// Counting a purchase and the effects that belong to the offer itself (ticket caps, subscriptions,
// island shield and tickets, boosters); the cooldown of free offers and its price text.
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/EventRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/StoreRecords.h"
#include "server/WWWManager.h"
#include "social/MailInfo.h"
#include "store/StoreInfo.h"

using ID = eStoreItemID;
using A = eAssetType;

namespace {

constexpr int64_t kSubscriptionSeconds = 2592000;  // 30 days

bool IsAdOffer(ID id) { return id == ID::AdvertisementSpeed3X || id == ID::AdvertisementGoldBuff || id == ID::AdvertisementJewel; }

// A subscription's end moves 30 days on from its stored end, or from now when none is stored.
void Extend(std::string& finishTime) {
    finishTime = finishTime.empty() ? Util::GetAddTime(kSubscriptionSeconds) : Util::GetAddTime(finishTime, kSubscriptionSeconds);
}

}  // namespace

// StoreItem::GetPurchasedItem calls this once the goods are handed over, so gold, items and random
// boxes need no case here and fall to default. The counters and UpdateInfo come before the user
// check, so the purchase is counted even when no user data is loaded.
void StoreInfo::DoPurchase() {
    // Must run before the increment: only the first purchase of a cash jewel offer, seen as count
    // 0, stamps the date.
    if (storeType == eStoreType::CashShop && returnAsset == A::Jewel && purchaseCount == 0) purchaseEventDate = Util::Now();
    ++purchaseCount;
    ++totalPurchaseCount;
    UpdateInfo();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    switch (returnAsset) {
        // The cap grows by one whatever returnAmount says, in step with the "5->6" that
        // GetItemTitle shows for a cap of 5.
        case A::DungeonTicket: user->SetMaxDungeonTicket(save.maxDungeonTicketCount + 1); break;
        case A::PvPTicket: user->SetMaxPvPTicket(save.maxPvPTicketCount + 1); break;
        case A::Package: {
            int packageType = 0;
            if (storeItemID == ID::LiteDailyJewelPackage) {
                Extend(save.liteDailyJewelPackageFinishTime);
                packageType = 1;
            } else if (storeItemID == ID::DailyJewelPackage) {
                Extend(save.dailyJewelPackageFinishTime);
            }
            RequestSetSendDailyPackage request;
            request.userID = DataManager::GetUserID();
            request.packageType = packageType;
            // Passing this brings the reply back to OnResult, which decides whether a mail is due.
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SetSendDailyPackage, request.ToJson());
            break;
        }
        case A::IslandShield: user->AddShieldTime(returnAmount); break;
        case A::IslandTicket:
        case A::IslandParticipantCancelTicket: {
            const eIslandTicketType type =
                returnAsset == A::IslandTicket ? eIslandTicketType::Battle : eIslandTicketType::Participant;
            // The local tickets go up at once; the request then repeats the same type, flag and
            // amount, so change both together.
            user->IncreaseIslandTicket(type, true, returnAmount);
            RequestIncreaseIslandTicket request;
            request.ticketType = type;
            request.purchased = true;
            request.increaseCount = returnAmount;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::IncreaseIslandTicket, request.ToJson());
            break;
        }
        default: break;
    }
}

// Mails the package's jewels and honor points when the server's reply asks for it. Another API, a
// failed result, an unreadable record or a cleared needToSendReward all end without a mail.
void StoreInfo::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::SetSendDailyPackage || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<SetSendDailyPackageInfo>(data);
    if (!reply || !reply->needToSendReward) return;
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const bool b = storeItemID == ID::DailyJewelPackage;
    const bool reward = IsExistReward();
    MailInfo mail;
    mail.title = Locale::Text("매일 보석 패키지");
    AssetInfoClass jewel;
    jewel.assetType = A::Jewel;
    // Daily package 400 or 200 jewels, lite package 200 or 50, the higher one when IsExistReward
    // holds. GetDesc1 promises the same numbers, with 20 or 10 honor points, so edit both places.
    jewel.amount = b ? (reward ? 400 : 200) : (reward ? 200 : 50);
    AssetInfoClass honor;
    honor.assetType = A::HonorPoint;
    honor.amount = b ? 20 : 10;
    mail.assetList = {jewel, honor};
    user->AddMail(mail, 7);
}

void StoreInfo::DoUse(bool useADMob) {
    // Stamped before any return, so the cooldown also starts for ad offers and for offers that
    // carry no buff.
    useTime = Util::Now();
    if (useADMob && IsAdOffer(storeItemID)) return;  // granted once the ad has been watched
    eBuffMenuType kind = eBuffMenuType::Speed;
    bool triple = false;
    // Speed and Speed3X share one buff kind and differ only in the triple flag.
    switch (returnAsset) {
        case A::GoldBuff: kind = eBuffMenuType::StageGold2x, triple = true; break;
        case A::Speed3X: kind = eBuffMenuType::Speed, triple = true; break;
        case A::Speed: kind = eBuffMenuType::Speed, triple = false; break;
        default: return;
    }
    BuffManager* buffs = BuffManager::Instance();
    buffs->AddBuff(kind, returnAmount, triple);
    if (BuffItem* icon = buffs->GetBuffItem(kind)) icon->SetEnable(true, false);
}

// The comparison is strict: with a delayTime of 600 the offer is still closed at 600 seconds and
// opens at 601, the same second GetRemainTime drops its countdown.
bool StoreInfo::CanUse() const {
    if (useTime.empty()) return true;
    return Util::GetDiffSec(Util::Now(), useTime) > delayTime;
}

// Not a pure getter: it may set useTime, after which CanUse turns false until delayTime has
// passed. StoreItem::UpdateTimeItemInfo therefore asks for this text before it asks CanUse.
std::string StoreInfo::GetRemainTime() {
    const bool ad = IsAdOffer(storeItemID);
    if (useTime.empty()) {
        if (storeItemID == ID::FreeSpeed2X || storeItemID == ID::FreeCoin) return Locale::Text("무료");
        if (ad) return Locale::Text("광고");
        useTime = Util::Now();  // a free box's cooldown starts when its row first shows it
    }
    const int64_t remain = delayTime - Util::GetDiffSec(Util::Now(), useTime);
    if (remain < 0) return ad ? Locale::Text("광고") : Locale::Text("무료");
    const RemainTimeInfo t = Util::GetRemainTimeInfo(remain);
    // Shows the two largest units and drops a zero second one: 1 day 0 hours 30 minutes reads as 1
    // day only, 2 hours 5 minutes as both. The units arrive as keys and are translated here.
    auto two = [](int big, std::string_view bigUnit, int small, std::string_view smallUnit) {
        if (small > 0) return Format::Str("{0}{1} {2}{3}", big, Locale::Text(bigUnit), small, Locale::Text(smallUnit));
        return Format::Str("{0}{1}", big, Locale::Text(bigUnit));
    };
    if (t.day > 0) return two(t.day, Locale::Key("일"), t.hour, Locale::Key("시"));
    if (t.hour > 0) return two(t.hour, Locale::Key("시"), t.min, Locale::Key("분"));
    if (t.min > 0) return Format::Str("{0}{1}", t.min, Locale::Text("분"));
    return Format::Str("{0}{1}", t.sec, Locale::Text("초"));
}
