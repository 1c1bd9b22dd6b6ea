/*
 * Builds and runs the window in which a player founds a guild. The registered template makes the
 * controls; Show resets the captions, join mode and marks, and fills the mark list after a delay.
 * A touch on the create button checks name, introduction, mark and jewels in turn before sending
 * the request. Success charges the jewels locally and asks for the guild's record, and the arrival
 * of that record closes the window.
 */
#include "guild/CreateGuild.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/UtilText.h"
#include "engine/Templates.h"
#include "guild/GuildNameRule.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }

// The text shown in the field, written back into its value.
std::string ShownText(widgets::TextInput* input, widgets::Label* label) {
    std::string text = input ? input->value() : std::string();
    if (input) input->SetValue(text, false);
    // The label must hold the same text, because the length checks measure the label and not the
    // string.
    if (label) label->SetText(text);
    return text;
}

// Length is judged by printed width, not by the number of characters; a missing label counts as 0
// wide.
float Width(widgets::Label* label) { return label ? label->printedSize().x : 0; }

}  // namespace

void CreateGuild::MakeTextField(engine::GameObject* body, const char* name, engine::Ref<widgets::TextInput>& input,
                        engine::Ref<widgets::Label>& label) {
    engine::GameObject* go = P::Object(body, name);
    go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();
    auto* field = go->AddComponent<widgets::TextInput>();
    widgets::Label* l = P::Label(go, "Label");
    // The font size comes from the same rule as the width limits, since a width only means
    // something at a given size. Another size here would shift which names pass.
    l->SetFontSize(GuildNameRule::FONT_SIZE);
    l->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    l->SetSupportEncoding(false);
    field->label = l;
    input = field;
    label = l;
}

void CreateGuild::RegisterTemplate() {
    // Comes before the check below, as AddItem needs the row template to fill the window.
    GuildMarkItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "CreateGuild";
    // Makes repeated calls harmless: the window template is registered once.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "CreateGuild");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<CreateGuild>();
        engine::Ref<CreateGuild> self(w);
        w->title = P::Label(body, "Title");
        w->guildName = P::Label(body, "GuildName");
        MakeTextField(body, "GuildNameInput", w->guildNameInput, w->guildNameLabel);
        w->guildWelcome = P::Label(body, "GuildWelcome");
        MakeTextField(body, "GuildWelcomeInput", w->guildWelcomeInput, w->guildWelcomeLabel);
        w->guildMark = P::Label(body, "GuildMark");
        w->list = P::MakeList(body, "Scroll", 7);
        w->guildJoin = P::Label(body, "GuildJoin");
        // The two join modes are one choice.
        w->toggleAuto = P::Toggle(body, "ToggleAuto", nullptr);
        w->toggleManual = P::Toggle(body, "ToggleManual", nullptr);
        for (widgets::Toggle* t : {w->toggleAuto.get(), w->toggleManual.get()}) {
            t->group = 1;
            t->optionCanBeNone = false;
        }
        w->autoLabel = P::Label(w->toggleAuto->gameObject(), "Label");
        w->applyLabel = P::Label(w->toggleManual->gameObject(), "Label");
        w->amount = P::Label(body, "Amount");
        w->buttonFrame = P::Button(body, "Button", [self] {
            if (CreateGuild* c = self.get()) c->OnClick_Create();
        });
        w->button = P::Label(w->buttonFrame->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // Comes last, because it finds the fields by child name and the other controls through the
        // references set above.
        LayOut(*w, body);
        return go;
    });
}

void CreateGuild::LayOut(CreateGuild& w, engine::GameObject* body) {
    // From the top: the name and welcome fields, the marks seven to a line in a view of their own (the list
    // stands at its home position (69.06, -41.2)), the two join modes side by side, the create button.
    namespace L = widgets::Layout;
    L::Place(body->FindChild("GuildNameInput"), {0, 380}, {500, 72});
    L::Place(body->FindChild("GuildWelcomeInput"), {0, 250}, {500, 72});
    if (widgets::Panel* panel = w.list.panel.get()) {
        // The region is relative to the panel: its centre y 36.2 - 41.2 = -5 with half the height,
        // 165, gives -170 to 160, and its centre x -69.06 + 69.06 = 0 gives -360 to 360.
        panel->baseClipRegion = {-69.06f, 36.2f, 720, 330};  // window y -170 to 160
        L::Place(panel->gameObject(), {69.06f, -41.2f});
    }
    if (widgets::Grid* grid = w.list.grid.get()) {
        // Seven cells of 100 put the mark centres at window x -300 to 300 and the outer edges at
        // -350 and 350, inside the 720 wide view.
        grid->cellWidth = 100;
        grid->cellHeight = 100;
        L::Place(grid->gameObject(), {-369.06f, 151.2f});  // the first mark at window (-300, 110)
    }
    if (widgets::Toggle* t = w.toggleAuto.get()) L::Place(t->gameObject(), {-150, -260}, {240, 72});
    if (widgets::Toggle* t = w.toggleManual.get()) L::Place(t->gameObject(), {150, -260}, {240, 72});
    if (widgets::Button* b = w.buttonFrame.get()) L::Place(b->gameObject(), {0, -420}, {240, 80});
}

// The one source of the price, used for the caption, the balance check and the deduction, so the
// three agree. The request itself carries no price.
int CreateGuild::GetGuildCreateAmount() {
    return DataManager::IsAnewVersion() ? ANEW_CREATE_AMOUNT : CommonDefinition::GUILD_CREATE_AMOUNT;
}

void CreateGuild::Show() {
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 생성"));
    P::SetText(guildName, Locale::Text("길드명"));
    P::SetText(guildWelcome, Locale::Text("길드 소개"));
    P::SetText(guildMark, Locale::Text("길드 마크"));
    P::SetText(guildJoin, Locale::Text("가입 방식"));
    P::SetText(autoLabel, Locale::Text("즉시"));
    P::SetText(applyLabel, Locale::Text("승인"));
    P::SetText(button, Locale::Text("길드 생성"));
    P::SetText(amount, std::to_string(GetGuildCreateAmount()));
    // Each opening starts with immediate joining, whatever was chosen before.
    if (widgets::Toggle* t = toggleAuto.get()) t->Set(true, false);
    if (widgets::Toggle* t = toggleManual.get()) t->Set(false, false);
    // The name and the introduction keep what was typed at the last opening.
    list.Clear();
    iconList.clear();
    // Drops a fill still waiting from an earlier opening. AddItem does not empty the list itself,
    // so two fills would show the marks twice.
    CancelInvoke();
    engine::Ref<CreateGuild> self(this);
    Invoke("CreateGuild.AddItem", ROWS_DELAY, [self] {
        if (CreateGuild* w = self.get()) w->AddItem();
    });
}

void CreateGuild::AddItem() {
    iconList.clear();
    // Marks are numbered from 1, which leaves 0 free to mean that none is chosen.
    for (int i = 1; i <= MARK_COUNT; ++i) {
        engine::GameObject* go = P::MakeRow(list, GuildMarkItem::TEMPLATE_NAME);
        GuildMarkItem* row = go ? go->GetComponent<GuildMarkItem>() : nullptr;
        // A row that could not be made is left out without renumbering: the others keep their own
        // mark number.
        if (!row) continue;
        row->Init(this, i);
        iconList.emplace_back(row);
    }
    ResetView();
}

// The position repeats the list's home position in LayOut; change both together.
void CreateGuild::ResetView() { list.ResetView({69.06f, -41.2f, 0}, {0, 0}); }

// Clears all rows before setting one, so at most one mark is selected. Null leaves none selected.
void CreateGuild::SetSelectIcon(GuildMarkItem* item) {
    for (const auto& ref : iconList)
        if (GuildMarkItem* row = ref.get()) row->SetSelect(false);
    if (item) item->SetSelect(true);
}

// Gives the mark number of the selected row, or 0 when no row is selected, the list is still
// waiting to be filled or the rows are gone.
int CreateGuild::GetSelectedIndex() const {
    for (const auto& ref : iconList)
        if (const GuildMarkItem* row = ref.get(); row && row->IsSelected()) return row->GetIndex();
    return 0;
}

// Every failed check ends the touch with its own message and leaves the button usable, so the
// player can correct the entry and press again. Nothing is sent until all of them pass.
void CreateGuild::OnClick_Create() {
    SoundManager::PlayButtonClick();
    std::string name = ShownText(guildNameInput.get(), guildNameLabel.get());
    if (name.find(' ') != std::string::npos) {
        CenterToast(Locale::Text("길드명에 공백은 포함될 수 없습니다."));
        // The name is corrected but not sent: "A B" becomes "AB" in the field, and the player sees
        // the result before pressing again.
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (widgets::TextInput* i = guildNameInput.get()) i->SetValue(name, false);
        if (widgets::Label* l = guildNameLabel.get()) l->SetText(name);
        return;
    }
    if (Util::CheckingSpecialText(name)) return CenterToast(Locale::Text("길드명에 특수 문자는 입력할 수 없습니다."));
    // Measured only after ShownText has put the current text into the label. A width exactly at
    // either limit is accepted.
    const float nameWidth = Width(guildNameLabel.get());
    if (nameWidth < GuildNameRule::MIN_NAME_WIDTH) return CenterToast(Locale::Text("길드명이 너무 짧습니다."));
    if (nameWidth > GuildNameRule::MAX_NAME_WIDTH) return CenterToast(Locale::Text("길드명이 너무 깁니다."));
    const std::string welcome = ShownText(guildWelcomeInput.get(), guildWelcomeLabel.get());
    const float welcomeWidth = Width(guildWelcomeLabel.get());
    if (welcomeWidth < GuildNameRule::MIN_WELCOME_WIDTH) return CenterToast(Locale::Text("길드 소개가 너무 짧습니다."));
    if (welcomeWidth > GuildNameRule::MAX_WELCOME_WIDTH) return CenterToast(Locale::Text("길드 소개가 너무 깁니다."));
    const int mark = GetSelectedIndex();
    if (mark == 0) return CenterToast(Locale::Text("길드 마크를 선택해주세요."));
    const int price = GetGuildCreateAmount();
    // Checked last, so the player hears about missing jewels only once the entries themselves are
    // acceptable.
    if (!DataManager::Instance()->IsEnoughAsset(eAssetType::Jewel, price)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel,
                                            int64_t{price}, true);
        return;
    }
    // Disabled before sending, so a second touch cannot send a second request while the first is
    // under way. OnResult enables it again whether the creation succeeded or failed.
    P::SetEnabled(buttonFrame, false);
    RequestCreateGuildClass request;
    request.userID = DataManager::GetUserID();
    request.guildName = name;
    request.guildWelcome = welcome;
    request.guildMark = mark;
    // Without the manual toggle the request asks for immediate joining.
    request.joinManual = toggleManual && toggleManual->value();
    request.language = Locale::GetCurrentSupportLanguage();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::CreateGuild, request.ToJson());
}

// Handles two replies in sequence: the creation, which on success sends the second request, and
// then the guild's record, which completes the work.
void CreateGuild::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::CreateGuild) {
        P::SetEnabled(buttonFrame, true);
        if (result != eServerResult::OK) return;  // no message, no charge
        // Only the local balance is adjusted here, after the server has agreed; a refused creation
        // returns before this.
        DataManager::Instance()->UpdateAsset(eAssetType::Jewel, -GetGuildCreateAmount());
        RequestGuildInfoClass request;
        request.userID = DataManager::GetUserID();
        request.needToForceUpdate = true;
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildInfo, request.ToJson());
        return;
    }
    if (apiType != eServerAPIType::RequestGuildInfo) return;
    // Stays null when the request failed, so one test below covers both a failed reply and a
    // missing record.
    const UserGuildInfo* record = result == eServerResult::OK ? WWWRecord<UserGuildInfo>(data) : nullptr;
    UserData* user = DataManager::Instance()->userData.get();
    // The window stays open in this case, and the creation and its charge are not undone.
    if (!record || !user) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
        return;
    }
    // The player's guild data is updated before the window closes, so it already holds the new
    // guild when the success message appears.
    user->userGuildData.UpdateGuildInfo(*record);
    CloseOwnMessageBox(eMessageBoxType::CreateGuild, eMessageBoxResult::Confirm);
    CenterToast(Locale::Text("길드 생성을 완료했습니다."));
}
