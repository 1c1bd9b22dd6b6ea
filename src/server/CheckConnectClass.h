/*
 * Carries one heartbeat reply as a flat record of plain values, which the codec reads and writes
 * through the CODEC_RECORD list. The members have defaults, so a freshly made record holds zeros,
 * false and empty texts.
 */
#pragma once
// Reply of the connection heartbeat: the server's popup, versions, mails, chat heads, island season,
// watchdog period and a new game-server address.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/SaveRecords.h"
#include "server/Version.h"
#include "server/eSystemPopupType.h"

struct CheckConnectClass {
    eSystemPopupType systemPopup{};
    int systemPopupID{0};
    std::string systemMessageTitle;
    std::string systemMessageContent;
    std::string systemMessageButton;
    std::string startTime;
    std::string finishTime;
    Version serverMinVersion;
    Version serverVersion;
    // Held by value, so copying the record copies the whole mail list too.
    std::vector<MailInfoClass> mailList;
    std::string serverTime;
    int lastChatNo{0};
    std::string chatNickname;
    std::string chatMessage;
    std::string serverURL;
    int islandSeason{0};
    bool participateIsland{false};
    int islandTicket{0};
    int islandParticipantTicket{0};
    int myIslandLostLogNo{0};
    int lastGuildChatNo{0};
    bool doSaleEvent{false};
    std::string finishSaleEventDate;
    // The field list repeats this spelling, capitals included; rename both together or the record
    // no longer compiles.
    bool S3TotalPvPEnable{false};
    int ServerCheckTime{0};
    bool useADMob{false};

    std::string ToJson() const;
    // A member added above must be listed here as well, or ToJson leaves it out.
    CODEC_RECORD(CheckConnectClass, systemPopup, systemPopupID, systemMessageTitle, systemMessageContent,
                                    systemMessageButton, startTime, finishTime, serverMinVersion, serverVersion,
                                    mailList, serverTime, lastChatNo, chatNickname, chatMessage, serverURL,
                                    islandSeason, participateIsland, islandTicket, islandParticipantTicket,
                                    myIslandLostLogNo, lastGuildChatNo, doSaleEvent, finishSaleEventDate,
                                    S3TotalPvPEnable, ServerCheckTime, useADMob)
};
