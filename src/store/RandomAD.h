#pragma once
// The ad bubble's offer window (RandomAD of the stack): the drawn reward and a button that plays the ad.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"
#include "ui/iWindowShow.h"

class MailBoxAssetItem;
namespace widgets {
class Button;
class Label;
}  // namespace widgets

class RandomAD : public engine::Behaviour, public iWindowShow<const AssetInfoClass&> {
public:
    engine::Ref<widgets::Label> title, buttonLabel;
    engine::Ref<MailBoxAssetItem> item;
    engine::Ref<widgets::Button> button;
    bool getReward = false;  // the button was pressed

    void Show(const AssetInfoClass& asset) override;
    void OnClick_Show();

    // The window "Prefabs/MessageBox/RandomAD"; registered once with the engine's templates.
    static void RegisterTemplate();
};
