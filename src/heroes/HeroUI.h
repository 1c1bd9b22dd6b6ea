#pragma once
// The hero screen. Only what the main screen overlay asks of it so far.
class HeroUI {
public:
    static void Init() {}
    static void BattleUpdate() {}  // the hero screen's share of the battle step
};
