#pragma once
// The guild master's picker of the season's elite squad (window GuildEliteBattleSelectMember): every member
// but the master, best cleared stage first; three ticked rows and the master make the squad, which is sent
// to the server and, once it has been stored, closes the window with Confirm.
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class GuildEliteBattleSelectMemberItem;

class GuildEliteBattleSelectMember : public engine::Behaviour, public iWindowShow<>, public iWWWResult, public iMessageBox {
public:
    static constexpr size_t MAX_ELITE_MEMBER = 4;  // the master and three members
    static constexpr float FILL_DELAY = 0.1f;

    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, info, buttonLabel;
    engine::Ref<widgets::Button> button;
    std::vector<engine::Ref<GuildEliteBattleSelectMemberItem>> memberList;
    std::vector<int> squad;

    void Show() override;
    void AddItem();
    void ResetView();
    void OnClick_Setting();
    void DoSetting();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
