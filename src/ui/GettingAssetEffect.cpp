/*
 * Runs one pooled coin burst from start to payout. StartAni() stores the amount and its currency,
 * gathers the child pieces and starts coDoAni(), which spreads the pieces, sends them to the bar's
 * cell and ends in Finish(). Credit() is the one place that pays, and it empties pendingAmount as
 * it does, so Finish(), a restart and OnDisable() can each call it without paying twice. The
 * routine relies on goldList and goldStartPos, which StartAni() fills side by side, one entry per
 * piece.
 */
#include "ui/GettingAssetEffect.h"

#include <algorithm>
#include <cmath>

#include "core/AssetVocabulary.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "ui/AssetItem.h"
#include "ui/AssetUI.h"
#include "ui/HudScene.h"
#include "widgets/Sprite.h"
#include "widgets/TweenPosition.h"

namespace {

constexpr float BURST_TIME = 0.2f;
constexpr float FLIGHT_TIME = 0.7f;

}  // namespace

void GettingAssetEffect::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        for (int i = 0; i < PIECE_COUNT; ++i) {
            engine::GameObject* piece = engine::GameObject::Create("Coin", go);
            piece->AddComponent<widgets::Sprite>();
            // A ring of home positions around the burst's centre.
            const float angle = 6.2831853f * static_cast<float>(i) / PIECE_COUNT;
            // With 8 pieces the step is 45 degrees: piece 0 rests at (40, 0), piece 2 at about (0,
            // 40).
            piece->transform().SetLocalPosition({40.0f * std::cos(angle), 40.0f * std::sin(angle), 0});
        }
        auto* effect = go->AddComponent<GettingAssetEffect>();
        effect->animationCurve = {engine::AnimationCurve(), engine::AnimationCurve::EaseInOut(0, 0, 1, 1)};
        return go;
    });
}

size_t GettingAssetEffect::UsedPieces() const {
    // With the template's 8 pieces silver uses all 8 and another currency 3. An effect with 2
    // pieces uses 2, so an index below the result always fits goldList.
    return assetType == eAssetType::Silver ? goldList.size() : std::min<size_t>(goldList.size(), PIECES_FOR_OTHER);
}

const engine::AnimationCurve& GettingAssetEffect::RandomCurve() const {
    static const engine::AnimationCurve straight;
    if (animationCurve.empty()) return straight;
    // The index must stay below size(), so this relies on Range leaving out its upper bound: two
    // curves give 0 or 1.
    return animationCurve[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animationCurve.size())))];
}

void GettingAssetEffect::StartAni(std::shared_ptr<PoolingObjectInfo> p, eAssetType type, int64_t amount) {
    // A run cut short keeps its own credit.
    Credit();
    poi = std::move(p);
    assetType = type;
    pendingAmount = amount;
    playedSounds = 0;
    goldList.clear();
    goldStartPos.clear();
    const size_t pieces = gameObject()->childCount();
    for (size_t i = 0; i < pieces; ++i) {
        engine::GameObject* piece = gameObject()->GetChild(i);
        // Home positions are recorded on the first run only. A later run finds the pieces where
        // the last flight left them, so they go back to initPos before their home is read below.
        if (!inited) initPos.push_back(piece->transform().localPosition());
        else if (i < initPos.size()) piece->transform().SetLocalPosition(initPos[i]);
        if (auto* s = piece->GetComponent<widgets::Sprite>()) {
            s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(type));
            s->SetSpriteName(Util::GetAssetSprite(type));
        }
        goldList.emplace_back(piece);
        engine::Vector3 home = piece->transform().localPosition();
        home.z = 0;
        goldStartPos.push_back(home);
        piece->transform().SetLocalPosition({0, 0, 0});
        piece->SetActive(false);
    }
    inited = true;
    // A routine needs an active object to run on, so an inactive effect pays and returns to the
    // pool at once. Finish() needs poi and goldList, which are set by now.
    if (!gameObject()->activeInHierarchy()) {
        Finish();
        return;
    }
    StartCoroutine(coDoAni(this));
}

void GettingAssetEffect::PlaySound(const std::string& sound) {
    if (assetType != eAssetType::Silver) return;
    ++playedSounds;
    SoundManager::Instance()->PlaySound(sound);
}

void GettingAssetEffect::Credit() {
    const int64_t amount = pendingAmount;
    // Emptied before the call, so a Credit() reached from inside UpdateAsset finds 0 and pays
    // nothing.
    pendingAmount = 0;
    if (amount != 0) DataManager::Instance()->UpdateAsset(assetType, amount);
}

void GettingAssetEffect::Finish() {
    Credit();
    for (const auto& ref : goldList)
        if (engine::GameObject* piece = ref.get()) piece->SetActive(false);
    // Moved out first, so a second Finish() finds poi empty and does not return the same entry
    // again.
    std::shared_ptr<PoolingObjectInfo> entry = std::move(poi);
    if (entry) PoolingManager::Instance()->ReturnInPooling(entry);
}

void GettingAssetEffect::OnDisable() { Credit(); }

// After the first frame the waits add up to 0.1 + 0.3 + 0.08 + 0.08 + 0.7 = 1.26 seconds. The
// flight starts at 0.4 and lands at 1.1, so the amount is paid about 0.16 seconds after landing.
engine::Routine GettingAssetEffect::coDoAni(GettingAssetEffect* self) {
    co_await engine::NextFrame{};
    self->PlaySound(SOUND);
    co_await engine::WaitForSeconds{0.1f};

    self->PlaySound(SOUND);
    const size_t used = self->UsedPieces();
    for (size_t i = 0; i < used; ++i) {
        engine::GameObject* piece = self->goldList[i].get();
        if (!piece) continue;
        piece->SetActive(true);
        auto* tween = widgets::TweenPosition::Begin(piece, BURST_TIME, self->goldStartPos[i]);
        tween->animationCurve = self->RandomCurve();
    }
    // Longer than BURST_TIME, so the ring stands still for 0.1 seconds before the flight.
    co_await engine::WaitForSeconds{0.3f};

    for (size_t i = 0; i < used; ++i)
        if (engine::GameObject* piece = self->goldList[i].get())
            if (auto* s = piece->GetComponent<widgets::Sprite>()) s->SetDepth(0);
    AssetUI* bar = AssetUI::Current();
    AssetItem* cell = bar ? bar->GetAssetItem(self->assetType) : nullptr;
    if (!cell) {
        self->Finish();
        co_return;
    }
    // The cell's icon in this effect's own space.
    engine::Vector3 target = self->gameObject()->transform().InverseTransformPoint(cell->GetIconPos());
    target.z = 0;
    for (size_t i = 0; i < used; ++i) {
        engine::GameObject* piece = self->goldList[i].get();
        if (!piece) continue;
        auto* tween = widgets::TweenPosition::Begin(piece, FLIGHT_TIME, target);
        tween->animationCurve = self->RandomCurve();
    }
    co_await engine::WaitForSeconds{0.08f};
    self->PlaySound(SOUND);
    co_await engine::WaitForSeconds{0.08f};
    self->PlaySound(SOUND);
    co_await engine::WaitForSeconds{FLIGHT_TIME};
    self->Finish();
}
