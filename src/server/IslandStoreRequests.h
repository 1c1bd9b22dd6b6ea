#pragma once
// Request records of the island, store, error-report and guild-gift requests.
#include <optional>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"

// GetIslandDetailInfo (level and page), CheckIslandCanFightWithMonster and RequestIslandDomination (level).
struct RequestIslandInfo {
    int level{0};
    int page{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestIslandInfo, level, page)
};

// RequestIslandCanFightWithPlayer.
struct RequestIslandCanFightWithPlayer {
    int userNo{0};
    int islandLevel{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestIslandCanFightWithPlayer, userNo, islandLevel)
};

// IncreaseIslandTicket.
struct RequestIncreaseIslandTicket {
    eIslandTicketType ticketType{};
    bool purchased{false};
    int increaseCount{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestIncreaseIslandTicket, ticketType, purchased, increaseCount)
};

// RequestBilling.
struct RequestBillingInfoClass {
    eMarketType market{};
    std::optional<std::string> productID;

    std::string ToJson() const;
    CODEC_RECORD(RequestBillingInfoClass, market, productID)
};

// RequestNeedToUpdatePriceData.
struct RequestNeedToUpdatePriceData {
    eSystemOS clientOS{};
    std::optional<std::string> currencyCode;

    std::string ToJson() const;
    CODEC_RECORD(RequestNeedToUpdatePriceData, clientOS, currencyCode)
};

// RequestSendError.
struct RequestSendErrorClass {
    std::optional<std::string> errorMsg;

    std::string ToJson() const;
    CODEC_RECORD(RequestSendErrorClass, errorMsg)
};

// SendGuildGift. `billingNo` names the verified purchase the gift is shared from; the list names the
// members asked for, and the server decides their shares.
struct RequestSendGuildGiftClass {
    std::optional<std::vector<SendGuildGiftInfo>> sendGuildGiftList;
    int billingNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSendGuildGiftClass, sendGuildGiftList, billingNo)
};
