/*
 * Runs the guild area's main tab: the guild's mark and level, its notice, the member figures and
 * the chat. Show fills the head and figures and registers AddChatItem with GuildChatManager, whose
 * lines that callback turns into rows. The first AddChatItem sets inited, and until then
 * FixedUpdate does nothing. After that FixedUpdate polls the notice, the typed text and the chat
 * timer. The draft lives in engine::Keyboard: OnClick_Send reads it and OnResult empties it once
 * the server has accepted the line. shownGuildNo and addedChatLastNo tie the rows to one guild and
 * keep lines from being added twice.
 */
#include "guild/GuildMenuMain.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battlemenu/ContentPanel.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "engine/Keyboard.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/UITemplate.h"
#include "guild/GuildChatItem.h"
#include "guild/UserGuildData.h"
#include "guild/WorldMapGuild.h"
#include "guild/WorldMapHero.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "social/chat/GuildChatManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;

namespace {
// Null while DataManager holds no user. Otherwise it points into that user's record, so callers
// ask again instead of relying on an older pointer.
UserGuildData* PlayersGuildData() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}
// One chat row from the template "GuildChatItem" under the list's grid.
void AddChatRow(const ItemWindowParts::List& list, const ChatInfo& line) {
    engine::GameObject* go = ItemWindowParts::MakeRow(list, GuildChatItem::TEMPLATE_NAME);
    if (GuildChatItem* row = go ? go->GetComponent<GuildChatItem>() : nullptr) row->Init(line);
}
void ReturnToWorldMap() {
    if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
}
}  // namespace

// Containers are made before their contents: the chat list, frame, input and send button hang
// under chatContainer, and the typed text's label under inputBox.
void GuildMenuMain::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    engine::Ref<GuildMenuMain> self(this);
    auto on = [self](void (GuildMenuMain::*handler)()) {
        // The menu is looked up through the Ref at the moment of the click, so the handler does
        // nothing when the Ref no longer yields one.
        return [self, handler] {
            if (GuildMenuMain* m = self.get()) (m->*handler)();
        };
    };
    if (!panel) panel = root->AddComponent<widgets::Panel>();
    if (!background) background = P::Sprite(root, "Background");
    if (!shadow) shadow = P::Sprite(root, "Shadow");
    if (!guildMarkButton) {
        guildMarkButton = P::Button(root, "GuildMark", [] {});
        guildMark = guildMarkButton->gameObject()->GetComponent<widgets::Sprite>();
    }
    if (!guildName) guildName = P::Label(root, "GuildName");
    if (!guildLevel) guildLevel = P::Label(root, "GuildLevel");
    if (!expBar) {
        expBar = P::Sprite(root, "ExpBar");
        expBar->type = widgets::Sprite::Type::Filled;
    }
    if (!guildNoticeContainer) {
        guildNoticeContainer = P::Object(root, "GuildNotice");
        guildNotice = P::Label(guildNoticeContainer.get(), "Label");
    }
    if (!chatContainer) chatContainer = P::Object(root, "ChatContainer");
    if (!chat.panel) chat = P::MakeList(chatContainer.get(), "ChatScrollView", 1);
    if (!chatFrame) chatFrame = P::Sprite(chatContainer.get(), "ChatFrame");
    if (!inputBox) {
        widgets::Button* input = P::Button(chatContainer.get(), "Input", on(&GuildMenuMain::OnClick_Input));
        inputBox = P::Object(input->gameObject(), "InputBox");
        inputLabel = P::Label(inputBox.get(), "Label");
    }
    if (!sendMessage) sendMessage = P::Button(chatContainer.get(), "Send", on(&GuildMenuMain::OnClick_Send))->gameObject();
    if (!root->FindChild("GuildList")) P::Button(root, "GuildList", on(&GuildMenuMain::OnClick_GuildList));
    if (!root->FindChild("ExpLog")) P::Button(root, "ExpLog", on(&GuildMenuMain::OnClick_ExpLog));
    // The mark and the list and log buttons above the yard, the chat input along the bottom.
    namespace L = widgets::Layout;
    L::Place(guildMarkButton->gameObject(), {-290, 310}, {90, 90});
    L::Place(root->FindChild("GuildList"), {180, 310}, {120, 60});
    L::Place(root->FindChild("ExpLog"), {300, 310}, {110, 60});
    if (engine::GameObject* input = chatContainer->FindChild("Input")) L::Place(input, {-80, -410}, {500, 64});
    L::Place(sendMessage.get(), {250, -410}, {150, 64});
}

// Adapts the tab to the screen's extra height d. Each step adds to the current sizes and
// positions, so a second call would shift everything again.
void GuildMenuMain::Init() {
    ContentPanel::Fit(panel.get());
    const int d = UIManager::Instance()->screenYOffsetSize;
    for (widgets::Sprite* s : {background.get(), shadow.get()})
        if (s) s->SetHeight(s->height() + d);
    if (engine::GameObject* c = chatContainer.get()) {
        engine::Transform& t = c->transform();
        t.SetLocalPosition(t.localPosition() - engine::Vector3{0, static_cast<float>(d), 0});
    }
    if (widgets::Panel* p = chat.panel.get()) {
        // With d = 100 the container above drops by 100, while the clip offset rises by 56 and the
        // clip region's w shrinks by 108.
        p->clipOffset.y += static_cast<float>(d) * 0.5f + 6;
        p->baseClipRegion.w -= static_cast<float>(d + 8);
    }
    ContentPanel::Follow(panel, followScreen_);
}

// Renews guildData on each call, so the pointer is fresh for whatever the caller does next. After
// false it may be null and must not be used.
bool GuildMenuMain::InGuildOrReturn() {
    guildData = PlayersGuildData();
    if (guildData && guildData->IsJoinedGuild()) return true;
    ReturnToWorldMap();
    return false;
}

// Rows and last number go together. If the old number stayed, AddChatItem would skip every line up
// to it and the emptied list would not be filled again.
void GuildMenuMain::ClearChat() {
    chat.Clear();
    addedChatLastNo = 0;
}

void GuildMenuMain::Show() {
    canAutoMoveToBottom = true;
    // Stands before the guild check, so the chat callback is registered even when this call then
    // returns to the world map.
    if (!inited) {
        P::SetText(inputLabel, "");
        P::SetActive(inputBox, false);
        ClearChat();
        const int d = UIManager::Instance()->screenYOffsetSize;
        if (d > 0) {
            if (widgets::Sprite* f = chatFrame.get()) f->SetHeight(f->height() + d);
            Util::SetPanelOffset(chat.panel.get(), d);
            if (engine::GameObject* s = sendMessage.get()) {
                engine::Transform& t = s->transform();
                t.SetLocalPosition(t.localPosition() - engine::Vector3{0, static_cast<float>(d - 6), 0});
            }
        }
        // Taken after the panel offset above, because AddChatItem and ResetView use it as the clip
        // offset of the unscrolled list.
        if (widgets::Panel* p = chat.panel.get()) orgClipOffset = p->clipOffset;
        engine::Ref<GuildMenuMain> self(this);
        GuildChatManager::Instance()->SetGuildMenuMain([self] {
            if (GuildMenuMain* m = self.get()) m->AddChatItem();
        });
    }
    if (!InGuildOrReturn()) return;
    const UserGuildInfo& info = guildData->guildInfo;
    // Another guild's lines do not stay under this one's name.
    if (info.guildNo != shownGuildNo) {
        ClearChat();
        shownGuildNo = info.guildNo;
    }
    const std::string mark = Util::GetGuildIcon(info.guildMark);
    if (widgets::Sprite* s = guildMark.get()) s->SetSpriteName(mark);
    if (widgets::Button* b = guildMarkButton.get()) b->normalSprite = mark;
    P::SetText(guildName, ChatText::NoMarkup(info.guildName));
    P::SetText(guildLevel, Format::Str("Lv {0}", guildData->GetGuildLevel()));
    if (widgets::Sprite* bar = expBar.get()) bar->SetFillAmount(guildData->GetGuildExpProgress());
    UpdateMembers();
    sumTimeForUpdateChat = 0;
    bool refresh = false;
    // forceUpdate works once and guarantees a refresh. Without it only a draw of 0 asks the
    // server, so reopening the tab does not send requests each time.
    if (forceUpdate) {
        forceUpdate = false;
        refresh = true;
    } else {
        refresh = engine::Random::Range(0, 5) == 0;
    }
    if (refresh) {
        guildData->RequestGuildInfo(false);
        GuildChatManager::Instance()->UpdateChatList();
    }
    // Frees the send button even if an earlier request has had no reply yet.
    sendChat = false;
}

void GuildMenuMain::SetShow(bool show) {
    gameObject()->SetActive(show);
    // The figures and their names hang in containers held by the guild area, so switching this
    // object alone would leave them as they were.
    if (WorldMapGuild* area = WorldMapGuild::Live()) {
        P::SetActive(area->guildMemberContainer, show);
        P::SetActive(area->heroNameContainer, show);
    }
    if (show) ContentPanel::Update(panel.get());
}

bool GuildMenuMain::IsShow() const { return gameObject()->activeInHierarchy(); }

// Can be asked at any time: without a live guild area or a main menu in it the answer is false.
bool GuildMenuMain::IsShowAny() {
    const WorldMapGuild* area = WorldMapGuild::Live();
    const GuildMenuMain* main = area ? area->guildMenuMain.get() : nullptr;
    return main && main->IsShow();
}

// Members take the figures in list order. All figures are hidden first, so with 12 members and 20
// figures the last 8 stay hidden; members beyond the number of figures get none.
void GuildMenuMain::UpdateMembers() {
    const std::vector<WorldMapHero*> figures = WorldMapGuild::GetMemberSpotList();
    for (WorldMapHero* f : figures) f->SetShow(false);
    const UserGuildData* data = guildData ? guildData : PlayersGuildData();
    if (!data) return;
    const UserGuildInfo& info = data->guildInfo;
    const auto& members = info.guildMemerList;
    for (size_t i = 0; i < members.size() && i < figures.size(); ++i) {
        const GuildUserInfo& m = members[i];
        // The guild master is never passed on as elite, even when the elite squad lists that
        // number.
        const bool elite = std::find(info.eliteSquad.begin(), info.eliteSquad.end(), m.userNo) != info.eliteSquad.end();
        figures[i]->SetUserInfo(m, elite && m.userNo != info.guildMasterNo);
    }
}

// Adds the manager's new lines to the rows. The guild number is compared here as well as in Show,
// since this callback can come after the guild has changed; without guild data it counts as 0.
void GuildMenuMain::AddChatItem() {
    const UserGuildData* data = PlayersGuildData();
    const int guildNo = data ? data->guildInfo.guildNo : 0;
    if (guildNo != shownGuildNo) {
        ClearChat();
        shownGuildNo = guildNo;
    }
    const std::vector<ChatInfo>& lines = GuildChatManager::Instance()->GetChatList();
    bool added = false;
    for (const ChatInfo& line : lines) {
        if (line.chatNo <= addedChatLastNo) continue;
        AddChatRow(chat, line);
        addedChatLastNo = line.chatNo;
        added = true;
    }
    if (added && canAutoMoveToBottom) {
        // Scrolls by the lines that do not fit. With three more than VISIBLE_LINES the panel moves
        // up three line heights and the clip offset goes down by the same amount, so the visible
        // window stays in place while the rows move through it. Changing one without the other
        // would shift the window itself.
        const int over = std::max(0, static_cast<int>(lines.size()) - VISIBLE_LINES);
        if (widgets::Panel* p = chat.panel.get()) {
            p->gameObject()->transform().SetLocalPosition({0, static_cast<float>(over) * CHAT_LINE_HEIGHT, 0});
            p->clipOffset = orgClipOffset + engine::Vector2{0, static_cast<float>(over) * -CHAT_LINE_HEIGHT};
        }
    }
    // Done even when no line was added, since ClearChat may just have removed rows.
    if (widgets::Grid* g = chat.grid.get()) g->Reposition();
    // Set even for an empty list; from here on Show skips its first-time setup and FixedUpdate
    // starts working.
    inited = true;
}

// Rows marked for destruction can still be children of the grid after a clear, so they are left
// out of the count.
int GuildMenuMain::ChatRowCount() const {
    const engine::GameObject* grid = chat.GridObject();
    if (!grid) return 0;
    int n = 0;
    for (const engine::GameObject* row : grid->children())
        if (!row->IsBeingDestroyed()) ++n;
    return n;
}

void GuildMenuMain::ResetView() { chat.ResetView({0, 0, 0}, orgClipOffset); }

void GuildMenuMain::FixedUpdate() {
    if (!inited || !IsShow()) return;
    const float dt = engine::Time::deltaTime();
    const widgets::ScrollView* view = chat.scrollView.get();
    const bool dragging = view && view->isDragging();
    // Only the start of a drag counts. The hold therefore runs from that moment and is not
    // extended while the finger stays down.
    if (dragging && !dragging_) {  // a drag began: the list stops following new lines for a while
        sumTime = 0;
        canAutoMoveToBottom = false;
    }
    dragging_ = dragging;
    if (!canAutoMoveToBottom) {
        sumTime += dt;
        if (sumTime >= AUTO_MOVE_HOLD) {
            canAutoMoveToBottom = true;
            sumTime = 0;
        }
    }
    const UserGuildData* data = PlayersGuildData();
    // The notice is read again on every step, so a changed guild message appears without another
    // Show. An empty one hides its container.
    const std::string message = data ? ChatText::NoMarkup(data->guildInfo.guildMessage) : "";
    P::SetActive(guildNoticeContainer, !message.empty());
    P::SetText(guildNotice, message);
    // The text counts while the keyboard is open or was closed with Done. In other states the
    // field looks empty, although the keyboard may still hold a draft.
    const std::string typed = engine::Keyboard::visible() || engine::Keyboard::status() == engine::KeyboardStatus::Done
                                  ? engine::Keyboard::text()
                                  : std::string();
    P::SetText(inputLabel, typed);
    P::SetActive(inputBox, !typed.empty());
    sumTimeForUpdateChat += dt;
    // The timer also returns to 0 in Show and after an accepted message, so the next periodic
    // request comes a full interval after those.
    if (sumTimeForUpdateChat >= UPDATE_CHAT_TIME) {
        sumTimeForUpdateChat = 0;
        GuildChatManager::Instance()->UpdateChatList();
    }
}

void GuildMenuMain::OpenKeyboard() {
    if (engine::Keyboard::visible()) return;
    UIManager::Instance()->SetDontPause(DONT_PAUSE_SECONDS);
    // Opened with the text it already holds, so a draft can be edited further instead of being
    // typed again.
    engine::Keyboard::Open(engine::Keyboard::text());
}

void GuildMenuMain::OnClick_Input() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!InGuildOrReturn() || !engine::Keyboard::isSupported()) return;
    SoundManager::PlayButtonClick();
    OpenKeyboard();
}

// One button with two uses: without text it opens the keyboard, with text it sends. While the
// keyboard is still open it only plays the click, so a line goes out only after typing has ended.
void GuildMenuMain::OnClick_Send() {
    if (sendChat || MessageBoxManager::Instance()->IsActiveMessageBox() || !engine::Keyboard::isSupported()) return;
    SoundManager::PlayButtonClick();
    if (engine::Keyboard::visible()) return;
    if (engine::Keyboard::text().empty()) {
        OpenKeyboard();
        return;
    }
    if (!InGuildOrReturn()) return;
    // Set only after every check has passed. An earlier return with the flag set would block
    // further clicks with no reply coming to clear it.
    sendChat = true;
    RequestGuildChatSendClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildData->guildInfo.guildNo;
    request.message = engine::Keyboard::text();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildChatSend, request.ToJson());
}

void GuildMenuMain::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::RequestGuildChatSend) return;
    // The draft is dropped only on success, so after a refused message the text is still there for
    // another press of the button. The chat list is requested at once to bring in the new line,
    // and following is switched on again so that the view moves to it.
    if (result == eServerResult::OK) {
        engine::Keyboard::SetText("");
        P::SetText(inputLabel, "");
        canAutoMoveToBottom = true;
        sumTime = 0;
        sumTimeForUpdateChat = 0;
        GuildChatManager::Instance()->UpdateChatList();
    }
    // Cleared for success and failure alike; otherwise a refused message would keep the button
    // blocked until the next Show.
    sendChat = false;
}

// Needs no guild check, unlike the experience log, which opens only for a player in a guild.
void GuildMenuMain::OnClick_GuildList() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildList);
}

void GuildMenuMain::OnClick_ExpLog() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    if (!InGuildOrReturn()) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Guildlnfo);
}
