#pragma once
// The continuous reinforce window ("아이템 연속 강화", window ContinuityReinforce): repeats reinforce tries on
// an item, or on the jewel in its socket, until a chosen target level, the maximum, the end of the
// materials or a cancel. Each try fills a bar inside the window (the same roll, 70 % apply point and save
// rule as the progress window; no blessing jewels) and writes one log row. For an S item above +3 each try
// first checks the connection and the run stops when no answer comes within 5 s.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/ReinforceView.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ContinuityReinforceLogItem;
class Item;
class ItemInfo;

class ContinuityReinforce : public engine::Behaviour,
                            public ReinforceView,
                            public iWindowShow<std::shared_ptr<ItemInfo>, bool>,
                            public iWWWResult,
                            public iMessageBox {
public:
    static constexpr float CONNECTION_WAIT = 5.0f;  // seconds
    static constexpr float LOG_VIEW_HEIGHT = 189;
    static constexpr float LOG_PANEL_Y = -108.6f;

    std::shared_ptr<ItemInfo> item;
    bool reinforceSocket = false;
    int maxReinforceLevel = 0;  // the run's target
    bool startedReinforce = false;
    bool checkedConnection = false;
    engine::RoutineHandle ieDoReinforce;
    std::vector<engine::Ref<ContinuityReinforceLogItem>> logList;
    engine::Ref<ContinuityReinforceLogItem> lastLogItem;

    engine::Ref<widgets::Button> button;
    engine::Ref<widgets::Label> buttonLabel;
    std::vector<engine::Ref<widgets::Button>> plusButton;
    engine::Ref<widgets::Button> reinforceMinusButton, reinforcePlusButton;
    engine::Ref<widgets::Label> maxReinforceLevelTitleLabel, maxReinforceLevelLabel, info, logInfo, title;
    ItemWindowParts::List log;

    void Show(std::shared_ptr<ItemInfo> item, bool reinforceSocket) override;
    std::shared_ptr<ItemInfo> GetReinforceItem() const;
    bool NeedToCheckItem() const;
    bool IsEnoughMaterial() const;

    void OnClick_Button();
    void OnClick_PlusButton() { UpdateMaxReinforceLevel(true); }
    void OnClick_MinusButton() { UpdateMaxReinforceLevel(false); }
    void OnClick_MaterialPlus1();
    void OnClick_MaterialPlus2();
    void OnClick_UpgradeLimitReinforceLevel();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    void UpdateMaxReinforceLevel();               // the target back at the item's maximum
    void UpdateMaxReinforceLevel(bool increase);  // one step
    void UpdateNextItem();
    void SetMaterialType();
    void SetMaterial();
    void UpdateCount(bool justUpdate);
    void ShowContent();  // the normal or the limit content for the reinforced item
    void InitLog();
    void AddLog();
    void SetLastLog(const std::string& s);
    void SetEnablePlusButton(bool enable);
    void UpdateReinforceButton();
    void UpdateMaxReinforceSettingButton();
    void ConsumeMaterial();
    void ResetPanel();
    void ResetView();

    static void RegisterTemplate();  // "Prefabs/MessageBox/ContinuityReinforce"

private:
    // The try's row: its {0} (progress or outcome word), the level tried and the rate, with the failure
    // bonus shown after the rate when there were failed tries.
    std::string TryText(const std::string& head) const;
    void SetStartLabel();
    void StopRun();  // back to idle with the start button, as after any stop
    engine::Routine coDoReinforce();

    int successPercentage_ = 0, failedCount_ = 0, failedPlusPercentage_ = 0, reinforceLevel_ = 0;
};
