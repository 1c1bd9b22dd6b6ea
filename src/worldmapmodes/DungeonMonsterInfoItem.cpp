#include "worldmapmodes/DungeonMonsterInfoItem.h"

#include <cctype>
#include <string>

#include "battle/UnitManager.h"
#include "codec/Enum.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void DungeonMonsterInfoItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<DungeonMonsterInfoItem>();
        engine::Ref<DungeonMonsterInfoItem> self(row);
        widgets::Button* job = P::Button(go, "ClassIcon", [self] {
            if (DungeonMonsterInfoItem* r = self.get()) r->OnClick_JobInfo();
        });
        row->classIcon = P::Sprite(job->gameObject(), "Icon");
        row->portrait = P::Sprite(go, "Portrait");
        row->weaponIcon = P::Sprite(go, "WeaponIcon");
        row->unitName = P::Label(go, "UnitName");
        // Class, portrait and weapon from the left, the name after them.
        widgets::Layout::Place(job->gameObject(), {-270, 0}, {70, 70});
        widgets::Layout::Place(row->portrait->gameObject(), {-170, 0}, {90, 90});
        widgets::Layout::Place(row->weaponIcon->gameObject(), {-80, 0}, {60, 60});
        widgets::Layout::Place(row->unitName->gameObject(), {80, 0});
        return go;
    });
}

void DungeonMonsterInfoItem::Init(eUnitID id) {
    unitID = id;
    const eUnitJob job = Util::GetUnitJob(id);
    if (widgets::Sprite* s = classIcon.get()) s->SetSpriteName(Util::GetJobIcon(job));
    std::string name(codec::EnumName(id));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(name);
    if (widgets::Sprite* s = weaponIcon.get()) s->SetSpriteName(Util::GetAbilityWeaponIcon(job));
    P::SetText(unitName, UnitManager::GetUnitName(id));
}

void DungeonMonsterInfoItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = classIcon.get();
    ToolTip::Show(s ? s->gameObject() : nullptr, Util::GetJobName(Util::GetUnitJob(unitID)), ePosDirection::Auto, false);
}
