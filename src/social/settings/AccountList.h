#pragma once
// The account list of the device change: the accounts of the signed-in games-service player on other
// devices, fetched at every opening, each with its nickname, portrait and the heroes of the formation this
// player shows; a row's change button moves that account here, after which the game must restart.
#include <any>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/AccountRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class AccountItem : public engine::Behaviour, public iWWWResult {
public:
    static constexpr const char* TEMPLATE_NAME = "AccountItem";
    static constexpr float HERO_DELAY = 0.1f;

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickName, button;
    engine::Ref<widgets::Grid> grid;
    AccountInfoClass account;
    bool click = false;  // a change request is under way (or failed: the row stays unresponsive)

    void Init(const AccountInfoClass& info);
    void SetHero();
    void OnClick_Change();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();
};

class AccountList : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;

    void Show() override;
    void AddItem(const AccountListClass* reply);
    void ResetView();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    std::vector<AccountItem*> Rows() const;

    static void RegisterTemplate();
};
