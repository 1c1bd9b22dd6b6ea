/*
 * Lets an elite squad be picked from the guild's members and sends it to the server. Show resets
 * the window and schedules AddItem, which builds the sorted member rows without the master.
 * OnClick_Setting collects the ticked rows into squad and, if the number fits, DoSetting sends it.
 * The reply arrives in OnResult, which stores the same squad locally and closes the window, or
 * enables the button for another try.
 */
#include "guild/battle/GuildEliteBattleSelectMember.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/battle/GuildEliteBattleSelectMemberItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// Points into the live user data, so a write through it changes the player's guild data. It is
// null without a user, and each method fetches it anew.
UserGuildData* GuildData() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}
void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }
}  // namespace

void GuildEliteBattleSelectMember::RegisterTemplate() {
    GuildEliteBattleSelectMemberItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildEliteBattleSelectMember";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildEliteBattleSelectMember");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildEliteBattleSelectMember>();
        engine::Ref<GuildEliteBattleSelectMember> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->panel = P::MakeList(body, "Scroll", 1);
        w->button = P::Button(body, "ButtonSetting", [self] {
            if (GuildEliteBattleSelectMember* s = self.get()) s->OnClick_Setting();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The members one under another below the title and the notes, the setting button under them.
        P::PlaceList(w->panel, {0, 0}, {0, 0}, 300, -420, {680, 120});
        widgets::Layout::Place(w->button->gameObject(), {0, -500}, {240, 72});
        return go;
    });
}

void GuildEliteBattleSelectMember::Show() {
    panel.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 정예전 출전 멤버 설정"));
    P::SetText(info, Locale::Text("* 이번 시즌 길드 정예전에 출전할 멤버 3명을 선택해주세요.\r\n한 번 설정하면 시즌 중에는 "
                                  "변경할 수 없으며,\r\n다음 시즌에 다시 설정 할 수 있습니다."));
    P::SetText(buttonLabel, Locale::Text("정예 멤버 설정"));
    // A successful setting leaves the button disabled, so each opening has to enable it again.
    P::SetEnabled(button, true);
    panel.Clear();
    memberList.clear();
    // Drops a fill still waiting from an earlier Show, so the list is not filled twice.
    CancelInvoke();
    engine::Ref<GuildEliteBattleSelectMember> self(this);
    Invoke("GuildEliteBattleSelectMember.AddItem", FILL_DELAY, [self] {
        if (GuildEliteBattleSelectMember* s = self.get()) s->AddItem();
    });
}

void GuildEliteBattleSelectMember::AddItem() {
    panel.Clear();
    memberList.clear();
    const UserGuildData* guild = GuildData();
    if (!guild) return;
    // A separate copy, so sorting does not disturb the guild's own list.
    std::vector<GuildUserInfo> members = guild->GetGuildMemberList();
    // Highest cleared stage first, equal stages in their old order: 40, 55, 40 becomes 55, then
    // the first 40, then the second.
    std::stable_sort(members.begin(), members.end(), [](const GuildUserInfo& a, const GuildUserInfo& b) {
        return a.realMaxClearStage > b.realMaxClearStage;
    });
    for (const GuildUserInfo& member : members) {
        // OnClick_Setting puts the master in by itself; a ticked row for the master would add the
        // same number twice.
        if (member.userNo == guild->guildInfo.guildMasterNo) continue;
        engine::GameObject* go = P::MakeRow(panel, GuildEliteBattleSelectMemberItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<GuildEliteBattleSelectMemberItem>() : nullptr;
        if (!row) continue;
        row->Init(member);
        memberList.emplace_back(row);
    }
    ResetView();
}

void GuildEliteBattleSelectMember::ResetView() { panel.ResetView({0, 0, 0}, {0, 0}); }

void GuildEliteBattleSelectMember::OnClick_Setting() {
    SoundManager::PlayButtonClick();
    const UserGuildData* guild = GuildData();
    if (!guild) return;
    // The master's place is the master's, wherever the member list puts the master.
    squad = {guild->guildInfo.guildMasterNo};
    for (const auto& ref : memberList)
        if (const GuildEliteBattleSelectMemberItem* row = ref.get())
            if (row->IsTicked()) squad.push_back(row->GetUserInfo().userNo);
    // The master counts too: three ticks give 4 and are sent, while two give 3 and four give 5,
    // and both bring up the toast.
    if (squad.size() == MAX_ELITE_MEMBER)
        DoSetting();
    else
        CenterToast(Locale::Text("길드 정예전 멤버 3명을 선택해주세요."));
}

void GuildEliteBattleSelectMember::DoSetting() {
    const UserGuildData* guild = GuildData();
    if (!guild) return;
    // Blocks a second click until the reply, which also keeps squad unchanged: OnResult stores
    // that member and not a list from the server.
    P::SetEnabled(button, false);
    RequestSetGuildBattleEliteSquad request;
    request.guildNo = guild->guildInfo.guildNo;
    request.squad = squad;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestSetGuildBattleEliteSquad, request.ToJson());
}

void GuildEliteBattleSelectMember::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::RequestSetGuildBattleEliteSquad) return;
    UserGuildData* guild = GuildData();
    // Missing guild data counts as a failure even after OK, as there is nowhere to store the
    // squad.
    if (result != eServerResult::OK || !guild) {
        P::SetEnabled(button, true);
        CenterToast(Locale::Text("에러가 발생했습니다."));
        return;
    }
    // Stored before closing, so the new squad is already in place when the Confirm result goes
    // out.
    guild->guildInfo.eliteSquad = squad;
    CloseOwnMessageBox(eMessageBoxType::GuildEliteBattleSelectMember, eMessageBoxResult::Confirm);
}
