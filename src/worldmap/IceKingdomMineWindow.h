#pragma once
// The region mine window: on its information tab the mine's level, miners, mining speed and store with the
// collect and add-miner buttons (or, for a closed mine, what opens it); on its second tab the mine's
// materials and their shares. Collecting asks the server whether the connection works first.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class IceKingdomMineInfo;

class IceKingdomMineWindow : public engine::Behaviour,
                             public iWindowShow<IceKingdomMineInfo*>,
                             public iMessageBox,
                             public iWWWResult {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::array<engine::Ref<engine::GameObject>, 2> tabMenu;
    int currentTabIndex = 0;
    // information tab
    engine::Ref<widgets::Label> level, miner, speed, store;
    engine::Ref<widgets::Button> getButton, addButton;
    engine::Ref<widgets::Label> getButtonLabel, addButtonLabel;
    engine::Ref<engine::GameObject> open, close;
    engine::Ref<widgets::Label> closeInfo;
    // mining items tab
    engine::Ref<widgets::Label> info;
    ItemWindowParts::List list;  // the material rows
    IceKingdomMineInfo* iceKingdomMineInfo = nullptr;  // a mine of the player's data, which lives for the run

    static void RegisterTemplate();  // "Prefabs/MessageBox/IceKingdomMineWindow" and its row

    void Show(IceKingdomMineInfo* mine) override;
    void UpdateInfo();
    void ShowTab(int tabIndex);
    void AddMiningItemList();
    void OnClick_ShowTab1();
    void OnClick_ShowTab2();
    void OnClick_Help();
    void OnClick_AddMiner();
    void OnClick_GetMine();
    void GetMine();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void FixedUpdate() override;
};
