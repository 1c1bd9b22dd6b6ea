#pragma once
// The guild area's info tab: the guild's mark, name, level and experience in numbers, the 15 level bonuses
// with the reached ones marked, and the buttons to the management window, gifts, the experience log and the
// help text. The bonus rows are built again only when the guild changes.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"

class UserGuildData;

class GuildMenuInfo : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int LEVEL_ROWS = 15;
    static constexpr float LIST_BUILD_DELAY = 0.1f;

    engine::Ref<widgets::Panel> panel;
    ItemWindowParts::List list;
    engine::Ref<widgets::Sprite> guildMark;
    engine::Ref<widgets::Button> guildMarkButton;
    engine::Ref<widgets::Label> guildLevel, guildName, guildExp;
    engine::Ref<widgets::Sprite> expBar;

    UserGuildData* guildData = nullptr;
    bool inited = false;
    std::vector<engine::Ref<engine::GameObject>> guildLevelInfoList;
    int prevGuildNo = 0;
    int builtRows = 0;  // times the level rows were built (the rows come 0.1 s after)

    void Show();
    void SetShow(bool active);
    void AddLevelInfo();
    void OnClick_GuildManage();
    void OnClick_Gift();
    void OnClick_ExpLog();
    void OnClick_Help();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

protected:
    void OnAttached() override { MakeMissingParts(); }

private:
    void MakeMissingParts();
    bool InGuildOrReturn();
    bool followScreen_ = false;
};
