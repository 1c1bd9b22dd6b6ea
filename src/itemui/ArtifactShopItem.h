#pragma once
// One artifact on sale: its texts, its price and the buy button.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class ArtifactShop;
class ItemInfo;
class UserArtifactInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class ArtifactShopItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ArtifactShopItem";

    engine::Ref<widgets::Sprite> icon, needMaterial;
    engine::Ref<widgets::Label> title, content, button, assetAmount;
    engine::Ref<widgets::Button> buttonFrame;
    engine::Ref<ArtifactShop> artifactShop;
    UserArtifactInfo* artifact = nullptr;
    std::shared_ptr<ItemInfo> materialItem;  // the price, when it is an item

    void Init(ArtifactShop* shop, UserArtifactInfo* artifact);
    void OnClick_Purchase();
    void OnClick_MaterialInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
