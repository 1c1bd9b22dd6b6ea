#pragma once
// The PvP battle log window: the player's recent attacks and defences in two tabs, each tab named with its
// win rate. Rows open the other player's profile.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class BattleLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr int TAB_COUNT = 2;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> info, title;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::vector<BattleLogInfoClass> logs;  // the last reply's entries
    int currentTabIndex = -1;

    void Show() override;
    void ShowTab(int tabIndex);
    void OnClick_Tab1() { ShowTab(0); }
    void OnClick_Tab2() { ShowTab(1); }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // "공격 로그(공격 성공률: 66%)": the tab's name with its rate, cut towards zero; the plain name when empty.
    static std::string TabTitle(int tabIndex, int wins, int entries);

    static void RegisterTemplate();  // the window and its row "BattleLogItem"

private:
    void AddItem();
};

class BattleLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "BattleLogItem";
    static constexpr int WIN_RATING = 5, LOSE_RATING = 3;

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, description, result, rating;
    BattleLogInfoClass log;

    void Init(const BattleLogInfoClass& log, eBattleLogType battleLogType);
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
