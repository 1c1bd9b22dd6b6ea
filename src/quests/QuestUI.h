#pragma once
// The quest tab of the main menu: the eleven idle quests as rows in list order, and above them the
// automation panel offering the first quest not yet automated, for jewels or for silver. Quests open in
// list order: only the first closed quest after the open ones (and the automation target) may be opened.
// The tab points the guide arrow for the quest missions and completes them.
//
// Callers outside the tab use the statics; they do nothing while the scene has no tab.
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "player/eAssetType.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class QuestItem;

class QuestUI : public SingletonMono_Destroyable<QuestUI>, public iMenu, public iMessageBox {
public:
    static constexpr float ROW_BUILD_DELAY = 0.1f;
    static constexpr int BUTTON_REFRESH_FRAMES = 60;
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    engine::Ref<engine::GameObject> main;
    ItemWindowParts::List panel;
    engine::Ref<widgets::Sprite> questIcon;
    engine::Ref<widgets::Label> questTitle, questInfo;
    std::array<engine::Ref<widgets::Label>, 2> assetAmount;  // 0 jewels, 1 silver
    std::array<engine::Ref<widgets::Label>, 2> assetLabel;
    std::array<engine::Ref<widgets::Button>, 2> assetButton;  // enabled by what the player can pay
    std::array<engine::Ref<widgets::Button>, 2> button;       // disabled once every quest is automated
    engine::Ref<widgets::Sprite> activeFrame;  // the automation panel: the arrow's target for automation
    bool inited = false;
    engine::Ref<QuestItem> nextAutoQuestItem;
    std::vector<engine::Ref<QuestItem>> questItemList;

    // ---- the tab as the main menu and its own buttons see it
    void Show(bool reload) override;
    void Hide() override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnClick_AutoQuestJewel();
    void OnClick_AutoQuestGold();
    void DoSetAutoQuest(eAssetType asset, int64_t amount);
    void UpdateAutoQuestInfo(QuestItem* row);
    QuestItem* GetNextAutoQuest() const;
    void HideAllButton();
    void ResetView();
    void SetDeactiveFrame() {}
    bool IsShow() const;

    // ---- what the rest of the game calls (nothing while the scene has no tab)
    static QuestUI* Current() { return live_.get(); }
    static void Init();  // once, from the main screen overlay's start-up
    static void BattleUpdate();
    static void ShowQuestArrow();
    static void UpdateButton();
    static void UpdateAll();
    static void HideOtherButton(QuestItem* excludeItem);
    static void ResetQuest();  // after a rebirth reset the quests

protected:
    void Awake() override;

private:
    void DoInit();
    void AddQuest();
    void DoUpdateButton();
    void DoShowQuestArrow();
    void FitPanel();
    bool subscribed_ = false;
    static inline engine::Ref<QuestUI> live_;
};
