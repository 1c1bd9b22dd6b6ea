#pragma once
// The live saved profile with its timers (boosters, packages, respect), ticket regeneration and PvP
// standing. Every time is a server time text; the empty text means not set.
#include <cstdint>
#include <string>

#include "player/UserSaveDataClass.h"
#include "player/eAssetType.h"
#include "server/iWWWResult.h"

class UserSaveData : public UserSaveDataClass, public iWWWResult {
public:
    // ---- ticks
    void Update();  // one unpaused fixed step: speed end every 30th frame, respect every 180th
    void UpdateSpeedTime();
    void UpdateRespectTime();

    // ---- boosters (add counts from the stored end, even a past one; from now when unset)
    void AddSpeedTime(int sec) { AddTime(finishSpeedTime, sec); }
    void Add3xSpeedTime(int sec) { AddTime(finish3xSpeedTime, sec); }
    void AddGoldBuffTime(int sec) { AddTime(finishGoldBuffTime, sec); }
    void AddAutoLevelUpTime(int sec) { AddTime(finishAutoLevelUpTime, sec); }
    void AddAutoExtractTime(int sec) { AddTime(finishAutoExtractTime, sec); }

    // Still running; a finished end time is cleared. Speed boosters need time left, the others allow 0.
    bool IsRemainSpeedTime() { return IsRemain(finishSpeedTime, false); }
    bool IsRemain3xSpeedTime() { return IsRemain(finish3xSpeedTime, false); }
    bool IsRemainGoldBuffTime() { return IsRemain(finishGoldBuffTime, true); }
    bool IsRemainAutoLevelUpTime() { return IsRemain(finishAutoLevelUpTime, true); }
    bool IsRemainAutoExtractTime() { return IsRemain(finishAutoExtractTime, true); }

    int64_t GetRemainSecForSpeed() const { return RemainSec(finishSpeedTime); }
    int64_t GetRemainSecFor3xSpeed() const { return RemainSec(finish3xSpeedTime); }
    int64_t GetRemainSecForGoldBuff() const { return RemainSec(finishGoldBuffTime); }
    int64_t GetRemainSecForAutoLevelUp() const { return RemainSec(finishAutoLevelUpTime); }
    int64_t GetRemainSecForAutoExtract() const { return RemainSec(finishAutoExtractTime); }
    int64_t GetRemainSecForExtract() const { return GetRemainSecForAutoExtract(); }

    std::string GetRemainTimeForSpeed(bool shortInfo) const;
    std::string GetRemainTimeFor3xSpeed(bool shortInfo) const;
    std::string GetRemainTimeForGoldBuff(bool shortInfo) const;
    std::string GetRemainTimeForAutoLevelUp(bool shortInfo) const;
    std::string GetRemainTimeForAutoExtract(bool shortInfo) const;

    // ---- respect (one a day)
    bool CanRespect() const;
    float GetRemainProgressForRespect() const;
    int64_t GetRemainSecForRespect() const;

    // ---- daily jewel packages
    bool IsSubscriptionDailyJewel() const { return !dailyJewelPackageFinishTime.empty(); }
    bool IsSubscriptionLiteDailyJewel() const { return !liteDailyJewelPackageFinishTime.empty(); }
    int64_t GetRemainSecForDailyJewel() const { return RemainSec(dailyJewelPackageFinishTime); }
    int64_t GetRemainSecForLiteDailyJewel() const { return RemainSec(liteDailyJewelPackageFinishTime); }
    std::string GetRemainTimeForDailyJewel() { return PackageDaysText(dailyJewelPackageFinishTime); }
    std::string GetRemainTimeForLiteDailyJewel() { return PackageDaysText(liteDailyJewelPackageFinishTime); }
    int64_t GetRemainSecForGetDailyJewel() const;  // until the next midnight
    int64_t GetRemainSecForGetLiteDailyJewel() const { return GetRemainSecForGetDailyJewel(); }
    float GetRemainProgressForGetDailyJewel() const;
    float GetRemainProgressForGetLiteDailyJewel() const { return GetRemainProgressForGetDailyJewel(); }
    std::string GetRemainTimeForGetDailyJewel() const;
    std::string GetRemainTimeForGetLiteDailyJewel() const { return GetRemainTimeForGetDailyJewel(); }

    // ---- PvP standing (indexed by ePvPType; a type outside the arrays reads 0 and is not written)
    eRankGrade GetRankGrade(ePvPType pvpType) const;
    int GetRanking(ePvPType pvpType) const;
    int GetRating(ePvPType pvpType) const;
    void SetRankGrade(ePvPType pvpType, eRankGrade grade);
    void SetRanking(ePvPType pvpType, int ranking);
    void SetRating(ePvPType pvpType, int rating);
    int GetWinRate() const;  // whole percent
    void UpdateMyPvPInfo();  // asks the server; the reply replaces the standing
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // ---- tickets (DungeonTicket or PvPTicket; any other kind counts as DungeonTicket)
    int GetMaxTicketCount(eAssetType asset) const;
    bool IsTicketFull(eAssetType asset) const;
    std::string GetTicketCreateTime(eAssetType asset);  // starts the interval now when unset
    void ResetTicketCreateTime(eAssetType asset);
    int GetTimeToCreateTicketTime() const;  // seconds per ticket
    float GetProgressToCreateTicket(eAssetType asset);
    std::string GetRemainTimeToCreateTicket(eAssetType asset);
    std::string GetRemainTimeToCreateTicketSec(eAssetType asset);
    void UpdateTicket(eAssetType asset);

    // A duration as its first unit above 0 among days, hours and minutes, else its seconds ("3일").
    static std::string ShortText(int64_t sec);

private:
    static void AddTime(std::string& end, int sec);
    static int64_t RemainSec(const std::string& end);
    static bool IsRemain(std::string& end, bool allowZero);
    static std::string MinutesText(int64_t sec);
    static std::string SpeedText(int64_t sec);
    static std::string PackageDaysText(std::string& end);
    std::string& TicketCreateTime(eAssetType asset);
    int64_t TicketRemainSec(eAssetType asset);
};
