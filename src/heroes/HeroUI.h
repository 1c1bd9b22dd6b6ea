#pragma once
// The hero screen. Only what the main screen overlay, the main menu and the prologue ask of it so far: its list view, its
// skill view and its damage-meter view (each shown while its object is active), and its guide arrow.
#include "engine/GameObject.h"

class HeroUI {
public:
    static inline engine::Ref<engine::GameObject> main_;    // the hero list view
    static inline engine::Ref<engine::GameObject> skillUI;  // the hero skill view
    static inline engine::Ref<engine::GameObject> dpsUI;    // the damage-meter view
    static inline int questArrowCount = 0;                  // times the guide arrow was asked for

    static void Init() {}
    static void BattleUpdate() {}  // the hero screen's share of the battle step
    static void ShowQuestArrow() { ++questArrowCount; }
    static void UpdateAll() {}  // redraws the hero list and its panels
    static inline int heroBookUpdates = 0;  // the artifact slots asked for the hero-book marks
    static void UpdateHeroBook() { ++heroBookUpdates; }
};
