#pragma once
// The PvP rows of the battle menu. Only what the game driver needs of them so far: a row's search for an
// opponent, which starts the match when the server finds one, and their buttons, enabled again when a
// battle they started has ended. The rows' layout, seasons and rankings come with the battle menu.
#include "core/Singleton.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"

class PvPMenu : public SingletonMono_Destroyable<PvPMenu>, public iWWWResult {
public:
    static inline bool buttonEnabled = true;
    static void SetButtonEnable(bool enable) { buttonEnabled = enable; }

    ePvPType searchingType = ePvPType::Normal;
    // The battle menu's calls; the ladder rows come with the PvP tab.
    void Init() {}
    void UpdateItem() {}
    void ResetView() {}
    void BattleUpdate() {}
    // A row's button: asks the server for an opponent; the buttons stay off until the match has ended.
    void SearchPvP(ePvPType pvpType);
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
};
