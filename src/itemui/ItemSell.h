#pragma once
// Bulk extraction ("아이템 분해", window ItemSell): lists every bag item the player's filter lets through,
// each with its reward; the player removes the rows to keep and extracts the rest in one tap.
#include <memory>
#include <vector>

#include "itemui/ItemSellItem.h"
#include "itemui/SellWindow.h"
#include "server/AssetInfoClass.h"

class ItemSell : public SellWindow<ItemSellItem> {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    engine::Ref<engine::GameObject> itemExtractFrame;

    void Show() override;
    void AddItem() override;
    void ShowItemExtractQuestArrow();
    void OnClick_Sell() override;

    // Extracts one record: it leaves the bag (a storage record only loses its widget) before its reward is
    // added, so its cell can take the reward; a gold reward is returned, the item units that still find no
    // room are appended to `toMail`.
    static int64_t Extract(const std::shared_ptr<ItemInfo>& record, std::vector<AssetInfoClass>& toMail);
    // Mails what found no room (one line), with its toast; false when nothing was mailed.
    static bool MailRest(const std::vector<AssetInfoClass>& toMail);

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemSell"

private:
    eMessageBoxType FilterWindow() const override { return eMessageBoxType::ItemSellFilter; }
};
