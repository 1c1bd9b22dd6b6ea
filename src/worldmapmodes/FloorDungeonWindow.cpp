#include "worldmapmodes/FloorDungeonWindow.h"

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

engine::GameObject* FloorDungeonWindow::BuildFamilyParts(engine::GameObject* go) {
    engine::GameObject* body = WindowAssets::Body(go);
    engine::Ref<FloorDungeonWindow> self(this);
    title = P::Label(body, "Title");
    for (int i = 0; i < 2; ++i) {
        widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), [self, i] {
            if (FloorDungeonWindow* w = self.get()) i == 0 ? w->OnClick_Tab1() : w->OnClick_Tab2();
        });
        tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
        tabBorder.emplace_back(P::Sprite(tab->gameObject(), "Border"));
        tabContent.emplace_back(P::Object(body, "TabContent" + std::to_string(i + 1)));
    }
    engine::GameObject* prepare = tabContent[0].get();
    BuildPotionParts(prepare);
    rewardInfo = P::Label(tabContent[1].get(), "RewardInfo");
    closeButton = P::Button(body, "Close", [] { MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close); });
    for (int i = 0; i < 2; ++i) buttonsContainer[i] = P::Object(prepare, "Buttons" + std::to_string(i));
    widgets::Button* start = P::Button(buttonsContainer[0].get(), "Button", [self] {
        if (FloorDungeonWindow* w = self.get()) w->OnClick_BattleStart();
    });
    startButton = start;
    buttonLabels[0] = P::Label(start->gameObject(), "Label");
    buttonLabels[1] = P::Label(buttonsContainer[1].get(), "Label");
    timeProgress = P::Sprite(buttonsContainer[1].get(), "TimeProgress");
    timeProgress->type = widgets::Sprite::Type::Filled;
    // The frame, the reward text on its tab; the start button, or the time left over its bar, at the foot.
    namespace L = widgets::Layout;
    LayOutFrame(body, 2);
    L::Place(rewardInfo->gameObject(), {0, 300});
    L::Place(start->gameObject(), {0, -470}, {260, 80});
    L::Place(buttonLabels[1]->gameObject(), {0, -460});
    L::Place(timeProgress->gameObject(), {0, -510}, {300, 20});
    return prepare;
}

void FloorDungeonWindow::Show() {
    enterDungeon = false;
    Util::SetTitleFont(title.get());
    P::SetText(title, kind_.title());
    if (tabLabel.size() == 2) {
        P::SetText(tabLabel[0], Locale::Text("전투 준비"));
        P::SetText(tabLabel[1], Locale::Text("보상 정보"));
    }
    P::SetText(buttonLabels[0], Locale::Text("전투 시작"));
    P::SetText(rewardInfo, Format::Str("{0}", kind_.rewardText()));
    P::SetEnabled(closeButton, true);
    ShowOwnInfo();
    ShowPotions();  // the buttons, their labels, the slots bound, enabled and emptied
    ShowTab(0);
    UpdateInfo();
}

void FloorDungeonWindow::ShowTab(int tabIndex) {
    currentTabIndex = tabIndex;
    for (size_t i = 0; i < tabContent.size(); ++i) P::SetActive(tabContent[i], static_cast<int>(i) == tabIndex);
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
}

void FloorDungeonWindow::OnClick_Tab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void FloorDungeonWindow::OnClick_Tab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

void FloorDungeonWindow::UpdateInfo() {
    P::SetActive(buttonsContainer[0], false);
    P::SetActive(buttonsContainer[1], false);
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    (user->*kind_.checkReset)();
    if ((user->*kind_.canEnter)()) {
        P::SetActive(buttonsContainer[0], true);
        return;
    }
    P::SetActive(buttonsContainer[1], true);
    P::SetText(buttonLabels[1], Format::Str("{0}: {1}", Locale::Text("남은 시간"), (user->*kind_.remainTime)()));
    if (widgets::Sprite* bar = timeProgress.get()) bar->SetFillAmount(1 - (user->*kind_.remainProgress)());
}

void FloorDungeonWindow::FixedUpdate() {
    if (!GameManager::IsInited() || engine::Time::frameCount() % 60 != 0 || enterDungeon) return;
    UpdateInfo();
}

void FloorDungeonWindow::BeginEntry() {
    enterDungeon = true;
    P::SetEnabled(closeButton, false);
    P::SetEnabled(autoSelectButton, false);
    P::SetEnabled(allEmptyButton, false);
    UsePortion();
}

void FloorDungeonWindow::EndEntry() {
    CloseOwnMessageBox(gameObject(), eMessageBoxResult::Confirm);
}
