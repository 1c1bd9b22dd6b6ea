#pragma once
// The guild gift window: a member buys a jewel package with real money and shares its jewels among the
// members ticked, the buyer always among them. Page 0 lists the four packages, page 1 the buyer and then the
// other members with their check boxes and shares (⌈jewels ÷ ticked⌉ each). The purchase runs through the
// purchase confirmation as a guild gift; once paid, the buyer's share is a local mail at once and the
// others' go to the server naming the purchase, which delivers them (kept and sent again until confirmed).
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

struct StoreInfo;
class GuildGiftItem;
class GuildGiftMemberListItem;

class GuildGift : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult {
public:
    static constexpr int PAGE_COUNT = 2;
    static constexpr float ROWS_DELAY = 0.1f;
    static constexpr int MAIL_DAYS = 7;

    engine::Ref<widgets::Label> title, info;
    std::array<ItemWindowParts::List, PAGE_COUNT> panel;  // each page's panel, grid and spring
    std::array<engine::Ref<engine::GameObject>, PAGE_COUNT> content;
    engine::Ref<widgets::Label> selectAllLabel;
    engine::Ref<widgets::Toggle> selectAll;
    engine::Ref<widgets::Label> purchaseLabel;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount, buttonLabel;
    engine::Ref<engine::GameObject> backContainer;
    std::vector<StoreInfo*> itemList;  // the four packages of the player's catalogue
    std::vector<engine::Ref<GuildGiftItem>> giftList;
    std::vector<engine::Ref<GuildGiftMemberListItem>> memberList;  // the buyer's row first
    engine::Ref<GuildGiftItem> selectedGiftItem;
    int billingNo = 0;  // the paid purchase being shared, from the purchase confirmation

    void Show() override;
    void SetShow(int index);
    void AddItem();
    void AddItem2();
    void ResetView(int index);
    void SetSelectedGiftItem(GuildGiftItem* item);
    void UpdateMemberGiftInfo();
    void OnClick_Back();
    void OnClick_Billing();
    void OnClick_Toggle();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    // The shares of the paid purchase: the buyer's mail, the choices kept, the others' gift sent, a save.
    void DoProvide();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    StoreInfo* SelectedPackage() const;  // none before a package is chosen

    static void RegisterTemplate();  // the window and its two rows
};
