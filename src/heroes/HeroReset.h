#pragma once
// The hero reset window (window HeroReset, "영웅 초기화"): undoes one kind of growth of a hero (tab 0 the
// reinforce level, tab 1 the skill levels, tab 2 the stat levels) for one oblivion bead and refunds 90 %
// of what it cost, or 100 % with a return ticket chosen. Soul dust comes back by mail, one full stack a
// mail. The reset forces a save.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ItemInfo;
class UserCharacterInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class HeroReset : public engine::Behaviour, public iWindowShow<UserCharacterInfo*>, public iMessageBox {
public:
    static constexpr int MAIL_DAYS = 7;

    UserCharacterInfo* hero = nullptr;
    int currentTabIndex = -1;
    eAssetType returnAsset = eAssetType::RebirthPoint;
    std::shared_ptr<ItemInfo> oblivionBead, dust, selectedResetItem;
    engine::Ref<widgets::Label> title, info, reset, optionItemLabel, resetItemAmountLabel;
    std::array<engine::Ref<widgets::Label>, 3> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, 3> tabBorder;
    std::array<engine::Ref<widgets::Label>, 2> assetLabel, assetAmount;
    std::array<engine::Ref<widgets::Sprite>, 2> assetIcon;
    engine::Ref<widgets::Button> resetButton;
    engine::Ref<engine::GameObject> plusButtonContainer, removeButtonContainer;
    engine::Ref<widgets::Sprite> resetIcon;

    void Show(UserCharacterInfo* hero) override;
    void ShowTab(int index);
    void UpdateInfoText();
    int64_t GetReturnAmount() const;
    int64_t GetSpentAmount() const;  // what the current tab's growth cost, before the factor
    void DoRemoveReturnTicket();
    void OnClick_Tab1() { ShowTab(0); }
    void OnClick_Tab2() { ShowTab(1); }
    void OnClick_Tab3() { ShowTab(2); }
    void OnClick_Asset1();
    void OnClick_Asset2();
    void OnClick_ResetItem();
    void OnClick_RemoveResetItem() { DoRemoveReturnTicket(); }
    void OnClick_Reset();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroReset"
};
