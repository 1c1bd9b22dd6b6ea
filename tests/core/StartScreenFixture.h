#pragma once
// The start screen as the Game scene places it, in Korean, against the local game server, with nothing
// chosen yet: the client asks the bootstrap page first.
#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/ServerAccountManager.h"
#include "core/StartManager.h"
#include "phone/GamesService.h"
#include "scenes/GameScene.h"
#include "server/ServerFixture.h"
#include "ui/GameUI.h"
#include "widgets/Label.h"

class StartScreenFixture : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        DataManager::Instance()->Dispose();
        DataManager::settedMainServer = -1;
        DataManager::DEFAULT_SERVER_URL.clear();
        DataManager::URL.clear();
        DataManager::setServer = false;
        StartManager::initServerTime.clear();
        ServerAccountManager::createTimeForDefaultAccount.clear();
        GameManager::ResetForLaunch();
        phone::GamesService::Reset();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their own keys
        Locale::Init();
    }
    void TearDown() override {
        GameManager::ResetForLaunch();
        StartManager::initServerTime.clear();
        ServerFixture::TearDown();
        engine::Application::Reset();
    }

    // The interface and the start screen; the edition decides the title and whether the list is used.
    void Build(bool currentEdition) {
        engine::Application::SetIdentifier(currentEdition ? "dev.test" : "dev.old");
        Scenes::RegisterGameTemplates();
        root = GameUI::Build();
        Scenes::BuildStartScreen(root);
        start = StartManager::Instance();
        spinner = engine::GameObject::Create("Spinner");
        spinner->SetActive(false);
        LoadingManager::Instance()->loading = spinner;
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Text(const engine::Ref<widgets::Label>& label) { return label ? label->text() : ""; }
    // Runs the sequence from SelectServer to the account screen.
    bool ReachAccountScreen() {
        start->Init();
        start->SelectServer();
        return RunUntil([&] { return Shown(start->selectServerContainer) && ServerAccountManager::Instance()->finishedLoading; },
                        20.0);
    }

    engine::GameObject* root = nullptr;
    StartManager* start = nullptr;
    engine::GameObject* spinner = nullptr;
};
