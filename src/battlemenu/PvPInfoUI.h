#pragma once
// The PvP battle info window: the opponent panel shown while a PvP-like battle runs and the result part
// shown when it ends. Its exit hands back to the driver's closing operation of the running mode. Only the
// state the driver and the back key need so far; the panel's layout comes with the battle menu.
#include <string>

#include "battle/eGameType.h"
#include "server/WireEnums.h"

class PvPInfoUI {
public:
    static inline bool isShow = false;            // the window is shown (panel or result)
    static inline bool showOpponent = false;      // the opponent panel is filled and shown
    static inline bool showResult = false;        // the result part is shown
    static inline ePvPType resultPvPType = ePvPType::Max;  // Max: no PvP type
    static inline eBattleResult result = eBattleResult::Lose;
    static inline std::string buttonText;         // the buttons' caption
    static inline std::string opponentNickname;   // the opponent panel's name line
    static inline int opponentUserNo = 0;

    static bool IsShow() { return isShow; }
    static void JustShow();  // shown, no reward, buttons "확인", no result part
    static void Show();      // JustShow, then the opponent panel
    static void ShowResult(ePvPType pvpType, eBattleResult battleResult);
    static void ShowResult(eBattleResult battleResult);
    static void Hide();
    static void DoExit();  // leaving the result: hides, then the closing operation of the running game type
};
