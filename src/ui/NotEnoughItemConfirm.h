#pragma once
// The item shortage notice: the needed and the held count of a material and, away from the world map,
// the way to the item shop that sells it.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class NotEnoughItemConfirm : public engine::Behaviour,
                             public iWindowShow<std::shared_ptr<ItemInfo>, int64_t>,
                             public iMessageBox {
public:
    static constexpr float SHOP_DELAY = 0.5f;  // seconds between the close and the shop

    std::array<engine::Ref<widgets::Sprite>, 2> assetIcon;
    engine::Ref<widgets::Label> needTitle, haveTitle, needAmountLabel, haveAmountLabel, message, okLabel;
    engine::Ref<engine::GameObject> plusObject;
    std::shared_ptr<ItemInfo> item;
    int64_t amount = 0;

    void Show(std::shared_ptr<ItemInfo> item, int64_t amount) override;
    void UpdateInfo();  // the held count: the storage's on the world map, the bag's elsewhere
    void OnClick_Asset1();
    void OnClick_Asset2();
    void OnClick_PurchaseItem();  // closes with Confirm and opens the item shop a moment later
    void OpenShop();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();

private:
    void ShowIconTooltip(int index);
};
