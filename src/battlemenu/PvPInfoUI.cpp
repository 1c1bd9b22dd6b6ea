/*
 * Shows the opponent's banner during a battle against a player or guild, and the result window
 * after it. JustShow resets the state for a new battle, Show adds the opponent to it, and
 * ShowResult turns the result on and starts the coroutine that pays for a normal win and plays the
 * pop-in. From then on the fixed step counts down to DoExit, which the confirm buttons reach as
 * well. SetShown turns the two visibility flags into active or inactive objects, so it has to
 * follow a change of either.
 */
#include "battlemenu/PvPInfoUI.h"

#include "battle/GameManager.h"
#include "battlemenu/ResultScreen.h"
#include "core/AssetVocabulary.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Time.h"
#include "guild/GuildMenuBattle.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "social/MailBoxAssetItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "social/chat/ChatText.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
// The modes whose banner takes its name and mark from the guild battle data instead of the
// opponent's user data.
bool GuildSide(eGameType type) {
    return type == eGameType::GuildHeadHeroBattle || type == eGameType::GuildEliteBattle ||
           type == eGameType::MaterialDungeon;
}
}  // namespace

void PvPInfoUI::Awake() { MakeMissingParts(); }

void PvPInfoUI::MakeMissingParts() {
    // The result object marks the parts as built; without this test a second call would append
    // further titles and labels to the lists.
    if (resultObject) return;
    engine::GameObject* self = gameObject();
    engine::Ref<PvPInfoUI> me(this);
    opponentContainer = engine::GameObject::Create("Opponent", self);
    widgets::Button* frameButton = WindowAssets::MakeButton(opponentContainer.get(), "Frame", [me] {
        if (PvPInfoUI* ui = me.get()) ui->OnClick_UserInfo();
    });
    frame = frameButton->gameObject()->GetComponent<widgets::Sprite>();
    // The frame's sprite is needed on the button object itself, so it is added if the button came
    // without one.
    if (!frame) frame = frameButton->gameObject()->AddComponent<widgets::Sprite>();
    portrait = engine::GameObject::Create("Portrait", opponentContainer.get())->AddComponent<widgets::Sprite>();
    nickname = WindowAssets::MakeLabel(opponentContainer.get(), "Nickname");
    resultObject = engine::GameObject::Create("Result", self);
    resultObject->AddComponent<widgets::Panel>()->depth = ResultScreen::PANEL_DEPTH;
    resultUI = engine::GameObject::Create("ResultUI", resultObject.get());
    win = engine::GameObject::Create("Win", resultUI.get());
    normalWin = engine::GameObject::Create("NormalWin", resultUI.get());
    lose = engine::GameObject::Create("Lose", resultUI.get());
    star = engine::GameObject::Create("Star", resultUI.get());
    // Both win titles go into one list, so the coroutine can set their sprite without asking which
    // group is shown.
    pvpWinTitle.emplace_back(win->AddComponent<widgets::Sprite>());
    pvpWinTitle.emplace_back(normalWin->AddComponent<widgets::Sprite>());
    pvpLoseTitle = lose->AddComponent<widgets::Sprite>();
    // The reward grid hangs under the normal win alone, so it appears and vanishes with that
    // group; the other win pays nothing here.
    grid = engine::GameObject::Create("Grid", normalWin.get());
    grid->AddComponent<widgets::Grid>();
    rewardItem.emplace_back(MailBoxAssetItem::Make(grid.get(), "RewardItem0"));
    widgets::Layout::Place(grid.get(), ResultScreen::REWARDS_AT);
    // Each result group has its own confirm at one place, so the one of the shown result takes the touch.
    const std::pair<const char*, engine::GameObject*> confirms[] = {
        {"Confirm1", win.get()}, {"Confirm2", normalWin.get()}, {"Confirm3", lose.get()}};
    for (const auto& [name, group] : confirms) {
        widgets::Button* b = WindowAssets::MakeButton(group, name, [me] {
            if (PvPInfoUI* ui = me.get()) ui->OnClick_Confirm();
        });
        widgets::Layout::Place(b->gameObject(), ResultScreen::CONFIRM_AT);
        button.emplace_back(WindowAssets::MakeLabel(b->gameObject(), "Label"));
    }
    // The flags may have been set before these parts existed, so the new objects take on the
    // current state at once.
    SetShown();
}

void PvPInfoUI::SetShown() {
    SetActive(opponentContainer, showOpponent);
    SetActive(resultObject, showResult);
}

// Clears what the last battle left. The opponent flag is not touched, so a caller that wants the
// banner changed does it afterwards, as Show does.
void PvPInfoUI::JustShow() {
    isShow = true;
    showResult = false;
    rewardItemlist.clear();
    paidWinGold = false;  // a new battle
    sumTime = 0;
    buttonText = Locale::Text("확인");
    PvPInfoUI* ui = Instance();
    ResultScreen::SetConfirm(ui->button);
    ui->SetShown();
}

void PvPInfoUI::Show() {
    JustShow();
    GameManager* game = GameManager::Instance();
    const eGameType type = game->GetCurrentGameType();
    showOpponent = type != eGameType::ResourcesIslandVSCom;
    // Cleared first, so a battle for which no guild or user data are found gets an empty name
    // instead of the last opponent's.
    opponentNickname.clear();
    opponentUserNo = 0;
    opponentServer = 0;
    PvPInfoUI* ui = Instance();
    UIManager* screens = UIManager::Instance();
    engine::Color colour{1, 1, 1, 1};
    if (GuildSide(type)) {
        // The frame is also the button, so it is faded to almost nothing; switching its object off
        // would take the tap away with it.
        colour.a = 1 / 255.0f;  // the guild's mark stands without its frame
        if (const auto* battle = GuildMenuBattle::Instance()->GetBattleData(game->GetGuildBattleType())) {
            opponentNickname = battle->guildName;
            if (widgets::Sprite* p = ui->portrait.get()) {
                p->atlas = screens->guildMarkIcon;
                p->SetSpriteName(Util::GetGuildIcon(battle->guildMark));
            }
        }
    } else if (const UserData* other = DataManager::Instance()->otherUserData.get()) {
        opponentNickname = other->userSaveData.nickName;
        opponentUserNo = other->GetUserNo();
        opponentServer = DataManager::settedMainServer;  // the opponents are searched on the player's own server
        if (widgets::Sprite* p = ui->portrait.get()) {
            p->atlas = screens->userPortraitIcon;
            p->SetSpriteName(other->GetPortrait());
        }
    }
    // Players choose these names, so markup is taken out before the label could read it as
    // formatting.
    if (widgets::Label* l = ui->nickname.get()) l->SetText(ChatText::NoMarkup(opponentNickname));
    if (widgets::Sprite* f = ui->frame.get()) f->SetColor(colour);
    // JustShow has already applied the flags, but with the old opponent flag; this call applies
    // the new one.
    ui->SetShown();
}

void PvPInfoUI::ShowResult(ePvPType pvpType, eBattleResult battleResult) {
    isShow = true;
    showResult = true;
    resultPvPType = pvpType;
    result = battleResult;
    PvPInfoUI* ui = Instance();
    // The camera mask and the window's layer change together, so that the window keeps receiving
    // input while it pops in; the coroutine turns both back.
    UIManager::Instance()->SetUICameraEventMask(eLayerType::MessageBox);
    Util::SetLayer(&ui->resultObject->transform(), eLayerType::MessageBox, false);
    ui->SetShown();
    // The four parts go off first, so nothing of an earlier result is seen before the coroutine
    // switches on the right ones.
    for (auto* part : {&ui->normalWin, &ui->win, &ui->lose, &ui->star}) SetActive(*part, false);
    // A result shown again replaces the running coroutine, so the pop-in starts over instead of
    // running twice.
    ui->StopCoroutine(ui->ieShowResult);
    ui->ieShowResult = ui->StartCoroutine(ui->coShowResult(pvpType, battleResult));
}

// For battles without a ladder: Max differs from Normal, so a win shows the plain group and pays
// no gold.
void PvPInfoUI::ShowResult(eBattleResult battleResult) { ShowResult(ePvPType::Max, battleResult); }

engine::Routine PvPInfoUI::coShowResult(ePvPType pvpType, eBattleResult battleResult) {
    SetActive(resultUI, true);
    const std::string suffix = ResultScreen::TitleSuffix();
    const bool won = battleResult == eBattleResult::Win;
    if (won && pvpType == ePvPType::Normal) {
        // One battle pays its gold once, however often its result is shown.
        if (!paidWinGold) {
            // The flag, the list entry and the payment belong together. When the same result is
            // shown again, this block is skipped and the grid shows the one gold entry already in
            // the list; JustShow clears flag and list for the next battle.
            paidWinGold = true;
            rewardItemlist.push_back({eAssetType::Gold, CommonDefinition::NORMAL_PVP_WIN_GOLD_AMOUNT});
            DataManager::Instance()->UpdateAsset(eAssetType::Gold, CommonDefinition::NORMAL_PVP_WIN_GOLD_AMOUNT);
        }
        ResultScreen::ShowRewards(grid.get(), rewardItem, rewardItemlist);
        SetActive(normalWin, true);
    } else if (won) {
        SetActive(win, true);
    }
    if (won) {
        for (const auto& ref : pvpWinTitle)
            if (widgets::Sprite* s = ref.get()) s->SetSpriteName("pvp_win" + suffix);
        // Off until the pop-in is over, then switched on as its last touch.
        SetActive(star, false);
    } else {
        SetActive(lose, true);
        if (widgets::Sprite* s = pvpLoseTitle.get()) s->SetSpriteName("pvp_lose" + suffix);
    }
    SoundManager::Instance()->PlaySound(won ? ResultScreen::WIN_SOUND : ResultScreen::LOSE_SOUND);
    co_await ResultScreen::PopIn(resultUI, curve);
    if (won) SetActive(star, true);
    // Mask and layer go back as a pair; with only one of them changed, the window would lie on a
    // layer the UI camera takes no input from.
    UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
    Util::SetLayer(&resultObject->transform(), eLayerType::UI, false);
}

void PvPInfoUI::FixedUpdate() {
    // The time is reset by JustShow and counted only past this test, so the length of the battle
    // does not shorten the result's countdown.
    if (!showResult) return;
    if (ResultScreen::CountAutoClose(sumTime)) {
        DoExit();
        return;
    }
    if (engine::Time::frameCount() % ResultScreen::COUNTDOWN_FRAMES == 0) ResultScreen::SetCountdown(button, sumTime);
}

void PvPInfoUI::Hide() {
    isShow = false;
    showOpponent = false;
    showResult = false;
    // The flags above are cleared even when there is no window object; only the coroutine and the
    // objects need one.
    if (PvPInfoUI* ui = Instance()) {
        ui->StopCoroutine(ui->ieShowResult);
        ui->SetShown();
    }
    // The coroutine just stopped may not have reached its own return to the UI layer, so the mask
    // is set here as well.
    UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
}

void PvPInfoUI::DoExit() {
    // Only the result is left: the opponent banner of a running battle has no exit.
    if (!showResult) return;
    // Hiding clears the result flag, so when the timer and a tap both ask to leave, the second
    // returns above and the mode is finished once.
    Hide();
    GameManager* game = GameManager::Instance();
    switch (game->GetCurrentGameType()) {
        case eGameType::PvP: game->DoFinishPvP(); break;
        case eGameType::MaterialDungeon: game->DoFinishMaterialDungeon(); break;
        case eGameType::Training: game->FinishTraining(); break;
        default: game->DoFinishGuildBattle(); break;  // the guild battles, the test match and the islands
    }
}

void PvPInfoUI::OnClick_Confirm() {
    SoundManager::PlayButtonClick();
    DoExit();
}

void PvPInfoUI::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    GameManager* game = GameManager::Instance();
    const eGameType type = game->GetCurrentGameType();
    MessageBoxManager* boxes = MessageBoxManager::Instance();
    // The two guild battles open the guild's details instead of a player's; if there is no battle
    // data, the tap only makes its sound.
    if (type == eGameType::GuildHeadHeroBattle || type == eGameType::GuildEliteBattle) {
        if (const auto* battle = GuildMenuBattle::Instance()->GetBattleData(game->GetGuildBattleType()))
            boxes->Show(this, eMessageBoxType::GuildDetailInfo, battle->guildNo);
        return;
    }
    // Both calls open the same box for the opponent's number; the island battle adds its own kind
    // of user info.
    if (type == eGameType::ResourcesIslandVsPlayer)
        boxes->Show(this, eMessageBoxType::ShowUserInfo, opponentUserNo, eUserInfoType::Island, true);
    else
        boxes->Show(this, eMessageBoxType::ShowUserInfo, opponentUserNo, true);
}
