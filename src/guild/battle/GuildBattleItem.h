#pragma once
// One row of a guild war tab: a battle kind with its title, the guild's ranking and the season's time
// left, and the refresh, help, squad-or-formation and search buttons. The row keeps its last opponent
// search (both sides as players' states) and starts a battle through three requests in order: the
// ticket check, the opponent search and the ticket consumption, under the search progress window; any
// failure ends in that window with its own text and starts nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class UserData;
class UserGuildData;

class GuildBattleItem : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr float SHOW_PROGRESS_DELAY = 0.7f;
    static constexpr int MIN_MEMBERS = 5;  // a guild battle needs more than 4 members

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, info, search;
    engine::Ref<widgets::Button> searchButton, refreshButton;
    engine::Ref<engine::GameObject> buttonContainer, teamSettingObject;
    eGuildBattleType battleType = eGuildBattleType::Normal;
    std::string currentRanking;
    bool inited = false;
    std::optional<SearchGuildBattleResultClass> battleData;  // the last successful search
    std::vector<std::shared_ptr<UserData>> allyList;         // elite allies of that search
    std::vector<std::shared_ptr<UserData>> opponentList;     // its opponents, in reply order

    void Init(eGuildBattleType type);
    void SetEnable(bool enable);
    void SetInited() { inited = true; }
    void SetEnableRefreshButton(bool enable);
    void UpdateInfo();

    UserGuildData* GetGuildData() const;
    std::vector<UserData*> GetAllyList() const;
    std::vector<UserData*> GetOpponentList() const;
    const SearchGuildBattleResultClass* GetBattleData() const { return battleData ? &*battleData : nullptr; }
    std::vector<int> GetOpponentPositionList() const;
    // A search reply: the record kept, the opponents (and for the elite battle the allies) rebuilt.
    void SetBattleData(const SearchGuildBattleResultClass& result);
    void ClearBattleData();

    void OnClick_Refresh();
    void OnClick_Search();
    void OnClick_Help();
    void OnClick_Team();
    void DoSearch();
    void ShowProgress();

    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

protected:
    void OnAttached() override;
    void FixedUpdate() override;

private:
    void MakeMissingParts();
};
