#pragma once
// The tip ticker bar. Only what the server client needs so far: the chat lines it is asked to show.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/WireEnums.h"

class TipMassageManager : public SingletonMono_Destroyable<TipMassageManager> {
public:
    struct ChatLine {
        eChatType chatType;
        std::string nickname, message;
    };
    std::vector<ChatLine> shownChat;  // in the order shown

    void ShowChatMessage(eChatType chatType, const std::string& nickname, const std::string& message) {
        shownChat.push_back({chatType, nickname, message});
    }
};
