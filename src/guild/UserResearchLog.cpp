/*
 * Builds the log window of one member research and fills it with its runs. RegisterTemplate stores
 * a builder for the row and one for the window. Show takes the entry, empties the list and
 * schedules AddItem, which makes one row for each line of the entry's logList. The entry is kept
 * as a plain pointer and read again after the delay, so it has to live at least until AddItem has
 * run.
 */
#include "guild/UserResearchLog.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/UserGuildUserResearchInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
const engine::Vector3 kHome{0, -303.1f, 0};
const engine::Vector2 kClip{0, -92.2f};
}  // namespace

void UserResearchLog::RegisterTemplate() {
    const std::string rowPath = Util::GetPrefabPath(eGamePrefabType::UI, UserResearchLogItem::TEMPLATE_NAME);
    // Row and window are guarded separately, so a repeated call registers neither of them twice.
    if (!engine::Templates::Exists(rowPath))
        engine::Templates::Register(rowPath, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, UserResearchLogItem::TEMPLATE_NAME);
            auto* row = go->AddComponent<UserResearchLogItem>();
            // The press callback goes through a Ref and tests it before use, rather than keeping
            // the bare row pointer.
            engine::Ref<UserResearchLogItem> self(row);
            widgets::Button* frame = P::Button(go, "Frame", [self] {
                if (UserResearchLogItem* r = self.get()) r->OnClick_UserInfo();
            });
            widgets::Layout::Size(frame->gameObject(), {680, 110});  // the whole row takes the touch
            row->portrait = P::Sprite(go, "Portrait");
            row->nickname = P::Label(go, "Nickname");
            row->info = P::Label(go, "Info");
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "UserResearchLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "UserResearchLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<UserResearchLog>();
        w->title = P::Label(body, "Title");
        w->panel = P::MakeList(body, "ScrollView", 1);
        P::PlaceList(w->panel, {kHome.x, kHome.y}, kClip, 420, -520, {680, 120});  // the rows under the title
        return go;
    });
}

void UserResearchLog::Show(UserGuildUserResearchInfo* entry) {
    research = entry;
    panel.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("길드원 연구 로그"));
    panel.Clear();
    rows.clear();
    engine::Ref<UserResearchLog> self(this);
    // The rows come LIST_BUILD_DELAY (0.1) after the window is set up. The callback tests its Ref
    // first, as the window may be gone by then.
    Invoke("UserResearchLog.AddItem", LIST_BUILD_DELAY, [self] {
        if (UserResearchLog* w = self.get()) w->AddItem();
    });
}

void UserResearchLog::AddItem() {
    rows.clear();
    // A null entry gives an empty list; the view is still reset below.
    if (research)
        for (const UserGuildResearchUserLogInfoClass& line : research->logList) {
            engine::GameObject* go = P::MakeRow(panel, UserResearchLogItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<UserResearchLogItem>() : nullptr;
            if (!row) continue;
            row->Init(line);
            // Only rows that were made and filled get here, so rows can be shorter than logList.
            rows.emplace_back(row);
        }
    panel.ResetView(kHome, kClip);
}
