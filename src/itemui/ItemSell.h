#pragma once
// Bulk extraction ("아이템 분해", window ItemSell): lists every bag item the player's filter lets through,
// each with its reward; the player removes the rows to keep and extracts the rest in one tap.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/AssetInfoClass.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;
class ItemSellItem;

class ItemSell : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, sellLabel, settingLabel;
    engine::Ref<widgets::Button> sellButton;
    engine::Ref<engine::GameObject> itemExtractFrame;
    std::vector<engine::Ref<ItemSellItem>> sellItemList;

    void Show() override;
    void AddItem();
    void UpdateSellButton();
    void ResetView();
    void ShowItemExtractQuestArrow();
    void Item_itemUpdateEvent(Item*) { UpdateSellButton(); }
    void OnClick_SetupFilter();
    void OnClick_Sell();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // Extracts one record: it leaves the bag (a storage record only loses its widget) before its reward is
    // added, so its cell can take the reward; a gold reward is returned, the item units that still find no
    // room are appended to `toMail`.
    static int64_t Extract(const std::shared_ptr<ItemInfo>& record, std::vector<AssetInfoClass>& toMail);
    // Mails what found no room (one line), with its toast; false when nothing was mailed.
    static bool MailRest(const std::vector<AssetInfoClass>& toMail);

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemSell"
};
