/*
 * Builds a monster row and fills it from a unit id. Init derives the icons from the id and its
 * job, then creates a short-lived unit to read four stats into realStats. The labels show those
 * values abbreviated, and a tap goes through ShowStat, which reads the same array to give the full
 * number.
 */
#include "worldmapmodes/DungeonMonsterInfoItem.h"

#include <cctype>
#include <string>

#include "battle/UnitManager.h"
#include "codec/Enum.h"
#include "combat/Unit.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

// This order is shared by the labels, realStats and the indices 0 to 3 passed by the stat click
// handlers; a change here has to be made in all of them.
constexpr eStatType kStats[4] = {eStatType::Attack, eStatType::Stamina, eStatType::Defence, eStatType::MagicDefence};

}  // namespace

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
        // The weapon is drawn as a button; nothing is defined for a touch on it, so it takes none.
        row->weaponIcon = P::Sprite(go, "WeaponIcon");
        row->weaponIcon->gameObject()->AddComponent<widgets::Button>();
        row->unitName = P::Label(go, "UnitName");
        // Member pointers in stat order let the loop tie button i to its own handler; each lambda
        // copies its pointer, so it does not depend on this local array later.
        void (DungeonMonsterInfoItem::*taps[4])() = {&DungeonMonsterInfoItem::OnClick_Stat1, &DungeonMonsterInfoItem::OnClick_Stat2,
                                                     &DungeonMonsterInfoItem::OnClick_Stat3, &DungeonMonsterInfoItem::OnClick_Stat4};
        // For i from 0 to 3 the x positions are 130, 250, 130, 250 and the y positions 22, 22,
        // -22, -22: attack and stamina above, defence and magic defence below.
        for (size_t i = 0; i < row->stats.size(); ++i) {
            widgets::Button* stat = P::Button(go, "Stat" + std::to_string(i + 1), [self, tap = taps[i]] {
                if (DungeonMonsterInfoItem* r = self.get()) (r->*tap)();
            });
            row->stats[i] = P::Label(stat->gameObject(), "Label");
            // Two by two at the right end.
            widgets::Layout::Place(stat->gameObject(), {i % 2 == 0 ? 130.0f : 250.0f, i < 2 ? 22.0f : -22.0f}, {110, 40});
        }
        // Class, portrait and weapon from the left, the name after them.
        widgets::Layout::Place(job->gameObject(), {-270, 0}, {70, 70});
        widgets::Layout::Place(row->portrait->gameObject(), {-170, 0}, {90, 90});
        widgets::Layout::Place(row->weaponIcon->gameObject(), {-80, 0}, {60, 60});
        widgets::Layout::Place(row->unitName->gameObject(), {0, 0});
        return go;
    });
}

void DungeonMonsterInfoItem::Init(eUnitID id) {
    unitID = id;
    const eUnitJob job = Util::GetUnitJob(id);
    if (widgets::Sprite* s = classIcon.get()) s->SetSpriteName(Util::GetJobIcon(job));
    std::string name(codec::EnumName(id));
    // The portrait's sprite name is the enum name in lower case. The cast to unsigned char is
    // needed because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(name);
    if (widgets::Sprite* s = weaponIcon.get()) {
        s->SetSpriteName(Util::GetAbilityWeaponIcon(job));
        // The button holds a normal sprite name of its own, so it is given the new weapon too and
        // both agree.
        if (auto* button = s->GetComponent<widgets::Button>()) button->normalSprite = s->spriteName();
    }
    P::SetText(unitName, UnitManager::GetUnitName(id));
    // The real numbers come from a hidden unit made for the asking.
    realStats = {};
    // If no unit is made, the array keeps the zeros set just above, so a reused row does not show
    // the previous monster's numbers.
    if (Unit* unit = UnitManager::Instance()->CreateUnit(eUnitTeam::Enemy, id, eUnitPosition::A, nullptr,
                                                         eUnitLevelType::WorldMapDungeonBoss, -1)) {
        unit->SetShow(false);
        for (size_t i = 0; i < realStats.size(); ++i) realStats[i] = unit->GetStatLongValue(kStats[i]);
        // The unit serves only for reading; without this step each Init would leave a hidden enemy
        // behind.
        unit->Remove();
    }
    for (size_t i = 0; i < stats.size(); ++i) P::SetText(stats[i], ExtensionMethods::ToAbbFormat(realStats[i], true));
}

// The index has to be 0 to 3, as it goes unchecked into both arrays. The tooltip is placed by the
// stat's label and takes its number from realStats, so Init has to run first.
void DungeonMonsterInfoItem::ShowStat(int index) {
    SoundManager::PlayButtonClick();
    const size_t i = static_cast<size_t>(index);
    widgets::Label* label = stats[i].get();
    ToolTip::Show(label ? label->gameObject() : nullptr,
                  Format::Str("{0}\r\n{1}", Util::GetStatName(kStats[i], true), ExtensionMethods::ToNumberFormat(realStats[i])),
                  ePosDirection::Auto, false);
}

void DungeonMonsterInfoItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* s = classIcon.get();
    // The job is worked out again from unitID, so the text follows the last Init.
    ToolTip::Show(s ? s->gameObject() : nullptr, Util::GetJobName(Util::GetUnitJob(unitID)), ePosDirection::Auto, false);
}
