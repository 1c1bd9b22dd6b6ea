#include "ui/SelectUI.h"

#include "core/Format.h"
#include "core/UtilScene.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "widgets/Grid.h"
#include "widgets/Sprite.h"

void SelectUI::Bind(Ranking* ranking, PvPReward* pvpReward, GuildBattleReward* guildBattleReward, GuildRanking* guildRanking) {
    rankingUI = ranking;
    pvpRewardUI = pvpReward;
    guildBattleRewardUI = guildBattleReward;
    guildRankingUI = guildRanking;
}

void SelectUI::FirstInit(int width, bool pvpType) {
    if (inited) return;  // later bindings keep the rows and the width of the first
    inited = true;
    frameWidth = width;
    isPvPType = pvpType;
    Clear();
}

void SelectUI::Init(GuildRanking* owner, int width, bool pvpType) {
    Bind(nullptr, nullptr, nullptr, owner);
    FirstInit(width, pvpType);
}

void SelectUI::Init(Ranking* owner, int width, bool pvpType) {
    Bind(owner, nullptr, nullptr, nullptr);
    FirstInit(width, pvpType);
}

void SelectUI::Init(PvPReward* owner, int width) {
    Bind(nullptr, owner, nullptr, nullptr);
    FirstInit(width, isPvPType);
}

void SelectUI::Init(GuildBattleReward* owner, int width) {
    Bind(nullptr, nullptr, owner, nullptr);
    FirstInit(width, isPvPType);
}

void SelectUI::Clear() {
    list.clear();
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
}

void SelectUI::AddItem(int index, const std::string& title, int value) {
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, SelectUIItem::TEMPLATE_NAME);
    if (!go) return;
    if (widgets::Grid* g = grid.get()) Util::SetParent(go, &g->transform());
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    SelectUIItem* row = go->GetComponent<SelectUIItem>();
    if (!row) return;
    row->Init(this, index, title, value, frameWidth);
    if (list.empty()) row->SetSelect(true);
    list.push_back(row);
}

void SelectUI::SetSelect(SelectUIItem* item) {
    int position = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        SelectUIItem* row = list[i].get();
        if (!row) continue;
        row->SetSelect(row == item);
        if (row == item) position = static_cast<int>(i);
    }
    engine::Settings::SetInt(
        Format::Str("{0}{1}{2}", DataManager::settedMainServer, DataManager::GetUserID(), "RankingPvPType"), position);
    // The owner window shows the data of the chosen row once it is built.
    Hide();
}

void SelectUI::Show() {
    gameObject()->SetActive(true);
    if (widgets::Sprite* f = frame.get()) f->SetHeight(static_cast<int>(list.size()) * ROW_HEIGHT + FRAME_MARGIN);
    if (widgets::Grid* g = grid.get()) g->Reposition();
}

void SelectUI::Hide() { gameObject()->SetActive(false); }
