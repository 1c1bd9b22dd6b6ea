#pragma once
// The dungeon result screen of the monster battles (battle-menu dungeons, the raid, the world-map,
// infinity, material and basement dungeons) and of the sweeps: win or lose with one reward icon per entry.
// It closes itself after 5 s unless the screen is touched; its exit ends the running game mode, except for
// a sweep, which is only shown.
#include <vector>

#include "battle/eGameType.h"
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "server/AssetInfoClass.h"
#include "server/WireEnums.h"

class MailBoxAssetItem;
namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class DungeonInfoUI : public SingletonMono_Destroyable<DungeonInfoUI> {
public:
    static constexpr float AUTO_CLOSE_SECONDS = 5.0f;

    std::vector<engine::Ref<widgets::Label>> button;  // the two confirm buttons' labels
    engine::Ref<engine::GameObject> result, resultUI, win, lose, star, grid;
    engine::Ref<widgets::Sprite> winTitle, loseTitle;
    engine::AnimationCurve curve;
    std::vector<engine::Ref<MailBoxAssetItem>> rewardItem;

    static inline bool isShow = false;  // between Show and the exit
    bool justShow = false;
    bool stopAutoClose = false;
    float sumTime = 0;
    eBattleResult battleResult = eBattleResult::Lose;
    std::vector<AssetInfoClass> rewardCells;  // the rewards shown, as the caller gave them
    int shownCount = 0;  // times it was shown in this run

    static bool IsShow() { return isShow; }
    void Show(eBattleResult result, const std::vector<AssetInfoClass>& rewardItemlist, bool justShowIt);
    void OnTouch();  // a touch keeps the window open until its exit
    void OnClick_Confirm();
    static void DoExit();
    void Hide();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::RoutineHandle ieShowResult;
    engine::Routine coShowResult(eBattleResult result);
    void MakeMissingParts();
};
