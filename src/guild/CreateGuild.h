#pragma once
// The create-guild window: a name, an introduction, one of 49 marks and the join mode, checked on the
// phone in a fixed order (the first failure is a centre toast). The price is taken only once the server
// has accepted; then the new guild's record is fetched and installed before the window closes.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "guild/GuildMarkItem.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class TextInput;
}

class CreateGuild : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult, public iGuildMarkOwner {
public:
    static constexpr int MARK_COUNT = 49;
    static constexpr float ROWS_DELAY = 0.1f;  // seconds before the marks are made
    static constexpr int ANEW_CREATE_AMOUNT = 3000;  // jewels in the current edition

    engine::Ref<widgets::Label> title, guildName;
    engine::Ref<widgets::TextInput> guildNameInput;
    engine::Ref<widgets::Label> guildNameLabel, guildWelcome;
    engine::Ref<widgets::TextInput> guildWelcomeInput;
    engine::Ref<widgets::Label> guildWelcomeLabel, guildMark;
    ItemWindowParts::List list;  // panel, grid and spring of the mark list
    engine::Ref<widgets::Label> guildJoin;
    engine::Ref<widgets::Toggle> toggleAuto;
    engine::Ref<widgets::Label> autoLabel;
    engine::Ref<widgets::Toggle> toggleManual;  // on: join by the master's approval
    engine::Ref<widgets::Label> applyLabel, amount, button;
    engine::Ref<widgets::Button> buttonFrame;
    std::vector<engine::Ref<GuildMarkItem>> iconList;  // grid order

    void Show() override;
    static int GetGuildCreateAmount();
    void AddItem();
    void ResetView();
    void SetSelectIcon(GuildMarkItem* item) override;
    int GetSelectedIndex() const;  // 0: none
    void OnClick_Create();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
    static void LayOut(CreateGuild& w, engine::GameObject* body);  // the template's controls in place
    // A typed field under `body` whose label prints what was typed (a bracket is never read as a colour
    // code) at the font size the width limits are given for; the search dialog has one too.
    static void MakeTextField(engine::GameObject* body, const char* name, engine::Ref<widgets::TextInput>& input,
                              engine::Ref<widgets::Label>& label);
};
