/*
 * Shows one guild member as an animated figure with rings and a name plate. Init makes the plate
 * in a separate container and hides the figure; SetUserInfo then stores the member, starts the
 * clip and shows everything. Because the plate is not a child of the figure, layer, visibility and
 * member data are each passed on to it through heroName.
 */
#include "guild/WorldMapHero.h"

#include "codec/Enum.h"
#include "core/UtilScene.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "guild/HeroName.h"
#include "itemui/ItemWindowParts.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

namespace {
constexpr int RING_COUNT = 2;
}

void WorldMapHero::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* hero = go->AddComponent<WorldMapHero>();
        engine::GameObject* body = P::Object(go, "Sprite");
        hero->sprite = body->AddComponent<widgets::Sprite>();
        hero->animator = body->AddComponent<engine::SpriteAnimator>();
        for (int i = 0; i < RING_COUNT; ++i) hero->rings.emplace_back(P::Object(go, "Ring" + std::to_string(i)));
        return go;
    });
}

void WorldMapHero::Init(int sortingOrder, engine::GameObject* container, engine::Ref<engine::Camera> unitCamera,
                        engine::Ref<engine::Camera> heroNameCamera, bool needSetOffsetPos, int index) {
    if (engine::GameObject* plate = UITemplate::Instantiate(HeroName::TEMPLATE_NAME, container)) {
        heroName = plate->GetComponent<HeroName>();
        if (HeroName* name = heroName.get()) name->Init(this, unitCamera, heroNameCamera, needSetOffsetPos, index);
    }
    for (const auto& ring : rings) P::SetActive(ring, false);
    // The order is added to the present depth: 5 with order 3 becomes 8. A second Init on the same
    // figure would add it again and make another plate.
    if (widgets::Sprite* s = sprite.get()) s->SetDepth(s->depth() + sortingOrder);
    gameObject()->SetActive(false);
}

void WorldMapHero::SetLayer(eLayerType layer) {
    if (widgets::Sprite* s = sprite.get()) s->gameObject()->SetLayer(static_cast<int>(layer));
    for (const auto& ring : rings)
        if (engine::GameObject* r = ring.get()) r->SetLayer(static_cast<int>(layer));
    if (HeroName* name = heroName.get()) {
        // The plate goes to GuildNameUI whichever layer the figure is given.
        Util::SetLayer(&name->gameObject()->transform(), eLayerType::GuildNameUI, false);
        name->SetLayer();
    }
}

void WorldMapHero::SetShow(bool show) {
    gameObject()->SetActive(show);
    if (HeroName* name = heroName.get()) name->SetShow(show);
    if (!show) return;
    // A new rate between 0.8 and 1.3 is drawn at each showing, so figures side by side do not all
    // move in step.
    if (engine::SpriteAnimator* a = animator.get()) a->SetClipFps(engine::Random::Range(MIN_FPS, MAX_FPS));
}

void WorldMapHero::SetUserInfo(const GuildUserInfo& member, bool showRing) {
    userInfo = member;
    // The member must be stored before this call, because Acolyte makes it play the hero found in
    // userInfo.
    UpdateCharacter(eUnitID::Acolyte);
    SetShow(true);
    for (const auto& ring : rings) P::SetActive(ring, showRing);
    if (HeroName* name = heroName.get()) name->SetUserInfo(member);
}

void WorldMapHero::UpdateCharacter(eUnitID unitID) {
    if (unitID != eUnitID::Acolyte) userInfo.representationHeroID = unitID;
    if (HeroName* name = heroName.get()) name->userInfo.representationHeroID = userInfo.representationHeroID;
    // The clip's name is the hero's enum name followed by Idle.
    if (engine::SpriteAnimator* a = animator.get()) a->Play(std::string(codec::EnumName(userInfo.representationHeroID)) + "Idle");
}

bool WorldMapHero::IsShown() const { return gameObject()->activeSelf(); }
