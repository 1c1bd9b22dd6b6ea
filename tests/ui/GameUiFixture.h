/*
 * Gives each test a freshly built interface and takes it down afterwards. Clean runs at both ends,
 * so the engine, input, screen and the static flags it names start from the same values. SetUp
 * then builds the scene and keeps the root, the window stack and the overlay in members; the
 * helpers read these, so they work only after SetUp. An Opener handed to the stack collects
 * results for a test to compare afterwards.
 */
#pragma once
// The game scene's interface, headless: the UI root and camera, the overlay, the window stack with every
// window, the toasts and the system message; the localisation table in Korean; the game initialised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "heroes/AllHeroList.h"
#include "heroes/CharacterInventoryUI.h"
#include "player/DataManager.h"
#include "quests/GuideManager.h"
#include "server/TimeManager.h"
#include "social/ChatManager.h"
#include "social/MailBox.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Panel.h"
#include "widgets/UICamera.h"

// An opener that records every result it receives and what the stack showed at that moment.
class Opener : public iMessageBox {
public:
    struct Result {
        eMessageBoxType kind;
        eMessageBoxResult result;
        engine::GameObject* go;
        eMessageBoxType topAtCall;
    };
    std::vector<Result> results;

    void OnResult(eMessageBoxType kind, eMessageBoxResult result, engine::GameObject* go) override {
        // The top of the stack is read inside the callback, so topAtCall tells whether the closing
        // window had already left the stack when its opener was told.
        results.push_back({kind, result, go, MessageBoxManager::Instance()->GetCurrentMessageBoxType()});
    }
};

class GameUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::Settings::OpenInMemory();
        StartManager::initServerTime = "2024-05-01 10:00:00";
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the table holds the Korean texts
        Locale::Init();
        GameUI::RegisterTemplates();
        root = GameUI::Build();
        stack = MessageBoxManager::Instance();
        ui = UIManager::Instance();
        GameManager::inited = true;
        TimeManager::SetServerTime(StartManager::initServerTime);  // the server clock once initialised
        DataManager::settedMainServer = 1;
    }
    void TearDown() override {
        Clean();
        engine::Settings::Close();
        StartManager::initServerTime.clear();
    }
    // The flags below are static and belong to no scene object, so they are put back by hand; one
    // left true would carry an open chat or equipment view into the next test.
    static void Clean() {
        engine::Engine::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Application::Reset();
        widgets::UICamera::Reset();
        GameManager::inited = false;
        MessageBoxManager::depth = 0;
        CharacterInventoryUI::show = false;
        AllHeroList::isShow = false;
        MailBox::needToForceSave = false;
        ChatManager::isShow = false;
    }

    static void Frames(int n) { engine::Engine::RunFrames(n); }
    static void Seconds(double s) { engine::Engine::RunSeconds(s); }
    engine::GameObject* Window(eMessageBoxType kind) const { return stack->GetPopupObject(kind); }
    // Needs a window that exists and has a Panel on its own object, as neither pointer is tested.
    int DepthOf(eMessageBoxType kind) const { return Window(kind)->GetComponent<widgets::Panel>()->depth; }
    // Lists the kinds in the order the stack stores them, so one comparison covers the whole
    // stack.
    std::vector<eMessageBoxType> Order() const {
        std::vector<eMessageBoxType> kinds;
        for (const confirmBoxInfo& e : stack->messageBoxStack) kinds.push_back(e.currentMessageBoxType);
        return kinds;
    }
    int EventMask() const { return ui->uiCamera->eventMask; }
    // Turns a layer's number into its bit of the event mask: layer 5 gives 1 << 5 = 32.
    static int Mask(eLayerType layer) { return 1 << static_cast<int>(layer); }

    engine::GameObject* root = nullptr;
    MessageBoxManager* stack = nullptr;
    UIManager* ui = nullptr;
};
