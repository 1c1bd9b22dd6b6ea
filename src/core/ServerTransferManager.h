#pragma once
// The server-transfer badge of the main screen, on main servers that are being merged (2 to 19): it counts
// down to the old servers' close time and, once that has passed, asks the player once to log in again.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class ServerTransferManager : public SingletonMono_Destroyable<ServerTransferManager>, public iMessageBox {
public:
    engine::Ref<engine::GameObject> container;  // the badge
    engine::Ref<widgets::Label> label;          // its countdown
    bool needToMove = false;         // set by Init, which puts the countdown in the update pass or takes it out
    bool showNeedToReLogin = false;  // the re-login popup has been asked for

    ServerTransferManager() { SetCallbackIdle(engine::eBehaviourCallback::Update, true); }
    void Init();  // the game driver, near the end of its start-up
    int64_t GetRemainSec() const;  // to the old servers' close time; negative once it has passed
    std::string GetRemainTime() const;
    void OnClick_ServerTransfer();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Update() override;
};
