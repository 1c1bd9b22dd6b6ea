#pragma once
// One row of the asset list: a currency's icon, name, abbreviated and exact amount, and a plus button
// that explains how the currency is earned.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class AssetListItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "AssetListItem";  // under the UI template group

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, abbAmount, realAmount;
    eAssetType asset = eAssetType::Jewel;

    void Init(eAssetType asset);
    void OnClick_Plus();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
