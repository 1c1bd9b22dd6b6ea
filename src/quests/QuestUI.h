#pragma once
// The quest screen. Only what the main screen overlay asks of it so far.
class QuestUI {
public:
    static void Init() {}
    static void BattleUpdate() {}  // the quest screen's share of the battle step
};
