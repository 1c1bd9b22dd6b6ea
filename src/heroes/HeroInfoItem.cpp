/*
 * Draws one hero as a selectable portrait with its job icon and frames for selection and
 * assignment. Init binds the hero and resets the row, and UpdateInfo derives the frames from the
 * hero's positions and the user's save data, so it can be repeated whenever those change. A click
 * passes the row to the live hero view, unless the hero is held by the island season.
 */
#include "heroes/HeroInfoItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"
#include "worldmapmodes/WorldMapIsland.h"

namespace P = ItemWindowParts;

HeroInfoItem* HeroInfoItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoItem");
    auto* row = go->AddComponent<HeroInfoItem>();
    BuildWidgets(go, row);
    return row;
}

void HeroInfoItem::BuildWidgets(engine::GameObject* go, HeroInfoItem* row) {
    engine::Ref<HeroInfoItem> self(row);
    // The icon is the sprite on the button's own object, so the portrait itself takes the click.
    row->icon = P::Button(go, "Icon", [self] {
                    if (HeroInfoItem* s = self.get()) s->OnClick_Item();
                })->gameObject()->GetComponent<widgets::Sprite>();
    row->classContainer = P::Object(go, "ClassContainer");
    row->classSprite = P::Sprite(row->classContainer.get(), "Class");
    row->selectFrame = P::Object(go, "SelectFrame");
    row->allocatedFrameSprite = P::Sprite(go, "AllocatedFrame");
    row->allocatedFrame = row->allocatedFrameSprite->gameObject();
    row->unavailabelContainer = P::Object(go, "Unavailable");
    widgets::Layout::Size(row->icon->gameObject(), {60, 60});
}

void HeroInfoItem::ShowIslandHeldToast() const {
    Toast::Show(eToastType::NormalMessage,
                Locale::Text("현재 자원섬 시즌에 참가중으로 변경할 수 없습니다.\r\n변경하려면 자원섬 시즌 참가를 취소하세요."), 0, 2.3f);
    WorldMapIsland::CancelParticipant();
}

void HeroInfoItem::Init(UserCharacterInfo* shown) {
    hero = shown;
    // With a null hero the sprites keep their old images, and UpdateInfo returns at once, leaving
    // all frames hidden.
    if (hero)
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    P::SetActive(selectFrame, false);
    P::SetActive(allocatedFrame, false);
    P::SetActive(unavailabelContainer, false);
    P::SetActive(classContainer, true);
    if (hero)
        if (widgets::Sprite* s = classSprite.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    inited = true;
    UpdateInfo();
}

bool HeroInfoItem::IsHeldByIsland() const {
    UserData* user = DataManager::Instance()->userData.get();
    // An island position alone does not hold a hero; the user must also be participating in the
    // season. Without user data nobody is held.
    return hero && user && user->userSaveData.participateIsland && hero->islandPosition != eUnitPosition::None;
}

void HeroInfoItem::UpdateInfo() {
    if (!hero) return;
    P::SetActive(unavailabelContainer, false);
    P::SetActive(classContainer, true);
    P::SetActive(allocatedFrame, false);
    // Back to white with the alpha kept, since an earlier call may have left the island tint on
    // the frame.
    if (widgets::Sprite* s = allocatedFrameSprite.get()) s->SetColor(engine::Color{1, 1, 1, s->alpha()});
    if (IsHeldByIsland()) {
        P::SetActive(unavailabelContainer, true);
        P::SetActive(classContainer, false);
        // A held hero shows only the unavailable mark; the assignment frame stays hidden.
        return;
    }
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data the first formation, index 0, is used.
    const int index = user ? user->userSaveData.teamFormatinoIndex : 0;
    P::SetActive(allocatedFrame, hero->GetPosition(index) != eUnitPosition::None);
    // Reached with an island position only while the hero is not held. The frame then appears even
    // if the hero has no place in the current team formation, and the tint replaces white when
    // both apply.
    if (hero->islandPosition != eUnitPosition::None) {
        P::SetActive(allocatedFrame, true);
        if (widgets::Sprite* s = allocatedFrameSprite.get()) s->SetColor(engine::Color{0, 1, 234.0f / 255.0f, s->alpha()});
    }
}

// Changes this row alone; clearing the previously selected row is up to the caller.
void HeroInfoItem::SetSelect() {
    selected = true;
    P::SetActive(selectFrame, true);
}

void HeroInfoItem::SetUnselect() {
    selected = false;
    P::SetActive(selectFrame, false);
}

void HeroInfoItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // Tested at click time from the current save data, not from what the row last displayed, so a
    // held hero never reaches SetSelectedHero from here.
    if (IsHeldByIsland()) {
        ShowIslandHeldToast();
        return;
    }
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->SetSelectedHero(this, false);
}
