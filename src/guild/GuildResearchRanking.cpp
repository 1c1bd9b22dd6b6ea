/*
 * Registers the ranking window and its row as templates, and fills the window with the guild's
 * members ordered by research time. Show empties the list, sets the texts and schedules AddItem,
 * which sorts a copy of the member list and makes one row for each member. The row template must
 * be registered before AddItem runs, because rows are made by its name.
 */
#include "guild/GuildResearchRanking.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
// Used both to place the list and to reset its view, so the two must stay the same values for the
// first row to sit where the layout puts it.
const engine::Vector3 kHome{0, -287.8f, 0};
const engine::Vector2 kClip{0, -124.3f};
}  // namespace

void GuildResearchRanking::RegisterTemplate() {
    const std::string rowPath = Util::GetPrefabPath(eGamePrefabType::UI, GuildResearchRankingItem::TEMPLATE_NAME);
    // Row and window are checked separately: the early return further down depends on the window's
    // path alone.
    if (!engine::Templates::Exists(rowPath))
        engine::Templates::Register(rowPath, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, GuildResearchRankingItem::TEMPLATE_NAME);
            auto* row = go->AddComponent<GuildResearchRankingItem>();
            engine::Ref<GuildResearchRankingItem> self(row);
            // The callback goes through a Ref, so a touch on a row that has been cleared away does
            // nothing.
            P::Button(go, "Frame", [self] {
                if (GuildResearchRankingItem* r = self.get()) r->OnClick_UserInfo();
            });
            row->rank = P::Label(go, "Rank");
            row->portrait = P::Sprite(go, "Portrait");
            row->flag = P::Sprite(go, "Flag");
            row->nickname = P::Label(go, "Nickname");
            row->value = P::Label(go, "Value");
            // A row 680 x 110: the rank, the portrait and flag, the name, the research time at the right;
            // the row's frame takes the touch.
            P::PlaceAll(go, {{"Frame", {0, 0}, {680, 100}},
                             {"Rank", {-290, 0}, {60, 40}},
                             {"Portrait", {-200, 0}, {80, 80}},
                             {"Flag", {-130, 20}, {40, 28}},
                             {"Nickname", {20, 0}, {260, 40}},
                             {"Value", {240, 0}, {180, 40}}});
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildResearchRanking";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildResearchRanking");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildResearchRanking>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->panel = P::MakeList(body, "ScrollView", 1);
        // The texts at the top, the members' rows filling the window under them.
        widgets::Layout::Place(w->title->gameObject(), {0, 440}, {400, 60});
        widgets::Layout::Place(w->info->gameObject(), {0, 370}, {600, 40});
        P::PlaceList(w->panel, {kHome.x, kHome.y}, kClip, 330, -520, {680, 110});
        return go;
    });
}

// Takes the list by value, so sorting leaves the order in the guild data alone. The longest time
// comes first and equal times go by the lower index: times 50, 80, 50 with indexes 7, 3, 2 come
// out as indexes 3, 2, 7.
std::vector<GuildUserInfo> GuildResearchRanking::Ranked(std::vector<GuildUserInfo> members) {
    std::stable_sort(members.begin(), members.end(), [](const GuildUserInfo& a, const GuildUserInfo& b) {
        if (a.totalResearchTime != b.totalResearchTime) return a.totalResearchTime > b.totalResearchTime;
        return a.index < b.index;
    });
    return members;
}

void GuildResearchRanking::Show() {
    panel.SetDepthAbove(gameObject());
    // Emptied before the delayed build, so a window shown again does not add new rows below the
    // old ones.
    panel.Clear();
    rows.clear();
    engine::Ref<GuildResearchRanking> self(this);
    Invoke("GuildResearchRanking.AddItem", LIST_BUILD_DELAY, [self] {
        if (GuildResearchRanking* w = self.get()) w->AddItem();
    });
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("길드원 연구 랭킹"));
    P::SetText(info, Locale::Text("* 길드원 연구 랭킹이 높을수록 길드 경험치 랭킹 보상을\r\n더 많이 받을 수 있습니다."));
}

void GuildResearchRanking::AddItem() {
    rows.clear();
    const UserData* user = DataManager::Instance()->userData.get();
    if (user) {
        int rank = 0;
        // The sorted copy lives as long as this loop.
        for (const GuildUserInfo& member : Ranked(user->userGuildData.guildInfo.guildMemerList)) {
            engine::GameObject* go = P::MakeRow(panel, GuildResearchRankingItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<GuildResearchRankingItem>() : nullptr;
            if (!row) continue;
            // The rank goes up only after the row exists, so a row that could not be made leaves
            // no gap. Members with equal times still get different ranks, such as 2 and 3.
            row->Init(++rank, member);
            rows.emplace_back(row);
        }
    }
    // Runs without user data as well, leaving an empty list at its home position.
    panel.ResetView(kHome, kClip);
}
