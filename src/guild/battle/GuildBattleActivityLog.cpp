/*
 * Shows the battle activity of the guild's members. Show clears the list and asks the server for
 * the log with the guild's number and its members' numbers; OnResult keeps a copy of a good reply
 * in logData, and AddItem makes the rows from it. The window therefore stays empty until the reply
 * has come.
 */
#include "guild/battle/GuildBattleActivityLog.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/battle/GuildBattleActivityLogItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void GuildBattleActivityLog::RegisterTemplate() {
    GuildBattleActivityLogItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleActivityLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleActivityLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleActivityLog>();
        w->title = P::Label(body, "Title");
        w->ticket = P::Label(body, "Ticket");
        w->panel = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildBattleActivityLog::Show() {
    panel.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드원 전투 활동 로그"));
    P::SetText(ticket, Locale::Text("티켓"));
    panel.Clear();
    // The previous reply is dropped, so AddItem can't show old rows while the new request is under
    // way.
    logData.reset();
    const UserData* user = DataManager::Instance()->userData.get();
    RequestGuildBattleActivityLogClass request;
    std::vector<int> members;
    // Without user data the request is still sent, with an empty member list and no guild number
    // filled in.
    if (user) {
        request.guildNo = user->userGuildData.guildInfo.guildNo;
        for (const GuildUserInfo& m : user->userGuildData.GetGuildMemberList()) members.push_back(m.userNo);
    }
    request.guildMemberNo = members;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildBattleActivityLog, request.ToJson());
}

void GuildBattleActivityLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildBattleActivityLog) return;
    // A failed result, or data that does not hold the expected record, leaves logData unset and
    // the list empty.
    if (const auto* reply = result == eServerResult::OK ? WWWRecord<GuildBattleActivityLogDataClass>(data) : nullptr) {
        logData = *reply;
        AddItem();
    }
}

void GuildBattleActivityLog::AddItem() {
    // Clearing here as well lets the list be built again from the same data without doubling its
    // rows.
    panel.Clear();
    if (!logData) return;
    for (const GuildBattleActivityLogInfoClass& entry : logData->logList) {
        engine::GameObject* go = P::MakeRow(panel, GuildBattleActivityLogItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<GuildBattleActivityLogItem>() : nullptr;
        // Init returning false means the entry is not to be shown, so the row already made for it
        // is removed again.
        if (row && !row->Init(entry)) engine::Destroy(go);  // a member who has left
    }
    panel.ResetView({0, 0, 0}, {0, 0});
}
