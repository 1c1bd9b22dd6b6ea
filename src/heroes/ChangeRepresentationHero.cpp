/*
 * Builds the window template once and fills its list shortly after opening. Show empties the list
 * and schedules AddItem, which makes a row for each hero that GetAllocatedCharacterList(-1)
 * returns. Each row gets its slot, its unit and whether it matches the saved choice; from there
 * the rows handle their own taps.
 */
#include "heroes/ChangeRepresentationHero.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "heroes/ChangeRepresentationHeroItem.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void ChangeRepresentationHero::RegisterTemplate() {
    ChangeRepresentationHeroItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ChangeRepresentationHero";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ChangeRepresentationHero");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ChangeRepresentationHero>();
        w->title = P::Label(body, "Title");
        w->panel = P::MakeList(body, "ScrollView", 1);
        P::PlaceList(w->panel, {HOME_POSITION.x, HOME_POSITION.y}, {0, 0}, 420, -520, {680, 130});  // under the title
        return go;
    });
}

void ChangeRepresentationHero::Show() {
    panel.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("내 대표 영웅 설정"));
    panel.Clear();
    rows.clear();
    engine::Ref<ChangeRepresentationHero> self(this);
    // The callback holds a Ref instead of a bare pointer, so a window destroyed within the 0.1 s
    // delay is found gone and nothing is built.
    Invoke("AddItem", LIST_BUILD_DELAY, [self] {
        if (ChangeRepresentationHero* w = self.get()) w->AddItem();
    });
}

void ChangeRepresentationHero::AddItem() {
    // This drops the references but not the row objects, which Show cleared from the panel.
    // Calling AddItem again without that clearing would append a second set of rows.
    rows.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
        const int current = user->userSaveData.representationHeroID;
        for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(-1)) {
            engine::GameObject* go = P::MakeRow(panel, ChangeRepresentationHeroItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<ChangeRepresentationHeroItem>() : nullptr;
            // A row that could not be made is skipped, so rows never holds an entry for it.
            if (!row) continue;
            row->Init(static_cast<int>(hero->GetUnitPosition(-1)), hero->unitID,
                      static_cast<int>(hero->unitID) == current);
            rows.emplace_back(row);
        }
    }
    ResetView();
}

void ChangeRepresentationHero::ResetView() { panel.ResetView(HOME_POSITION, {0, 0}); }
