#pragma once
// The mission window (window Mission), opened from the mission bar: one row per mission not yet done, with
// its state, rewards and claim button, and the pass of every mission when the game server allows it.
// The rows are made at the first opening, from the pool, and reused for the rest of the game.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class MissionItem;
class PoolingObjectInfo;

class Mission : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr float ROW_BUILD_DELAY = 0.1f;
    static constexpr int FRAME_HEIGHT_WITHOUT_PASS = 867;

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, missionPassTitle;
    engine::Ref<engine::GameObject> buttonContainer;  // holds the pass button
    engine::Ref<widgets::Sprite> frame;
    std::vector<std::shared_ptr<PoolingObjectInfo>> poolingList;
    std::vector<engine::Ref<MissionItem>> missionList;
    bool inited = false;
    int frameHeightWithPass = 0;  // the frame's height with the pass button; 0 until first shown

    void Show() override;
    void AddItem();
    void UpdateItem();
    void UpdateMissionList();
    void ResetView(int focusIndex);
    void SetCurrentMissionCanReward();
    void OnClick_MissionPass();
    void OnClick_Close();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();  // "Prefabs/MessageBox/Mission" and its row template
};
