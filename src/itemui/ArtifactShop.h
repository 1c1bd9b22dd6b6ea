#pragma once
// The artifact shop (window ArtifactShop): every artifact not yet bought, for a currency or an item.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ArtifactShopItem;

class ArtifactShop : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, content, info;
    std::vector<engine::Ref<ArtifactShopItem>> itemList;

    void Show() override;
    void UpdateInfo();
    void AddItem();
    void UpdateGrid(ArtifactShopItem* row);
    void ShowQuestArrow();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/ArtifactShop" and its row template
};
