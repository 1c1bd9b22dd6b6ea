#pragma once
// The drop-down selection list of the ranking and reward windows: a frame with a grid of rows, one of them
// selected. Each owner window binds its own lists and fills them once; the first row added starts selected.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/SelectUIItem.h"
#include "ui/iSelectUIItem.h"

namespace widgets {
class Grid;
class Sprite;
}  // namespace widgets
class Ranking;
class PvPReward;
class GuildBattleReward;
class GuildRanking;

class SelectUI : public engine::Behaviour, public iSelectUIItem {
public:
    static constexpr int ROW_HEIGHT = 52;
    static constexpr int FRAME_MARGIN = 20;

    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::Sprite> frame;
    std::vector<engine::Ref<SelectUIItem>> list;  // in the order added
    bool inited = false;
    // The owner window, at most one set; the owner holds this list among its children and outlives it.
    Ranking* rankingUI = nullptr;
    PvPReward* pvpRewardUI = nullptr;
    GuildBattleReward* guildBattleRewardUI = nullptr;
    GuildRanking* guildRankingUI = nullptr;
    bool isPvPType = false;
    int frameWidth = 0;

    // A closed drop-down named `name` under `parent`: its frame and its grid of rows.
    static SelectUI* Make(engine::GameObject* parent, const std::string& name);
    // Binding to the owner; only the first call stores the width (and the kind) and clears the rows.
    void Init(GuildRanking* guildRankingUI, int frameWidth, bool isPvPType);
    void Init(Ranking* rankingUI, int frameWidth, bool isPvPType);
    void Init(PvPReward* pvpRewardUI, int frameWidth);
    void Init(GuildBattleReward* guildBattleRewardUI, int frameWidth);
    void Clear();
    void AddItem(int index, const std::string& title, int value);

    // The owners' side: the row chosen, showing and hiding. A tapped row is routed to the owner; only a
    // pick in the ranking window's ranking list is remembered under the ranking's key.
    void SetSelect(SelectUIItem* item) override;
    void SetSelect(int position);   // exactly that row selected
    void SetSelectValue(int value);  // every row of that value selected, the others not
    SelectUIItem* GetSItem(int position) const;
    SelectUIItem* GetSelectedItem() const;
    int GetSelectedIndex() const;  // 0 when none is selected
    std::string GetSelectedText() const;
    static std::string GetKey();
    void Show();
    void Hide();
    void OnClick_Hide();
    bool IsShow() const;
    bool IsInited() const { return inited; }

private:
    void Bind(Ranking* ranking, PvPReward* pvpReward, GuildBattleReward* guildBattleReward, GuildRanking* guildRanking);
    void FirstInit(int width, bool pvpType);
};
