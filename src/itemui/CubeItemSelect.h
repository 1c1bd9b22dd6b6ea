#pragma once
// The magic cube's item picker (window CubeItemSelect): the bag cells that may go into one slot of the
// cube; choosing one places it there.
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "items/InventoryManager.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class MagicCubeProductMaterialItem;

class CubeItemSelect : public SingletonMono_Destroyable<CubeItemSelect>,
                       public iWindowShow<MagicCubeProductMaterialItem*, const std::string&>,
                       public iMessageBox {
public:
    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;
    engine::Ref<MagicCubeProductMaterialItem> parent;  // the slot being filled

    void Show(MagicCubeProductMaterialItem* parent, const std::string& s) override;
    void AddItem();
    void SetSelect(Item* selectedItem);
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    // Open while its window is shown; never creates the picker.
    static bool IsShow();
    static CubeItemSelect* Current() { return live_.get(); }
    // The bag cells that may go into the slot, in bag order; with `excludePlaced` the items already placed
    // in the cube are left out.
    static InventoryManager::CellList GetCandidates(const MagicCubeProductMaterialItem& slot, bool excludePlaced);

    static void RegisterTemplate();  // "Prefabs/MessageBox/CubeItemSelect"

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<CubeItemSelect> live_;
};
