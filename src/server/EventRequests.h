/*
 * Describes the JSON bodies of these requests, one struct per request plus one for a list element.
 * Callers fill the members, ToJson writes them through the CODEC_RECORD list, and the codec can
 * read them back from the same list. Optional members can be absent, which differs from an empty
 * text or list; plain members hold a value from the start.
 */
#pragma once
// Request records of the event, billing, contact, world-map and quick-message requests.
#include <optional>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "server/Version.h"
#include "server/WireEnums.h"

// SendEventInfo.
struct RequestSendEventInfo {
    std::string userID;
    int eventNo{0};
    int slotIndex{0};
    std::string userNickName;
    eEventType eventType{};
    int eventValue{0};
    eEventResult eventResult{};
    eItemID itemID{};
    eItemQuality itemQuality{};
    std::string addData;

    std::string ToJson() const;
    // Members and this list must be kept in step: a member missing here is not serialised.
    CODEC_RECORD(RequestSendEventInfo, userID, eventNo, slotIndex, userNickName, eventType, eventValue,
                                       eventResult, itemID, itemQuality, addData)
};

// VertifyBilling, request and reply.
struct RequestBillingClass {
    // Starts absent, not empty; the caller has to set it for a value to be sent.
    std::optional<std::string> package;
    std::optional<std::string> userID;
    Version clientVersion;
    eSystemOS clientOS{};
    // Both result members start at their enum's zero value, as the struct serves the request
    // before there is a reply.
    eValidateResult validateResult{};
    ePurchaseResult purchasedResult{};
    eMarketType market{};
    std::optional<std::string> productID;
    std::optional<std::string> transactionID;
    std::optional<std::string> receipt;
    // Unlike the optional texts above, this one cannot be absent; unset, it is an empty text.
    std::string purchasedToken;
    int billingNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestBillingClass, package, userID, clientVersion, clientOS, validateResult, purchasedResult,
                                      market, productID, transactionID, receipt, purchasedToken, billingNo)
};

// SendContact.
struct RequestContactClass {
    std::optional<std::string> userID;
    std::optional<std::string> email;
    std::optional<std::string> contact;

    std::string ToJson() const;
    CODEC_RECORD(RequestContactClass, userID, email, contact)
};

// SetSendDailyPackage.
struct RequestSetSendDailyPackage {
    std::string userID;
    int packageType{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSetSendDailyPackage, userID, packageType)
};

// Element of RequestArmyUserClearedStageDataClass.
struct RequestArmyUserClearedStageInfoClass {
    // This element has no ToJson of its own, as it is written as part of the list that holds it.
    int userNo{0};
    int clearedStage{0};
    CODEC_RECORD(RequestArmyUserClearedStageInfoClass, userNo, clearedStage)
};

// RequestOtherStageUserClearStageUpdate.
struct RequestArmyUserClearedStageDataClass {
    std::optional<std::string> userID;
    // Absent and empty are two states here: assign a vector before adding entries, as a fresh
    // record holds none.
    std::optional<std::vector<RequestArmyUserClearedStageInfoClass>> otherUsers;

    std::string ToJson() const;
    CODEC_RECORD(RequestArmyUserClearedStageDataClass, userID, otherUsers)
};

// RequestStageProgress: built by its sending routine.
struct RequestStageProgressClass {
    // BuildEventForm fills both members just before sending; stage stays 0 when no user data is
    // loaded.
    std::string userID;
    int stage{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestStageProgressClass, userID, stage)
};

// RequestWorldMapBattleFriendList.
struct RequestWorldMapBattleFriendListClass {
    // Check that a list is present before reading it; a new record has none.
    std::optional<std::vector<int>> userNoList;

    std::string ToJson() const;
    CODEC_RECORD(RequestWorldMapBattleFriendListClass, userNoList)
};

// RequestCoupon.
struct RequestCouponClass {
    std::optional<std::string> userID;
    std::optional<std::string> couponNo;

    std::string ToJson() const;
    CODEC_RECORD(RequestCouponClass, userID, couponNo)
};

// Read by the QuickMessage sending routine to fill its form.
struct RequestSendQuickMessage {
    eChatType chatType{};
    // BuildEventForm turns an absent message into an empty text.
    std::optional<std::string> message;
    // Both targets are copied into the form whatever the chat type, so an unused one goes out as
    // 0.
    int guildNo{0};
    int toUserNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSendQuickMessage, chatType, message, guildNo, toUserNo)
};
