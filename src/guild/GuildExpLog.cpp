/*
 * Show empties the list and asks the server for the log of the player's guild. A good reply is
 * stored in logList and AddItem turns it into rows, one for each entry in the order received. The
 * text for an empty log is decided only when the reply is in.
 */
#include "guild/GuildExpLog.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/GuildExpLogItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void GuildExpLog::RegisterTemplate() {
    // The row's template is registered along with the window's, because AddItem makes its rows by
    // that name.
    GuildExpLogItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildExpLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildExpLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildExpLog>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildExpLog::Show() {
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 경험치 로그"));
    P::SetText(info, Locale::Text("길드 경험치 로그가 없습니다."));
    // Hidden during the wait, so that the window does not claim an empty log before the server has
    // answered.
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    list.Clear();
    RequestGuildExperienceLogClass request;
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the request goes out with guild number 0.
    request.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildExperienceLog, request.ToJson());
}

// Only appends rows and relies on Show having cleared the list; a second call without that would
// show each entry twice.
void GuildExpLog::AddItem() {
    if (!logList) return;
    for (const GuildExperienceLogClass& entry : logList->logList) {
        engine::GameObject* go = P::MakeRow(list, GuildExpLogItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<GuildExpLogItem>() : nullptr) row->Init(entry);
    }
    ResetView();
}

void GuildExpLog::ResetView() { list.ResetView({0, -58.5f, 0}, {0, 110}); }

void GuildExpLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildExperienceLog) return;
    if (const auto* reply = result == eServerResult::OK ? WWWRecord<GuildExperienceLogDataClass>(data) : nullptr) {
        logList = *reply;
        AddItem();
    }
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(!logList || logList->logList.empty());
}
