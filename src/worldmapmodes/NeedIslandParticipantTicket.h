#pragma once
// The window that asks whether to leave the island season (window NeedIslandParticipantTicket): it shows
// the one cancel ticket needed against those held, and its OK, enabled only with a ticket, asks the server
// to end the participation; the island screen applies the answer.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class NeedIslandParticipantTicket : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    engine::Ref<widgets::Label> title, needTitle, haveTitle, needAmountLabel, haveAmountLabel, message, okLabel;
    std::array<engine::Ref<widgets::Sprite>, 2> assetIcon;
    engine::Ref<widgets::Button> buttonOK;

    void Show() override;
    void OnClick_Purchase();
    void OnClick_OK();
    void OnClick_Icon1() { ShowIconTip(0); }
    void OnClick_Icon2() { ShowIconTip(1); }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

private:
    void ShowIconTip(size_t index);
};
