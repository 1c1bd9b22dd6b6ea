#pragma once
// Reply records of the account, connection, attendance, ad and coupon requests.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/WireEnums.h"
#include "server/eStoreItemID.h"

// One account of the device.
struct AccountInfoClass {
    int userNo{0};
    std::string nickname;
    int portrait{0};
    std::string userCharacterData;
    CODEC_RECORD(AccountInfoClass, userNo, nickname, portrait, userCharacterData)
};

// Reply of GetAccountList.
struct AccountListClass {
    std::vector<AccountInfoClass> accountList;
    CODEC_RECORD(AccountListClass, accountList)
};

// One account slot on one game server.
struct ServerAccountListInfoClass {
    int server{0};
    int slot{0};
    std::string nickname;
    std::string createTime;
    CODEC_RECORD(ServerAccountListInfoClass, server, slot, nickname, createTime)
};

// Reply of GetServerAccountList.
struct ServerAccountListClass {
    std::vector<ServerAccountListInfoClass> list;
    CODEC_RECORD(ServerAccountListClass, list)
};

// Reply of CheckAttendance; sent back unchanged as the body of SetGetAttendanceReward.
struct CheckAttendanceResult {
    bool canGetReward{false};
    std::string checkAttendanceDate;
    int attendanceCount{0};

    std::string ToJson() const;
    CODEC_RECORD(CheckAttendanceResult, canGetReward, checkAttendanceDate, attendanceCount)
};

// Reply of CheckPassableQuest.
struct CheckQuestPassableInfoClass {
    bool canQuestPass{false};
    CODEC_RECORD(CheckQuestPassableInfoClass, canQuestPass)
};

// Reply of the ad date requests: a time text.
struct RandomADInfoClass {
    std::string date;

    std::string ToJson() const;
    CODEC_RECORD(RandomADInfoClass, date)
};

// Body of AdLog: which ad offer was watched.
struct ADLogInfoClass {
    eStoreItemID adType{};

    std::string ToJson() const;
    CODEC_RECORD(ADLogInfoClass, adType)
};

// Body of SendGameLog.
struct SendGameLogClass {
    std::string log;

    std::string ToJson() const;
    CODEC_RECORD(SendGameLogClass, log)
};

// Reply of RequestCoupon.
struct CouponResultClass {
    eCouponResult result{};
    int couponType{0};
    CODEC_RECORD(CouponResultClass, result, couponType)
};
