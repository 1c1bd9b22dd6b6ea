#pragma once
// One row of the cash tab: a paid offer with the platform store's price and sale marks, its description,
// limits and subscription timers. Once the purchase confirmation closes with Confirm the row delivers the
// goods on the phone (DoProvide): local mails, boosters or a box window, then counts the purchase and
// saves. A restore runs the same delivery without messages.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemInfo.h"
#include "server/eRealStoreItemID.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
struct StoreInfo;
class MailBoxAssetItem;

class StoreCashItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "StoreCashItem";
    static constexpr int REFRESH_FRAMES = 20;
    static constexpr int PACKAGE_CELLS = 5;

    engine::Ref<widgets::Sprite> icon, ribon, remainProgress;
    engine::Ref<widgets::Button> iconButton, button, help2, dailyJewelButton;
    engine::Ref<widgets::Label> title, cashAmount, remainTime, ribonText, remainTimeLable, desc, saleLabel, doubleText,
        remainTimeForRepurchase;
    engine::Ref<engine::GameObject> remainTimeToSend, ribonContainer, help, saleContainer, normalContent, itemContent,
        unknowItemContainer, doubleContainer;
    std::array<engine::Ref<MailBoxAssetItem>, PACKAGE_CELLS> itemPackage;
    std::array<engine::Ref<widgets::Sprite>, 2> circle;

    StoreInfo* item = nullptr;
    ItemInfo::Ptr retitem;
    bool isSale = false;
    int salePercentage = 0;
    std::string purchaseTitle;

    void Init(StoreInfo* info);
    void OnClick_Item();
    void OnClick_Purchase();
    void OnClick_DailyJewel();
    void OnClick_Help();
    void OnClick_Help2();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    // Delivers the goods; returns the short title when showToolTip is false (a restore), else "".
    std::string DoProvide(bool needToForceSave, bool showToolTip, bool showRandomBoxItm);
    void GetRandomItem(bool showResult);
    void UpdateCashLabel();
    void UpdateTimeItemInfo();
    void UpdateTitle();
    void UpdateMonthlyItemInfo();
    void UpdateJewelCircle();
    bool CanBuy() const;
    void SetActive(bool active) { gameObject()->SetActive(active); }
    eRealStoreItemID GetRealStoreItemID() const;

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    std::string DescText() const;
    void SetCircles(bool first, bool second);
};
