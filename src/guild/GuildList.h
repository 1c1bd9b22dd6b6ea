#pragma once
// The guild list: the guilds the server proposes or a searched name finds, each row with its join button
// and its detail window, the search dialog and the create-guild window. A player in a guild only browses.
// Joining and creating wait 10 h after the last join, creation or leave; a full guild cannot be joined.
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class GuildList;

class GuildListItem : public engine::Behaviour, public iWWWResult, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildListItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, master, welcome, memberCount, buttonLabel;
    engine::Ref<widgets::Button> button;  // join
    engine::Ref<GuildList> parent;
    GuildListInfoClass guildInfo;

    void Init(GuildList* list, const GuildListInfoClass& info);
    // Stays off for a player in a guild and for a full guild, whatever `enable` says.
    void SetButtonEnable(bool enable);
    void OnClick_Join();
    void OnClick_ShowUserInfo();  // the guild's detail window
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};

class GuildList : public engine::Behaviour, public iWindowShow<>, public iWWWResult, public iMessageBox {
public:
    static constexpr float RELOAD_DELAY = 3.0f;  // seconds of play between two reloads
    static constexpr float CLOSE_DELAY = 0.5f;   // after the create-guild window confirmed

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, search, create, info;
    engine::Ref<widgets::Button> searchButton, createButton, reloadButton;
    engine::Ref<engine::GameObject> crateButtonContainer;
    std::optional<GuildListDataClass> guildData;  // none while a request is pending or after a failure
    std::vector<engine::Ref<GuildListItem>> guildList;
    bool canReload = true;
    float sumTime = 0;

    void Show() override;
    void GetGuildList(const std::string& searchText);
    void AddGuildItem();
    void ResetView();
    void SetButtonEnable(bool enable);
    void OnClick_Help();
    void OnClick_Search();
    void OnClick_Create();
    void OnClick_Reload();
    void Close();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;  // the reload lock

private:
    static void LayOut(GuildList& w, engine::GameObject* help);
};

// The refusal toast of a join or creation inside the rejoin delay.
void ShowGuildRejoinDelayToast();
