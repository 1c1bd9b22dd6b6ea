/*
 * Builds the rebirth window and carries a rebirth out. Build creates the widgets and wires the
 * buttons, Show fills in texts, price and starting mode, and the stage buttons change only the
 * pending choice. A plain rebirth goes straight to DoRebirth(1); a doubled one first asks through
 * a message box whose answer arrives in OnResult, then DoubleRebirth charges jewels and calls
 * DoRebirth(2). DoRebirth reads what it needs from the old climb before resetting it, and saves
 * after the player data has changed.
 */
#include "battle/RebirthConfirm.h"

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilNumber.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/QuestUI.h"
#include "quests/SelectArrow.h"
#include "server/EventRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

namespace {

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

// One builder serves both registered names; only the name given to the window differs. The
// references stored here are the ones Show and SetRebirthStage fill in later.
engine::GameObject* Build(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<RebirthConfirm>();
    engine::Ref<RebirthConfirm> self(w);
    // Handlers hold a Ref rather than the raw pointer, so a tap that comes when the window no
    // longer resolves does nothing.
    auto tap = [self](void (RebirthConfirm::*handler)()) {
        return [self, handler] {
            if (RebirthConfirm* s = self.get()) (s->*handler)();
        };
    };
    w->title = WindowAssets::MakeLabel(body, "Title");
    w->content = WindowAssets::MakeLabel(body, "Content");
    w->assetLabel = WindowAssets::MakeLabel(body, "AssetLabel");
    w->assetAmount = WindowAssets::MakeLabel(body, "AssetAmount");
    w->ok[0] = WindowAssets::MakeButton(body, "ButtonRebirth", tap(&RebirthConfirm::OnClick_Rebirth));
    w->buttonLabel = WindowAssets::MakeLabel(w->ok[0]->gameObject(), "Label");
    w->ok[1] = WindowAssets::MakeButton(body, "ButtonDoubleRebirth", tap(&RebirthConfirm::OnClick_DoubleRebirth));
    w->doubleTitle = WindowAssets::MakeLabel(w->ok[1]->gameObject(), "Title");
    w->amountForDouble = WindowAssets::MakeLabel(w->ok[1]->gameObject(), "Amount");
    w->rebirthStageLabel = WindowAssets::MakeLabel(body, "RebirthStageLabel");
    // The order of both handler tables must match the stage index used by SetRebirthStage and
    // ShowHelp, because the loop below pairs them with the widgets by position.
    void (RebirthConfirm::*select[3])() = {&RebirthConfirm::OnClick_RebirStage1, &RebirthConfirm::OnClick_RebirStage2,
                                           &RebirthConfirm::OnClick_RebirStage3};
    void (RebirthConfirm::*help[3])() = {&RebirthConfirm::OnClick_Help1, &RebirthConfirm::OnClick_Help2,
                                         &RebirthConfirm::OnClick_Help3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* mode = engine::GameObject::Create("Stage" + std::to_string(i + 1), body);
        w->rebirthBg[i] = mode->AddComponent<widgets::Sprite>();
        w->rebirthStage[i] = WindowAssets::MakeButton(mode, "Button", tap(select[i]));
        w->rebirthStageTitle[i] = WindowAssets::MakeLabel(mode, "Title");
        engine::GameObject* frame = engine::GameObject::Create("Selected", mode);
        frame->SetActive(false);
        w->selectedFrame[i] = frame;
        WindowAssets::MakeButton(mode, "Help", tap(help[i]));
    }
    return go;
}

}  // namespace

void RebirthConfirm::RegisterTemplates() {
    // The lambda keeps a copy of the pointer, which stays valid after the loop because it points
    // at a string literal.
    for (const char* name : {"RebirthConfirm", "RebirthConfirm2"})
        engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name,
                                    [name](engine::GameObject* parent) { return Build(parent, name); });
}

// Reads the mode the game is in now, not selectedStageMode, so choosing a harder mode in the
// window does not raise the payout of the climb being ended.
float RebirthConfirm::GetStagmeModeFactor() const {
    switch (GameManager::Instance()->currentStageMode) {
        case eStageMode::IceKingdom: return 1.5f;
        case eStageMode::Hellfire: return 2.0f;
        default: return 1.0f;
    }
}

void RebirthConfirm::Show() {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    Util::SetTitleFont(title.get());
    SetText(title, Locale::Text("환생"));
    SetText(content,
            Format::Str(Locale::Text("환생은 {0} 스테이지 이상에서만 가능하며\r\n영웅들이 빠르게 성장할 수 있는 지름길입니다.\r\n\r\n환생을하면 1스테이지에서 다시 시작하고,\r\n클리어한 최대 스테이지 기준으로 환생 포인트를\r\n얻지만 실버를 통해 올린 영웅들의 레벨업 능력치와\r\n퀘스트 데이터는 초기화 됩니다.\r\n\r\n지금 환생을 할까요?"),
                        MIN_STAGE));
    SetText(assetLabel, Locale::Text("획득 가능한\r\n환생 포인트:"));
    // Preview of a plain rebirth, with the fraction cut off: 101 base points climbed in IceKingdom
    // give 151.5 and show as 151. Guild gain is not part of this figure; GetRebirthPoint adds it
    // at payout.
    const auto shown = static_cast<int64_t>(GetStagmeModeFactor() * static_cast<float>(user->GetAmountRebirthPoint()));
    SetText(assetAmount, ExtensionMethods::ToAbbFormat(shown));
    SetText(buttonLabel, Locale::Text("환생"));
    SetText(doubleTitle, Locale::Text("2배 받기"));
    SetText(amountForDouble, ExtensionMethods::ToNumberFormat(user->GetAmountJewelForDoubleRebirthPoint()));
    for (const auto& b : ok)
        if (widgets::Button* button = b.get()) button->SetIsEnabled(user->CanRebirth());
    const char* names[3] = {Locale::Key("풍요의 숲").data(), Locale::Key("얼음 왕국").data(), Locale::Key("나락").data()};
    for (int i = 0; i < 3; ++i) SetText(rebirthStageTitle[i], Locale::Text(names[i]));
    SetText(rebirthStageLabel, Locale::Text("환생 스테이지"));
    // The current mode is preselected, so rebirth repeats the same ladder unless the player picks
    // another. While new content is closed the choice starts at index 0.
    SetRebirthStage(DataManager::CanOpenNewContent() ? static_cast<int>(GameManager::Instance()->currentStageMode) : 0);
    engine::Ref<RebirthConfirm> self(this);
    // The arrow comes half a second later, and the Ref check covers a window that has gone by
    // then.
    Invoke("ShowRebirthQuestArrow", 0.5f, [self] {
        if (RebirthConfirm* s = self.get()) s->ShowRebirthQuestArrow();
    });
}

// Marks one mode as chosen and dims the other two to an alpha of 65/255, about a quarter. The
// index is cast straight to eStageMode, so it must stay within 0 to 2 and follow the enum's order.
// The running game is not touched; DoRebirth applies the choice.
void RebirthConfirm::SetRebirthStage(int index) {
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == index;
        const std::string sprite = chosen ? "button_on" : "button_off";
        if (widgets::Button* b = rebirthStage[i].get()) {
            b->normalSprite = sprite;
            if (auto* s = b->gameObject()->GetComponent<widgets::Sprite>()) s->SetSpriteName(sprite);
        }
        if (widgets::Sprite* bg = rebirthBg[i].get())
            bg->SetColor(engine::Color{1, 1, 1, chosen ? 1.0f : 65.0f / 255.0f});
        if (engine::GameObject* f = selectedFrame[i].get()) f->SetActive(chosen);
    }
    selectedStageMode = static_cast<eStageMode>(index);
}

void RebirthConfirm::ShowRebirthQuestArrow() {
    // The hint belongs to the rebirth mission alone and points at the plain button, not the
    // doubled one.
    if (MissionManager::GetCurrentMissionID() != eMissionID::Rebirth) return;
    if (widgets::Button* b = ok[0].get()) SelectArrow::DoShow(b->gameObject(), 3000);
}

void RebirthConfirm::OnClick_Rebirth() {
    SoundManager::PlayButtonClick();
    DoRebirth(1);
}

void RebirthConfirm::OnClick_DoubleRebirth() {
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    if (!data->userData) return;
    const int price = data->userData->GetAmountJewelForDoubleRebirthPoint();
    // Nothing is charged here. Enough jewels lead to a question, too few to the shortage box, and
    // only the first can end in DoubleRebirth.
    if (data->IsEnoughAsset(eAssetType::Jewel, price))
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("보석을 사용해 환생할까요?"));
    else
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, price, true);
}

void RebirthConfirm::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // The type check matters because this window is also the owner of the shortage box and the
    // help box, whose answers must not start a rebirth.
    if (messageBoxType == eMessageBoxType::SimpleConfirm && result == eMessageBoxResult::Confirm) DoubleRebirth();
}

void RebirthConfirm::DoubleRebirth() {
    DataManager* data = DataManager::Instance();
    if (!data->userData) return;
    // The price is taken from user data again rather than carried over from the question. Charging
    // before DoRebirth lets the forced save there cover both the jewels and the points.
    data->UpdateAsset(eAssetType::Jewel, -data->userData->GetAmountJewelForDoubleRebirthPoint());
    DoRebirth(2);
}

// The factor and mode multiply the base first, then the guild gain is added as a fraction of that
// result. With 100 base points, factor 2, Hellfire and a gain of 0.5, c is 400 and the payout is
// 600. Without user data the result is 0.
int64_t RebirthConfirm::GetRebirthPoint(int factor) const {
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user) return 0;
    const int64_t c = Util::ToLong(GetStagmeModeFactor() * static_cast<float>(factor * user->GetAmountRebirthPoint()));
    const float g = user->userGuildData.guildInfo.GetRebirthPointGain();
    return Util::ToLong(g * static_cast<float>(c) + static_cast<float>(c));
}

void RebirthConfirm::DoRebirth(int factor) {
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    if (!user || !user->CanRebirth()) return;  // the buttons are off below the rebirth stage
    GameManager* game = GameManager::Instance();
    // Both values depend on the mode and progress of the old climb, so they must be read before
    // ResetMaxStageLevel and SetCurrentStageMode below.
    const int best = user->GetClearedMaxStageLevel(game->currentStageMode);
    const int64_t points = GetRebirthPoint(factor);

    // Subtracting the whole balance brings silver to zero through the same UpdateAsset path as
    // other changes.
    data->UpdateAsset(eAssetType::Silver, -data->GetAssetAmount(eAssetType::Silver));
    data->UpdateAsset(eAssetType::RebirthPoint, points);
    data->IncreaseArchivementCount(eArchivementID::RebirthPoint, points);
    user->ResetMaxStageLevel();
    user->questData.ResetQuest();
    user->dailyQuestData.IncreaseCount(eDailyQuestID::Reborn, 1);
    for (UserCharacterInfo* hero : user->userCharacterData.GetPurchasedCharacterList()) hero->ResetLevel();
    QuestUI::ResetQuest();
    // The chosen mode must be in place before RestartStage, so that the restart happens on the new
    // ladder.
    game->SetCurrentStageMode(selectedStageMode, true);
    game->RestartStage();
    WorldMap::MoveToMyArmy();
    data->IncreaseArchivementCount(eArchivementID::RebirthCount, 1);
    // A rebirth made during its tutorial mission also completes that mission; at other times the
    // arrow and the hero selection are left alone.
    if (MissionManager::GetCurrentMissionID() == eMissionID::Rebirth) {
        SelectArrow::DoHide();
        HeroUI::SetSelectFirstHero();
        MissionManager::SetCompleteCurrentMission(true);
    }
    RequestSendEventInfo report;
    report.userID = DataManager::GetUserID();
    report.eventType = eEventType::Rebirth;
    // Reports the best stage of the climb just ended, saved above before the reset. The server's
    // answer is ignored, as the matching OnResult has an empty body.
    report.eventValue = best;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendEventInfo, report.ToJson());
    // From here on only locals, singletons and static calls are used, so the rest does not depend
    // on this window staying open.
    MessageBoxManager::Instance()->CloseAll();
    HeroUI::ResetAutoLevelUp();
    // The save follows the asset, quest, hero and mission changes; a change to player data added
    // after it would miss this save.
    data->ForceSaveData(false, false, false);
    Toast::Show(eToastType::NormalMessage,
                Format::Str(Locale::Text("{0} {1}{2}을 획득했습니다"), Util::GetAssetString(eAssetType::RebirthPoint),
                            ExtensionMethods::ToNumberFormat(points), Util::GetAssetAmountString(eAssetType::RebirthPoint)),
                0, 2.3f);
}

void RebirthConfirm::OnClick_RebirStage1() {
    SoundManager::PlayButtonClick();
    SetRebirthStage(0);
}

void RebirthConfirm::OnClick_RebirStage2() {
    SoundManager::PlayButtonClick();
    const UserData* user = DataManager::Instance()->userData.get();
    // Progress is measured on the Forest ladder: 3000 passes, 2999 does not. A failed check, or
    // absent user data, shows the toast and keeps the earlier choice.
    if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= ICE_KINGDOM_OPEN_STAGE)
        SetRebirthStage(1);
    else
        Toast::Show(eToastType::CenterMessage, Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), ICE_KINGDOM_OPEN_STAGE), 0,
                    2.3f);
}

void RebirthConfirm::OnClick_RebirStage3() {
    SoundManager::PlayButtonClick();
    const UserData* user = DataManager::Instance()->userData.get();
    // This mode too is opened by Forest progress, so stages cleared in IceKingdom do not count
    // towards the 7000.
    if (user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= HELLFIRE_OPEN_STAGE)
        SetRebirthStage(2);
    else
        Toast::Show(eToastType::CenterMessage, Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), HELLFIRE_OPEN_STAGE), 0,
                    2.3f);
}

void RebirthConfirm::ShowHelp(int index) {
    SoundManager::PlayButtonClick();
    const char* levels[3] = {Locale::Key("하").data(), Locale::Key("중").data(), Locale::Key("상").data()};
    // Only the first mode has its own drop text; the other two share one and differ just in the
    // difficulty word taken from levels.
    const std::string desc = index == 0
                                 ? Locale::Text("몬스터 처치 시 일반 장비, 재료 아이템을 획득 할 수 있습니다.")
                                 : Locale::Text("몬스터 처치 시 일반 장비, 재료 아이템 및 고급 재료 아이템도 획득 할 수 있습니다.");
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Format::Str("{0}: {1}\r\n{2}", Locale::Text("난이도"), Locale::Text(levels[index]), desc));
}
