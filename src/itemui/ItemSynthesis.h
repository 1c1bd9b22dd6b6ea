#pragma once
// The synthesis window ("아이템 합성", window ItemSynthesis): an item at its highest reinforce level goes to
// the next quality at +0 by consuming a second item of the same kind, quality and level and a few
// synthesis materials. The second item is picked in SynthesisItemSelect; nothing is taken until 0.6 s
// after the window closes, when the promotion progress window opens and carries out the change.
#include <memory>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ItemSynthesis : public SingletonMono_Destroyable<ItemSynthesis>,
                      public iWindowShow<std::shared_ptr<ItemInfo>>,
                      public iMessageBox {
public:
    static constexpr float PROGRESS_DELAY = 0.6f;

    std::shared_ptr<ItemInfo> item;
    engine::Ref<Item> currentItem, nextItem, material1, material2;
    engine::Ref<widgets::Label> materialAmount, okButtonLabel, cancelButtonLabel, info, selectItemInfo, title;
    engine::Ref<widgets::Button> materialPlusButton1, materialPlusButton2, synthesisButton;

    void Show(std::shared_ptr<ItemInfo> item) override;
    void SetMaterialItem(const std::shared_ptr<ItemInfo>& second);
    void UpdateCount();
    void OnClick_SelectMaterialItem();
    void OnClick_MaterialPlus();
    void OnClick_Process();
    void ShowProgress();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override { UpdateCount(); }
    static ItemSynthesis* Current() { return live_.get(); }  // never creates the window

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemSynthesis"

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<ItemSynthesis> live_;
};
