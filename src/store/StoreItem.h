#pragma once
// One row of the free, gold, honour and jewel tabs. A free row hands out its offer when its cooldown has
// run out (or plays a rewarded ad first); a priced row opens the purchase confirmation, which takes the
// price, and then grants the goods. Free rows carry the notice switch the main menu's store badge reads.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemInfo.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace widgets
struct StoreInfo;

class StoreItem : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr const char* TEMPLATE_NAME = "StoreItem";
    static constexpr int REFRESH_FRAMES = 20;

    engine::Ref<widgets::Sprite> icon, assetIcon, ribon;
    engine::Ref<widgets::Button> iconButton, button;
    engine::Ref<widgets::Label> title, assetAmount, cashAmount, ribonText, alramLabel;
    engine::Ref<engine::GameObject> ribonContainer, alramContainer;
    engine::Ref<widgets::Toggle> alram;

    StoreInfo* item = nullptr;  // a record of the player's catalogue, which outlives the row
    ItemInfo::Ptr retitem;      // the last item rolled from a box
    bool touch = false;

    void Init(StoreInfo* info);
    void OnClick_Item();
    void OnClick_Purchase();
    void OnClick_Alram();
    void DoReward();
    void SetRewared();
    void GetPurchasedItem();
    void GetRandomItem();
    void UpdateButtonAmount();
    void UpdateTimeItemInfo();
    void UpdateButton();
    void UpdateFreeSpeedButton();
    void UpdateTitle();
    bool CanUse() const;
    bool IsCheckedAlram() const;
    std::string GetKey() const;
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void SetEnableTouch() { touch = false; }
    StoreInfo* GetStoreInfo() const { return item; }

    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;
};
