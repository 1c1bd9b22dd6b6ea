/*
 * Lists the accounts that can be moved to this device and sends the request to move one.
 * AccountList::Show asks the server and puts up the loading indicator; its OnResult passes a good
 * reply to AddItem, which makes an AccountItem per account. Each row shows portrait and nickname
 * at once and its heroes a moment later through SetHero. The change button sends the row's account
 * number with this device's model, and an OK reply brings up the popup that asks for a new login.
 */
#include "social/settings/AccountList.h"

#include "core/AssetVocabulary.h"
#include "core/GPGSManager.h"
#include "core/Global.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/Templates.h"
#include "heroes/HeroIcon.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/StartupRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

// Whether a hero stands in the formation of that index (0 all, 1 stage, 2 PvP; any other shows all).
bool InFormation(const UserCharacterInfoClass& hero, int formation) {
    // A position of 0 means the hero does not stand in that formation; any other value counts as
    // standing.
    switch (formation) {
        case 0: return static_cast<int>(hero.allPosition) != 0;
        case 1: return static_cast<int>(hero.stagePosition) != 0;
        case 2: return static_cast<int>(hero.pvpPosition) != 0;
        default: return true;
    }
}

}  // namespace

void AccountItem::RegisterTemplate() {
    // SetHero makes its icons from this template, so it is registered even when the row's own
    // template already exists.
    HeroIcon::RegisterTemplate();
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<AccountItem>();
        engine::Ref<AccountItem> self(row);
        row->portrait = P::Sprite(go, "Portrait");
        row->nickName = P::Label(go, "Nickname");
        row->nickName->SetSupportEncoding(false);  // a nickname is what a player typed, never colour codes
        row->grid = P::Object(go, "HeroGrid")->AddComponent<widgets::Grid>();
        widgets::Button* change = P::Button(go, "ButtonChange", [self] {
            if (AccountItem* r = self.get()) r->OnClick_Change();
        });
        row->button = P::Label(change->gameObject(), "Label");
        // A row 680 x 150: the portrait, the nickname over the heroes' icons, the change button at the right.
        namespace L = widgets::Layout;
        L::Place(row->portrait->gameObject(), {-280, 0}, {100, 100});
        L::Place(row->nickName->gameObject(), {-60, 45}, {300, 36});
        L::Place(row->grid->gameObject(), {-190, -25});
        row->grid->cellWidth = 64;
        row->grid->cellHeight = 64;
        L::Place(change->gameObject(), {260, 0}, {150, 80});
        return go;
    });
}

// Can run again on a row already in use: it makes the change button respond again, removes the old
// icons and schedules the new ones.
void AccountItem::Init(const AccountInfoClass& info) {
    account = info;
    click = false;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(account.portrait));
    P::SetText(nickName, account.nickname);
    P::SetText(button, Locale::Text("변경"));
    if (widgets::Grid* g = grid.get()) {
        // Hidden before they are destroyed, so the old icons are out of sight at once, whenever
        // the destruction takes effect.
        for (engine::GameObject* child : g->gameObject()->children()) child->SetActive(false);
        Util::DestroyChild(g->gameObject(), false);
    }
    // SetHero adds icons without removing any, so two pending calls would show each hero twice.
    CancelInvoke("AccountItem.SetHero");
    engine::Ref<AccountItem> self(this);
    Invoke("AccountItem.SetHero", HERO_DELAY, [self] {
        if (AccountItem* r = self.get()) r->SetHero();
    });
}

void AccountItem::SetHero() {
    widgets::Grid* g = grid.get();
    if (!g) return;
    std::vector<UserCharacterInfoClass> heroes;
    // Another device's record: a list that does not read shows no heroes.
    if (!account.userCharacterData.empty() && !codec::FromJsonText(account.userCharacterData, heroes)) heroes.clear();
    UserData* user = DataManager::Instance()->userData.get();
    // The formation is the one this player has chosen, not the listed account's; without user data
    // it is 0.
    const int formation = user ? user->userSaveData.teamFormatinoIndex : 0;
    for (const UserCharacterInfoClass& hero : heroes) {
        if (!InFormation(hero, formation)) continue;
        engine::GameObject* go = UITemplate::Instantiate(HeroIcon::TEMPLATE_NAME, g->gameObject());
        HeroIcon* icon = go ? go->GetComponent<HeroIcon>() : nullptr;
        if (!icon) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        // A fresh record with nothing but the unit number, so the icon shows the hero without the
        // other values of that account.
        UserCharacterInfoClass shown;
        shown.unitID = hero.unitID;
        icon->Init(shown);
    }
    // Lays out the icons once, after the last one is in the grid.
    g->Reposition();
}

void AccountItem::OnClick_Change() {
    // Ignores further taps once a request is sent, so one row cannot ask for the same change
    // twice.
    if (click) return;
    click = true;
    SoundManager::PlayButtonClick();
    RequestChangeDeviceClass request;
    request.changeUserNo = account.userNo;
    request.deviceModel = engine::SystemInfo::deviceModel();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::ChangeDevice, request.ToJson());
}

// Any reply other than an OK to ChangeDevice is ignored here. After an OK the popup is shown,
// since the session has to log in again.
void AccountItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::ChangeDevice || result != eServerResult::OK) return;
    click = false;
    SystemPopupManager::Instance()->Show(eSystemPopupType::NeedToReLogin, "", "", "", "", "");
}

void AccountList::RegisterTemplate() {
    AccountItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AccountList";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "AccountList");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<AccountList>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The rows in 680 x 150 cells in a view from y 400 down to y -460 (the panel sits at y 51.04 with
        // clip offset -171.3 once reset).
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560}, {480, 60});
        L::Place(w->info->gameObject(), {0, 470}, {600, 60});
        // Centre y, then height: with the panel at 51.04 and the clip offset -171.3, the centre
        // lies at 51.04 - 171.3 + 90.26 = -30, and half of 860 on either side gives 400 and -460.
        w->list.panel->baseClipRegion = {0, 90.26f, 700, 860};
        w->list.grid->cellWidth = 680;
        w->list.grid->cellHeight = 150;
        // 273.96 plus the panel's 51.04 is 325, the middle of a first row of 150 that begins at
        // the view's top edge, 400.
        L::Place(w->list.GridObject(), {0, 273.96f});
        return go;
    });
}

void AccountList::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("디바이스 변경"));
    }
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = info.get()) {
        // AddItem hides this label when accounts arrive, so it has to be switched on again for the
        // next opening.
        l->gameObject()->SetActive(true);
        l->SetText(Locale::Text("로딩 중.."));
    }
    // Rows of the previous opening go before the request, so the new reply fills an empty list.
    list.Clear();
    RequestAccountListClass request;
    // The application's own identifier stands in when no package name is set.
    request.package = Global::PACKAGE.empty() ? engine::Application::identifier() : Global::PACKAGE;
    request.userID = DataManager::GetUserID();
    request.userGID = GPGSManager::Instance()->GetID();
    request.clientOS = DataManager::GetClientOS();
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetAccountList, request.ToJson());
}

void AccountList::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetAccountList) return;
    if (result == eServerResult::OK) AddItem(WWWRecord<AccountListClass>(data));
    // Runs for failed replies too, otherwise the indicator raised by Show would stay up.
    LoadingManager::Instance()->SetShowIndicator(false);
}

void AccountList::AddItem(const AccountListClass* reply) {
    // Set before the check, so a null reply and an empty list both end with this text showing;
    // with accounts the label is hidden instead.
    P::SetText(info, Locale::Text("* 변경 가능한 계정이 없습니다."));
    if (!reply || reply->accountList.empty()) return;
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    for (const AccountInfoClass& account : reply->accountList) {
        engine::GameObject* go = P::MakeRow(list, AccountItem::TEMPLATE_NAME);
        AccountItem* row = go ? go->GetComponent<AccountItem>() : nullptr;
        if (!row) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        row->Init(account);
    }
    ResetView();
}

// These values go with the clip region and grid position in the template; changing one alone
// shifts the rows in the view.
void AccountList::ResetView() { list.ResetView({0, 51.04f, 0}, {0, -171.3f}); }

// Gives the active rows in the grid's child order, leaving out hidden children and those without
// an AccountItem. The pointers are borrowed and must not be kept past the life of the rows.
std::vector<AccountItem*> AccountList::Rows() const {
    std::vector<AccountItem*> rows;
    if (engine::GameObject* g = list.GridObject())
        for (engine::GameObject* child : g->children())
            if (AccountItem* r = child->activeSelf() ? child->GetComponent<AccountItem>() : nullptr) rows.push_back(r);
    return rows;
}
