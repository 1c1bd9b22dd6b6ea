/*
 * Shows the win or loss of a monster battle with its rewards, then ends the game mode behind it.
 * Show stores the outcome and starts a coroutine that fills the window, pops it in and hands input
 * back to the UI layer. Meanwhile the fixed step counts the time and closes the window, unless a
 * touch has stopped the count until the next Show. The confirm buttons and the timer both end in
 * DoExit, which hides the window before it calls the finish of the running mode.
 */
#include "battlemenu/DungeonInfoUI.h"

#include "battle/GameManager.h"
#include "battlemenu/ResultScreen.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "social/MailBoxAssetItem.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
constexpr int DUNGEON_REWARD_ICONS = 5;  // the longest battle-menu list
}  // namespace

void DungeonInfoUI::Awake() { MakeMissingParts(); }

void DungeonInfoUI::MakeMissingParts() {
    engine::GameObject* self = gameObject();
    // The result object marks the parts as built, so a second call adds no further icons or labels
    // to the lists.
    if (result) return;
    result = engine::GameObject::Create("Result", self);
    result->AddComponent<widgets::Panel>()->depth = ResultScreen::PANEL_DEPTH;
    resultUI = engine::GameObject::Create("ResultUI", result.get());
    win = engine::GameObject::Create("Win", resultUI.get());
    lose = engine::GameObject::Create("Lose", resultUI.get());
    winTitle = win->AddComponent<widgets::Sprite>();
    loseTitle = lose->AddComponent<widgets::Sprite>();
    star = engine::GameObject::Create("Star", resultUI.get());
    grid = engine::GameObject::Create("Grid", resultUI.get());
    grid->AddComponent<widgets::Grid>();
    for (int i = 0; i < DUNGEON_REWARD_ICONS; ++i)
        rewardItem.emplace_back(MailBoxAssetItem::Make(grid.get(), "RewardItem" + std::to_string(i)));
    // The button callbacks outlive this call, so they hold a reference that they check before use.
    engine::Ref<DungeonInfoUI> me(this);
    widgets::Layout::Place(grid.get(), ResultScreen::REWARDS_AT);
    // The win and the loss each have their confirm at one place: the shown one takes the touch.
    const std::pair<const char*, engine::GameObject*> confirms[] = {{"Confirm1", win.get()}, {"Confirm2", lose.get()}};
    for (const auto& [name, group] : confirms) {
        widgets::Button* b = WindowAssets::MakeButton(group, name, [me] {
            if (DungeonInfoUI* ui = me.get()) ui->OnClick_Confirm();
        });
        widgets::Layout::Place(b->gameObject(), ResultScreen::CONFIRM_AT);
        button.emplace_back(WindowAssets::MakeLabel(b->gameObject(), "Label"));
    }
    result->SetActive(false);
}

void DungeonInfoUI::Show(eBattleResult resultOfBattle, const std::vector<AssetInfoClass>& rewardItemlist, bool justShowIt) {
    isShow = true;
    ++shownCount;
    justShow = justShowIt;
    battleResult = resultOfBattle;
    // The same window serves battle after battle, so the count and the touch flag start afresh.
    sumTime = 0;
    stopAutoClose = false;
    // While the window is set up and popped in, the UI camera takes input from the message-box
    // layer and the window is moved there; the coroutine puts both back at its end.
    UIManager::Instance()->SetUICameraEventMask(eLayerType::MessageBox);
    Util::SetLayer(&result->transform(), eLayerType::MessageBox, false);
    // Copied into the member because the coroutine reads the rewards a frame later, when the
    // caller's list may be gone.
    rewardCells = rewardItemlist;
    SetActive(result, false);
    SetActive(resultUI, false);
    // A Show during a running one ends the earlier coroutine, so that two do not work on the same
    // window.
    StopCoroutine(ieShowResult);
    ieShowResult = StartCoroutine(coShowResult(resultOfBattle));
}

engine::Routine DungeonInfoUI::coShowResult(eBattleResult resultOfBattle) {
    co_await engine::NextFrame{};
    ResultScreen::SetConfirm(button);
    SetActive(win, false);
    SetActive(lose, false);
    ResultScreen::ShowRewards(grid.get(), rewardItem, rewardCells);
    GameManager* game = GameManager::Instance();
    const eGameType type = game->GetCurrentGameType();
    // The height is 302.25 by default and 69.33 after a raid; a window that is only shown sits at
    // the centre whatever game type runs behind it.
    engine::Vector3 at{0, 302.25f, 0};
    if (justShow)
        at = {0, 0, 0};
    else if (type == eGameType::Raid)
        at = {0, 69.33f, 0};
    result->transform().SetLocalPosition(at);
    const std::string suffix = ResultScreen::TitleSuffix();
    if (resultOfBattle == eBattleResult::Win) {
        co_await engine::NextFrame{};
        SetActive(win, true);
        // The star stays off through the pop-in and comes on after it.
        SetActive(star, false);
        SoundManager::Instance()->PlaySound(ResultScreen::WIN_SOUND);
        if (widgets::Sprite* s = winTitle.get()) s->SetSpriteName("pvp_win" + suffix);
    } else {
        SetActive(lose, true);
        if (widgets::Sprite* s = loseTitle.get()) s->SetSpriteName("pvp_lose" + suffix);
        SoundManager::Instance()->PlaySound(ResultScreen::LOSE_SOUND);
    }
    SetActive(result, true);
    SetActive(resultUI, true);
    co_await ResultScreen::PopIn(resultUI, curve);

    if (resultOfBattle == eBattleResult::Win) {
        SetActive(star, true);
        // A dungeon win forces a save only when the draw gives 0. A raid win with three or more
        // rewards forces it without a draw, since the size is tested first. The other modes force
        // none here.
        bool save = false;
        if (type == eGameType::Dungeon)
            save = engine::Random::Range(0, 5) == 0;
        else if (type == eGameType::Raid)
            save = rewardCells.size() >= 3 || engine::Random::Range(0, 5) == 0;
        if (save) DataManager::Instance()->ForceSaveData(true, false, true);
    }
    UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
    Util::SetLayer(&result->transform(), eLayerType::UI, false);
}

void DungeonInfoUI::FixedUpdate() {
    // The result object becomes active only when the coroutine has filled it, so the set-up frames
    // do not use up the countdown.
    if (!isShow || stopAutoClose || !result || !result->activeSelf()) return;
    // A touch ends the step here, so the timer cannot close the window in the step in which it was
    // touched.
    if (engine::Input::GetMouseButtonDown(0)) {
        OnTouch();
        return;
    }
    if (ResultScreen::CountAutoClose(sumTime)) {
        DoExit();
        return;
    }
    if (engine::Time::frameCount() % ResultScreen::COUNTDOWN_FRAMES == 0) ResultScreen::SetCountdown(button, sumTime);
}

void DungeonInfoUI::OnTouch() {
    // The labels get their confirm text back in place of the countdown, which is no longer written
    // once the flag is set.
    ResultScreen::SetConfirm(button);
    stopAutoClose = true;
}

void DungeonInfoUI::OnClick_Confirm() {
    SoundManager::PlayButtonClick();
    DoExit();
}

void DungeonInfoUI::Hide() {
    isShow = false;
    // Stopped before the object is switched off, as a coroutine still in its first frames would
    // switch it on again.
    StopCoroutine(ieShowResult);
    SetActive(result, false);
    UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
}

void DungeonInfoUI::DoExit() {
    if (!isShow) return;  // the timer and a touch of the exit can both come
    DungeonInfoUI* window = Instance();
    // Hiding clears isShow before the finish call, so an exit that comes in during that call
    // returns at once.
    window->Hide();
    if (window->justShow) return;
    GameManager* game = GameManager::Instance();
    switch (game->GetCurrentGameType()) {
        case eGameType::Dungeon: game->DoFinishDungeon(); break;
        case eGameType::InfinityDungeon: game->DoFinishInfinityDungeon(); break;
        case eGameType::Training: game->FinishTraining(); break;
        case eGameType::Raid: game->DoFinishRaid(); break;
        // A mode without a case of its own ends as a world-map dungeon.
        default: game->DoFinishWorldMapDungeon(); break;
    }
}
