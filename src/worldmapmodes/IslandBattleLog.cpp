#include "worldmapmodes/IslandBattleLog.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "worldmapmodes/IslandBattleLogItem.h"

namespace P = ItemWindowParts;

void IslandBattleLog::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, IslandBattleLogItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, IslandBattleLogItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<IslandBattleLogItem>();
            engine::Ref<IslandBattleLogItem> self(item);
            P::Button(go, "Frame", [self] {
                if (IslandBattleLogItem* i = self.get()) i->OnClick_Item();
            });
            item->portrait = P::Sprite(go, "Portrait");
            item->nickname = P::Label(go, "Nickname");
            item->description = P::Label(go, "Description");
            item->result = P::Label(go, "Result");
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "IslandBattleLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "IslandBattleLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<IslandBattleLog>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->scroll = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void IslandBattleLog::Show() {
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    scroll.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("방어 로그"));
    }
    P::SetText(info, Locale::Text("전투 로그가 없습니다."));
    scroll.Clear();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::IslandBattleLogList);
}

void IslandBattleLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::IslandBattleLogList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<IslandBattleLogDataClass>(data);
    if (!reply) return;
    list = reply->battleLogList;
    AddItem();
}

void IslandBattleLog::AddItem() {
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(list.empty());
    for (const IslandBattleLogInfoClass& entry : list) {
        engine::GameObject* go = P::MakeRow(scroll, IslandBattleLogItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<IslandBattleLogItem>() : nullptr) row->Init(entry);
    }
    ResetView();
}

void IslandBattleLog::ResetView() { scroll.ResetView({0, -303.1f, 0}, {0, -124.5f}); }
