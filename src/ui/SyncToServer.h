#pragma once
// The sync window (a window of the stack): holds the game while the server time is fetched again after the
// app returns to the foreground. While it shows, the game counts as not initialised and is paused, so that
// toasts, the tip ticker and other per-step work wait; 0.7 s after the time has arrived it lets go and
// closes. When the time does not come within SYNC_TIMEOUT it gives up: the game is let go and the
// connection-error popup takes over with its retry, rather than leaving the player on a held screen.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class SyncToServer : public SingletonMono_Destroyable<SyncToServer>, public iWindowShow<> {
public:
    static constexpr float DOT_TIME = 0.3f;       // seconds per step of the dots
    static constexpr float CLOSE_DELAY = 0.7f;    // seconds from Close to letting go
    static constexpr float SYNC_TIMEOUT = 30.0f;  // seconds to wait for the server time

    engine::Ref<widgets::Label> content;
    std::string orgContent;  // the base text
    bool show = false;
    float sumTime = 0;
    int step = 0;  // dots after the base text, 0..2
    float waitedTime = 0;  // since Show

    void Init();
    void Show() override;  // the window stack calls it when the window opens
    void Close();          // the server clock calls it once the time has arrived
    bool IsShow() const { return show; }

    // The window's template "Prefabs/MessageBox/SyncToServer"; registered once with the engine's templates.
    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    void DoClose();
    void GiveUp();
};
