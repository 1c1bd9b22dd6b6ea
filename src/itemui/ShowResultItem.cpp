/*
 * Plays a craft's progress bar and turns the finished craft into a mail. Show resets the run and
 * starts coProgress, which stops adding time at the half mark, sends the connection check and
 * idles until the server's OnResult sets saved or failed_. After a good answer the loop runs on
 * and ends in ShowResult. The four flags are the state shared by the loop, the server answer, the
 * button and OnDisable, so a new run has to reset them together.
 */
#include "itemui/ShowResultItem.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "items/ItemInfo.h"
#include "itemui/Enchantress.h"
#include "itemui/Item.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "social/MailInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Slider.h"

namespace P = ItemWindowParts;

void ShowResultItem::RegisterTemplate() {
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ShowResultItem",
        [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "ShowResultItem");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<ShowResultItem>();
            engine::Ref<ShowResultItem> self(w);
            w->item = Item::Create(body);
            w->itemName = P::Label(body, "ItemName");
            w->progress = P::Object(body, "Progress");
            w->progressBar = P::Object(w->progress.get(), "ProgressBar")->AddComponent<widgets::Slider>();
            w->result = P::Object(body, "Result");
            widgets::Button* b = P::Button(body, "ButtonGet", [self] {
                if (ShowResultItem* s = self.get()) s->OnClick_Get();
            });
            w->ok = P::Label(b->gameObject(), "Label");
            // The scroll over its name, the progress bar (or the result) under them, the button last.
            widgets::Layout::Place(w->item->gameObject(), {0, 120});
            P::PlaceAll(body, {{"ItemName", {0, 20}, {500, 40}}, {"Progress", {0, -60}}, {"Result", {0, -60}},
                               {"ButtonGet", {0, -180}, {220, 72}}});
            P::PlaceAll(w->progress.get(), {{"ProgressBar", {0, 0}, {500, 30}}});
            return go;
        });
}

bool ShowResultItem::IsBusyShown() {
    const ShowResultItem* w = live_.get();
    return w && w->gameObject()->activeInHierarchy() && w->IsBusy();
}

void ShowResultItem::Show(std::shared_ptr<ItemInfo> scroll) {
    // A loop left over from an earlier run would move the same bar and act on the flags reset
    // below, so it is stopped first.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    scroll_ = std::move(scroll);
    saved = false;
    checkSent_ = mailed_ = failed_ = false;
    if (scroll_) P::SetText(itemName, scroll_->GetItemNameBBCode(false));
    if (Item* w = item.get()) w->SetItem(scroll_, false, false, true, false, false);
    P::SetActive(progress, true);
    P::SetActive(result, false);
    if (widgets::Slider* s = progressBar.get()) s->SetValue(0, false);
    routine_ = StartCoroutine(coProgress());
}

engine::Routine ShowResultItem::coProgress() {
    float elapsed = 0;
    for (;;) {
        if (failed_) co_return;
        widgets::Slider* bar = progressBar.get();
        // Without a bar the elapsed time stands in for its value, so the half mark is still found.
        const float shown = bar ? bar->value() : elapsed / ANIMATION_TIME;
        // With frames of 0.25 s, four frames bring elapsed to 1.0 and the bar to 0.5. The fifth
        // adds no time and sends the check, and later frames hold at 1.0. Once saved is set, four
        // more frames reach 2.0 and the result is shown.
        if (shown < 0.5f || saved) {
            elapsed += engine::Time::deltaTime();
        } else if (!checkSent_) {
            // Set before the call because OnResult drops answers while it is false; an answer
            // delivered inside the call would otherwise be lost. The test of failed_ after the
            // call covers the same case.
            checkSent_ = true;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
            if (failed_) co_return;
        }
        if (bar) bar->SetValue(std::clamp(elapsed / ANIMATION_TIME, 0.0f, 1.0f), false);
        if (elapsed >= ANIMATION_TIME) {
            ShowResult();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Once saved or failed_ is set, further answers are dropped, so a repeated OK cannot consume the
// materials twice.
void ShowResultItem::OnResult(eServerAPIType apiType, eServerResult reply, const std::any&) {
    // Only the answer to this run's check, while the run waits for it.
    if (apiType != eServerAPIType::JustCheckConnect || !checkSent_ || saved || failed_) return;
    if (!gameObject()->activeInHierarchy()) {
        failed_ = true;  // the window was taken down meanwhile: nothing is paid
        return;
    }
    if (reply != eServerResult::OK) {
        // Ends the loop at its next step and lifts the busy state, so the window can be closed
        // again. Nothing has been consumed at this point.
        failed_ = true;
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                            Locale::Text("인터넷 연결을 확인하세요."));
        return;
    }
    // Releases the halted bar. The forced save follows the consumption, so what is stored already
    // has the payment in it.
    saved = true;
    Enchantress::Instance()->DoConsumeItem();
    DataManager::Instance()->ForceSaveData(true, false, true);
}

void ShowResultItem::ShowResult() {
    P::SetActive(progress, false);
    P::SetActive(result, true);
    P::SetText(ok, Locale::Text("메일로 받기"));
    if (!scroll_) return;
    MailInfo mail;
    mail.title = scroll_->GetItemName(false);
    AssetInfoClass asset;
    asset.assetType = eAssetType::Item;
    // The mail describes the scroll by id, quality and an amount of 1; it does not carry the
    // record itself.
    asset.itemID = scroll_->itemID;
    asset.itemQuility = scroll_->itemQuality;
    asset.amount = 1;
    mail.assetList.push_back(asset);
    DataManager* data = DataManager::Instance();
    if (data->userData) data->userData->AddMail(std::move(mail), 7);
    // Ends the busy state, so the button can close the window, and keeps OnDisable from mailing
    // the same scroll again.
    mailed_ = true;
    data->ForceSaveData(true, false, true);
}

void ShowResultItem::OnDisable() {
    // Hidden with the rest of the stack while paid: the scroll still goes out.
    if (saved && !mailed_ && !failed_) ShowResult();
}

void ShowResultItem::OnClick_Get() {
    SoundManager::PlayButtonClick();
    if (IsBusy()) return;  // paid or paying: the scroll comes first
    // Reached before the check has gone out, after a failure or after the mail. In the first case
    // stopping the loop abandons the craft before anything is paid.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

// Dismissing the connection message also closes the result window, as cancelled. The test of
// failed_ ties this to a failed run.
void ShowResultItem::OnResult(eMessageBoxType type, eMessageBoxResult, engine::GameObject*) {
    if (type == eMessageBoxType::SimpleOK && failed_)
        MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Cancel);
}
