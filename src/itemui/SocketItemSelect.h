#pragma once
// The socket jewel picker (window SocketItemSelect): the bag's jewels that may go into the item's socket;
// choosing one hands it to the bag's detail popup, which moves it from the bag into the socket.
#include <memory>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class SocketItemSelect : public SingletonMono_Destroyable<SocketItemSelect>,
                         public iWindowShow<std::shared_ptr<ItemInfo>>,
                         public iMessageBox {
public:
    engine::Ref<engine::GameObject> mainPanel;  // the window; shown while the picker is open
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;
    std::shared_ptr<ItemInfo> baseItem;  // the item whose socket is filled

    void Show(std::shared_ptr<ItemInfo> baseItem) override;
    void AddItem();
    void SetSelect(Item* selectedItem);
    void OnClick_Help();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    // Open while its window is shown; never creates the picker.
    static bool IsShow();
    static SocketItemSelect* Current() { return live_.get(); }  // the picker once it woke

    static void RegisterTemplate();  // "Prefabs/MessageBox/SocketItemSelect"

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<SocketItemSelect> live_;
};
