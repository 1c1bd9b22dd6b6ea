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
#include "social/settings/SettingsLayout.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {

// Whether a hero stands in the formation of that index (0 all, 1 stage, 2 PvP; any other shows all).
bool InFormation(const UserCharacterInfoClass& hero, int formation) {
    switch (formation) {
        case 0: return static_cast<int>(hero.allPosition) != 0;
        case 1: return static_cast<int>(hero.stagePosition) != 0;
        case 2: return static_cast<int>(hero.pvpPosition) != 0;
        default: return true;
    }
}

}  // namespace

void AccountItem::RegisterTemplate() {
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
        SettingsLayout::Place(change->gameObject(), 250, 0, 140, 70);  // at the row's right end
        row->button = P::Label(change->gameObject(), "Label");
        return go;
    });
}

void AccountItem::Init(const AccountInfoClass& info) {
    account = info;
    click = false;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(account.portrait));
    P::SetText(nickName, account.nickname);
    P::SetText(button, Locale::Text("변경"));
    if (widgets::Grid* g = grid.get()) {
        for (engine::GameObject* child : g->gameObject()->children()) child->SetActive(false);
        Util::DestroyChild(g->gameObject(), false);
    }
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
    const int formation = user ? user->userSaveData.teamFormatinoIndex : 0;
    for (const UserCharacterInfoClass& hero : heroes) {
        if (!InFormation(hero, formation)) continue;
        engine::GameObject* go = UITemplate::Instantiate(HeroIcon::TEMPLATE_NAME, g->gameObject());
        HeroIcon* icon = go ? go->GetComponent<HeroIcon>() : nullptr;
        if (!icon) continue;
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        UserCharacterInfoClass shown;
        shown.unitID = hero.unitID;
        icon->Init(shown);
    }
    g->Reposition();
}

void AccountItem::OnClick_Change() {
    if (click) return;
    click = true;
    SoundManager::PlayButtonClick();
    RequestChangeDeviceClass request;
    request.changeUserNo = account.userNo;
    request.deviceModel = engine::SystemInfo::deviceModel();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::ChangeDevice, request.ToJson());
}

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
        // One 160-unit row after another from the top. The list stands 51.04 above the centre with its view
        // moved 171.3 down: the view runs from 460 below the centre to 460 above.
        w->list = P::MakeList(body, "Scroll", 1);
        w->list.panel->baseClipRegion = {0, 120.26f, 680, 920};
        w->list.grid->transform().SetLocalPosition({0, 330, 0});
        w->list.grid->cellWidth = 660;
        w->list.grid->cellHeight = 160;
        SettingsLayout::PlaceTop(w->title->gameObject(),
                                 P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); })->gameObject());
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
        l->gameObject()->SetActive(true);
        l->SetText(Locale::Text("로딩 중.."));
    }
    list.Clear();
    RequestAccountListClass request;
    request.package = Global::PACKAGE.empty() ? engine::Application::identifier() : Global::PACKAGE;
    request.userID = DataManager::GetUserID();
    request.userGID = GPGSManager::Instance()->GetID();
    request.userGIDToken = GPGSManager::Instance()->GetToken();
    request.clientOS = DataManager::GetClientOS();
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetAccountList, request.ToJson());
}

void AccountList::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetAccountList) return;
    if (result == eServerResult::OK) AddItem(WWWRecord<AccountListClass>(data));
    LoadingManager::Instance()->SetShowIndicator(false);
}

void AccountList::AddItem(const AccountListClass* reply) {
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

void AccountList::ResetView() { list.ResetView({0, 51.04f, 0}, {0, -171.3f}); }

std::vector<AccountItem*> AccountList::Rows() const {
    std::vector<AccountItem*> rows;
    if (engine::GameObject* g = list.GridObject())
        for (engine::GameObject* child : g->children())
            if (AccountItem* r = child->activeSelf() ? child->GetComponent<AccountItem>() : nullptr) rows.push_back(r);
    return rows;
}
