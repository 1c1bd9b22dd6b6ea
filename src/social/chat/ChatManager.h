#pragma once
// The chat panel: one tab per channel (normal, guild and a whisper tab that cannot be chosen), the language
// channel buttons of normal chat, the rows of the shown channel, the input with its send button and the
// new-message marks. While shown it asks for the shown channel's new lines every 10 s; the fetchers
// (NormalChatManager, GuildChatManager) keep the caches and hand them over, and the rows are made here.
//
// The main screen's overlay, the main menu, the back key and the tip ticker reach it through the static
// calls below, which work before the panel is made (the shown flag and the marks are kept here).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/PoolingObjectInfo.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "server/ChatRecords.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextInput;
}  // namespace widgets

class ChatItem;
class CommunityTopMenuItem;
class LanguageItem;

class ChatManager : public SingletonMono<ChatManager>, public iMessageBox, public iWWWResult {
public:
    static constexpr int CHANNELS = 3;                // eChatType Normal, Guild, Whisper
    static constexpr float UPDATE_CHAT_TIME = 10.0f;  // seconds between two asks while shown
    static constexpr float HOLD_ON_TOUCH = 3.0f;      // scroll hold when a touch on the list begins
    static constexpr float HOLD_ON_RELEASE = 5.0f;    // and when it ends
    static constexpr float yOffset = 20.0f;           // the gap between rows
    static constexpr int PANEL_DEPTH = 100;           // over the main screen, under the windows of the stack
    static constexpr size_t KEEP_ROWS = 10;           // RemoveItem keeps the newest this many
    static constexpr float LANGUAGE_DELAY = 0.1f;     // seconds before the language buttons are made

    // ---- what the rest of the game reads before and after the panel exists
    static inline bool isShow = false;                  // the window root is shown
    static inline std::array<bool, CHANNELS> newIcon{};  // per channel: the tab's new-message mark
    static bool IsShow() { return isShow; }
    static void SetShow(bool show, int tabIndex);  // tabIndex -1: the current channel
    static void SetShowNewIcon(eChatType chatType);
    static std::string GetSavedActiveLanguage();
    // The code of the active language button; without one, "" when only the list is asked, else the
    // saved language.
    static std::string GetActiveLanguage(bool justCheckInList);
    static std::string GetChatKey(eChatType chatType);  // the last-number key of the channel
    static std::string GetLanguageKey();               // the chat-language key
    static std::string TextToPlain(const std::string& text);
    static void CheckNeedToUpdateChatList();  // the block list changed: blocked senders' rows go
    static ChatManager* Current();            // the panel once made, else null

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Sprite> frame;
    std::array<engine::Ref<widgets::Panel>, CHANNELS> panel;
    std::array<engine::Ref<engine::GameObject>, CHANNELS> content;
    std::array<engine::Ref<widgets::ScrollView>, CHANNELS> scrollView;
    std::array<engine::Ref<engine::GameObject>, CHANNELS> grid;
    std::array<engine::Ref<engine::GameObject>, CHANNELS> rightContent;
    engine::Ref<engine::GameObject> main, bottom;
    std::array<engine::Ref<CommunityTopMenuItem>, CHANNELS> communityChatItem;
    engine::Ref<widgets::TextInput> chatText;
    engine::Ref<widgets::Label> chatTextLabel, sendButtonLabel;
    engine::Ref<widgets::Button> sendButton, closeButton, guildInfoButton, blockListButton;
    engine::Ref<widgets::Label> guildName;
    engine::Ref<widgets::Sprite> guildMark;
    engine::Ref<engine::GameObject> languageGrid;
    engine::Ref<engine::GameObject> chatInputContainer;

    // ---- state
    std::vector<engine::Ref<ChatItem>> chatItemList;  // the rows shown, oldest first
    bool stopResetToTop = false;
    float reaminTimeForResetToTop = 0;
    std::vector<engine::Ref<LanguageItem>> langList;
    float sumTimeForUpdateChat = 0;
    bool selectChatType = false;  // shown once in this run
    std::string prevSelectLang;
    engine::Vector3 orgChatPos{};
    bool inited = false;
    std::string sendingText;  // the text of the send in flight; the input keeps it until the server took it

    void Init();
    void UpdatePanelSize();
    void SetSelected(CommunityTopMenuItem* item);
    eChatType GetCurrentSelectedChatType() const;
    void UpdateChatList();
    void AddChatList(eChatType chatType, const std::vector<ChatInfo>& list);
    const std::vector<ChatInfo>* GetChatList() const;
    void ResetChatList();
    void RemoveAll();
    void RemoveItem();
    float GetYPos() const;

    void AddLanguage();
    void AddLanguage(bool defaultButton, const std::string& lang, const std::string& key);
    bool IsInMyLanguage(const std::string& lang) const { return IsInLanguage(lang); }
    bool IsInLanguage(const std::string& lang) const;
    void ChangeLangeuage(const std::string& lang);
    void ChangedLanguage(const std::string& lang);

    void OnClick_Send();
    void OnClick_SendMessage();
    void OnClick_Close();
    void OnClick_GuildInfo();
    void OnClick_ChatBlockList();
    void OnTabStart() { SetHold(HOLD_ON_TOUCH); }
    void OnTabRelease() { SetHold(HOLD_ON_RELEASE); }

    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplates();  // the row and language button templates

protected:
    void Awake() override;
    void Update() override;

private:
    void MakeMissingParts();
    void LayOut();
    void DoShow(bool show, int tabIndex);
    void AddChatItem(const ChatInfo& chat);
    void ScrollToNewest();
    void SetHold(float seconds);
    CommunityTopMenuItem* Tab(int index) const;
    static inline engine::Ref<ChatManager> current_;
};
