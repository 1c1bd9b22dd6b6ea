/*
 * Shows the log of players who paid respect, one row per entry. Show clears the list and asks the
 * server; OnResult passes a good reply to SetData, which makes a row from the registered template
 * for each entry. A row keeps its entry so that a tap can open that player's profile.
 */
#include "battlemenu/RespectLog.h"

#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void RespectLog::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, RespectLogItem::TEMPLATE_NAME);
    // The row has its own check without a return, so the window below is still registered when the
    // row already exists.
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, RespectLogItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<RespectLogItem>();
            // Looked up again at tap time; a row that has been destroyed ignores the tap.
            engine::Ref<RespectLogItem> self(item);
            P::Button(go, "Frame", [self] {
                if (RespectLogItem* i = self.get()) i->OnClick_Item();
            });
            item->portrait = P::Sprite(go, "Portrait");
            item->nickname = P::Label(go, "Nickname");
            // Nicknames are shown as typed, with no markup read from them.
            item->nickname->SetSupportEncoding(false);
            item->date = P::Label(go, "Date");
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "RespectLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "RespectLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<RespectLog>();
        w->title = P::Label(body, "Title");
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void RespectLog::Show() {
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("경외심 표현 로그"));
    }
    // SetData only appends, so without this a second opening would repeat the rows of the first.
    list.Clear();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetRespectLog);
}

void RespectLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetRespectLog) return;
    // A failure leaves the list empty; the system popup shows nothing for a retry here.
    if (result != eServerResult::OK) return;
    // A reply that doesn't hold this record gives null and is dropped like a failure.
    if (const auto* reply = WWWRecord<RespectLogClass>(data)) SetData(*reply);
}

void RespectLog::SetData(const RespectLogClass& log) {
    // With no entries the view is left as it stands, as there are no rows to lay out.
    if (log.logList.empty()) return;
    for (const RespectLogInfoClass& entry : log.logList) {
        engine::GameObject* go = P::MakeRow(list, RespectLogItem::TEMPLATE_NAME);
        // MakeRow may give no object; that entry is skipped and the rest still appear.
        if (auto* row = go ? go->GetComponent<RespectLogItem>() : nullptr) row->Init(entry);
    }
    // Done once after the last row, so the layout takes in all of them.
    list.ResetView({0, -261.4f, 0}, {0, -124.5f});
}

void RespectLogItem::Init(const RespectLogInfoClass& entry) {
    // The copy outlives the reply; OnClick_Item needs its user number.
    log = entry;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(entry.portrait));
    P::SetText(nickname, entry.userNickName);
    P::SetText(date, entry.date);
}

void RespectLogItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo);
}
