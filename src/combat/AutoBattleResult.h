#pragma once
// The offline auto-battle result: when the player comes back after more than 9 minutes away, it simulates
// the absence (at most 6 days) stage after stage with the speed and gold boosts that ran meanwhile, mails
// the gold, rebirth points and silver as one local mail, and puts the world-map resources found meanwhile
// into the kingdom storage (what finds no room there is mailed too). Everything is given when the window
// shows; its button only closes it.
//
// A boost counts for the part of the absence it overlapped, measured from the last save: a boost that had
// ended before the player left pays nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

class ItemInfo;
namespace widgets {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace widgets

// What an absence pays, in whole seconds and amounts.
struct AutoBattleReward {
    int64_t totalSecs = 0;               // the absence counted, at most MAX_SECS
    int64_t speed2xSecs = 0, speed3xSecs = 0, goldBuffSecs = 0;  // the boosts' overlap with it
    int64_t gold = 0, rebirthPoint = 0, silver = 0;
};

class AutoBattleResult : public engine::Behaviour, public iWindowShow<int> {
public:
    static constexpr int64_t MAX_SECS = 518400;  // six days
    static constexpr int MAX_DAYS = 6;
    static constexpr int64_t MINE_SECS = 1170, LUMBER_SECS = 990, FLOWER_SECS = 810;  // one resource each
    static constexpr const char* MAIL_TITLE = "자동 전투 보상";  // the mails' stored title, in every language

    engine::Ref<widgets::Panel> panel;
    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::ScrollView> scrollView;
    engine::Ref<widgets::Label> info, rewardInfo, button;
    engine::Ref<widgets::Button> buttonFrame;
    std::array<engine::Ref<widgets::Sprite>, 4> progress;  // time away, double speed, triple speed, gold boost
    std::array<engine::Ref<widgets::Label>, 3> legend;     // double speed, triple speed, gold boost
    engine::Ref<widgets::Label> start, end, worldMapRes;
    int64_t orgTotalSecs = 0;  // the seconds away used
    AutoBattleReward reward;   // of the last showing
    std::vector<std::shared_ptr<ItemInfo>> resourceList;  // the world-map resources shown, one entry per kind

    void Show(int diffMin) override;
    void AddItem();  // the world-map resources of the absence
    // One item into the display list: the entry of the same id and quality counts one more, else it is added.
    static void AddItem(std::vector<std::shared_ptr<ItemInfo>>& itemList, const std::shared_ptr<ItemInfo>& item);
    void OnClick_Get();

    // The reward of the absence from the last save time loaded to `now`, with the boost end times loaded.
    static AutoBattleReward Calculate(const std::string& now);

    // What the last window shown in this run paid, for the headless run's progress line; empty when none.
    static inline std::string lastSummary;

    static void RegisterTemplate();  // "Prefabs/MessageBox/AutoBattleResult"
};
