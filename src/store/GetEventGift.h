#pragma once
// The event gift window (GetEventGift of the stack): three gifts drawn from fixed tables, mailed as soon
// as the window opens, and with a chance of one in three the announcement of a 2+1 jewel offer of the
// store's cash tab, whose button leads there.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"
#include "ui/iWindowShow.h"

class MailBoxAssetItem;
namespace widgets {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace widgets

class GetEventGift : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr int CELLS = 3;
    static constexpr int singleItemFrameHeight = 311;
    static constexpr int doubleItemFrameHeight = 427;

    engine::Ref<widgets::Label> title, info, getLabel, jewelTitle, jewelContent;
    engine::Ref<widgets::Sprite> frame, jewelIcon;
    engine::Ref<MailBoxAssetItem> assetItem[CELLS];
    AssetInfoClass cellAsset[CELLS];  // what each cell shows
    engine::Ref<widgets::Button> getButton;
    engine::Ref<engine::GameObject> storeGiftContainer;  // the 2+1 announcement
    std::vector<AssetInfoClass> randomNormalAssetList, randomNormalItemList, randomSMateriallItemList,
        randomSReinforceMateriallItemList, randomBestAssetItemList;
    bool isDouble = false;  // the announcement is shown

    void Show() override;
    void MakeRandomGiftList();
    void SetRandomGift();
    void UpdateFrame();
    void OnClick_Get();

    // The window "Prefabs/MessageBox/GetEventGift"; registered once with the engine's templates.
    static void RegisterTemplate();

private:
    void SetCell(int cell, const AssetInfoClass& asset);
    void AnnounceDoubleOffer();  // the 2+1 jewel offer, when one is eligible
};
