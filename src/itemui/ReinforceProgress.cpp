/*
 * Runs one reinforce try as a timed bar and shows its outcome. Show stores the item and the window
 * beneath, resets the controls and starts coUpdateProgress, which decides the outcome up front,
 * applies it partway through and swaps the bar for the result at the end. OnClick_Cancel stops
 * that coroutine, and the enabled state of buttonCancelFrame is how the two agree on whether
 * cancelling is still possible. The `saved` flag keeps the try from being applied twice in one
 * run.
 */
#include "itemui/ReinforceProgress.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/EventRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void ReinforceProgress::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ReinforceProgress",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ReinforceProgress");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ReinforceProgress>();
        engine::Ref<ReinforceProgress> self(w);
        w->title = P::Label(body, "Title");
        w->progress = P::Sprite(body, "Progress");
        w->progress->type = widgets::Sprite::Type::Filled;
        w->info = P::Label(body, "Info");
        w->result = P::Label(body, "Result");
        widgets::Button* ok = P::Button(body, "Button", [self] {
            if (ReinforceProgress* s = self.get()) MessageBoxManager::Instance()->CloseWindow(s->gameObject(), eMessageBoxResult::Confirm);
        });
        w->button = ok->gameObject();
        w->buttonLabel = P::Label(ok->gameObject(), "Label");
        w->buttonCancelFrame = P::Button(body, "ButtonCancel", [self] {
            if (ReinforceProgress* s = self.get()) s->OnClick_Cancel();
        });
        w->buttonCancel = w->buttonCancelFrame->gameObject();
        w->buttonCancelLabel = P::Label(w->buttonCancel.get(), "Label");
        // The bar with the rate (or, once it has run, the result) over the OK and cancel buttons.
        P::PlaceAll(body, {{"Title", {0, 200}, {400, 60}},
                           {"Progress", {0, 90}, {500, 36}},
                           {"Info", {0, 30}, {600, 40}},
                           {"Result", {0, 30}, {600, 40}},
                           {"Button", {-130, -100}, {220, 72}},
                           {"ButtonCancel", {130, -100}, {220, 72}}});
        return go;
    });
}

// With reinforceSocket set the try works on the item's socketItem. When the answer is null,
// coUpdateProgress ends before anything is rolled or consumed.
std::shared_ptr<ItemInfo> ReinforceProgress::GetReinforceItem() const {
    if (!item) return nullptr;
    return reinforceSocket ? item->socketItem : item;
}

// Reads the opened item, also when its socket item is the one reinforced. coUpdateProgress asks
// after ApplyTry, so the level tested is the one the try left; an S item qualifies from level 4.
bool ReinforceProgress::NeedToCheckItem() const {
    return item && item->itemQuality == eItemQuality::S && item->reinforceLevel > 3;
}

void ReinforceProgress::Show(std::shared_ptr<ItemInfo> opened, int successPercentage, ItemReinforce* beneath,
                             bool socket) {
    reinforceSocket = socket;
    itemReinforce = beneath;
    item = std::move(opened);
    GameManager::Instance()->pause = true;
    P::SetEnabled(buttonCancelFrame, true);
    P::SetText(info, Format::Str("{0}: {1}%", Locale::Text("강화 성공 확률"), successPercentage));
    P::SetText(buttonLabel, Locale::Text("확인"));
    P::SetText(buttonCancelLabel, Locale::Text("취소"));
    if (widgets::Sprite* bar = progress.get()) {
        bar->SetFillAmount(0);
        bar->gameObject()->SetActive(true);
    }
    // Info and result sit at the same spot, so one is hidden while the other shows.
    if (info) info->gameObject()->SetActive(true);
    if (result) result->gameObject()->SetActive(false);
    P::SetActive(button, false);
    P::SetActive(buttonCancel, true);
    // A bar left over from an earlier Show would go on updating the same fields beside the new one
    // and could take materials a second time.
    StopAllCoroutines();
    StartCoroutine(coUpdateProgress(successPercentage));
}

engine::Routine ReinforceProgress::coUpdateProgress(int successPercentage) {
    aniTime = item && item->itemQuality == eItemQuality::S ? 3.0f : 1.0f;
    sumTime = 0;
    saved = false;
    ItemInfo::Ptr reinforced = GetReinforceItem();
    if (!reinforced) co_return;
    // Kept from before ApplyTry, so that the server report at the end carries the level the try
    // started from.
    reinforceLevel = reinforced->reinforceLevel;
    rndSuccessPercentage = engine::Random::Range(0, 100);
    const bool success = IsSuccess(successPercentage, rndSuccessPercentage);
    DataManager* data = DataManager::Instance();

    while (true) {
        // The clamp makes the last step land exactly on aniTime, so the fill ends at 1 and the
        // exit test below holds however long a frame was.
        sumTime = std::clamp(sumTime + engine::Time::deltaTime(), 0.0f, aniTime);
        const float value = sumTime / aniTime;
        if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(value);
        // Cancelling has to close before the materials go. With a bar of 3 seconds it closes at
        // 1.5 and the try is applied at 2.1; a long frame that passes both marks still disables
        // the button first.
        if (value >= 0.5f) P::SetEnabled(buttonCancelFrame, false);
        if (value >= 0.7f && !saved) {
            saved = true;
            if (ItemReinforce* beneath = itemReinforce.get()) beneath->ConsumeMaterial();
            ItemReinforce::ApplyTry(*reinforced, success);
            if (NeedToCheckItem()) {
                // The bar stands still here until the save has a result. If CloseOnFailedSave
                // answers true the coroutine ends, so no outcome is shown and no report is sent.
                data->ForceSaveData(true, false, true);
                while (data->savedDataResult == eServerResult::NONE) co_await engine::NextFrame{};
                if (ItemReinforce::CloseOnFailedSave(gameObject())) co_return;
            }
        }
        if (sumTime >= aniTime) break;
        co_await engine::NextFrame{};
    }

    if (widgets::Sprite* bar = progress.get()) bar->gameObject()->SetActive(false);
    if (info) info->gameObject()->SetActive(false);
    P::SetActive(buttonCancel, false);
    if (result) result->gameObject()->SetActive(true);
    P::SetActive(button, true);
    if (success) {
        ItemReinforce::RefreshAfterChange(*item, false);
        P::SetText(result, Locale::Text("아이템 강화가 성공했습니다."));
        ItemReinforce::CountReinforceArchivement(*reinforced);
    } else {
        P::SetText(result, Locale::Text("아이템 강화가 실패했습니다."));
    }

    RequestSendEventInfo report;
    report.userID = DataManager::GetUserID();
    report.eventType = eEventType::Reinforce;
    report.eventValue = reinforceLevel;
    report.itemID = reinforced->itemID;
    report.itemQuality = reinforced->itemQuality;
    report.eventResult = success ? eEventResult::ReinforceSuccess : eEventResult::ReinforceFail;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendEventInfo, report.ToJson());

    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemReinforce) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    ItemReinforce::RefreshHeroPanel();
}

void ReinforceProgress::OnClick_Cancel() {
    SoundManager::PlayButtonClick();
    // From half of the bar on, a click still sounds but changes nothing. Before that no material
    // has been taken, so stopping the coroutine leaves nothing to undo.
    if (buttonCancelFrame && !buttonCancelFrame->isEnabled()) return;
    StopAllCoroutines();
    MessageBoxManager::Instance()->CloseWindow(gameObject(), eMessageBoxResult::Cancel);
}
