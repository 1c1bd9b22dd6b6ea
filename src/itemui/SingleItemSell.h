#pragma once
// Extraction of the one item shown in the detail popup (window SingleItemSell). Its opener, the popup,
// removes the record from wherever it lives when this window confirms.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

class ItemInfo;
class ItemSellItem;

namespace widgets {
class Label;
}

class SingleItemSell : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    engine::Ref<widgets::Label> title, button;
    engine::Ref<ItemSellItem> sellItem;
    std::shared_ptr<ItemInfo> item;

    void Show(std::shared_ptr<ItemInfo> item) override;
    void OnClick_Extract();

    static void RegisterTemplate();  // "Prefabs/MessageBox/SingleItemSell"
};
