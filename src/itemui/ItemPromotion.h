#pragma once
// The promotion window ("아이템 승급", window ItemPromotion): an item at its highest reinforce level goes to
// the next quality at +0 (a rune to its next rune) for promotion stones of its quality. The window closes
// first; the stones are taken 0.6 s later, when the progress window opens and carries out the change.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ItemPromotion : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>>, public iMessageBox {
public:
    static constexpr float PROGRESS_DELAY = 0.6f;

    std::shared_ptr<ItemInfo> item;
    engine::Ref<Item> currentItem, nextItem, material1, material2;
    engine::Ref<widgets::Label> materialAmount, okButtonLabel, cancelButtonLabel, info, title;
    engine::Ref<widgets::Button> materialPlusButton, processButton;

    void Show(std::shared_ptr<ItemInfo> item) override;
    void UpdateCount();
    void OnClick_MaterialPlus();
    void OnClick_Process();
    void ShowProgress();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override { UpdateCount(); }

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemPromotion"
};
