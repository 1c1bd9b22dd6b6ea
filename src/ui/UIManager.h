#pragma once
// The main screen overlay. Only what the server client needs so far: its pause and the new-chat icons.
#include <array>

#include "core/Singleton.h"
#include "server/WireEnums.h"

class UIManager : public SingletonMono_Destroyable<UIManager> {
public:
    bool paused = false;
    std::array<bool, 3> newMessageIcon{};  // per eChatType

    void SetPause(bool pause) { paused = pause; }
    void SetShowNewMessageIcon(bool show, eChatType chatType) {
        auto i = static_cast<size_t>(chatType);
        if (i < newMessageIcon.size()) newMessageIcon[i] = show;
    }
};
