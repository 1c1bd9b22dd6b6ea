// The game driver's battle backgrounds: the strip of three pictures of a set, its slide after each stage,
// the random decoration of a picture, the camera placement for tall screens, and the entries of the left
// battle-info panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "combat/Unit.h"
#include "core/Format.h"
#include "core/GameOption.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "ui/SystemUtil.h"
#include "ui/UIManager.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Texture.h"
#include "widgets/UIRoot.h"

namespace {

// Keeps three neighbouring pictures of a set on a strip and swaps their textures after each slide,
// so a few widgets can show a whole set. InitBG has to run first, because pictures are later
// looked up by name in the list it loads. A ladder slide runs from ChangeBG through coSlideBG,
// which calls back into SetBGSprite to move curBgIndex, then picks a decoration and finally clears
// stopBattle. Camera placement reuses the strip's layout, while the battle-info entries stand
// apart and share only the panel's grid.
struct PictureSet {
    const char* prefix;
    int count;
};

// File names are the prefix plus a number from 1 to count, so Forest covers bg1 to bg7. A mode
// without a case gets a count of 0.
PictureSet SetOf(eStageMode mode) {
    switch (mode) {
        case eStageMode::Forest: return {"bg", 7};
        case eStageMode::IceKingdom: return {"w", 7};
        case eStageMode::Hellfire: return {"hellfire", 5};
    }
    return {"", 0};
}

void ShowPicture(widgets::Texture* picture, engine::Texture2D* texture) {
    if (picture) picture->mainTexture = texture;
}

}  // namespace

// The list is emptied first so that a second call does not double it, and filled before
// SetBGSprite, which searches it.
void GameManager::InitBG() {
    bgList.clear();
    for (engine::Texture2D* texture : engine::Texture2D::LoadAll("BG")) bgList.push_back({texture->name(), texture});
    SetBGSprite(0);
    UpdateBG();
}

// Returns null for an unknown name; ShowPicture then assigns that null as the texture.
engine::Texture2D* GameManager::GetSprite(const std::string& name) const {
    for (const BGInfo& info : bgList)
        if (info.name == name) return info.texture;
    return nullptr;
}

// Once new content is open the set follows the ladder being climbed; until then it is the one
// SetNextBGMode rotates.
eStageMode GameManager::GetCurrentBGMode() const {
    return DataManager::CanOpenNewContent() ? currentStageMode : currentBGMode;
}

void GameManager::SetBGSprite(int index) {
    const PictureSet set = SetOf(GetCurrentBGMode());
    const int n = set.count;
    // Wraps a single step past either end, so index must lie between -1 and n. In Forest (n = 7),
    // index 7 becomes 0: the centre shows bg1, the right bg2 and the left, from -1 to 6, bg7.
    auto wrap = [n](int x) { return x == n ? 0 : x < 0 ? n - 1 : x; };
    curBgIndex = wrap(index);
    const std::string prefix = set.prefix;
    ShowPicture(bgCurrent.get(), GetSprite(prefix + std::to_string(curBgIndex + 1)));
    ShowPicture(bgRight.get(), GetSprite(prefix + std::to_string(wrap(curBgIndex + 1) + 1)));
    ShowPicture(bgLeft.get(), GetSprite(prefix + std::to_string(wrap(curBgIndex - 1) + 1)));
}

// From the second call on, the set cycles Forest, IceKingdom, Hellfire and back, starting at its
// first picture. While the set follows the stage mode, the new value is only stored and the strip
// just returns to picture 0.
void GameManager::SetNextBGMode() {
    ++changedBGCount;
    if (changedBGCount < 2) return;  // the first return to the ladder keeps the set
    currentBGMode = currentBGMode == eStageMode::Forest       ? eStageMode::IceKingdom
                    : currentBGMode == eStageMode::IceKingdom ? eStageMode::Hellfire
                                                              : eStageMode::Forest;
    SetBGSprite(0);
}

void GameManager::ChangeBG(int index, bool next) { StartCoroutine(coChangeBG(index, next)); }

// The index may equal the set's count here; SetBGSprite wraps it to 0.
void GameManager::OnClick_ChangeBG() { StartCoroutine(coChangeBG(curBgIndex + 1, true)); }

engine::Routine GameManager::coChangeBG(int index, bool next) {
    // The requested index is the theme, unwrapped: 7 is Winter2, -1 none.
    return coSlideBG(next, true, [this, index] {
        SetBGSprite(index);
        return index;
    });
}

engine::Routine GameManager::coSlideBG(bool next, bool atGameSpeed, std::function<int()> showPictures) {
    const widgets::Texture* current = bgCurrent.get();
    const float width = current ? static_cast<float>(current->width()) : 0.0f;
    // Moving on shifts the strip left by one picture width, which brings the right neighbour to
    // the centre; UpdateBG places the neighbours at that same distance.
    const float goal = next ? -width : width;
    // At game speed 2 the slide takes 0.5 s and the hold after it another 0.5 s.
    const float duration = atGameSpeed ? 1.0f / gameSpeed : 1.0f;
    for (float t = 0;;) {
        // Clamping makes the last step land exactly on duration, so the curve ends at 1 and the
        // strip at goal.
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
        if (engine::GameObject* strip = bg.get()) {
            engine::Vector3 p = strip->transform().localPosition();
            p.x = curve.Evaluate(t / duration) * goal;
            strip->transform().SetLocalPosition(p);
        }
        if (t >= duration) break;
        co_await engine::NextFrame{};
    }
    // The new textures and the jump back to rest happen without a wait between them, so the centre
    // picture takes over from the neighbour that slid in within one frame.
    const int theme = showPictures();
    if (engine::GameObject* strip = bg.get()) strip->transform().SetLocalPosition(orgBGPos);
    ActiveRandomEnv(static_cast<eBGTheme>(theme));
    co_await engine::WaitForSeconds{atGameSpeed ? 1.0f / gameSpeed : 1.0f};
    // Reached only when the routine runs to its end; if it is stopped earlier, stopBattle keeps
    // its value.
    stopBattle = false;
}

const std::vector<engine::Ref<engine::GameObject>>* GameManager::EnvList(eBGTheme theme) const {
    switch (theme) {
        case eBGTheme::Forest1:
        case eBGTheme::Forest2: return &envForestList;
        case eBGTheme::Desert: return &envDesertList;
        case eBGTheme::Swamp: return &envSwampList;
        case eBGTheme::Winter1:
        case eBGTheme::Winter2: return &envWinterList;
        case eBGTheme::RockArea: return &envRockAreaList;
        case eBGTheme::Island: return &envIslandList;
        // Themes without decorations, including an index of -1 from coChangeBG, give null, and
        // ActiveRandomEnv then shows nothing.
        default: return nullptr;
    }
}

void GameManager::ActiveRandomEnv(eBGTheme theme) {
    // Clearing comes before the early returns, so power saving or the lowest graphics option also
    // removes a decoration already showing.
    AllEnvDeactive();
    if (SystemUtil::IsPowerSavingMode() || GameOption::GetOptionValue(eOptionType::GameGraphics) == 0) return;
    const std::vector<engine::Ref<engine::GameObject>>* list = EnvList(theme);
    if (!list || list->empty()) return;
    if (engine::GameObject* go = (*list)[engine::Random::Range(0, static_cast<int>(list->size()))].get()) go->SetActive(true);
}

void GameManager::AllEnvDeactive() {
    for (const auto* list : {&envForestList, &envDesertList, &envSwampList, &envWinterList, &envRockAreaList, &envIslandList})
        for (const auto& ref : *list)
            if (engine::GameObject* go = ref.get()) go->SetActive(false);
}

void GameManager::UpdateBG() {
    UIManager* ui = UIManager::Instance();
    // Starts from the scene's width each time rather than the current one, so repeated calls do
    // not add up. With 700 and a frame difference of 60, the pictures become 800 wide and sit at
    // -800, 0 and 800.
    int width = orgBgWidth;
    if (ui->NeedToResizeFrame()) width += ui->GetFrameDiffHeight() + 40;
    const float w = static_cast<float>(width);
    const std::pair<widgets::Texture*, float> pictures[] = {{bgLeft.get(), -w}, {bgCurrent.get(), 0}, {bgRight.get(), w}};
    for (const auto& [picture, x] : pictures) {
        if (!picture) continue;
        picture->SetWidth(width);
        picture->gameObject()->transform().SetLocalPosition({x, 0, 0});
    }
}

void GameManager::ChangeCameraSize() {
    UIManager* ui = UIManager::Instance();
    // An offset of 49 gives 0.2, and the cameras move to y = -0.2.
    battleCameraOffsetY = static_cast<float>(ui->screenYOffsetSize) / 245.0f;
    for (const auto& camera : mainCamera)
        if (engine::Camera* c = camera.get()) c->transform().SetPosition({0, -battleCameraOffsetY, 0});
    UpdateBG();
    if (engine::GameObject* container = mainCameraContainer.get()) {
        const widgets::UIRoot* root = ui->uiRoot.get();
        const float scale = root ? root->gameObject()->transform().localScale().y : 1.0f;
        const widgets::Texture* current = bgCurrent.get();
        engine::Vector3 p = container->transform().localPosition();
        // The container's height follows the centre picture, read after UpdateBG has set its
        // width: at scale 0.5, a height of 687 gives 50 and one of 587 gives 0.
        p.y = scale * static_cast<float>((current ? current->height() : 0) - 587);
        container->transform().SetLocalPosition(p);
    }
    switch (currentGameType) {
        case eGameType::WorldMapDungeon: ui->SetEnvironmentToWorldMapDungeon(); break;
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle: ui->SetEnvironmentToGuildBattle(); break;
        // A raid leaves the environment as it is, whereas modes not listed reset it.
        case eGameType::Raid: break;
        default: ui->ResetEnvironment(); break;
    }
}

// ---- battle-info entries

void GameManager::RelayBuffGrid() {
    if (widgets::Grid* grid = leftBuffGrid.get()) grid->Reposition();
}

void GameManager::ShowBuffInfo(eBuffInfo buffInfo) {
    // The enum value is the index, so the panel's list must keep the enum's order; a value past
    // its end toggles nothing.
    const size_t i = static_cast<size_t>(buffInfo);
    if (i < leftPvPBuff.size())
        if (engine::GameObject* entry = leftPvPBuff[i].get()) entry->SetActive(true);
    UpdateBuffLabel(buffInfo);
    RelayBuffGrid();
}

void GameManager::HideBuffInfo(eBuffInfo buffInfo) {
    const size_t i = static_cast<size_t>(buffInfo);
    if (i < leftPvPBuff.size())
        if (engine::GameObject* entry = leftPvPBuff[i].get()) entry->SetActive(false);
    RelayBuffGrid();
}

// Does not lay out the grid again; the next ShowBuffInfo or HideBuffInfo does.
void GameManager::HideAllBuffInfo() {
    for (const auto& ref : leftPvPBuff)
        if (engine::GameObject* entry = ref.get()) entry->SetActive(false);
}

// UpdateBuffLabel and the entries' explanation boxes: GameManagerBuffInfo.cpp.

void GameManager::UpdateAllyCountDebuffInfo() {
    // Calling this while the entry is already visible still refreshes its percentage, since
    // ShowBuffInfo updates the label.
    if (Unit::GetAliveCountPenaltyPercentage() != 0) ShowBuffInfo(eBuffInfo::AliveAllyCountPenalty);
    else HideBuffInfo(eBuffInfo::AliveAllyCountPenalty);
}
