#pragma once
// One guild-master research row: its icon, level, effect, the guild points of its next level and the
// button that opens or levels it (the master's only). The read-only form serves another guild's detail.
#include <set>

#include "engine/GameObject.h"
#include "guild/iGuildDetailRows.h"
#include "server/iWWWResult.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class GuildMenuResearch;
class UserGuildData;
class UserGuildMasterResearchInfo;

class GuildResearchMasterItem : public engine::Behaviour, public iWWWResult, public iGuildDetailResearchRow {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildResearchMasterItem";
    static constexpr const char* DETAIL_TEMPLATE_NAME = "GuildResearchMasterItemEx";  // another guild's detail

    engine::Ref<widgets::Sprite> icon, priceIcon;
    engine::Ref<widgets::Label> level, title, info, price, buttonLabel;
    engine::Ref<widgets::Button> button;
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<GuildMenuResearch> parent;  // none in the read-only form
    UserGuildMasterResearchInfo* research = nullptr;
    UserGuildData* guildData = nullptr;

    static void RegisterTemplate();  // the tab's row and the detail window's
    static engine::GameObject* Build(engine::GameObject* parent);
    void Init(GuildMenuResearch* window, UserGuildMasterResearchInfo* entry);
    void Init(UserGuildMasterResearchInfo* entry);  // read-only
    void InitReadOnly(UserGuildMasterResearchInfo* master, UserGuildUserResearchInfo* member) override;
    void UpdateLevel();
    void SetEnable(bool enable);
    void OnClick_LevelUp();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // A level-up of that master line is out: its answer, not a research list, sets the line's level (a
    // list handed over meanwhile may have been read before or after the server stored the level-up).
    static bool LevelUpOut(int researchIndex) { return levelUpsOut_.count(researchIndex) != 0; }

protected:
    void OnDestroy() override;

private:
    void EndLevelUp();
    int levelAtSend_ = 0;  // the level the last level-up request was sent from
    int sentIndex_ = -1;   // the line of the level-up that is out; -1 when none
    static inline std::set<int> levelUpsOut_;
};
