#pragma once
// The result screen of the battles against another player's team (PvP, the test match, the guild battles,
// both island battles): during the battle a banner with the opponent, at its end the result. A normal PvP
// win shows and pays its gold once. The result closes itself after 5 s; its exit ends the running mode.
// The state is the class's own so that the driver and the back key reach it without the scene.
#include <string>
#include <vector>

#include "battle/eGameType.h"
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/AssetInfoClass.h"
#include "server/WireEnums.h"
#include "ui/iMessageBox.h"

class MailBoxAssetItem;
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class PvPInfoUI : public SingletonMono_Destroyable<PvPInfoUI>, public iMessageBox {
public:
    static inline bool isShow = false;            // the window is shown (banner or result)
    static inline bool showOpponent = false;      // the opponent banner is shown
    static inline bool showResult = false;        // the result part is shown
    static inline ePvPType resultPvPType = ePvPType::Max;  // Max: no PvP type
    static inline eBattleResult result = eBattleResult::Lose;
    static inline std::string buttonText;         // the buttons' caption
    static inline std::string opponentNickname;   // the banner's name line
    static inline int opponentUserNo = 0;
    static inline int opponentServer = 0;
    static inline float sumTime = 0;              // seconds since the result appeared
    static inline std::vector<AssetInfoClass> rewardItemlist;
    static inline bool paidWinGold = false;       // the normal win's gold of this battle is paid

    engine::Ref<engine::GameObject> resultObject, resultUI, opponentContainer, win, normalWin, lose, star, grid;
    engine::Ref<widgets::Sprite> portrait, frame, pvpLoseTitle;
    std::vector<engine::Ref<widgets::Sprite>> pvpWinTitle;
    engine::Ref<widgets::Label> nickname;
    std::vector<engine::Ref<widgets::Label>> button;  // the three confirm buttons' labels
    std::vector<engine::Ref<MailBoxAssetItem>> rewardItem;
    engine::AnimationCurve curve;

    static bool IsShow() { return isShow; }
    static void JustShow();  // shown, no reward, buttons "확인", no result part
    static void Show();      // JustShow, then the opponent banner
    static void ShowResult(ePvPType pvpType, eBattleResult battleResult);
    static void ShowResult(eBattleResult battleResult);
    static void Hide();
    static void DoExit();  // leaving the result: hides, then the closing operation of the running game type
    void OnClick_Confirm();
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::RoutineHandle ieShowResult;
    engine::Routine coShowResult(ePvPType pvpType, eBattleResult battleResult);
    void MakeMissingParts();
    void SetShown();  // the scene objects follow the state
};
