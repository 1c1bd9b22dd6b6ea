#pragma once
// The scroll picker (window SelectEnchantScroll): the bag's magic scrolls that fit the weapon of the detail
// popup; the chosen one enchants the weapon (replacing an earlier enchant) and is used up.
#include <memory>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class SelectEnchantScroll : public SingletonMono_Destroyable<SelectEnchantScroll>,
                            public iWindowShow<std::shared_ptr<ItemInfo>>,
                            public iMessageBox {
public:
    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;
    std::shared_ptr<ItemInfo> baseItem;  // the weapon being enchanted

    void Show(std::shared_ptr<ItemInfo> baseItem) override;
    void AddItem();
    void SetSelect(Item* selectedItem);
    void OnClick_Help();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    static bool IsShow();
    static SelectEnchantScroll* Current() { return live_.get(); }

    static void RegisterTemplate();  // "Prefabs/MessageBox/SelectEnchantScroll"

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<SelectEnchantScroll> live_;
};
