#pragma once
// The server-sync window: holds the game while the server time is fetched again after the app returns to
// the foreground. While shown it clears the game's initialised flag and pauses the game; both come back
// 0.7 s after it is told to close.
#include "core/Singleton.h"

class SyncToServer : public SingletonMono_Destroyable<SyncToServer> {
public:
    static constexpr float CLOSE_DELAY = 0.7f;

    bool show = false;

    void Show();   // called by the window stack when the window opens
    void Close();  // called by the server clock once the time has arrived
    bool IsShow() const { return show; }
};
