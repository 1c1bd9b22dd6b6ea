#pragma once
// One member on the guild gift window's member page: a check box, portrait, nickname and the member's
// share. The buyer's own row is always ticked. Whether another member was ticked at the last gift is kept
// in the settings store under the server key and the member's number.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace widgets
class GuildGift;

class GuildGiftMemberListItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildGiftMemberListItem";

    engine::Ref<widgets::Button> toggleButton;  // a tap flips the check box
    engine::Ref<widgets::Toggle> toggle;
    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> giftLabel, assetIcon;
    engine::Ref<widgets::Label> assetAmount;
    engine::Ref<GuildGift> parent;
    GuildUserInfo member;
    int amount = 0;  // the member's share in jewels

    void Init(GuildGift* parent, const GuildUserInfo& member);
    bool IsMine() const;
    bool IsSelected() const;
    void SetChecked(bool checked);
    void SetAmount(int amount);
    int GetAmount() const { return amount; }
    int GetUserNo() const { return member.userNo; }
    std::string GetKey() const;  // "GuildGift{server key}{user number}"
    void SetPrefab() const;      // keeps the check box's state under GetKey()
    void OnClick_Toggle();
    void OnClick_ShowUserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
