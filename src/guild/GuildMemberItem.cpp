/*
 * Shows one guild member and carries out the three actions on that row: leaving, expelling and
 * handing over the master role. A button click opens a confirmation box, the box's answer arrives
 * in the first OnResult, which sends the server request, and the server's reply arrives in the
 * second, which changes the player's local guild record and the window. Leaving and expelling
 * share one button and one request, told apart by IsMine. The hand-over uses the same kind of box,
 * so setGuildMaster remembers which question is open.
 */
#include "guild/GuildMemberItem.h"

#include <algorithm>

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "guild/GuildManage.h"
#include "guild/GuildMenuBattle.h"
#include "guild/UserGuildData.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// Points into the player's live record, not at a copy, so writes through it change the guild data
// that other code reads. It is null while there is no user record, and callers have to test for
// that.
UserGuildData* PlayersGuildData() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}
// Looked up afresh at each call, because the master can change while rows are on screen.
bool ImMaster() {
    const UserGuildData* data = PlayersGuildData();
    return data && data->IsImMaster();
}
}  // namespace

void GuildMemberItem::RegisterTemplate() {
    // Both template names get the same parts and handlers. An existing one is skipped with
    // continue, not return, so that the other name is still registered.
    for (const char* name : {TEMPLATE_NAME, DETAIL_TEMPLATE_NAME}) {
        const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
        if (engine::Templates::Exists(path)) continue;
        // The name is captured by value; it points to a string constant, so it is still valid when
        // the template builds a row later.
        engine::Templates::Register(path, [name](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, name);
            auto* row = go->AddComponent<GuildMemberItem>();
            engine::Ref<GuildMemberItem> self(row);
            // Turns a member function into a click callback. The inner lambda copies both the Ref
            // and the handler, since this helper is gone by the time a click comes.
            auto on = [self](void (GuildMemberItem::*handler)()) {
                return [self, handler] {
                    if (GuildMemberItem* r = self.get()) (r->*handler)();
                };
            };
            row->icon = P::Button(go, "Icon", on(&GuildMemberItem::OnClick_UserInfo))
                            ->gameObject()
                            ->GetComponent<widgets::Sprite>();
            row->flag = P::Sprite(go, "Flag");
            row->nickname = P::Label(go, "Nickname");
            row->info = P::Label(go, "Info");
            row->buttonContainer = P::Object(go, "ButtonContainer");
            row->buttonFrame =
                P::Button(row->buttonContainer.get(), "Button", on(&GuildMemberItem::OnClick_Button));
            row->buttonLabel = P::Label(row->buttonFrame->gameObject(), "Label");
            row->buttonSetGuildMasterFrame = P::Button(row->buttonContainer.get(), "SetGuildMaster",
                                                       on(&GuildMemberItem::OnClick_SetGuildMasterButton));
            row->setGuildMasterLabel = P::Label(row->buttonSetGuildMasterFrame->gameObject(), "Label");
            // The portrait on the left, the row's two buttons one above the other on the right.
            widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
            widgets::Layout::Place(row->buttonContainer.get(), {230, 0});
            widgets::Layout::Place(row->buttonFrame->gameObject(), {0, 28}, {170, 52});
            widgets::Layout::Place(row->buttonSetGuildMasterFrame->gameObject(), {0, -30}, {170, 52});
            return go;
        });
    }
}

bool GuildMemberItem::IsMine() const {
    return userInfo.userNo == DataManager::Instance()->GetUserNo();
}

void GuildMemberItem::Init(GuildManage* window, const GuildUserInfo& member, bool IsGuildMaster) {
    parent = window;
    userInfo = member;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(member.portraitIndex));
    // A row that is filled again must not keep a hand-over question from its earlier member, or
    // the next confirmation would be taken for it.
    setGuildMaster = false;
    if (widgets::Sprite* f = flag.get()) {
        f->gameObject()->SetActive(!member.location.empty());
        f->SetSpriteName(member.location);
    }
    const UserGuildData* data = PlayersGuildData();
    guildInfo = data ? &data->guildInfo : nullptr;
    const std::string role = IsGuildMaster ? Locale::Text("길드 마스터") : Locale::Text("길드원");
    // The role alone is the text for the player's own row; the branch below replaces it for other
    // members.
    P::SetText(info, role);
    // The hand-over button is optional, so its Ref is tested before the button and its label are
    // filled.
    if (buttonSetGuildMasterFrame) {
        P::SetEnabled(buttonSetGuildMasterFrame, ImMaster());
        P::SetText(setGuildMasterLabel, Locale::Text("길드마스터\r\n위임"));
    }
    if (!IsMine()) {
        P::SetText(info, Format::Str("{0}  |  {1}: {2}  |  {3}: {4}", role, Locale::Text("최근 접속"),
                                     Util::GetRecentlyConnectTime(member.lastSaveTime),
                                     Locale::Text("스테이지 클리어"),
                                     ExtensionMethods::ToNumberFormat(member.realMaxClearStage)));
    } else {
        // Switches off what the master check above may just have enabled: a master cannot hand the
        // role to himself.
        P::SetEnabled(buttonSetGuildMasterFrame, false);
    }
    P::SetText(nickname, ChatText::NoMarkup(member.userNickName));
    if (IsMine()) {
        P::SetText(buttonLabel, Locale::Text("탈퇴"));
        // Anyone may leave, so the button on the player's own row does not depend on being master.
        // On the other rows the same button expels and needs the master role.
        P::SetEnabled(buttonFrame, true);
    } else {
        P::SetText(buttonLabel, Locale::Text("추방"));
        P::SetEnabled(buttonFrame, ImMaster());
    }
}

void GuildMemberItem::InitReadOnly(const GuildUserInfo& member, bool isMaster) {
    // There is no parent window here, which is why the server replies test parent before using it.
    Init(nullptr, member, isMaster);
    // Both buttons sit in this container, so hiding it removes leaving, expelling and the
    // hand-over together. The portrait lies outside it and still opens the profile.
    P::SetActive(buttonContainer, false);
}

void GuildMemberItem::OnClick_Button() {
    SoundManager::PlayButtonClick();
    // Blocks a second tap while the question and the request are under way. OnResult enables the
    // button again when the question is declined or the leave request fails.
    P::SetEnabled(buttonFrame, false);
    if (IsMine()) {
        MessageBoxManager::Instance()->Show(
            this, eMessageBoxType::SimpleConfirm,
            Format::Str(
                Locale::Text(
                    "길드를 탈퇴할까요?\r\n길드를 탈퇴하면 {0}시간 동안 길드 개설 및 가입이 불가능합니다."),
                REJOIN_DELAY_HOURS));
    } else if (ImMaster()) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm,
                                            Locale::Text("해당 길드원을 추방할까요?"));
    }
}

void GuildMemberItem::OnClick_SetGuildMasterButton() {
    SoundManager::PlayButtonClick();
    // Tested again at the click, because the role may have changed since Init enabled the button.
    if (!ImMaster()) return;
    // Has to be set before the box is shown, as it is the only thing that tells this confirmation
    // from the leave or expel one.
    setGuildMaster = true;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm,
                                        Locale::Text("해당 길드원에게 길드 마스터 권한을 위임할까요?"));
}

void GuildMemberItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}

void GuildMemberItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result,
                               engine::GameObject*) {
    // The profile box opened from the portrait reports here too; its result needs no action.
    if (messageBoxType != eMessageBoxType::SimpleConfirm) return;
    const UserGuildData* data = PlayersGuildData();
    const int guildNo = data ? data->guildInfo.guildNo : 0;
    if (setGuildMaster) {
        // Reset before the answer is looked at, so a declined hand-over does not turn the next
        // leave or expel confirmation into a hand-over.
        setGuildMaster = false;
        if (result != eMessageBoxResult::Confirm) return;
        RequestSetGuildMaster request;
        request.guildNo = guildNo;
        request.userNo = userInfo.userNo;
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestSetGuildMaster, request.ToJson());
        return;
    }
    if (result != eMessageBoxResult::Confirm) {
        P::SetEnabled(buttonFrame, true);
        return;
    }
    RequestLeaveGuild request;
    request.guildNo = guildNo;
    // The commander is the player in both cases. Leaving names the leaver by userID, expelling
    // names the member by userNo: if player 12 expels member 34, the request carries Banishment
    // and userNo 34.
    request.commanderUserID = DataManager::GetUserID();
    if (IsMine()) {
        request.leaveGuildType = eLeaveGuildType::Self;
        request.userID = DataManager::GetUserID();
    } else if (ImMaster()) {
        request.leaveGuildType = eLeaveGuildType::Banishment;
        request.userNo = userInfo.userNo;
    } else {
        return;
    }
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestLeaveGuild, request.ToJson());
}

void GuildMemberItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    UserGuildData* data = PlayersGuildData();
    if (apiType == eServerAPIType::RequestSetGuildMaster) {
        if (result != eServerResult::OK || !data) return;
        // Written before the refresh, so that rows filled from the guild record find the new
        // master. Nothing after the refresh uses this row, which matters if the member list is
        // rebuilt by it.
        data->guildInfo.guildMasterNo = userInfo.userNo;
        if (GuildManage* window = parent.get()) window->RefreshGuildMember();
        Toast::Show(eToastType::CenterMessage, Locale::Text("길드 마스터가 변경되었습니다."), 0, 2.3f);
        return;
    }
    if (apiType != eServerAPIType::RequestLeaveGuild) return;
    if (result != eServerResult::OK || !data) {
        P::SetEnabled(buttonFrame, true);
        return;
    }
    if (IsMine()) {
        // The player has left: the local record is emptied without waiting for a new one from the
        // server, and guild number 0 stands for no guild.
        data->guildInfo.guildMemerList.clear();
        data->guildInfo.guildNo = 0;
        data->guildInfo.joinOrCreateTime = Util::Now();  // the wait before the next join starts now
        if (GuildMenuBattle* hub = GuildMenuBattle::Live()) hub->Clear();  // the old guild's army goes
        Toast::Show(eToastType::CenterMessage, Locale::Text("길드 탈퇴를 완료했습니다."), 0, 2.3f);
        engine::Ref<GuildMemberItem> self(this);
        // The window closes CLOSE_DELAY (0.6) seconds after the toast is shown, not at once. The
        // Ref covers a row that is gone before the delay ends.
        Invoke("GuildMemberItem.Close", CLOSE_DELAY, [self] {
            if (GuildMemberItem* r = self.get()) r->Close();
        });
        return;
    }
    // If the player is no longer master when the reply to an expulsion arrives, the local member
    // list is left as it is.
    if (!data->IsImMaster()) return;
    Toast::Show(eToastType::CenterMessage, Locale::Text("길드원을 추방했습니다."), 0, 2.3f);
    auto& members = data->guildInfo.guildMemerList;
    const int gone = userInfo.userNo;
    // The member is removed from the local list by user number, not by position, since the list
    // may have changed since the row was filled.
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [gone](const GuildUserInfo& m) { return m.userNo == gone; }),
                  members.end());
    // The row is hidden, not destroyed, and only then is the grid of the member panel laid out
    // again.
    gameObject()->SetActive(false);
    if (GuildManage* window = parent.get())
        if (widgets::Grid* g = window->panel[1].grid.get()) g->Reposition();
}

void GuildMemberItem::Close() {
    CloseOwnMessageBox(eMessageBoxType::GuildManage, eMessageBoxResult::Confirm);
}
