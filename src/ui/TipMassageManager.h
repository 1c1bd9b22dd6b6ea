#pragma once
// The tip ticker bar. Only what the server client and the toasts need so far: the chat lines and event
// messages it is asked to show.
#include <deque>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "server/WireEnums.h"
#include "ui/EventMessage.h"

class TipMassageManager : public SingletonMono_Destroyable<TipMassageManager> {
public:
    struct ChatLine {
        eChatType chatType;
        std::string nickname, message;
    };
    std::vector<ChatLine> shownChat;            // in the order shown
    std::deque<EventMessage> eventMessageList;  // event messages waiting for the bar

    void Init() {}
    void AddEventMessage(const EventMessage& message) { eventMessageList.push_back(message); }

    void ShowChatMessage(eChatType chatType, const std::string& nickname, const std::string& message) {
        shownChat.push_back({chatType, nickname, message});
    }
};
