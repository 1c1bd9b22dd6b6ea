#pragma once
// What the infinity, material and basement dungeon windows share: two tabs (battle preparation with the
// potion slots, and the reward text), the start button while the dungeon is open today and the time until
// it opens again while it is not, and the entry into the battle (potions used up, the driver's start, the
// window closed). Each window gives its texts, its player-state answers and its way to the battle.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"
#include "worldmapmodes/PotionSlotWindow.h"

class UserData;

class FloorDungeonWindow : public PotionSlotWindow, public iWindowShow<> {
public:
    // One window's row of the family table.
    struct Kind {
        const char* name;   // the window kind's name
        std::string (*title)();  // the localised title and reward texts
        std::string (*rewardText)();
        bool (UserData::*canEnter)() const;
        void (UserData::*checkReset)();
        std::string (UserData::*remainTime)() const;
        float (UserData::*remainProgress)() const;
    };

    engine::Ref<widgets::Label> title, rewardInfo;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::vector<engine::Ref<engine::GameObject>> tabContent;
    engine::Ref<widgets::Button> closeButton, startButton;
    engine::Ref<engine::GameObject> buttonsContainer[2];  // 0 the start button, 1 the remaining time
    engine::Ref<widgets::Label> buttonLabels[2];
    engine::Ref<widgets::Sprite> timeProgress;
    int currentTabIndex = 0;
    bool enterDungeon = false;  // the battle is entered: the periodic refresh stops

    void Show() override;
    void ShowTab(int tabIndex);
    void OnClick_Tab1();
    void OnClick_Tab2();
    void UpdateInfo();
    virtual void OnClick_BattleStart() = 0;

    // The parts of the family under the window object `go`; returns the battle-preparation tab's object.
    engine::GameObject* BuildFamilyParts(engine::GameObject* go);

protected:
    explicit FloorDungeonWindow(const Kind& kind) : kind_(kind) {}
    virtual void ShowOwnInfo() {}  // the window's own lines, before the slots are emptied
    // The entry: the flag, the buttons, the potions, then `entry` (the driver's start), then the window
    // closes with Confirm.
    template <class Entry>
    void EnterBattle(Entry entry);
    void FixedUpdate() override;  // every 60 frames while not entered

private:
    const Kind& kind_;
    void BeginEntry();
    void EndEntry();
};

template <class Entry>
void FloorDungeonWindow::EnterBattle(Entry entry) {
    BeginEntry();
    entry();
    EndEntry();
}
