/*
 * Runs the community panel: its tabs, language buttons, input bar and the rows of the selected
 * channel. Awake builds and places the parts, Init connects them and makes the statics work, and
 * DoShow picks a tab. A change of tab, language or block list then goes through ResetChatList,
 * which empties the rows and asks the channel's manager again through UpdateChatList. New records
 * become rows in AddChatList. chatItemList is shared by the channels and holds the rows of one at
 * a time, so the tab, the language and the rows have to change together.
 */
#include "social/chat/ChatManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/UtilText.h"
#include "core/eLayerType.h"
#include "engine/Layers.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "social/BlockListManager.h"
#include "social/chat/ChatBlockList.h"
#include "social/chat/ChatItem.h"
#include "social/chat/ChatText.h"
#include "social/chat/CommunityTopMenuItem.h"
#include "social/chat/GuildChatManager.h"
#include "social/chat/LanguageItem.h"
#include "social/chat/NormalChatManager.h"
#include "social/chat/SelectLanguage.h"
#include "ui/MessageBoxManager.h"
#include "ui/TipMassageManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"
#include "widgets/EventListener.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"
#include "widgets/UIRoot.h"

namespace P = ItemWindowParts;

namespace {

// `text` with every `from` written as `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Copies the pieces between the matches, so text put in by `to` isn't searched again. `from`
    // must not be empty: find would match at the same place forever.
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0;;) {
        const size_t at = text.find(from, pos);
        if (at == std::string_view::npos) return out.append(text.substr(pos));
        out.append(text.substr(pos, at - pos)).append(to);
        pos = at + from.size();
    }
}

// Every line break ("\r\n", "\n" or "\r") as `mark`.
std::string MarkBreaks(const std::string& text, std::string_view mark) {
    // The two-character break goes first, or it would count as two breaks. With the mark "___",
    // "a\r\nb\rc" becomes "a\nb\nc" and then "a___b___c".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", mark);
}

UserData* User() { return DataManager::Instance()->userData.get(); }
int OwnUserNo() { return User() ? User()->GetUserNo() : 0; }
bool InGuild() { return User() && User()->userGuildData.IsJoinedGuild(); }

std::string SelectedTypeKey() {
    // Server and player are both in the key, so each account keeps its own tab: server 3 and user
    // 1234 give "SelectedChatType31234".
    return Format::Str("SelectedChatType{0}{1}", DataManager::settedMainServer, OwnUserNo());
}

}  // namespace

// ------------------------------------------------------------------------------------------ static calls

ChatManager* ChatManager::Current() {
    // `current_` is set in Awake already, but the statics see the panel only after Init; until
    // then they take their path for no panel.
    ChatManager* m = current_.get();
    return m && m->inited ? m : nullptr;
}

// Init looks at isShow at its end and opens the panel then, so an early call isn't lost; the tab
// it asked for isn't kept, as Init passes -1.
void ChatManager::SetShow(bool show, int tabIndex) {
    if (ChatManager* m = Current()) {
        m->DoShow(show, tabIndex);
        return;
    }
    isShow = show;  // before the panel is made only the flag follows
}

void ChatManager::SetShowNewIcon(eChatType chatType) {
    const auto i = static_cast<size_t>(chatType);
    // A negative type turns into a huge size_t, so this one check covers both ends.
    if (i >= newIcon.size()) return;
    ChatManager* m = Current();
    CommunityTopMenuItem* tab = m ? m->Tab(static_cast<int>(i)) : nullptr;
    // The selected tab gets no mark, whether or not the panel is open. For the others newIcon
    // keeps the mark until SetSelected clears it, even while there is no panel to show it.
    if (tab && tab->IsSelected()) return;
    newIcon[i] = true;
    if (tab) P::SetActive(tab->newIcon, true);
}

std::string ChatManager::GetLanguageKey() { return std::to_string(DataManager::settedMainServer) + "CommunityLanguage"; }

// The language saved for this server wins, under a key like "3CommunityLanguage"; without one the
// game's language decides, and a language without a case here gives an empty text.
std::string ChatManager::GetSavedActiveLanguage() {
    std::string saved = engine::Settings::GetString(GetLanguageKey());
    if (!saved.empty()) return saved;
    switch (Locale::GetCurrentSupportLanguage()) {
        case eSupportLanguage::English: return "EN";
        case eSupportLanguage::Korean: return "KR";
        case eSupportLanguage::Japanese: return "JP";
        case eSupportLanguage::ChineseSimplified: return "CN";
        default: return "";
    }
}

// An active button decides while there is one. Before AddLanguage has made the buttons there is
// none, and the saved language is answered, or an empty text when the caller asked for the list
// alone.
std::string ChatManager::GetActiveLanguage(bool justCheckInList) {
    if (ChatManager* m = Current())
        for (const auto& ref : m->langList)
            if (const LanguageItem* b = ref.get(); b && b->IsActive()) return b->GetLanguage();
    return justCheckInList ? std::string() : GetSavedActiveLanguage();
}

// Normal has its own key and any other type gets the guild's, so whisper must not come here. For
// server 3 the normal key is "3LastQuickMessageNo".
std::string ChatManager::GetChatKey(eChatType chatType) {
    return Format::Str(chatType == eChatType::Normal ? "{0}LastQuickMessageNo" : "{0}LastGuildMessageNo",
                       DataManager::settedMainServer);
}

std::string ChatManager::TextToPlain(const std::string& text) {
    // The breaks travel through ToPlainText as "___" and come back as "\r\n"; this relies on
    // ToPlainText leaving the mark alone.
    return ReplaceAll(Util::ToPlainText(MarkBreaks(text, "___")), "___", "\r\n");
}

void ChatManager::CheckNeedToUpdateChatList() {
    ChatManager* m = Current();
    if (!m) return;
    BlockListManager* blocks = BlockListManager::Instance();
    bool removed = false;
    // Goes from the end, so that an erase moves only rows already looked at. One reset after the
    // loop rebuilds the list, rather than one for each row found.
    for (size_t i = m->chatItemList.size(); i-- > 0;) {
        const ChatItem* row = m->chatItemList[i].get();
        if (row && blocks->IsInBlockList(row->GetChatUserNo())) {
            m->chatItemList.erase(m->chatItemList.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (removed) m->ResetChatList();
}

// ------------------------------------------------------------------------------------------ set-up

void ChatManager::Awake() {
    current_ = this;
    // The panel lives beside the interface (it outlasts the scenes), so it takes the interface's screen
    // and layer itself: the main screen's UI camera draws it and takes its touches, above the main screen.
    gameObject()->SetLayer(static_cast<int>(eLayerType::UI));
    if (!gameObject()->GetComponent<widgets::UIRoot>()) gameObject()->AddComponent<widgets::UIRoot>();
    MakeMissingParts();
    LayOut();
    P::SetActive(main, false);
}

// Called from Awake and again from Init; each part is made only when unset, so a second call adds
// nothing and parts set beforehand are kept. The order matters: `main`, then the containers, then
// the controls placed in them.
void ChatManager::MakeMissingParts() {
    if (!main) main = P::Object(gameObject(), "Main");
    engine::GameObject* root = main.get();
    if (!frame) frame = P::Sprite(root, "Frame");
    static constexpr const char* kTabNames[CHANNELS] = {"TabNormal", "TabGuild", "TabWhisper"};
    for (int i = 0; i < CHANNELS; ++i) {
        if (!communityChatItem[i]) communityChatItem[i] = CommunityTopMenuItem::Make(root, kTabNames[i]);
        // The panel, scroll view, content and grid are made as a set, decided by the panel alone.
        // LayOut replaces the clip region given here.
        if (!panel[i]) {
            engine::GameObject* go = P::Object(root, "Panel" + std::to_string(i));
            auto* p = go->AddComponent<widgets::Panel>();
            p->clipping = widgets::Panel::Clipping::SoftClip;
            p->baseClipRegion = {0, -400, 700, 800};
            panel[i] = p;
            auto* sv = go->AddComponent<widgets::ScrollView>();
            sv->movement = widgets::ScrollView::Movement::Vertical;
            scrollView[i] = sv;
            content[i] = P::Object(go, "Content");
            grid[i] = P::Object(content[i].get(), "Grid");
        }
        if (!rightContent[i]) rightContent[i] = P::Object(root, "Right" + std::to_string(i));
    }
    if (!bottom) bottom = P::Object(root, "Bottom");
    if (!chatInputContainer) chatInputContainer = P::Object(bottom.get(), "Input");
    if (!chatText) {
        engine::GameObject* go = P::Object(chatInputContainer.get(), "ChatText");
        go->AddComponent<widgets::Sprite>();  // the field's box, which a touch selects
        go->AddComponent<widgets::TouchBox>();
        auto* input = go->AddComponent<widgets::TextInput>();
        chatTextLabel = P::Label(go, "Label");
        input->label = chatTextLabel;
        chatText = input;
        engine::Ref<ChatManager> self(this);
        // Submitting the field only calls OnClick_SendMessage, which asks the interface not to
        // pause; the message itself is sent by the send button.
        input->onSubmit.push_back([self] {
            if (ChatManager* m = self.get()) m->OnClick_SendMessage();
        });
    }
    engine::Ref<ChatManager> self(this);
    // Makes a click handler from a method. It holds a Ref and checks it, so a click after the
    // panel is gone does nothing.
    auto on = [self](void (ChatManager::*f)()) {
        return [self, f] {
            if (ChatManager* m = self.get()) (m->*f)();
        };
    };
    if (!sendButton) {
        sendButton = P::Button(chatInputContainer.get(), "ButtonSend", on(&ChatManager::OnClick_Send));
        sendButtonLabel = P::Label(sendButton->gameObject(), "Label");
    }
    if (!closeButton) closeButton = P::Button(root, "ButtonClose", on(&ChatManager::OnClick_Close));
    if (!guildInfoButton) guildInfoButton = P::Button(rightContent[1].get(), "ButtonGuildInfo", on(&ChatManager::OnClick_GuildInfo));
    if (!blockListButton) blockListButton = P::Button(root, "ButtonBlockList", on(&ChatManager::OnClick_ChatBlockList));
    if (!guildName) guildName = P::Label(rightContent[1].get(), "GuildName");
    if (!guildMark) guildMark = P::Sprite(rightContent[1].get(), "GuildMark");
    if (!languageGrid) {
        languageGrid = P::Object(rightContent[0].get(), "LanguageGrid");
        languageGrid->AddComponent<widgets::Grid>();
    }
}

// The channel tabs and the close button along the top, under them the language buttons (normal chat) or
// the guild's name and detail button (guild chat) with the block-list button at the right, the rows in the
// middle and the input bar with its send button at the bottom.
void ChatManager::LayOut() {
    namespace L = widgets::Layout;
    // The frame, the buttons and the input parts are used below without a check, so
    // MakeMissingParts has to run first.
    engine::GameObject* root = main.get();
    if (!root) return;
    auto* back = root->GetComponent<widgets::Panel>();
    if (!back) back = root->AddComponent<widgets::Panel>();
    back->depth = PANEL_DEPTH;
    // The backdrop takes the touches between the controls, so none goes through to the main screen, and a
    // touch held on it keeps the list from jumping to the newest line.
    engine::GameObject* backdrop = frame->gameObject();
    L::Place(backdrop, {0, 0}, {720, 1280});
    frame->SetDepth(-1);  // under every control of the panel
    // The touch box marks a backdrop already set up, so a second LayOut wouldn't add the press
    // handler twice.
    if (!backdrop->GetComponent<widgets::TouchBox>()) {
        backdrop->AddComponent<widgets::TouchBox>();
        engine::Ref<ChatManager> self(this);
        widgets::EventListener::Get(backdrop)->onPress.push_back([self](bool pressed) {
            if (ChatManager* m = self.get()) pressed ? m->OnTabStart() : m->OnTabRelease();
        });
    }
    for (int i = 0; i < CHANNELS; ++i) {
        if (CommunityTopMenuItem* tab = Tab(i)) {
            L::Place(tab->gameObject(), {-250.0f + 170.0f * static_cast<float>(i), 560});
            L::Place(tab->gameObject()->FindChild("Frame"), {0, 0}, {160, 64});
        }
        if (widgets::Panel* p = panel[i].get()) {
            p->depth = PANEL_DEPTH + 1;
            p->baseClipRegion = {0, -20, 700, 840};
            L::Place(p->gameObject(), {0, 0});
        }
        L::Place(content[i].get(), {0, 360});
    }
    L::Place(closeButton->gameObject(), {300, 560}, {80, 80});
    L::Place(blockListButton->gameObject(), {290, 470}, {100, 64});
    L::Place(languageGrid.get(), {-300, 470});
    if (auto* g = languageGrid->GetComponent<widgets::Grid>()) {
        g->cellWidth = 110;
        g->cellHeight = 64;
    }
    L::Place(guildMark->gameObject(), {-300, 470}, {60, 60});
    L::Place(guildName->gameObject(), {-120, 470}, {260, 40});
    L::Place(guildInfoButton->gameObject(), {110, 470}, {160, 64});
    L::Place(bottom.get(), {0, -560});
    L::Place(chatInputContainer.get(), {0, 0});
    L::Place(chatText->gameObject(), {-70, 0}, {540, 72});
    L::Place(sendButton->gameObject(), {270, 0}, {140, 72});
}

void ChatManager::RegisterTemplates() {
    ChatItem::RegisterTemplates();
    LanguageItem::RegisterTemplate();
    ChatBlockList::RegisterTemplate();
    SelectLanguage::RegisterTemplate();
}

// Runs once. Templates are registered before a row is asked for, and `inited` is set before the
// channel managers start, so the statics already reach this panel if they are used from there.
void ChatManager::Init() {
    if (inited) return;
    MakeMissingParts();
    RegisterTemplates();
    inited = true;
    current_ = this;
    NormalChatManager::Instance()->Init();
    GuildChatManager::Instance()->Init();
    // Taken once, before UpdatePanelSize moves the bar, because the later moves are counted from
    // this place.
    if (engine::GameObject* bar = chatInputContainer.get()) orgChatPos = bar->transform().localPosition();
    BlockListManager::Instance()->Init();
    P::SetText(sendButtonLabel, Locale::Text("전송"));
    for (int i = 0; i < CHANNELS; ++i)
        if (CommunityTopMenuItem* tab = Tab(i)) tab->Init(static_cast<eChatType>(i));
    if (engine::GameObject* g = languageGrid.get()) Util::DestroyChild(g, false);
    langList.clear();
    engine::Ref<ChatManager> self(this);
    Invoke("ChatManager.AddLanguage", LANGUAGE_DELAY, [self] {
        if (ChatManager* m = self.get()) m->AddLanguage();
    });
    // The panels: no rows yet, the input bar in its place.
    for (const auto& g : grid)
        if (engine::GameObject* go = g.get()) Util::DestroyChild(go, false);
    UpdatePanelSize();
    P::SetActive(main, isShow);
    if (isShow) DoShow(true, -1);  // asked for before the panel was made
}

void ChatManager::UpdatePanelSize() {
    engine::GameObject* bar = chatInputContainer.get();
    if (!bar) return;
    const float diff = UIManager::Instance() ? static_cast<float>(UIManager::Instance()->GetFrameDiffHeight()) : 0.0f;
    // Counted from orgChatPos, not from the bar's present place, so repeated calls don't add up:
    // from y 0 a difference of 40 gives -40 each time.
    bar->transform().SetLocalPosition({orgChatPos.x, orgChatPos.y - diff, orgChatPos.z});
}

CommunityTopMenuItem* ChatManager::Tab(int index) const {
    return index >= 0 && index < CHANNELS ? communityChatItem[static_cast<size_t>(index)].get() : nullptr;
}

// ------------------------------------------------------------------------------------------ showing

void ChatManager::DoShow(bool show, int tabIndex) {
    isShow = show;
    P::SetActive(main, show);
    if (!show) return;
    UpdatePanelSize();
    TipMassageManager::Instance()->SetBarShow(false, true);
    UIManager::Instance()->SetShowNewMessageIcon(false, eChatType::Normal);
    MainMenu::Instance()->HideAllMenu();
    reaminTimeForResetToTop = 0;
    stopResetToTop = false;

    int index = tabIndex;
    // The first opening goes to the saved tab whatever index was passed; after that -1 keeps the
    // present tab. The two checks below send a guild tab without a guild, whisper and a number out
    // of range to normal chat, which also covers a saved number that no longer fits.
    if (!selectChatType) {
        selectChatType = true;
        index = engine::Settings::GetInt(SelectedTypeKey(), 0);
    } else if (index == -1) {
        index = static_cast<int>(GetCurrentSelectedChatType());
    }
    if (index == static_cast<int>(eChatType::Guild) && !InGuild()) index = 0;
    if (index < 0 || index >= CHANNELS || index == static_cast<int>(eChatType::Whisper)) index = 0;
    SetSelected(Tab(index));
}

// Switches the tab and then works from it: the tabs are set first because
// GetCurrentSelectedChatType reads its answer from them. With a null item no tab is selected and
// the type falls back to Normal.
void ChatManager::SetSelected(CommunityTopMenuItem* item) {
    for (int i = 0; i < CHANNELS; ++i) {
        P::SetActive(content[i], false);
        CommunityTopMenuItem* tab = Tab(i);
        if (tab && tab == item) {
            tab->SetSelected(true);
            P::SetActive(rightContent[i], true);
            P::SetActive(content[i], true);
        } else {
            if (tab) tab->SetSelected(false);
            P::SetActive(rightContent[i], false);
        }
    }
    const eChatType type = GetCurrentSelectedChatType();
    if (type == eChatType::Guild && User()) {
        const UserGuildInfo& guild = User()->userGuildData.guildInfo;
        if (widgets::Sprite* s = guildMark.get()) s->SetSpriteName(Util::GetGuildIcon(guild.guildMark));
        P::SetText(guildName, ChatText::NoMarkup(guild.guildName));
    }
    const auto i = static_cast<size_t>(type);
    // Opening a channel counts as seeing its messages, so both the kept mark and the icon go out.
    newIcon[i] = false;
    if (CommunityTopMenuItem* tab = Tab(static_cast<int>(i))) P::SetActive(tab->newIcon, false);
    engine::Settings::SetInt(SelectedTypeKey(), static_cast<int>(type));
    ResetChatList();
}

eChatType ChatManager::GetCurrentSelectedChatType() const {
    for (int i = 0; i < CHANNELS; ++i)
        if (const CommunityTopMenuItem* tab = Tab(i); tab && tab->IsSelected()) return tab->GetChatType();
    return eChatType::Normal;
}

void ChatManager::Update() {
    if (!GameManager::inited || !isShow || !inited) return;
    const float dt = engine::Time::deltaTime();
    // Counts a hold down; at 0 the list may follow the newest line again. A hold set with 0
    // seconds doesn't enter here, so it lasts until a send, a reset or an opening clears
    // stopResetToTop.
    if (reaminTimeForResetToTop > 0) {
        reaminTimeForResetToTop = std::max(reaminTimeForResetToTop - dt, 0.0f);
        if (reaminTimeForResetToTop <= 0) stopResetToTop = false;
    }
    // The count goes on only while the panel is shown; the list is asked for on the first frame
    // after it has reached UPDATE_CHAT_TIME.
    if (sumTimeForUpdateChat < UPDATE_CHAT_TIME) {
        sumTimeForUpdateChat += dt;
        return;
    }
    sumTimeForUpdateChat = 0;
    UpdateChatList();
}

void ChatManager::SetHold(float seconds) {
    reaminTimeForResetToTop = seconds;
    stopResetToTop = true;
}

// ------------------------------------------------------------------------------------------ rows

void ChatManager::UpdateChatList() {
    switch (GetCurrentSelectedChatType()) {
        case eChatType::Guild: GuildChatManager::Instance()->UpdateChatList(); break;
        case eChatType::Normal: NormalChatManager::Instance()->UpdateChatList(); break;
        default: break;
    }
}

// Points into the channel manager's own list, so it is for use at once and not for keeping. It is
// null for whisper, which callers have to check.
const std::vector<ChatInfo>* ChatManager::GetChatList() const {
    switch (GetCurrentSelectedChatType()) {
        case eChatType::Guild: return &GuildChatManager::Instance()->GetChatList();
        case eChatType::Normal: return NormalChatManager::Instance()->GetChatList(GetActiveLanguage(false));
        default: return nullptr;
    }
}

// chatType only picks the settings key; the rows go to the selected tab, so the list must belong
// to that channel. A number already shown is skipped, so the same list may be handed over
// repeatedly. The stored number only rises here: from 4, the numbers 5, 7 and 6 leave it at 5, 7
// and 7.
void ChatManager::AddChatList(eChatType chatType, const std::vector<ChatInfo>& list) {
    const std::string key = GetChatKey(chatType);
    for (const ChatInfo& chat : list) {
        const bool shown = std::any_of(chatItemList.begin(), chatItemList.end(), [&](const engine::Ref<ChatItem>& r) {
            const ChatItem* row = r.get();
            return row && row->GetChatNo() == chat.chatNo;
        });
        if (shown) continue;
        AddChatItem(chat);
        if (chat.chatNo > engine::Settings::GetInt(key, 0)) engine::Settings::SetInt(key, chat.chatNo);
    }
}

void ChatManager::AddChatItem(const ChatInfo& chat) {
    const size_t channel = static_cast<size_t>(GetCurrentSelectedChatType());
    const bool own = chat.userNo == OwnUserNo();
    auto poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::UI,
                                                            own ? ChatItem::MY_TEMPLATE_NAME : ChatItem::TEMPLATE_NAME);
    engine::GameObject* go = poi ? poi->go.get() : nullptr;
    ChatItem* row = go ? go->GetComponent<ChatItem>() : nullptr;
    engine::GameObject* parent = grid[channel].get();
    if (!row || !parent) return;
    go->SetParent(parent);
    engine::SetLayerInChildren(go, parent->layer());  // a pooled row takes the panel's layer
    // Read before the row joins chatItemList: its place is the sum of the rows above it, without
    // its own height.
    const float y = GetYPos();
    row->Init(poi, chat, ChatText::RowText(chat, OwnUserNo(), DataManager::settedMainServer), ChatText::CopyText(chat),
              scrollView[channel].get());
    go->transform().SetLocalPosition({0, y, 0});
    go->transform().SetLocalScale({1, 1, 1});
    chatItemList.emplace_back(row);
    // Skipped during a hold, so a player reading older lines isn't moved away from them.
    if (!stopResetToTop) ScrollToNewest();
}

// Rows run downwards from 0. Two rows of 62 and 80 put the next one at -142, less yOffset twice.
float ChatManager::GetYPos() const {
    float y = 0;
    for (const auto& ref : chatItemList)
        if (ChatItem* row = ref.get()) y -= row->GetHeight() + yOffset;
    return y;
}

void ChatManager::ScrollToNewest() {
    const size_t channel = static_cast<size_t>(GetCurrentSelectedChatType());
    widgets::ScrollView* sv = scrollView[channel].get();
    widgets::Panel* p = panel[channel].get();
    if (!sv || !p) return;
    sv->ResetPosition();
    // GetYPos counts downwards, so its negative is the height of all rows. Rows of 1000 in a view
    // of 840 are moved by 160; a list that fits stays where ResetPosition put it.
    const float overflow = -GetYPos() - p->baseClipRegion.w;
    if (overflow > 0) sv->MoveRelative({0, overflow, 0});
}

void ChatManager::RemoveAll() {
    for (const auto& ref : chatItemList)
        if (ChatItem* row = ref.get()) row->DoDestroy();
    chatItemList.clear();
}

// Drops the oldest rows, which are at the front, until KEEP_ROWS are left. Those left still stand
// at their old places, so they are laid out again from 0 downwards.
void ChatManager::RemoveItem() {
    while (chatItemList.size() > KEEP_ROWS) {
        if (ChatItem* row = chatItemList.front().get()) row->DoDestroy();
        chatItemList.erase(chatItemList.begin());
    }
    float y = 0;
    for (const auto& ref : chatItemList) {
        ChatItem* row = ref.get();
        if (!row) continue;
        row->gameObject()->transform().SetLocalPosition({0, y, 0});
        y -= row->GetHeight() + yOffset;
    }
    ScrollToNewest();
}

// After a change of tab, RemoveAll works on the rows of the tab shown before, while the grid
// cleared next belongs to the tab selected now. Any hold ends here, and the update count starts
// again at 0 because UpdateChatList is called below anyway.
void ChatManager::ResetChatList() {
    reaminTimeForResetToTop = 0;
    sumTimeForUpdateChat = 0;
    stopResetToTop = false;
    RemoveAll();
    const size_t channel = static_cast<size_t>(GetCurrentSelectedChatType());
    if (engine::GameObject* g = grid[channel].get()) Util::DestroyChild(g, false);
    UpdateChatList();
    ScrollToNewest();
}

// ------------------------------------------------------------------------------------------ languages

void ChatManager::AddLanguage() {
    // The order is the game's language, English, one button for the flag or else the player's
    // location, then the slot kept under "OtherLang1". A Korean game with location "us" gives KR,
    // EN, US if SelectLanguage knows it, and the slot; with "kr" the KR button is there already
    // and none is added. ToUpper is needed because codes are compared exactly.
    langList.clear();
    switch (Locale::GetCurrentSupportLanguage()) {
        case eSupportLanguage::Korean: AddLanguage(true, "KR", ""); break;
        case eSupportLanguage::Japanese: AddLanguage(true, "JP", ""); break;
        case eSupportLanguage::ChineseSimplified: AddLanguage(true, "CN", ""); break;
        default: break;
    }
    AddLanguage(true, "EN", "");
    const std::string flag = Locale::GetCurrentSupportLanguageFlag();
    if (flag == "DE" || flag == "RU" || flag == "BR" || flag == "PL" || flag == "ES") {
        AddLanguage(true, flag, "");
    } else if (User() && !User()->userSaveData.location.empty()) {
        const std::string location = SelectLanguage::ToUpper(User()->userSaveData.location);
        if (!IsInLanguage(location)) AddLanguage(true, location, "");
    }
    AddLanguage(false, engine::Settings::GetString("OtherLang1"), "OtherLang1");
    if (engine::GameObject* g = languageGrid.get())
        if (auto* layout = g->GetComponent<widgets::Grid>()) layout->Reposition();
    // Waits until all buttons exist, then marks the one for the language in use and loads its
    // rows.
    ChangeLangeuage(GetActiveLanguage(false));
}

void ChatManager::AddLanguage(bool defaultButton, const std::string& lang, const std::string& key) {
    // An unknown code gets no button. An empty one passes, as "OtherLang1" may not be set yet and
    // its slot is still wanted.
    if (!lang.empty() && !SelectLanguage::IsInLanguage(lang)) return;
    engine::GameObject* parent = languageGrid.get();
    engine::GameObject* go = parent ? UITemplate::Instantiate(LanguageItem::TEMPLATE_NAME, parent) : nullptr;
    LanguageItem* button = go ? go->GetComponent<LanguageItem>() : nullptr;
    if (!button) return;
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    button->Init(defaultButton, lang, key);
    langList.emplace_back(button);
}

bool ChatManager::IsInLanguage(const std::string& lang) const {
    return std::any_of(langList.begin(), langList.end(), [&](const engine::Ref<LanguageItem>& r) {
        const LanguageItem* b = r.get();
        return b && b->GetLanguage() == lang;
    });
}

// prevSelectLang changes only when a button matches, but the rows are loaded again in any case;
// ChangedLanguage, by contrast, does nothing for the language already in use.
void ChatManager::ChangeLangeuage(const std::string& lang) {
    for (const auto& ref : langList) {
        LanguageItem* b = ref.get();
        if (!b) continue;
        const bool active = b->GetLanguage() == lang;
        b->SetActiveLanguage(active);
        if (active) prevSelectLang = lang;
    }
    ResetChatList();
}

void ChatManager::ChangedLanguage(const std::string& lang) {
    if (lang == prevSelectLang) return;
    prevSelectLang = lang;
    ResetChatList();
}

// ------------------------------------------------------------------------------------------ buttons

void ChatManager::OnClick_Send() {
    SoundManager::PlayButtonClick();
    widgets::TextInput* input = chatText.get();
    if (!input || input->value().empty()) return;
    Toast::Hide(false);
    UIManager::Instance()->SetDontPause(30);
    // Line breaks are sent as break tags: "hi\nall" goes into ToPlainText as "hi___all" and gets
    // its tag only afterwards, so the tag itself doesn't pass through that step.
    const std::string text = ReplaceAll(Util::ToPlainText(MarkBreaks(input->value(), "___")), "___", "<br>");
    SendChatMessageInfoClass message;
    message.chatType = GetCurrentSelectedChatType();
    message.message = text;
    message.language = GetActiveLanguage(false);
    if (message.chatType == eChatType::Guild && User()) message.guildNo = User()->userGuildData.guildInfo.guildNo;
    // The input keeps the text until the server has taken it: a failed send loses nothing typed.
    sendingText = input->value();
    // Ends a hold, so that the list may scroll to the player's own message when it arrives.
    stopResetToTop = false;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendChatMessage, message.ToJson());
}

void ChatManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::SendChatMessage) return;
    if (result != eServerResult::OK) return;  // the input still holds the text: the player may send again
    // Emptied only if it still holds what was sent: text changed while the call was under way
    // stays.
    if (widgets::TextInput* input = chatText.get(); input && input->value() == sendingText) input->SetValue("");
    sendingText.clear();
    const auto* reply = WWWRecord<SendChatMessageResultInfoClass>(data);
    const eChatType type = GetCurrentSelectedChatType();
    // Whisper is left out because GetChatKey would give the guild's key for it.
    if (reply && type != eChatType::Whisper) engine::Settings::SetInt(GetChatKey(type), reply->no);
    UpdateChatList();
}

void ChatManager::OnClick_SendMessage() { UIManager::Instance()->SetDontPause(30); }

void ChatManager::OnClick_Close() {
    SoundManager::PlayButtonClick();
    MainMenu::Instance()->ShowCurrentMenu();
    if (isShow) DoShow(false, -1);  // before any tab has been shown
}

void ChatManager::OnClick_GuildInfo() {
    // The guild record's number: the saved profile's guild number is never written by this client.
    const int guildNo = User() ? User()->userGuildData.guildInfo.guildNo : 0;
    if (guildNo == 0) return;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // A second tap must not stack another detail window on the open one.
    if (stack->IsShowInAllMessageBox(eMessageBoxType::GuildDetailInfo)) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, eMessageBoxType::GuildDetailInfo, guildNo);
}

void ChatManager::OnClick_ChatBlockList() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ChatBlockList);
}
