/*
 * Builds and drives the name plate that goes with a guild figure on the map. Init ties the plate
 * to its figure and the two cameras and leaves it hidden, then SetUserInfo fills in a member and
 * shows it. UpdatePos carries the figure's position from one camera's view into the other's, at
 * Init and again shortly after the plate is enabled. The player's own plate can offer a change of
 * representative hero, whose result OnResult passes on to the figure.
 */
#include "guild/HeroName.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "guild/WorldMapHero.h"
#include "heroes/ChangeRepresentationHeroItem.h"
#include "itemui/ItemWindowParts.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void HeroName::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* plate = go->AddComponent<HeroName>();
        engine::Ref<HeroName> self(plate);
        // Each tap finds the plate through its Ref, so a callback that outlives the plate does
        // nothing.
        auto on = [self](void (HeroName::*handler)()) {
            return [self, handler] {
                if (HeroName* p = self.get()) (p->*handler)();
            };
        };
        widgets::Button* tap = P::Button(go, "Frame", on(&HeroName::OnClick_ShowUserInfo));
        plate->frame = tap->gameObject()->GetComponent<widgets::Sprite>();
        plate->nickname = P::Label(go, "Nickname");
        plate->online = P::Sprite(go, "Online");
        plate->changeRepresentationHeroContainer =
            P::Button(go, "ChangeRepresentationHero", on(&HeroName::OnClick_ChangeRepresentationHero))->gameObject();
        // The plate under the figure's feet, the change button over its head.
        widgets::Layout::Place(tap->gameObject(), {0, -35}, {110, 36});
        widgets::Layout::Place(plate->changeRepresentationHeroContainer.get(), {0, 35}, {48, 40});
        return go;
    });
}

// The figure and cameras are stored before UpdatePos, which reads all three. The plate is then
// hidden and emptied, so no earlier member's name or marks show before SetUserInfo is called. The
// last two arguments are unused.
void HeroName::Init(WorldMapHero* figure, engine::Ref<engine::Camera> figureCamera, engine::Ref<engine::Camera> plateCamera,
                    bool /*needSetOffsetPos*/, int /*index*/) {
    hero = figure;
    unitCamera = std::move(figureCamera);
    heroNameCamera = std::move(plateCamera);
    UpdatePos();
    gameObject()->SetActive(false);
    if (widgets::Sprite* dot = online.get()) dot->gameObject()->SetActive(false);
    P::SetActive(changeRepresentationHeroContainer, false);
    P::SetText(nickname, "");
}

// Places the plate once more after a short delay, since the figure may have moved since the last
// placement. The Ref covers a plate that is destroyed before the delay runs out.
void HeroName::OnEnable() {
    engine::Ref<HeroName> self(this);
    Invoke("HeroName.UpdatePos", UPDATE_POS_DELAY, [self] {
        if (HeroName* p = self.get()) p->UpdatePos();
    });
}

// Goes from the world to the screen through the figure's camera, then back to the world through
// the plate's camera, so both appear at the same screen point although different cameras draw
// them. If a camera is missing its step is skipped, and without a figure the plate stays where it
// is.
void HeroName::UpdatePos() {
    const WorldMapHero* figure = hero.get();
    if (!figure) return;
    engine::Vector3 at = figure->gameObject()->transform().position();
    if (const engine::Camera* c = unitCamera.get()) at = c->WorldToScreenPoint(at);
    // Drops the depth measured by the first camera, which has no meaning for the second.
    at.z = 0;
    if (const engine::Camera* c = heroNameCamera.get()) at = c->ScreenToWorldPoint(at);
    gameObject()->transform().SetPosition(at);
}

// Puts the plate and its parts on the guild name layer. The list is built with null for any part
// that is missing, and the loop passes over those.
void HeroName::SetLayer() {
    const int layer = static_cast<int>(eLayerType::GuildNameUI);
    for (engine::GameObject* go : {nickname ? nickname->gameObject() : nullptr, frame ? frame->gameObject() : nullptr,
                                   changeRepresentationHeroContainer.get(), online ? online->gameObject() : nullptr,
                                   gameObject()})
        if (go) go->SetLayer(layer);
}

void HeroName::SetShow(bool show) { gameObject()->SetActive(show); }

// Shows a member on the plate. Both marks are switched off first, because the plate may have shown
// someone else, and then at most one is switched on.
void HeroName::SetUserInfo(const GuildUserInfo& member) {
    userInfo = member;
    P::SetText(nickname, ChatText::NoMarkup(member.userNickName));
    if (widgets::Sprite* dot = online.get()) dot->gameObject()->SetActive(false);
    P::SetActive(changeRepresentationHeroContainer, false);
    const bool mine = member.userNo == DataManager::Instance()->GetUserNo();
    // The change button appears only on the player's own plate and only with no message box open.
    // With one open, the player's own plate falls through to the online test like anyone else's.
    if (mine && !MessageBoxManager::Instance()->IsActiveMessageBox()) {
        P::SetActive(changeRepresentationHeroContainer, true);
    } else if (IsOnline(DataManager::GetServerGroup(), Util::GetDiffMin(Util::Now(), member.lastSaveTime))) {
        if (widgets::Sprite* dot = online.get()) dot->gameObject()->SetActive(true);
    }
    // Activating the plate comes last, when its contents are complete. If it was hidden, this also
    // leads to OnEnable and its delayed placement.
    gameObject()->SetActive(true);
}

void HeroName::OnClick_ShowUserInfo() {
    MessageBoxManager* windows = MessageBoxManager::Instance();
    // An open box normally blocks the tap, but the guild detail window is let through, so a
    // profile can be opened from a plate while that window is up.
    if (windows->IsActiveMessageBox() && !windows->IsShowMessageBox(eMessageBoxType::GuildDetailInfo)) return;
    SoundManager::PlayButtonClick();
    if (!net::Reachability::IsReachable()) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
        return;
    }
    windows->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}

void HeroName::OnClick_ChangeRepresentationHero() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ChangeRepresentationHero);
}

// Applies the hero chosen in the change window. The choice is read from a static field of the
// window's row class, not from the object passed in, so it must be read here before another
// selection replaces it.
void HeroName::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::ChangeRepresentationHero || result != eMessageBoxResult::Confirm) return;
    if (WorldMapHero* figure = hero.get()) figure->UpdateCharacter(ChangeRepresentationHeroItem::changedRepHeroID);
}
