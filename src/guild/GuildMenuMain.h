#pragma once
// The guild area's main tab: the guild's mark, name, level and experience bar, its notice, the members as
// figures in the yard, and the guild chat with its input. While shown it asks for the chat every 10 s;
// the lines come from the guild chat manager, which tells this tab after each reply.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

class UserGuildData;

class GuildMenuMain : public engine::Behaviour, public iWWWResult, public iMessageBox {
public:
    static constexpr float UPDATE_CHAT_TIME = 10.0f;  // seconds between two chat asks while shown
    static constexpr float AUTO_MOVE_HOLD = 10.0f;    // seconds a drag keeps the list from following
    static constexpr float CHAT_LINE_HEIGHT = 55.8f;
    static constexpr int VISIBLE_LINES = 3;
    static constexpr float DONT_PAUSE_SECONDS = 30.0f;

    // ---- display
    engine::Ref<widgets::Panel> panel;  // the tab, fitted to the main overlay's content frame
    ItemWindowParts::List chat;  // the chat rows
    engine::Ref<engine::GameObject> inputBox;
    engine::Ref<widgets::Label> inputLabel;
    engine::Ref<widgets::Sprite> chatFrame;
    engine::Ref<engine::GameObject> sendMessage;
    engine::Ref<widgets::Sprite> guildMark;
    engine::Ref<widgets::Button> guildMarkButton;
    engine::Ref<widgets::Label> guildName, guildLevel;
    engine::Ref<widgets::Sprite> expBar;
    engine::Ref<engine::GameObject> guildNoticeContainer;
    engine::Ref<widgets::Label> guildNotice;
    engine::Ref<widgets::Sprite> background, shadow;
    engine::Ref<engine::GameObject> chatContainer;

    // ---- state
    bool inited = false;
    int addedChatLastNo = 0;
    float sumTime = 0;
    bool canAutoMoveToBottom = true;
    engine::Vector2 orgClipOffset{};
    UserGuildData* guildData = nullptr;
    bool sendChat = false;
    float sumTimeForUpdateChat = 0;
    bool forceUpdate = true;
    int shownGuildNo = 0;  // the guild whose lines the rows hold

    void Init();
    void Show();
    void SetShow(bool show);
    bool IsShow() const;
    static bool IsShowAny();  // the area's main tab is on screen (the server clock's sync window asks)
    void AddChatItem();
    void UpdateMembers();
    void ResetView();
    int ChatRowCount() const;

    void OnClick_Input();
    void OnClick_Send();
    void OnClick_GuildList();
    void OnClick_ExpLog();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    bool InGuildOrReturn();  // false (and back to the world map) when the player is in no guild
    void ClearChat();
    void OpenKeyboard();
    bool dragging_ = false;
    bool followScreen_ = false;
};
