#pragma once
// Request records of the start-up, account and save requests. A text member that holds nothing is
// written as null; those that start as the empty text are plain strings.
#include <optional>
#include <string>

#include "codec/Record.h"
#include "core/eSCENE.h"
#include "core/eSupportLanguage.h"
#include "server/Version.h"
#include "server/WireEnums.h"

// GetNewAppURL: built by its sending routine.
struct RequestNewAppURLClass {
    std::optional<std::string> package;
    eSystemOS clientOS{};

    std::string ToJson() const;
    CODEC_RECORD(RequestNewAppURLClass, package, clientOS)
};

// CheckConnect: the connection heartbeat.
struct RequestCheckConnectClass {
    std::optional<std::string> package;
    int userNo{0};
    std::optional<std::string> userID;
    eSystemOS clientOS{};
    eSupportLanguage lang{};
    bool requestMailList{false};
    bool checkCanConnect{false};
    std::string communityLang;
    int lastChatNo{0};
    int lastGuildChatNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestCheckConnectClass, package, userNo, userID, clientOS, lang, requestMailList,
                                           checkCanConnect, communityLang, lastChatNo, lastGuildChatNo)
};

// GetVersion: built by its sending routine.
struct RequestVersionClass {
    std::optional<std::string> package;
    eSCENE requestScene{};
    std::optional<std::string> userID;
    eSystemOS clientOS{};

    std::string ToJson() const;
    CODEC_RECORD(RequestVersionClass, package, requestScene, userID, clientOS)
};

// LoadUserData: the load of the player's save at start-up.
struct RequestUserDataClass {
    std::string userID;
    std::string userGID;
    std::string userGIDToken;  // the games service's proof of userGID; the server keeps no id without it
    std::optional<std::string> package;
    Version clientVersion;
    eSystemOS clientOS{};
    std::string clientOSDetail;
    std::string deviceModel;
    std::string deviceType;
    std::string graphicDeviceName;

    std::string ToJson() const;
    CODEC_RECORD(RequestUserDataClass, userID, userGID, userGIDToken, package, clientVersion, clientOS, clientOSDetail,
                                       deviceModel, deviceType, graphicDeviceName)
};

// GetAccountList.
struct RequestAccountListClass {
    std::optional<std::string> package;
    std::optional<std::string> userID;
    std::optional<std::string> userGID;
    std::optional<std::string> userGIDToken;  // as the load's
    eSystemOS clientOS{};

    std::string ToJson() const;
    CODEC_RECORD(RequestAccountListClass, package, userID, userGID, userGIDToken, clientOS)
};

// ChangeDevice.
struct RequestChangeDeviceClass {
    int changeUserNo{0};
    std::optional<std::string> deviceModel;

    std::string ToJson() const;
    CODEC_RECORD(RequestChangeDeviceClass, changeUserNo, deviceModel)
};
