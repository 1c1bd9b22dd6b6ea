#pragma once
// The chat panel. Only what the main screen overlay asks of it so far.
#include <array>

#include "server/WireEnums.h"

class ChatManager {
public:
    static inline bool isShow = false;
    static inline std::array<bool, 3> newIcon{};  // per eChatType: unread messages
    static bool IsShow() { return isShow; }
    static void SetShow(bool show, int /*tabIndex*/) { isShow = show; }
    static void SetShowNewIcon(eChatType chatType) {
        const auto i = static_cast<size_t>(chatType);
        if (i < newIcon.size()) newIcon[i] = true;
    }
};
