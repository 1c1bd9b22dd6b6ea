#pragma once
// One slot of the magic cube with its role in the recipe kind (index): a material slot of the normal kind;
// source, target, ticket or result of a transfer; first or second material or product of a crystal
// recipe; item A, item B or result of a raid recipe. Emptying a slot cascades to the slots that depend on it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/eMagicCubeItemType.h"
#include "ui/iMessageBox.h"

class ItemInfo;
class MagicCube;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class MagicCubeProductMaterialItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "MagicCubeProductMaterialItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<engine::GameObject> plus, remove;
    engine::Ref<widgets::Label> amount, reinforce;
    engine::Ref<MagicCube> parent;
    std::shared_ptr<ItemInfo> item;        // the placed bag record; none when empty
    std::shared_ptr<ItemInfo> resultItem;  // the preview shown in a result slot
    eMagicCubeItemType magicCubeItemType = eMagicCubeItemType::Normal;
    int itemIndex = 0;

    void Init(MagicCube* parent, eMagicCubeItemType kind, int itemIndex);
    void SetItem(std::shared_ptr<ItemInfo> item);
    void SetEmpty();
    void UpdateAmount();
    void ConsumeItem(int count, bool needToEmpty);
    void OnClick_Item();
    void OnClick_Remove();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    bool IsEmpty() const { return !item; }
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    MagicCube* GetParent() const { return parent.get(); }
    int GetItemIndex() const { return itemIndex; }
    void SetShowRemoveButton(bool show);
    // The role that only shows what a run makes.
    bool IsResultSlot() const;

    static void RegisterTemplate();

private:
    bool IsTransfer() const;
    bool IsRaid() const;
    bool IsCrystal() const;
    void SetReinforceText(int level, bool onlyAboveZero);
};
