#pragma once
// The player profile window. Only what the back key and the stage-mode tabs ask of it so far: its hero
// detail, and the three stage-mode tabs with the best-stage line they choose the ladder of. The rest of
// the profile (another player's record, its heroes) comes with the battle menu.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

enum class eUserInfoType : int;
class SelectStage;
namespace widgets {
class Label;
}

class ShowUserInfo : public engine::Behaviour, public iWindowShow<int, int, eUserInfoType, bool> {
public:
    static inline bool showCharacterInfo = false;
    static bool IsShowCharacterInfo() { return showCharacterInfo; }
    static void CloseCharacterInfo() { showCharacterInfo = false; }

    std::vector<engine::Ref<SelectStage>> selectStage;  // one tab per stage mode, in eStageMode order
    engine::Ref<widgets::Label> maxStage;               // the best stage ever of the selected mode
    bool initedTabs = false;
    int userNo = 0;

    void Show(int userNo, int mainServer, eUserInfoType userInfoType, bool useCacheInfo) override;
    void SetSelectStage(SelectStage* stage);  // exactly that tab selected, then the best-stage line

    static void RegisterTemplates();  // "Prefabs/MessageBox/ShowUserInfo" and "…/ShowUserInfo2"

private:
    void UpdateMaxStage();
};
