#pragma once
// The PvP tab of the battle menu: one row per ladder the player may fight in, with the player's rank and
// the season's time left. The daily ladders are split into tiers by the highest forest stage ever cleared;
// only the rows of the player's tier show and search. A row's search asks the server for an opponent and
// starts the match when one is found; every row's search stays off until the match has ended.
#include <array>

#include "core/Singleton.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/WireEnums.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets
class PvPMenu;

class PvPItem : public engine::Behaviour, public iWWWResult, public iMessageBox {
public:
    engine::Ref<widgets::Label> title, myRankLabel, buttonLabel;
    engine::Ref<widgets::Button> searchButton, refreshButton;
    engine::Ref<engine::GameObject> button;
    engine::Ref<PvPMenu> pvpMenu;
    ePvPType pvpType = ePvPType::Normal;
    bool inited = false;
    bool enter = false;  // a search of any row is under way

    // Whether the player's highest forest stage lets them search this ladder.
    static bool InTier(ePvPType pvpType, int maxForestStage);
    static bool IsDaily(ePvPType pvpType);

    void Init(ePvPType type, PvPMenu* menu);
    void SetHide() { gameObject()->SetActive(false); }
    void UpdateInfo();
    void BattleUpdate();
    void UpdateButton();
    void SetButtonEnable(bool enable);
    void SetRefreshButtonEnable(bool enable);
    void EnableRefreshButton();
    void OnClick_Help();
    void OnClick_Refresh();
    void OnClick_SearchPvP();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void Awake() override;
};

class PvPMenu : public SingletonMono_Destroyable<PvPMenu> {
public:
    static constexpr int ROW_COUNT = 9;
    static constexpr float STANDING_SECONDS = 30.0f;  // the player's own standing is asked again this often

    // Every row's search is enabled (no search under way); kept for the driver and checks.
    static inline bool buttonEnabled = true;

    std::array<engine::Ref<PvPItem>, ROW_COUNT> pvpItem;
    float sumTime = 0;
    int resetViewCount = 0;
    ItemWindowParts::List list;  // the rows' panel and grid

    void Init();
    void UpdatePanelSize();  // fits the panel to the main overlay's content frame again
    void UpdateItem();
    void ResetView();  // only the first call lays the rows out and scrolls to the top
    // The guide arrow on the beginner ladder's search while the beginner PvP mission is current.
    void ShowQuestArrow();
    void BattleUpdate();
    // Every row's search button; the game driver enables them again when a battle it started has ended.
    static void SetButtonEnable(bool enable);
    void SetRefreshButtonEnable(bool enable);
    PvPItem* Row(ePvPType pvpType) const;  // the shown row of the ladder, or null
    // A row's search button, by ladder.
    void SearchPvP(ePvPType pvpType);

protected:
    void Awake() override;

private:
    bool subscribed_ = false;  // to the screen-size change, once
};
