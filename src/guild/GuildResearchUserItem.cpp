/*
 * Builds a member research row, keeps its texts current and runs the start and abort exchanges
 * with the server. The two Init forms split its use: the one given a window sets parent and
 * guildData, while the read-only one leaves both unset, and the click handlers stop when parent is
 * missing. A start goes from OnClick_Research through a connection check to DoResearch, and an
 * abort goes from a confirm box to its own request. Both end in the server OnResult, which writes
 * the outcome into the shared research entry and redraws the row. The entry and the guild data are
 * raw pointers that the row doesn't own, so they must outlive it.
 */
#include "guild/GuildResearchUserItem.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "guild/CompleteResearchUI.h"
#include "guild/GuildMenuResearch.h"
#include "guild/UserGuildData.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

// Both names share one Build, so the tab's row and the detail window's row have the same parts and
// differ only in which Init is called on them. The Exists test lets this run more than once
// without registering a path again.
void GuildResearchUserItem::RegisterTemplate() {
    for (const char* name : {TEMPLATE_NAME, DETAIL_TEMPLATE_NAME}) {
        const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
        if (!engine::Templates::Exists(path)) engine::Templates::Register(path, Build);
    }
}

engine::GameObject* GuildResearchUserItem::Build(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
    auto* row = go->AddComponent<GuildResearchUserItem>();
    engine::Ref<GuildResearchUserItem> self(row);
    // Wraps a handler so that the click looks the row up through its Ref at the time of the click
    // and does nothing if the row is gone. Capturing the raw pointer would leave the callback with
    // a dangling one.
    auto on = [self](void (GuildResearchUserItem::*handler)()) {
        return [self, handler] {
            if (GuildResearchUserItem* r = self.get()) (r->*handler)();
        };
    };
    row->icon = P::Sprite(go, "Icon");
    row->level = P::Label(go, "Level");
    row->progress = P::Sprite(go, "Progress");
    // UpdateInfo drives this sprite through SetFillAmount, which needs the filled type to show as
    // a bar.
    row->progress->type = widgets::Sprite::Type::Filled;
    row->percentage = P::Label(go, "Percentage");
    row->title = P::Label(go, "Title");
    row->info = P::Label(go, "Info");
    // The count of researching members is itself a button, and its object is kept as the container
    // so that UpdateLevel can show or hide the button and its label together.
    row->researchingContainer =
        P::Button(go, "Researching", on(&GuildResearchUserItem::OnClick_ResearchingCount))->gameObject();
    row->researchingCount = P::Label(row->researchingContainer.get(), "Count");
    row->button = P::Button(go, "Button", on(&GuildResearchUserItem::OnClick_Research));
    row->buttonLabel = P::Label(row->button->gameObject(), "Label");
    engine::GameObject* log =
        P::Button(go, "ResearchLog", on(&GuildResearchUserItem::OnClick_ResearchLog))->gameObject();
    // These are the three clickable parts that the read-only Init switches off. A new button on
    // the row belongs in this list too, or it would stay visible in another guild's detail.
    row->buttonHide = {row->button->gameObject(), log, row->researchingContainer};
    // The start button on the right over the log button, the count of researching members beside them.
    widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
    widgets::Layout::Place(row->button->gameObject(), {240, 22}, {160, 56});
    widgets::Layout::Place(log, {240, -36}, {160, 44});
    widgets::Layout::Place(row->researchingContainer.get(), {60, -36}, {150, 44});
    return go;
}

// Binds the row to the research tab. The parent has to be set before UpdateLevel runs, because
// without it that method stops after the title and info and never reaches the count, level and
// progress. A null entry is tolerated: the button is disabled and the texts are left alone.
void GuildResearchUserItem::Init(GuildMenuResearch* window, UserGuildUserResearchInfo* entry) {
    parent = window;
    research = entry;
    UserData* user = DataManager::Instance()->userData.get();
    guildData = user ? &user->userGuildData : nullptr;
    if (widgets::Sprite* s = icon.get(); s && entry) s->SetSpriteName(entry->icon);
    P::SetEnabled(button, entry && entry->CanResearch());
    UpdateLevel();
}

// Binds the row for display only. As parent stays unset, UpdateLevel returns before its call to
// UpdateInfo, so UpdateInfo is called here directly to fill in the level, bar and percentage. The
// layer change comes last and puts the row on the message box layer, where the detail window is
// drawn.
void GuildResearchUserItem::Init(UserGuildUserResearchInfo* entry) {
    for (const auto& go : buttonHide) P::SetActive(go, false);
    research = entry;
    if (widgets::Sprite* s = icon.get(); s && entry) s->SetSpriteName(entry->icon);
    UpdateButton();
    UpdateLevel();
    UpdateInfo();
    Util::SetLayer(&gameObject()->transform(), eLayerType::MessageBox, false);
}

// Implements the detail window's row interface, which passes a master and a member entry. This row
// shows member research, so only the second is used.
void GuildResearchUserItem::InitReadOnly(UserGuildMasterResearchInfo* master,
                                         UserGuildUserResearchInfo* member) {
    (void)master;
    Init(member);
}

void GuildResearchUserItem::UpdateButton() {
    P::SetEnabled(button, research && research->CanResearch());
}

// Refreshes the row only on frames whose number divides by 60, such as 60, 120 and 180, so that a
// running research advances on screen without rebuilding the texts at every step. A read-only row
// gets just its title and info refreshed this way.
void GuildResearchUserItem::FixedUpdate() {
    if (GameManager::inited && engine::Time::frameCount() % 60 == 0) UpdateLevel();
}

// Redraws everything that can change over time. The guard covers a row that FixedUpdate reaches
// before either Init has given it an entry.
void GuildResearchUserItem::UpdateLevel() {
    if (!research || !title) return;
    P::SetText(title, research->title);
    P::SetText(info, research->GetInfo());
    if (!parent) return;
    P::SetText(researchingCount, std::to_string(research->GetResearchingUserCount()));
    // The count, and with it the way into the log, shows only while the entry can be researched.
    P::SetActive(researchingContainer, research->CanResearch());
    UpdateInfo();
}

void GuildResearchUserItem::UpdateInfo() {
    if (!research) return;
    widgets::Sprite* bar = progress.get();
    // An entry that can't be researched yet is drawn as empty, whatever its stored level or
    // progress: no level text, a bar at 0, "0%" and the waiting label. Returning here keeps the
    // values below from overwriting that.
    if (!research->CanResearch()) {
        P::SetText(level, "");
        if (bar) bar->SetFillAmount(0);
        P::SetText(percentage, "0%");
        P::SetText(buttonLabel, Locale::Text("연구 대기"));
        return;
    }
    // With level 3 and a progress percentage of 40, the labels read "Lv. 3" and "40%". The bar
    // takes its amount from GetProgress, separately from the percentage.
    P::SetText(level, Format::Str("Lv. {0}", research->GetLevel()));
    if (bar) bar->SetFillAmount(research->GetProgress());
    P::SetText(percentage, Format::Str("{0}%", research->GetProgressPercentage()));
    P::SetText(buttonLabel,
               research->IsResearchingNow() ? Locale::Text("연구 중단") : Locale::Text("연구 시작"));
}

// Disabling always takes effect, but enabling is ignored for an entry that can't be researched.
// The window can therefore re-enable its rows after a request without unlocking one that has to
// wait.
void GuildResearchUserItem::SetEnable(bool enable) {
    if (!enable || (research && research->CanResearch())) P::SetEnabled(button, enable);
}

// One button serves both start and abort, chosen by whether this entry is running. Nothing happens
// while a message box is open or on a read-only row.
void GuildResearchUserItem::OnClick_Research() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox() || !parent || !research || !guildData) return;
    if (!research->CanResearch()) return;
    SoundManager::PlayButtonClick();
    // This entry's own run is tested before the guild-wide one. In the other order a running
    // research would meet the "already researching" toast below and could never be aborted.
    if (research->IsResearchingNow()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm,
                                            Locale::Text("연구를 중단할까요?"));
        return;
    }
    // The entry itself isn't running at this point, so a true answer here means that the player
    // has another research under way, and only one may run at a time.
    if (guildData->ResearchingNow()) {
        Toast::Show(eToastType::WorldMapMessage,
                    Locale::Text("이미 연구 중입니다.\r\n연구를 완료하거나 연구 중단 후 다시 시도해주세요."),
                    0, 2.3f);
        return;
    }
    // The buttons are locked before the first call goes out, so a second press can't start another
    // request. OnResult unlocks them once the exchange ends.
    if (GuildMenuResearch* window = parent.get()) window->SetUserEnable(false);
    CompleteResearchUI::Hide();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

// Second step of a start, sent once the connection check has succeeded. The pointers are tested
// again because this runs from a server reply and not straight from the click.
void GuildResearchUserItem::DoResearch() {
    if (!research || !guildData) return;
    RequestGuildResearchLevelUpClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildData->guildInfo.guildNo;
    request.researchType = eResearchType::User;
    request.researchIndex = static_cast<int>(research->researchType);
    request.needResearchHour = research->baseResearchHour;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildResearchLevelUp,
                                          request.ToJson());
}

// Takes the replies for all three calls of this row. Cases that end an exchange break out to the
// unlock at the bottom, while the others return.
void GuildResearchUserItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    GuildMenuResearch* window = parent.get();
    switch (apiType) {
        case eServerAPIType::JustCheckConnect:
            if (result == eServerResult::OK) {
                // The level-up request is now on its way, so this path returns without unlocking
                // the buttons. They stay locked until that second reply arrives. Only a failed
                // check ends the exchange here and unlocks them.
                DoResearch();
            } else if (window) {
                window->SetUserEnable(true);
            }
            return;
        case eServerAPIType::RequestGuildResearchLevelUp: {
            const auto* reply =
                result == eServerResult::OK ? WWWRecord<GuildResearchLevelUpResultClass>(data) : nullptr;
            // A failed call, a reply without a usable record and an explicit Error all show the
            // same toast. A result that is neither Error nor Ok changes nothing and shows no
            // message, yet the buttons are still unlocked.
            if (!reply || reply->result == eResultLevelUpResult::Error) {
                Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
            } else if (reply->result == eResultLevelUpResult::Ok && research) {
                research->startResearchTime = reply->startResearchTime;
                research->SetStartResearch(reply->startResearchTime);
                UpdateLevel();
            }
            break;
        }
        case eServerAPIType::RequestGuildResearchAbort:
            if (result != eServerResult::OK) {
                Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
            } else if (research) {
                // An empty start time marks the entry as not running. UpdateLevel then redraws the
                // row from the changed entry, so the window needn't reload.
                research->startResearchTime = "";
                research->SetAbortResearch();
                UpdateLevel();
            }
            break;
        default:
            return;
    }
    if (window) window->SetUserEnable(true);
}

// Answer to the abort question that OnClick_Research asked. Any answer but Confirm leaves the
// research running, and the buttons were not locked while the question was open.
void GuildResearchUserItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result,
                                     engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm) return;
    if (!research || !guildData) return;
    if (GuildMenuResearch* window = parent.get()) window->SetUserEnable(false);
    RequestGuildResearchAbortClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildData->guildInfo.guildNo;
    request.researchIndex = research->index;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildResearchAbort, request.ToJson());
}

void GuildResearchUserItem::OnClick_ResearchingCount() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox() || !parent || !research) return;
    // With no log entries there is nothing to list, so the press is dropped before the click
    // sound.
    if (research->logList.empty()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::UserResearchLog, research);
}

// Only announces that the feature is being prepared. The log that does exist opens from the count
// of researching members.
void GuildResearchUserItem::OnClick_ResearchLog() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox() || !parent) return;
    SoundManager::PlayButtonClick();
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("준비중입니다."), 0, 2.3f);
}
