#pragma once
// The store tab of the main menu: five tabs (free, gold, honour, jewel, cash). The first four show
// StoreItem rows in one scroll list, the cash tab StoreCashItem rows in a second. Besides the rows it keeps
// the free tab's new mark, points the beginner arrow at the free speed offer, grants watched store ads, and
// keeps the list of granted paid purchases that goes with the next save, and the restore of paid purchases
// the game server still has to deliver (asked once per run, 2 s after the cash tab is first built).
//
// Callers outside the tab use the statics; the purchase list lives for the run even without the tab.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/StoreRecords.h"
#include "server/eRealStoreItemID.h"
#include "server/eStoreItemID.h"
#include "server/iWWWResult.h"
#include "store/StoreItem.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class StoreCashItem;
struct StoreInfo;

class StoreUI : public SingletonMono_Destroyable<StoreUI>, public iMenu, public iWWWResult, public iMessageBox {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr int CASH_TAB = 4;
    static constexpr float ROW_BUILD_DELAY = 0.1f;
    static constexpr float FIRST_FREE_ROWS_DELAY = 5.0f;  // the free rows exist for the new mark
    static constexpr float RESTORE_DELAY = 2.0f;
    static constexpr int FREE_SPEED_REFRESH_FRAMES = 100;
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    engine::Ref<engine::GameObject> main;
    std::array<ItemWindowParts::List, 2> panel;  // 0 the first four tabs, 1 the cash tab
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Button>, TAB_COUNT> tabButton;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabSprite;
    std::array<engine::Ref<widgets::Sprite>, 3> assetIcon;  // gold, honour, jewel
    engine::Ref<engine::GameObject> newIcon;
    int tabIndex = 0;
    std::vector<engine::Ref<StoreItem>> storeItem;
    std::vector<engine::Ref<StoreItem>> freeStoreItem;
    std::vector<engine::Ref<StoreCashItem>> storeCashItem;
    bool inited = false;  // the restore request has been scheduled in this run
    bool restoreSent = false;

    // The granted purchases that go with the next save; a save's success clears those it carried.
    static inline std::optional<RestorePurchaseClass> restorePurchase;

    // ---- the tab
    void Show(bool reload) override;
    void Hide() override;
    void OnClick_Tab1() { OnClickTab(0); }
    void OnClick_Tab2() { OnClickTab(1); }
    void OnClick_Tab3() { OnClickTab(2); }
    void OnClick_Tab4() { OnClickTab(3); }
    void OnClick_Tab5() { OnClickTab(4); }
    void DoShowTab(int index);
    void AddItem1();
    void AddItem2();
    void RequestRestorePurchase();
    StoreItem* FindStoreItem(eStoreItemID id) const;
    StoreCashItem* FindStoreCashItem(eRealStoreItemID product) const;
    StoreCashItem* FindStoreCashItemByOffer(eStoreItemID id) const;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // ---- what the rest of the game calls
    static StoreUI* Current() { return live_.get(); }
    static void Init();
    static bool IsShow();  // the store is the main menu's current tab
    static void ShowTab(int index);
    static void SetShowNew();
    static StoreItem* GetFreeStoreItem(eStoreItemID storeItemID);
    static StoreItem* GetStoreItem(eStoreItemID storeItemID);
    static StoreCashItem* GetStoreCashItem(eRealStoreItemID realStoreItemID);
    static void UpdateItem();
    static void UpdateCashItem();
    static void SetEnableFreeRandomBoxItem(bool enable);
    static void DoReward(StoreItem* row);  // a store ad was watched to its end
    static void AddRestorePurchase(int billingNo, const std::string& productID);
    static std::string GetRestorePurchaseJSON();
    static void ClearRestorePurchase();
    // A verified purchase whose goods nobody delivered: the restore is asked again when this run's has gone.
    static void RestoreAgain();
    static bool IsGranted(int billingNo);  // delivered and waiting for its save

    // The offer a billing number was asked for, kept until its goods are delivered, so that a restore
    // delivers the offer bought when two offers share a product. Special-market offers are kept as
    // SPECIAL_OFFER + their id.
    static constexpr int SPECIAL_OFFER = 1000;
    static void RememberOffer(int billingNo, int offer);
    static int RecallOffer(int billingNo);  // -1 when none is kept
    static void ForgetOffer(int billingNo);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnClickTab(int index);
    void DoInit();
    void UpdatePanelSize();
    void ScheduleRestore();
    void ResetView(int index);
    void DoUpdateItem();
    void DoUpdateCashItem();
    void SaveGrants();
    bool subscribed_ = false;
    bool grantsUnsaved_ = false;  // a restore's forced save could not start yet (still loading, paused)
    static inline engine::Ref<StoreUI> live_;
    static inline std::vector<RestorePurchaseInfo> carried_;  // what the last save record carried
};
