#pragma once
// One reward entry shown as a small icon: an item with its reinforce level and count, or a currency with
// its amount and unit. A tap shows the entry's tooltip. Serves the mail rows and other reward lists.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"

class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
class Sprite;
}  // namespace widgets

class DragScrollView;

class MailBoxAssetItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "MailBoxAssetItem";
    static constexpr int64_t ABBREVIATE_ABOVE = 99999;  // larger amounts read abbreviated (100000 → 100a)

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> reinforce;
    engine::Ref<engine::GameObject> itemCount, assetAmount;  // the two badges
    engine::Ref<widgets::Label> itemCountLabel, assetAmountLabel;
    engine::Ref<DragScrollView> dragScrollView;
    AssetInfoClass asset;
    std::shared_ptr<ItemInfo> item;  // the catalogue copy built for an item entry

    // Shows the entry; a given scroll view becomes the widget's drag target.
    void Init(const AssetInfoClass& asset, widgets::ScrollView* scrollView);
    void SetActive(bool active);
    const AssetInfoClass& GetAsset() const { return asset; }
    void OnClick_Info();

    // The widget with its parts under `parent`, made in code (what the template holds).
    static MailBoxAssetItem* Make(engine::GameObject* parent, const std::string& name);
};
