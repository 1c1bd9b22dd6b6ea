/*
 * Asks whether to give up taking part in the island battle, which costs one ticket, and sends the
 * request. RegisterTemplate builds the window and ties its buttons to the methods; Show fills in
 * the texts and the held tickets. OnClick_OK locks its button and calls the server, and OnResult
 * unlocks it and hands the answer to ApplyIslandParticipantReply. That function closes the window
 * on success and leaves it open on failure.
 */
#include "worldmapmodes/NeedIslandParticipantTicket.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandRecords.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmapmodes/IslandParticipantReply.h"

namespace P = ItemWindowParts;

void NeedIslandParticipantTicket::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "NeedIslandParticipantTicket";
    // Makes repeated calls harmless: the path is registered once and later calls return here.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "NeedIslandParticipantTicket");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<NeedIslandParticipantTicket>();
        engine::Ref<NeedIslandParticipantTicket> self(w);
        // Makes a click handler from a method pointer. The handler holds a checked reference
        // instead of a bare pointer, so a click after the window has gone does nothing.
        auto on = [self](void (NeedIslandParticipantTicket::*click)()) {
            return [self, click] {
                if (NeedIslandParticipantTicket* t = self.get()) (t->*click)();
            };
        };
        w->title = P::Label(body, "Title");
        w->message = P::Label(body, "Message");
        w->needTitle = P::Label(body, "NeedTitle");
        w->haveTitle = P::Label(body, "HaveTitle");
        w->needAmountLabel = P::Label(body, "NeedAmount");
        w->haveAmountLabel = P::Label(body, "HaveAmount");
        widgets::Button* icon1 = P::Button(body, "Icon1", on(&NeedIslandParticipantTicket::OnClick_Icon1));
        widgets::Button* icon2 = P::Button(body, "Icon2", on(&NeedIslandParticipantTicket::OnClick_Icon2));
        // Index 0 is the icon of the needed ticket and index 1 that of the held ones; ShowIconTip
        // takes the same index.
        w->assetIcon[0] = P::Sprite(icon1->gameObject(), "Sprite");
        w->assetIcon[1] = P::Sprite(icon2->gameObject(), "Sprite");
        w->buttonOK = P::Button(body, "ButtonOK", on(&NeedIslandParticipantTicket::OnClick_OK));
        w->okLabel = P::Label(w->buttonOK->gameObject(), "Label");
        widgets::Button* purchase = P::Button(body, "ButtonPurchase", on(&NeedIslandParticipantTicket::OnClick_Purchase));
        // Needs no reference to this window, because closing goes through the message box manager.
        widgets::Button* close = P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The question under the title; the needed and the held tickets side by side, each its icon over
        // its line; the purchase and the cancel buttons at the foot.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 260});
        L::Place(close->gameObject(), {300, 260}, {80, 80});
        L::Place(w->message->gameObject(), {0, 150});
        L::Place(icon1->gameObject(), {-150, 20}, {90, 90});
        L::Place(icon2->gameObject(), {150, 20}, {90, 90});
        L::Place(w->needTitle->gameObject(), {-190, -60});
        L::Place(w->needAmountLabel->gameObject(), {-110, -60});
        L::Place(w->haveTitle->gameObject(), {110, -60});
        L::Place(w->haveAmountLabel->gameObject(), {190, -60});
        L::Place(purchase->gameObject(), {-150, -180}, {240, 80});
        L::Place(w->buttonOK->gameObject(), {150, -180}, {240, 80});
        return go;
    });
}

void NeedIslandParticipantTicket::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("확인"));
    }
    // The text also warns that giving up participation ends the player's hold on an island.
    P::SetText(message, Locale::Text("자원섬 점령전 참여를 취소할까요?\r\n취소 시 자원섬 점령 상태도 해제됩니다."));
    for (auto& icon : assetIcon)
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName("island_ticket_x");
    const UserData* user = DataManager::Instance()->userData.get();
    // Without player data the count is 0, which leaves the OK button disabled below.
    const int held = user ? user->GetTotalIslandTicketCount(eIslandTicketType::Participant) : 0;
    P::SetText(needTitle, Locale::Text("필요량:"));
    P::SetText(needAmountLabel, "1");
    P::SetText(haveTitle, Locale::Text("보유량:"));
    // The count is read once per Show, so tickets gained while the window is open don't appear in
    // it.
    P::SetText(haveAmountLabel, std::to_string(held));
    P::SetText(okLabel, Locale::Text("자원섬 점령전 참여 취소"));
    // One ticket is enough: with 0 held the button stays off, with 1 or more it can be pressed.
    P::SetEnabled(buttonOK, held >= 1);
}

// Buys nothing itself; a toast points the player to the shop and the window stays as it is.
void NeedIslandParticipantTicket::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    Toast::Show(eToastType::NormalMessage, Locale::Text("상점을 통해 구매할 수 있습니다."), 0, 2.3f);
}

void NeedIslandParticipantTicket::OnClick_OK() {
    SoundManager::PlayButtonClick();
    // Stays disabled until the answer arrives, so that a second tap can't send a second request
    // while the first is pending.
    P::SetEnabled(buttonOK, false);
    // The request names no direction. The same call serves joining and leaving, and the reply's
    // participant value tells the island screen which state now holds.
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::DoIslandParticipant);
}

void NeedIslandParticipantTicket::ShowIconTip(size_t index) {
    SoundManager::PlayButtonClick();
    // The sprite may be gone, in which case the tip gets no object to stand at.
    widgets::Sprite* s = assetIcon[index].get();
    ToolTip::Show(s ? s->gameObject() : nullptr, Locale::Text("자원섬 점령전 참여 취소 티켓"), ePosDirection::Auto, false);
}

void NeedIslandParticipantTicket::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::DoIslandParticipant) return;
    // Comes before the outcome is looked at: after a failure the window stays open and the player
    // can try again.
    P::SetEnabled(buttonOK, true);
    // The window names its own type here so that the shared function knows which one to close.
    ApplyIslandParticipantReply(eMessageBoxType::NeedIslandParticipantTicket, result, data);
}
