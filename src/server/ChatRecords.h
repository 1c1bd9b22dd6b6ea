#pragma once
// Records of the chat.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/WireEnums.h"

// One chat line.
struct ChatInfo {
    int mainServer{0};
    int chatNo{0};
    int userNo{0};
    std::string userNickname;
    int portraitIndex{0};
    int ranking{0};
    std::string message;
    std::string date;
    CODEC_RECORD(ChatInfo, mainServer, chatNo, userNo, userNickname, portraitIndex, ranking, message, date)
};

// Reply of RequestChatList and RequestGuildChatList.
struct ChatListClass {
    std::string lang;
    std::vector<ChatInfo> chatList;
    CODEC_RECORD(ChatListClass, lang, chatList)
};

// Body of SendChatMessage.
struct SendChatMessageInfoClass {
    eChatType chatType{};
    std::string language;
    std::string message;
    int guildNo{0};
    int toUserNo{0};

    std::string ToJson() const;
    CODEC_RECORD(SendChatMessageInfoClass, chatType, language, message, guildNo, toUserNo)
};

// Reply of SendChatMessage: the number of the new line.
struct SendChatMessageResultInfoClass {
    int no{0};
    CODEC_RECORD(SendChatMessageResultInfoClass, no)
};
