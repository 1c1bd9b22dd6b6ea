/*
 * Builds and drives a three-tab window over the player's guild data. The registered factory
 * creates the parts through Build, then Show fills in the captions and opens the first tab.
 * ShowTab empties the chosen tab's list and either schedules its rows after LIST_BUILD_DELAY or
 * asks the server for them, with OnResult continuing from the reply. OnClick_Change collects the
 * settings in requestChangeGuild, and OnResult copies them into the player's guild data once the
 * server has answered OK. Rows are held through Refs that are tested before use.
 */
#include "guild/GuildManage.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/GuildMemberItem.h"
#include "guild/GuildMemberJoinItem.h"
#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

// Points into the player's own record, so what OnResult writes through it is what ShowTab reads
// next. Null without user data; callers test for that.
UserGuildData* PlayersGuildData() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}

// LayOut places the lists with these values and ResetView returns to them, so both have to use the
// same constants.
const engine::Vector3 kMarkHome{68.9502f, -41.2f, 0};
const engine::Vector2 kMarkClip{0, -40};
const engine::Vector3 kListHome{0, -59.4f, 0};
const engine::Vector2 kListClip{0, -299.29f};

// A text field of the settings tab: its caption, the input and the label that shows (and measures) it.
widgets::TextInput* Field(engine::GameObject* parent, const char* name, engine::Ref<widgets::Label>& caption,
                          engine::Ref<widgets::Label>& shown) {
    // The caption belongs to the parent and the shown label to the input's own object:
    // "GuildWelcome" gives a sibling "GuildWelcomeCaption" and a child "Label".
    caption = P::Label(parent, std::string(name) + "Caption");
    engine::GameObject* go = P::Object(parent, name);
    go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();
    auto* input = go->AddComponent<widgets::TextInput>();
    widgets::Label* label = P::Label(go, "Label");
    label->SetFontSize(GuildManage::FONT_SIZE);
    // OnClick_Change measures the introduction by this label's printed width. A label that shrank
    // or cut its text would hide that the text is too long.
    label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    label->SetSupportEncoding(false);  // a typed code is printed, never read
    input->label = label;
    shown = label;
    return input;
}

}  // namespace

void GuildManage::RegisterTemplate() {
    // The row templates come before the Exists check, so a repeated call still reaches them.
    GuildMarkItem::RegisterTemplate();
    GuildMemberItem::RegisterTemplate();
    GuildMemberJoinItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildManage";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildManage");
        // Build runs inside the factory, so the parts exist before Show or a click can use them.
        go->AddComponent<GuildManage>()->Build();
        return go;
    });
}

void GuildManage::Build() {
    engine::GameObject* body = WindowAssets::Body(gameObject());
    // The callbacks keep a Ref and test get() before calling, so one that fires when the window is
    // gone does nothing.
    engine::Ref<GuildManage> self(this);
    title = P::Label(body, "Title");
    for (int i = 0; i < TAB_COUNT; ++i) {
        const size_t t = static_cast<size_t>(i);
        // Object names count from 1, tab indexes from 0: "Tab1" and "Menu1" belong to
        // OnClick_Tab(0).
        widgets::Button* b = P::Button(body, "Tab" + std::to_string(i + 1), [self, i] {
            if (GuildManage* w = self.get()) w->OnClick_Tab(i);
        });
        tabBorder[t] = b->gameObject()->GetComponent<widgets::Sprite>();
        tabLabel[t] = P::Label(b->gameObject(), "Label");
        menu[t] = P::Object(body, "Menu" + std::to_string(i + 1));
        // Seven marks to a line, so the 49 of MARK_COUNT fill seven lines; members and requests
        // take a line each.
        panel[t] = P::MakeList(menu[t].get(), "ScrollView", i == 0 ? 7 : 1);
    }
    engine::GameObject* settings = menu[0].get();
    guildWelcomeInput = Field(settings, "GuildWelcome", guildWelcome, guildWelcomeLabel);
    guildMessageInput = Field(settings, "GuildMessage", guildMessage, guildMessageLabel);
    guildMark = P::Label(settings, "GuildMarkCaption");
    guildJoinType = P::Label(settings, "JoinTypeCaption");
    // The handlers are empty because flipping a toggle sends nothing; OnClick_Change reads
    // toggleManual when the change button is pressed.
    toggleAuto = P::Toggle(settings, "ToggleAuto", [] {});
    toggleAuto->group = 1;
    guildJoinType1Label = P::Label(toggleAuto->gameObject(), "Label");
    toggleManual = P::Toggle(settings, "ToggleManual", [] {});
    toggleManual->group = 1;
    guildJoinType2Label = P::Label(toggleManual->gameObject(), "Label");
    guildChangeFrame = P::Button(settings, "Change", [self] {
        if (GuildManage* w = self.get()) w->OnClick_Change();
    });
    guildChangeLabel = P::Label(guildChangeFrame->gameObject(), "Label");
    infoNoRequestJoinList = P::Label(menu[2].get(), "NoRequest");
    // Has to come last: LayOut dereferences the parts without testing them.
    LayOut();
}

void GuildManage::LayOut() {
    // The tabs under the title; on the settings tab the two texts, the marks, the joining toggles and the
    // change button from the top down; the member and request lists filling the window below the tabs.
    namespace L = widgets::Layout;
    // Gives x = -220, 0 and 220; at a width of 200 the tabs stand 20 apart.
    for (int i = 0; i < TAB_COUNT; ++i)
        L::Place(tabBorder[static_cast<size_t>(i)]->gameObject(), {-220.0f + 220.0f * static_cast<float>(i), 470}, {200, 64});
    L::Place(guildWelcomeInput->gameObject(), {0, 360}, {560, 100});
    L::Place(guildMessageInput->gameObject(), {0, 210}, {560, 100});
    ItemWindowParts::PlaceList(panel[0], {kMarkHome.x, kMarkHome.y}, kMarkClip, 60, -220, {100, 100});
    L::Place(toggleAuto->gameObject(), {-150, -300}, {240, 72});
    L::Place(toggleManual->gameObject(), {150, -300}, {240, 72});
    L::Place(guildChangeFrame->gameObject(), {0, -420}, {240, 72});
    // Starts at 1 because the mark list has its own place above. The other two can share one
    // place, as ShowTab activates a single menu at a time.
    for (size_t t = 1; t < TAB_COUNT; ++t) ItemWindowParts::PlaceList(panel[t], {kListHome.x, kListHome.y}, kListClip, 420, -520, {680, 130});
}

void GuildManage::Show() {
    for (const auto& list : panel) list.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("길드 관리"));
    P::SetText(tabLabel[0], Locale::Text("길드 관리"));
    P::SetText(tabLabel[1], Locale::Text("길드원 관리"));
    P::SetText(tabLabel[2], Locale::Text("가입 관리"));
    P::SetText(guildWelcome, Locale::Text("길드 소개"));
    P::SetText(guildMessage, Locale::Text("길드 메시지"));
    P::SetText(guildMark, Locale::Text("길드 마크"));
    P::SetText(guildJoinType, Locale::Text("가입 방식"));
    P::SetText(guildJoinType1Label, Locale::Text("즉시"));
    P::SetText(guildJoinType2Label, Locale::Text("승인"));
    P::SetText(guildChangeLabel, Locale::Text("변경하기"));
    P::SetText(infoNoRequestJoinList, Locale::Text("가입 신청한 유저가 없습니다."));
    if (widgets::Label* l = infoNoRequestJoinList.get()) l->gameObject()->SetActive(false);
    const UserGuildData* data = PlayersGuildData();
    // Without guild data the button is off, just as for a player who is not the master.
    P::SetEnabled(guildChangeFrame, data && data->IsImMaster());
    // -1 matches no tab, so ShowTab(0) gets past its same-tab check and rebuilds the settings even
    // if they were open last time.
    currentTabIndex = -1;
    ShowTab(0);
}

// The sound is kept out of ShowTab, so Show can open the first tab silently. A click on the open
// tab sounds but changes nothing.
void GuildManage::OnClick_Tab(int tabIndex) {
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex);
}

void GuildManage::ShowTab(int tabIndex) {
    if (tabIndex == currentTabIndex || tabIndex < 0 || tabIndex >= TAB_COUNT) return;
    currentTabIndex = tabIndex;
    P::ColorTabs({tabLabel.begin(), tabLabel.end()}, {tabBorder.begin(), tabBorder.end()}, tabIndex);
    for (int i = 0; i < TAB_COUNT; ++i) P::SetActive(menu[static_cast<size_t>(i)], i == tabIndex);
    // The methods that add rows empty their Ref vectors but not the panel, so old rows would stay
    // above the new ones without this.
    panel[static_cast<size_t>(tabIndex)].Clear();
    // Drops a build still waiting from the tab being left. If the player leaves the settings
    // within 0.1 s, the marks are not built behind the new tab.
    CancelInvoke();
    UserGuildData* data = PlayersGuildData();
    engine::Ref<GuildManage> self(this);
    switch (tabIndex) {
        case 0: {
            const UserGuildInfo* info = data ? &data->guildInfo : nullptr;
            // What other players wrote shows without the label codes it may carry.
            const std::string welcome = info ? ChatText::NoMarkup(info->guildWelcome) : "";
            const std::string message = info ? ChatText::NoMarkup(info->guildMessage) : "";
            // Input and label are both set, because the label is what OnClick_Change later reads
            // and measures.
            if (widgets::TextInput* in = guildWelcomeInput.get()) in->SetValue(welcome, false);
            P::SetText(guildWelcomeLabel, welcome);
            if (widgets::TextInput* in = guildMessageInput.get()) in->SetValue(message, false);
            P::SetText(guildMessageLabel, message);
            // Without guild data this is false, so the immediate-join toggle shows as on.
            const bool manual = info && info->guildManualJoin;
            if (widgets::Toggle* t = toggleManual.get()) t->Set(manual, false);
            if (widgets::Toggle* t = toggleAuto.get()) t->Set(!manual, false);
            Invoke("GuildManage.AddGuildMarkItem", LIST_BUILD_DELAY, [self] {
                if (GuildManage* w = self.get()) w->AddGuildMarkItem();
            });
            break;
        }
        case 1:
            Invoke("GuildManage.AddGuildMember", LIST_BUILD_DELAY, [self] {
                if (GuildManage* w = self.get()) w->AddGuildMember();
            });
            break;
        case 2: {
            // Hidden again on each opening, since an earlier empty reply may have left it visible;
            // OnResult decides anew.
            if (widgets::Label* l = infoNoRequestJoinList.get()) l->gameObject()->SetActive(false);
            RequestGuildRequestJoinListClass request;
            request.guildNo = data ? data->guildInfo.guildNo : 0;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildRequestJoinList, request.ToJson());
            break;
        }
        default: break;
    }
}

// Marks are numbered from 1, which leaves 0 free for GetSelectedIndex to mean that none is
// selected.
void GuildManage::AddGuildMarkItem() {
    iconList.clear();
    for (int mark = 1; mark <= MARK_COUNT; ++mark) {
        engine::GameObject* go = P::MakeRow(panel[0], GuildMarkItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<GuildMarkItem>() : nullptr;
        // A row that could not be made is skipped and the rest are still built.
        if (!row) continue;
        row->Init(this, mark);  // the guild's own mark starts selected
        iconList.emplace_back(row);
    }
    ResetView();
}

// Clearing all rows before setting one keeps at most one mark selected; a null item leaves none.
void GuildManage::SetSelectIcon(GuildMarkItem* item) {
    for (const auto& ref : iconList)
        if (GuildMarkItem* row = ref.get()) row->SetSelect(false);
    if (item) item->SetSelect(true);
}

int GuildManage::GetSelectedIndex() const {
    for (const auto& ref : iconList)
        if (const GuildMarkItem* row = ref.get(); row && row->IsSelected()) return row->GetIndex();
    return 0;
}

// Expects an emptied panel, which ShowTab and RefreshGuildMember provide before scheduling it.
// Without guild data the list stays empty.
void GuildManage::AddGuildMember() {
    memberRows_.clear();
    const UserGuildData* data = PlayersGuildData();
    if (data)
        for (const GuildUserInfo& member : data->GetGuildMemberList()) {
            engine::GameObject* go = P::MakeRow(panel[1], GuildMemberItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<GuildMemberItem>() : nullptr;
            if (!row) continue;
            row->Init(this, member, member.userNo == data->guildInfo.guildMasterNo);
            memberRows_.emplace_back(row);
        }
    ResetView();
}

// Reads joinList, so OnResult stores the reply there before calling this.
void GuildManage::AddGuildJoinMember() {
    joinRows_.clear();
    if (joinList)
        for (const GuildUserInfo& applicant : joinList->userList) {
            engine::GameObject* go = P::MakeRow(panel[2], GuildMemberJoinItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<GuildMemberJoinItem>() : nullptr;
            if (!row) continue;
            row->Init(this, applicant);
            joinRows_.emplace_back(row);
        }
    ResetView();
}

// Rebuilds the open member list itself, because ShowTab(1) would return early for the tab already
// shown. On another tab nothing is needed: opening the members builds them afresh.
void GuildManage::RefreshGuildMember() {
    if (currentTabIndex != 1) return;
    panel[1].Clear();
    memberRows_.clear();
    engine::Ref<GuildManage> self(this);
    Invoke("GuildManage.AddGuildMember", LIST_BUILD_DELAY, [self] {
        if (GuildManage* w = self.get()) w->AddGuildMember();
    });
}

void GuildManage::ResetView() {
    // Before the first Show the index is -1 and would reach outside the panel array.
    if (currentTabIndex < 0) return;
    const P::List& list = panel[static_cast<size_t>(currentTabIndex)];
    if (currentTabIndex == 0)
        list.ResetView(kMarkHome, kMarkClip);
    else
        list.ResetView(kListHome, kListClip);
}

void GuildManage::OnClick_Change() {
    SoundManager::PlayButtonClick();
    widgets::TextInput* welcomeInput = guildWelcomeInput.get();
    const std::string welcome = guildWelcomeLabel ? guildWelcomeLabel->text() : "";
    // Writes the label's text back, so the input holds the same introduction that is checked and
    // sent.
    if (welcomeInput) welcomeInput->SetValue(welcome, false);
    auto refuse = [](const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); };
    // The limits apply to printed width, not to a count of characters: 20 and 300 pass, 19 and 301
    // are refused. A missing label counts as 0 and is refused as too short.
    const float width = guildWelcomeLabel ? guildWelcomeLabel->printedSize().x : 0;
    if (width < MIN_WELCOME_WIDTH) return refuse(Locale::Text("길드 소개가 너무 짧습니다."));
    if (width > MAX_WELCOME_WIDTH) return refuse(Locale::Text("길드 소개가 너무 깁니다."));
    if (GetSelectedIndex() == 0) return refuse(Locale::Text("길드 마크를 선택해주세요."));
    const UserGuildData* data = PlayersGuildData();
    // Comes after the checks, so a refusal leaves the button usable. It then stays off until the
    // reply, which keeps requestChangeGuild as it was sent for OnResult to copy.
    P::SetEnabled(guildChangeFrame, false);
    requestChangeGuild.guildNo = data ? data->guildInfo.guildNo : 0;
    requestChangeGuild.guildWelcome = welcome;
    requestChangeGuild.guildMessage = guildMessageLabel ? guildMessageLabel->text() : "";
    requestChangeGuild.guildMark = GetSelectedIndex();
    requestChangeGuild.joinManual = toggleManual && toggleManual->value();
    requestChangeGuild.userID = DataManager::GetUserID();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::ChangeGuild, requestChangeGuild.ToJson());
}

void GuildManage::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::ChangeGuild) {
        // Enabled before the result is looked at, so the player can try again after a failure.
        P::SetEnabled(guildChangeFrame, true);
        if (result != eServerResult::OK) return;
        if (UserGuildData* guild = PlayersGuildData()) {
            UserGuildInfo& info = guild->guildInfo;
            // The values come from the request that was sent, not from the reply; a text missing
            // there becomes empty. ShowTab(0) shows them from here at the next opening.
            info.guildMessage = requestChangeGuild.guildMessage.value_or("");
            info.guildWelcome = requestChangeGuild.guildWelcome.value_or("");
            info.guildMark = requestChangeGuild.guildMark;
            info.guildManualJoin = requestChangeGuild.joinManual;
        }
        Toast::Show(eToastType::CenterMessage, Locale::Text("길드 설정을 변경했습니다."), 0, 2.3f);
        return;
    }
    // After a failed list request the tab shows neither rows nor the no-request text.
    if (apiType != eServerAPIType::RequestGuildRequestJoinList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<GuildRequestJoinListClass>(data);
    if (reply) joinList = *reply;
    if (reply && !reply->userList.empty()) {
        AddGuildJoinMember();
    } else if (widgets::Label* l = infoNoRequestJoinList.get()) {
        l->gameObject()->SetActive(true);
    }
}

// Leaving the tab clears the panel but not memberRows_, so Refs without a row are filtered out
// here. The pointers are for immediate use: a rebuild replaces the rows.
std::vector<GuildMemberItem*> GuildManage::MemberRows() const {
    std::vector<GuildMemberItem*> rows;
    for (const auto& ref : memberRows_)
        if (GuildMemberItem* r = ref.get()) rows.push_back(r);
    return rows;
}

std::vector<GuildMemberJoinItem*> GuildManage::JoinRows() const {
    std::vector<GuildMemberJoinItem*> rows;
    for (const auto& ref : joinRows_)
        if (GuildMemberJoinItem* r = ref.get()) rows.push_back(r);
    return rows;
}
