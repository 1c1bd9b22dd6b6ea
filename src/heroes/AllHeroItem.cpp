/*
 * Fills one roster card and passes its clicks on. The template builds the widgets and ties the
 * buttons to the row, Init binds a hero that the card points to but does not own, and the portrait
 * click goes to AllHeroList, which decides what is selected. RegisterTemplate has to run before
 * the list makes its rows by name.
 */
#include "heroes/AllHeroItem.h"

#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "heroes/AllHeroList.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void AllHeroItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<AllHeroItem>();
        engine::Ref<AllHeroItem> self(row);
        // The click handlers fetch the row through a Ref when they fire and do nothing if it
        // yields null.
        P::Button(go, "Button", [self] {
            if (AllHeroItem* r = self.get()) r->OnClick_Item();
        });
        row->icon = P::Sprite(go, "Icon");
        row->heroName = P::Label(go, "HeroName");
        row->classIcon = P::Button(go, "ClassIcon", [self] {
                             if (AllHeroItem* r = self.get()) r->OnClick_JobInfo();
                         })->gameObject()->GetComponent<widgets::Sprite>();
        row->selectFrame = P::Object(go, "SelectFrame");
        row->purchasedFrame = P::Object(go, "PurchasedFrame");
        // A 150 x 150 card: the portrait button, the job mark in its top-right corner clear of its middle.
        namespace L = widgets::Layout;
        L::Size(go->FindChild("Button"), {150, 150});
        L::Size(row->icon->gameObject(), {120, 120});
        L::Place(row->classIcon->gameObject(), {52, 52}, {40, 40});
        L::Place(row->heroName->gameObject(), {0, -60}, {140, 28});
        return go;
    });
}

void AllHeroItem::Init(UserCharacterInfo* row) {
    hero = row;
    // A null hero is stored, but the widgets keep what they showed before.
    if (!hero) return;
    P::SetText(heroName, hero->GetHeroName());
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    if (widgets::Sprite* s = classIcon.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    SetSelect(false);
    UpdatePurchaseFrame();
}

void AllHeroItem::SetSelect(bool select) {
    selected = select;
    P::SetActive(selectFrame, select);
}

// A row without a hero shows no owned mark.
void AllHeroItem::UpdatePurchaseFrame() { P::SetActive(purchasedFrame, hero && hero->purchased); }

void AllHeroItem::OnClick_Item() {
    ToolTip::Hide();
    // The row does not mark itself: the list first clears the mark on its rows, then calls back
    // SetSelect(true) here.
    if (AllHeroList* list = AllHeroList::Current()) list->SetSelect(this);
}

void AllHeroItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    widgets::Sprite* s = classIcon.get();
    // The hint hangs on the job mark, or on the whole card when that sprite is gone.
    ToolTip::Show(s ? s->gameObject() : gameObject(), hero->GetJobName(), ePosDirection::Auto, false);
}
