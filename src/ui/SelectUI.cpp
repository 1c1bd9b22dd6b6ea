/*
 * Runs a drop-down list whose picks are passed on to one of four kinds of owner window. An owner
 * calls Init, adds its rows with AddItem and opens the list with Show; a tapped row calls
 * SetSelect, which marks it, tells the owner which data to show and closes the list. Init has to
 * come before AddItem, because the first Init clears the rows and stores the width each new row is
 * given. The list refers to its rows through Refs, so the loops skip rows that have been
 * destroyed.
 */
#include "ui/SelectUI.h"

#include "battlemenu/PvPReward.h"
#include "battlemenu/Ranking.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Settings.h"
#include "guild/battle/GuildBattleReward.h"
#include "guild/battle/GuildRanking.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

SelectUI* SelectUI::Make(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = ItemWindowParts::Object(parent, name);
    auto* s = go->AddComponent<SelectUI>();
    s->frame = ItemWindowParts::Sprite(go, "Frame");
    s->grid = ItemWindowParts::Object(go, "Grid")->AddComponent<widgets::Grid>();
    go->SetActive(false);
    return s;
}

// Writes all four pointers at once, so binding a new owner also drops the former one and at most
// one stays set. SetSelect relies on this when it looks for the owner.
void SelectUI::Bind(Ranking* ranking, PvPReward* pvpReward, GuildBattleReward* guildBattleReward, GuildRanking* guildRanking) {
    rankingUI = ranking;
    pvpRewardUI = pvpReward;
    guildBattleRewardUI = guildBattleReward;
    guildRankingUI = guildRanking;
}

void SelectUI::FirstInit(int width, bool pvpType) {
    // Runs after Bind, so a repeated Init still changes the owner even though it stops here.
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
    // This owner has no kind to give, so the list's own isPvPType is handed back and stays as it
    // was, false by default.
    FirstInit(width, isPvPType);
}

void SelectUI::Init(GuildBattleReward* owner, int width) {
    Bind(nullptr, nullptr, owner, nullptr);
    FirstInit(width, isPvPType);
}

void SelectUI::Clear() {
    // Emptying the list also makes the next row added the first again, and so the selected one.
    list.clear();
    if (widgets::Grid* g = grid.get()) Util::DestroyChild(g->gameObject(), false);
}

void SelectUI::AddItem(int index, const std::string& title, int value) {
    // The group and name are those under which SelectUIItem::RegisterTemplate registers the row.
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, SelectUIItem::TEMPLATE_NAME);
    if (!go) return;
    if (widgets::Grid* g = grid.get()) Util::SetParent(go, &g->transform());
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    SelectUIItem* row = go->GetComponent<SelectUIItem>();
    if (!row) return;
    row->Init(this, index, title, value, frameWidth);
    // Tested before push_back, so it holds for the first row only; later rows keep the dim state
    // the template gave them.
    if (list.empty()) row->SetSelect(true);
    list.push_back(row);
}

std::string SelectUI::GetKey() {
    // Server and user are part of the key, so each account keeps its own remembered choice on each
    // server.
    return Format::Str("{0}{1}{2}", DataManager::settedMainServer, DataManager::GetUserID(), "RankingPvPType");
}

// Handles a tapped row. Position is the row's place in list, while index and value are what the
// owner gave to AddItem; the three may differ. A null item, or a row that is not in this list,
// leaves every row unselected and closes the list without telling an owner.
void SelectUI::SetSelect(SelectUIItem* item) {
    int position = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        SelectUIItem* row = list[i].get();
        if (!row) continue;
        row->SetSelect(row == item);
        if (row == item) position = static_cast<int>(i);
    }
    if (position < 0 || !item) {
        Hide();
        return;
    }
    // The ranking window reads the key as a position in its ranking list: no other list writes it.
    if (rankingUI && isPvPType) engine::Settings::SetInt(GetKey(), position);
    const int index = item->GetIndex(), value = item->GetValue();
    // The reward windows go by the row's index. The rankings go by value, except that a PvP-type
    // Ranking takes index 0 as the stage clear ranking and a PvP-type GuildRanking reads index as
    // the battle type.
    if (pvpRewardUI) {
        pvpRewardUI->ShowPvPRewardData(static_cast<ePvPType>(index));
    } else if (rankingUI) {
        if (!isPvPType)
            rankingUI->ShowRanking(value);
        else if (index == 0)
            rankingUI->ShowStageClearRanking();
        else
            rankingUI->ShowRanking(static_cast<ePvPType>(value));
    } else if (guildBattleRewardUI) {
        guildBattleRewardUI->ShowPvPRewardData(static_cast<eGuildBattleType>(index));
    } else if (guildRankingUI) {
        if (isPvPType)
            guildRankingUI->ShowRanking(static_cast<eGuildBattleType>(index));
        else
            guildRankingUI->ShowRanking(value);
    }
    Hide();
}

// Only marks rows: no owner is told and nothing is saved. A position outside the list, such as -1,
// leaves all rows unselected.
void SelectUI::SetSelect(int position) {
    for (size_t i = 0; i < list.size(); ++i)
        if (SelectUIItem* row = list[i].get()) row->SetSelect(static_cast<int>(i) == position);
}

void SelectUI::SetSelectValue(int value) {
    for (const auto& ref : list)
        if (SelectUIItem* row = ref.get()) row->SetSelect(row->GetValue() == value);
}

SelectUIItem* SelectUI::GetSItem(int position) const {
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    // Can still be null for a valid position, when the row there has been destroyed.
    return list[static_cast<size_t>(position)].get();
}

SelectUIItem* SelectUI::GetSelectedItem() const {
    for (const auto& ref : list)
        if (SelectUIItem* row = ref.get(); row && row->IsSelected()) return row;
    return nullptr;
}

int SelectUI::GetSelectedIndex() const {
    for (size_t i = 0; i < list.size(); ++i)
        if (const SelectUIItem* row = list[i].get(); row && row->IsSelected()) return static_cast<int>(i);
    return 0;
}

std::string SelectUI::GetSelectedText() const {
    const SelectUIItem* row = GetSelectedItem();
    if (!row) return {};
    const widgets::Label* l = row->title.get();
    return l ? l->text() : std::string();
}

bool SelectUI::IsShow() const { return gameObject()->activeSelf(); }

void SelectUI::OnClick_Hide() {
    SoundManager::PlayButtonClick();
    Hide();
}

void SelectUI::Show() {
    gameObject()->SetActive(true);
    // Measured at each opening, so rows added since the last one count: three rows give 3 * 52 +
    // 20 = 176.
    if (widgets::Sprite* f = frame.get()) f->SetHeight(static_cast<int>(list.size()) * ROW_HEIGHT + FRAME_MARGIN);
    if (widgets::Grid* g = grid.get()) g->Reposition();
}

void SelectUI::Hide() { gameObject()->SetActive(false); }
