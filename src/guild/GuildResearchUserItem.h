#pragma once
// One member research row: its icon, level and progress, the count of members running it (which opens
// their log) and the button that starts the player's run or asks to abort it. The read-only form serves
// another guild's detail.
#include <vector>

#include "engine/GameObject.h"
#include "guild/iGuildDetailRows.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class GuildMenuResearch;
class UserGuildData;
class UserGuildUserResearchInfo;

class GuildResearchUserItem : public engine::Behaviour, public iWWWResult, public iGuildDetailResearchRow, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildResearchUserItem";
    static constexpr const char* DETAIL_TEMPLATE_NAME = "GuildResearchUserItemEx";  // another guild's detail

    engine::Ref<widgets::Sprite> icon, progress;
    engine::Ref<widgets::Label> level, percentage, title, info, researchingCount, buttonLabel;
    engine::Ref<engine::GameObject> researchingContainer;
    engine::Ref<widgets::Button> button;
    std::vector<engine::Ref<engine::GameObject>> buttonHide;
    engine::Ref<GuildMenuResearch> parent;  // none in the read-only form
    UserGuildUserResearchInfo* research = nullptr;
    UserGuildData* guildData = nullptr;

    static void RegisterTemplate();  // the tab's row and the detail window's
    static engine::GameObject* Build(engine::GameObject* parent);
    void Init(GuildMenuResearch* window, UserGuildUserResearchInfo* entry);
    void Init(UserGuildUserResearchInfo* entry);  // read-only
    void InitReadOnly(UserGuildMasterResearchInfo* master, UserGuildUserResearchInfo* member) override;
    void UpdateButton();
    void UpdateLevel();
    void UpdateInfo();
    void SetEnable(bool enable);
    void DoResearch();
    void OnClick_Research();
    void OnClick_ResearchingCount();
    void OnClick_ResearchLog();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void FixedUpdate() override;
};
