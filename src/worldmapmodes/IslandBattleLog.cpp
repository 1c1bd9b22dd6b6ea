#include "worldmapmodes/IslandBattleLog.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "worldmapmodes/IslandBattleLogItem.h"

namespace P = ItemWindowParts;

void IslandBattleLog::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, IslandBattleLogItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, IslandBattleLogItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<IslandBattleLogItem>();
            engine::Ref<IslandBattleLogItem> self(item);
            widgets::Button* frame = P::Button(go, "Frame", [self] {
                if (IslandBattleLogItem* i = self.get()) i->OnClick_Item();
            });
            item->portrait = P::Sprite(go, "Portrait");
            item->nickname = P::Label(go, "Nickname");
            item->description = P::Label(go, "Description");
            item->result = P::Label(go, "Result");
            // The whole row takes the touch; the portrait, the lines and the result are drawn on it.
            widgets::Layout::Place(frame->gameObject(), {0, 0}, {640, 100});
            widgets::Layout::Place(item->portrait->gameObject(), {-260, 0}, {80, 80});
            widgets::Layout::Place(item->nickname->gameObject(), {-40, 20});
            widgets::Layout::Place(item->description->gameObject(), {-40, -20});
            widgets::Layout::Place(item->result->gameObject(), {250, 0});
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
        widgets::Button* close = P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        widgets::Layout::Place(w->title->gameObject(), {0, 560});
        widgets::Layout::Place(close->gameObject(), {300, 560}, {80, 80});
        widgets::Layout::Place(w->info->gameObject(), {0, 470});
        w->scroll.LayOut(-303.1f, -124.5f, 420, -580, {640, 110});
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
