/*
 * Fills a list with one row per stat plus a final battle power row. Show sets the headings,
 * empties the list and schedules AddStat, which creates the rows for the stored hero; UpdateInfo
 * later refreshes those rows in place. The hero pointer must stay valid while rows use it.
 */
#include "heroes/HeroInfoAbility.h"

#include "core/Locale.h"
#include "heroes/HeroInfoAbilityItem.h"

namespace P = ItemWindowParts;

HeroInfoAbility* HeroInfoAbility::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoAbility");
    auto* a = go->AddComponent<HeroInfoAbility>();
    a->abbLabel = P::Label(go, "AbbLabel");
    a->realLabel = P::Label(go, "RealLabel");
    a->maxLabel = P::Label(go, "MaxLabel");
    a->list = P::MakeList(go, "List", 1);
    return a;
}

void HeroInfoAbility::Show(UserCharacterInfo* shown) {
    hero = shown;
    P::SetText(abbLabel, Locale::Text("축약 수치"));
    P::SetText(realLabel, Locale::Text("실제 수치"));
    P::SetText(maxLabel, Locale::Text("최대 수치"));
    // Drops an AddStat still pending from an earlier Show; otherwise two calls within 0.1 s would
    // fill the list twice.
    CancelInvoke();
    itemList.clear();
    list.Clear();
    engine::Ref<HeroInfoAbility> self(this);
    Invoke("AddStat", 0.1f, [self] {
        if (HeroInfoAbility* s = self.get()) s->AddStat();
    });
}

void HeroInfoAbility::AddStat() {
    engine::GameObject* holder = list.GridObject();
    if (!holder) return;
    for (int s = 0; s < ROW_COUNT; ++s) {
        HeroInfoAbilityItem* row = HeroInfoAbilityItem::Create(holder);
        // The last index, 14, is no stat: the row treats it as battle power.
        row->Init(hero, static_cast<eStatType>(s));
        itemList.emplace_back(row);
    }
    list.ResetView({0, 0, 0}, {0, 0});
}

void HeroInfoAbility::UpdateInfo() {
    for (const auto& ref : itemList)
        if (HeroInfoAbilityItem* row = ref.get()) row->UpdateStatInfo();
}
