/*
 * Shows a list of guilds to join, with buttons to search, create and reload. GetGuildList empties
 * the list and asks the server; the reply goes into guildData, and AddGuildItem makes rows of it.
 * A join starts in a row: if it succeeds at once, the row fetches the full guild record, stores it
 * in the player's data and closes the window. While a join is under way the rows and the window's
 * buttons are off together, and reloading has a waiting time of its own.
 */
#include "guild/GuildList.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilLevel.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "guild/SearchGuild.h"
#include "guild/WorldMapGuild.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "server/GuildRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

// Null while there is no player data. The result points into that data, so it is fetched anew for
// each use and not kept.
UserGuildData* Guild() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}

// Without player data the answer is no, so joining and creating are both refused.
bool CanJoinOrCreate() {
    const UserGuildData* guild = Guild();
    return guild && guild->CanJoinOrCreate();
}

void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }

// A label that prints another player's text as it stands, never as colour codes.
widgets::Label* PlainLabel(engine::GameObject* parent, const char* name) {
    widgets::Label* l = P::Label(parent, name);
    l->SetSupportEncoding(false);
    return l;
}

}  // namespace

// Shared by the join and create taps when CanJoinOrCreate refuses. The remaining hours replace the
// {0}, so 5 gives "5시간 이후에 ..."; without player data it is 0.
void ShowGuildRejoinDelayToast() {
    const UserGuildData* guild = Guild();
    CenterToast(Format::Str(Locale::Text("{0}시간 이후에 길드 개설 및 가입이 가능합니다."), guild ? guild->GetRemainHour() : 0));
}

// ---- a row

void GuildListItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildListItem>();
        // Both buttons of the row go through this Ref, so a tap after the row is gone finds
        // nothing to call.
        engine::Ref<GuildListItem> self(row);
        widgets::Button* mark = P::Button(go, "Icon", [self] {
            if (GuildListItem* r = self.get()) r->OnClick_ShowUserInfo();
        });
        // The guild mark is the button's own sprite, so the picture that Init sets is also the
        // area to tap.
        row->icon = mark->gameObject()->GetComponent<widgets::Sprite>();
        row->title = PlainLabel(go, "Title");
        row->master = PlainLabel(go, "Master");
        row->welcome = PlainLabel(go, "Welcome");
        row->memberCount = P::Label(go, "MemberCount");
        row->button = P::Button(go, "Button", [self] {
            if (GuildListItem* r = self.get()) r->OnClick_Join();
        });
        row->buttonLabel = P::Label(row->button->gameObject(), "Label");
        // The guild mark on the left, the texts beside it, the join button on the right.
        widgets::Layout::Place(mark->gameObject(), {-270, 0}, {100, 100});
        widgets::Layout::Place(row->button->gameObject(), {240, 0}, {160, 64});
        return go;
    });
}

void GuildListItem::Init(GuildList* list, const GuildListInfoClass& info) {
    parent = list;
    // The row keeps a copy, because the join and the detail window need the guild's number later.
    // It must be set before SetButtonEnable below, which reads the member count from it.
    guildInfo = info;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetGuildIcon(info.guildMark));
    // The name is another player's text and has its markup removed. The level is not part of the
    // entry but is worked out from the guild's experience, giving for example "Name Lv.3".
    P::SetText(title, Format::Str("{0} Lv.{1}", ChatText::NoMarkup(info.guildName), Util::GetGuildLevel(info.guildExp)));
    P::SetText(master, Format::Str("{0}: {1}", Locale::Text("마스터"), ChatText::NoMarkup(info.guildMasterNickName)));
    P::SetText(welcome, ChatText::NoMarkup(info.welcomeText));
    P::SetText(memberCount, Format::Str("{0}/{1}", info.guildMemberCount, CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT));
    // A guild that admits by hand offers an application, the others an immediate join. The request
    // is the same for both, and the server's result says which of them happened.
    P::SetText(buttonLabel, info.guildManualJoin ? Locale::Text("가입 신청") : Locale::Text("즉시 가입"));
    SetButtonEnable(true);
}

// Enabling is a request that the row may refuse. The button stays off if the player is already in
// a guild or this guild is full, so turning all rows on again after a failed join does not open a
// full guild. One member below the maximum is still open.
void GuildListItem::SetButtonEnable(bool enable) {
    const UserGuildData* guild = Guild();
    const bool barred = (guild && guild->IsJoinedGuild()) ||
                        guildInfo.guildMemberCount >= CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT;
    P::SetEnabled(button, enable && !barred);
}

void GuildListItem::OnClick_Join() {
    SoundManager::PlayButtonClick();
    // Checked before anything is switched off or sent, so a refused tap leaves the window as it
    // was.
    if (!CanJoinOrCreate()) {
        ShowGuildRejoinDelayToast();
        return;
    }
    // Turns off all rows and the window's buttons before the request goes out, so that no second
    // join can be sent while the first one waits for its answer.
    if (GuildList* list = parent.get()) list->SetButtonEnable(false);
    RequestGuildJoinClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildInfo.no;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildJoin, request.ToJson());
}

void GuildListItem::OnClick_ShowUserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildDetailInfo, guildInfo.no);
}

// Handles both steps of a join: the answer to the join itself and, after an immediate one, the
// full guild record.
void GuildListItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::RequestGuildJoin) {
        // Stays null if the call failed, which then ends in the error toast below.
        const auto* reply = result == eServerResult::OK ? WWWRecord<RequestGuildJoinResultClass>(data) : nullptr;
        if (reply && reply->result == eRequestGuildJoinResult::SuccessJoinImmediately) {
            // The player is in the guild now, but their data do not show it yet, so the full
            // record is requested next.
            RequestGuildInfoClass request;
            request.userID = DataManager::GetUserID();
            request.needToForceUpdate = true;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildInfo, request.ToJson());
            return;  // the buttons stay off until the window closes
        }
        if (reply && reply->result == eRequestGuildJoinResult::SuccessRequestJoin)
            CenterToast(Locale::Text("길드 가입 신청을 완료했습니다."));
        else
            CenterToast(Locale::Text("에러가 발생했습니다."));
        // Reached after an application and after an error. In both cases the player is still
        // without a guild and may try another.
        if (GuildList* list = parent.get()) list->SetButtonEnable(true);
        return;
    }
    if (apiType != eServerAPIType::RequestGuildInfo) return;
    const UserGuildInfo* record = result == eServerResult::OK ? WWWRecord<UserGuildInfo>(data) : nullptr;
    UserGuildData* guild = Guild();
    // The server has already accepted the join at this point, so a missing record is reported as a
    // critical error and not as a failed join.
    if (!record || !guild) {
        SystemPopupManager::Instance()->Show(eSystemPopupType::CriticalError, "", "", "", "", "");
        return;
    }
    // The record is stored before the window closes and the allies are fetched, so what follows
    // finds the new guild in the player's data. After the close, nothing of this row is used any
    // more.
    guild->UpdateGuildInfo(*record);
    CloseOwnMessageBox(eMessageBoxType::GuildList, eMessageBoxResult::Confirm);
    CenterToast(Locale::Text("길드 가입이 완료되었습니다."));
    WorldMapGuild::GetAllyData();
}

// ---- the window

void GuildList::RegisterTemplate() {
    // Registered ahead of the early return, because AddGuildItem makes its rows from this template
    // by name.
    GuildListItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildList";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildList");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildList>();
        engine::Ref<GuildList> self(w);
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "Scroll", 1);
        w->info = P::Label(body, "Info");
        w->searchButton = P::Button(body, "SearchButton", [self] {
            if (GuildList* l = self.get()) l->OnClick_Search();
        });
        w->search = P::Label(w->searchButton->gameObject(), "Label");
        w->crateButtonContainer = P::Object(body, "CreateButtonContainer");
        w->createButton = P::Button(w->crateButtonContainer.get(), "CreateButton", [self] {
            if (GuildList* l = self.get()) l->OnClick_Create();
        });
        w->create = P::Label(w->createButton->gameObject(), "Label");
        w->reloadButton = P::Button(body, "ReloadButton", [self] {
            if (GuildList* l = self.get()) l->OnClick_Reload();
        });
        P::Button(body, "HelpButton", [self] {
            if (GuildList* l = self.get()) l->OnClick_Help();
        });
        // Kept in a variable because LayOut places it and the window has no field for it.
        widgets::Button* help = P::Button(body, "HelpButton", [self] {
            if (GuildList* l = self.get()) l->OnClick_Help();
        });
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        LayOut(*w, help->gameObject());
        return go;
    });
}

void GuildList::LayOut(GuildList& w, engine::GameObject* help) {
    // The help button in the top left corner (the frame puts the close button in the right one), the list
    // filling the middle, its rows one above the other, and the window's buttons in a row below it.
    widgets::Layout::Place(help, {-300, 560}, {80, 80});
    if (widgets::Panel* panel = w.list.panel.get()) {
        // The view's centre is the home position plus the clip offset that ResetView sets, -58.5 +
        // 70.2 = 11.7. Half the height of 800 to either side gives the two bounds.
        panel->baseClipRegion = {0, 0, 680, 800};  // with the list's home offset: y -388.3 to 411.7
        widgets::Layout::Place(panel->gameObject(), {0, -58.5f});
    }
    if (widgets::Grid* grid = w.list.grid.get()) {
        grid->cellWidth = 680;
        grid->cellHeight = 130;
        widgets::Layout::Place(grid->gameObject(), {0, 330});
    }
    std::vector<engine::GameObject*> buttons;
    // The order search, create, reload is what the indexes below rely on.
    for (const auto& b : {w.searchButton, w.createButton, w.reloadButton})
        if (widgets::Button* button = b.get()) buttons.push_back(button->gameObject());
    for (engine::GameObject* b : buttons) widgets::Layout::Size(b, {200, 72});
    if (engine::GameObject* c = w.crateButtonContainer.get()) widgets::Layout::Place(c, {0, -520});
    // A button that is missing is not in the list and would shift the indexes, so positions are
    // given just when all three are there.
    if (buttons.size() == 3) {
        widgets::Layout::Place(buttons[0], {-230, -520});
        widgets::Layout::Place(buttons[1], {0, 0});  // in its container, which stands at (0, -520)
        widgets::Layout::Place(buttons[2], {230, -520});
    }
}

// Puts the window back to its starting state, with reload ready and the buttons on, and then asks
// for the list with an empty search text.
void GuildList::Show() {
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 목록"));
    P::SetText(search, Locale::Text("길드 검색"));
    P::SetText(create, Locale::Text("길드 창설"));
    P::SetText(info, Locale::Text("길드가 없습니다."));
    // Hidden until a reply shows that there is nothing to list, so the text does not appear while
    // the request is under way.
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    canReload = true;
    sumTime = 0;
    for (const auto& b : {searchButton, createButton, reloadButton}) P::SetEnabled(b, true);
    const UserGuildData* guild = Guild();
    // The container is hidden for a player who is in a guild, and the create button inside it goes
    // with it.
    P::SetActive(crateButtonContainer, !(guild && guild->IsJoinedGuild()));
    GetGuildList("");
}

void GuildList::GetGuildList(const std::string& searchText) {
    // The old data are dropped before the request. If it fails, AddGuildItem finds none and does
    // not bring back the previous guilds.
    guildData.reset();
    guildList.clear();
    list.Clear();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildList, searchText);
}

void GuildList::AddGuildItem() {
    guildList.clear();
    widgets::Label* infoLabel = info.get();
    // No data means that the request failed. The player sees the same text as for an empty result.
    if (!guildData) {
        if (infoLabel) infoLabel->gameObject()->SetActive(true);
        return;
    }
    if (infoLabel) infoLabel->gameObject()->SetActive(guildData->guildList.empty());
    for (const GuildListInfoClass& entry : guildData->guildList) {
        engine::GameObject* go = P::MakeRow(list, GuildListItem::TEMPLATE_NAME);
        GuildListItem* row = go ? go->GetComponent<GuildListItem>() : nullptr;
        if (!row) continue;
        row->Init(this, entry);
        guildList.emplace_back(row);
    }
    // Called after the rows are in, so that the list starts from its home position again after
    // each search or reload.
    ResetView();
}

// The home position is the one LayOut gives the panel, and the visible range worked out there
// depends on this clip offset. A change to one needs the same change to the other.
void GuildList::ResetView() { list.ResetView({0, -58.5f, 0}, {0, 70.2f}); }

// Covers the rows and the window's three buttons. A row may still stay off when asked to go on, by
// its own rule.
void GuildList::SetButtonEnable(bool enable) {
    for (const auto& ref : guildList)
        if (GuildListItem* row = ref.get()) row->SetButtonEnable(enable);
    for (const auto& b : {searchButton, createButton, reloadButton}) P::SetEnabled(b, enable);
}

void GuildList::OnClick_Help() { SoundManager::PlayButtonClick(); }

void GuildList::OnClick_Search() {
    SoundManager::PlayButtonClick();
    // The search text is not returned here but fetched from the dialog once it reports Confirm to
    // OnResult.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SearchGuild);
}

void GuildList::OnClick_Create() {
    SoundManager::PlayButtonClick();
    if (CanJoinOrCreate())
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::CreateGuild);
    else
        ShowGuildRejoinDelayToast();
}

void GuildList::OnClick_Reload() {
    // A tap during the waiting time is dropped without a sound or a request.
    if (!canReload) return;
    // Starts the waiting time, which FixedUpdate counts down whether or not the reply has come.
    canReload = false;
    SoundManager::PlayButtonClick();
    GetGuildList("");
}

// Adds up time while reloading is barred. The step that reaches RELOAD_DELAY still just adds, and
// the next one allows reloading and sets the sum to 0 for the next wait.
void GuildList::FixedUpdate() {
    if (canReload) return;
    if (sumTime < RELOAD_DELAY) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    canReload = true;
    sumTime = 0;
}

void GuildList::Close() { CloseOwnMessageBox(eMessageBoxType::GuildList, eMessageBoxResult::Confirm); }

// Rows are built after a failure too, because AddGuildItem is what then shows the notice.
void GuildList::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildList) return;
    if (result == eServerResult::OK)
        if (const auto* reply = WWWRecord<GuildListDataClass>(data)) guildData = *reply;
    AddGuildItem();
}

// Takes the results of the create and search dialogs. One that ends in anything but Confirm leaves
// the list unchanged.
void GuildList::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::CreateGuild) {
        // The player has a guild now, so nothing here may be tapped in the short time before the
        // window closes.
        SetButtonEnable(false);
        engine::Ref<GuildList> self(this);
        Invoke("GuildList.Close", CLOSE_DELAY, [self] {
            if (GuildList* w = self.get()) w->Close();
        });
        return;
    }
    if (messageBoxType != eMessageBoxType::SearchGuild) return;
    // The text is read from the dialog object itself. If that is no longer found, no search starts
    // and the present list stays.
    engine::GameObject* dialog = MessageBoxManager::Instance()->GetPopupObject(eMessageBoxType::SearchGuild);
    if (const SearchGuild* s = dialog ? dialog->GetComponent<SearchGuild>() : nullptr) GetGuildList(s->GetSearchText());
}
