#pragma once
// The guild's battle log (window GuildBattleLog): the attacks it made and those it suffered, one tab each,
// the shown tab titled with its success rate.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class GuildBattleLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> info, title;  // info: no entry
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::vector<GuildBattleLogInfoClass> list;
    int currentTabIndex = -1;

    void Show() override;
    void OnClick_Tab1();
    void OnClick_Tab2();
    void ShowTab(int tabIndex);
    void AddItem();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

private:
    int unanswered_ = 0;  // log requests sent and not answered: only the last tab's reply fills the rows
};
