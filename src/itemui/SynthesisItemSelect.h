#pragma once
// The synthesis material picker ("합성 재료 아이템 선택", window SynthesisItemSelect): the bag's items that
// may be consumed by a synthesis of the base item; a tap hands one to the synthesis window.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class SynthesisItemSelect : public SingletonMono_Destroyable<SynthesisItemSelect>,
                            public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    std::shared_ptr<ItemInfo> baseItem;
    std::vector<engine::Ref<Item>> itemList;  // the slots shown
    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;

    void Show(std::shared_ptr<ItemInfo> baseItem) override;
    void AddItem();
    void SetSelect(Item* selectedItem);
    static SynthesisItemSelect* Current() { return live_.get(); }  // never creates the picker

    static void RegisterTemplate();  // "Prefabs/MessageBox/SynthesisItemSelect"

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<SynthesisItemSelect> live_;
};
