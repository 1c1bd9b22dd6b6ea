#pragma once
// The quest screen. Only what the main screen overlay asks of it so far.
class QuestUI {
public:
    static void Init() {}
    static void BattleUpdate() {}  // the quest screen's share of the battle step
    static void ResetQuest() {}    // rebirth: the quest rows start again, once the screen has them
};
