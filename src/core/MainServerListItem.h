#pragma once
// One row of the main-server list: the server's name (with the player's account count when there are
// any) and its "new" mark. Tapping it settles that main server.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
}

class MainServerListItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int EVENT_BONUS_DAYS = 30;

    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> newServer;  // the "new" mark
    std::optional<MainServerInfo> mainServerInfo;  // the server it shows; none until Init

    void Init(const MainServerInfo& info);
    void OnClick_Select();
    void OnClick_EventHelp();
    void OnClick_NewServerHelp();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
