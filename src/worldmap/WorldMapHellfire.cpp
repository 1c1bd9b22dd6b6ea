/*
 * Furnishes the hellfire town as soon as its component is attached, so Create needs no further
 * set-up call. Attaching also records the town in live_, which Instance asks before the
 * singleton's own search. The two buildings added here both end in OpenBuilding.
 */
#include "worldmap/WorldMapHellfire.h"

#include "worldmap/HellFireMine.h"
#include "worldmap/HellFireMiner.h"

WorldMapHellfire* WorldMapHellfire::Create(engine::GameObject* parent) {
    return engine::GameObject::Create("HellfireTown", parent)->AddComponent<WorldMapHellfire>();
}

void WorldMapHellfire::OnAttached() {
    live_ = this;
    // Weak, so a click arriving after the town is gone does nothing.
    engine::Ref<WorldMapHellfire> self(this);
    engine::GameObject* buttons = MakeTownParts(gameObject(), 4, [](engine::GameObject* parent, int n) -> IceKingdomMine* {
        return IceKingdomMine::Create<HellFireMine, HellFireMiner>(parent, n);
    });
    AddBuildings(buttons, {{"Enchantress",
                            [self] {
                                if (WorldMapHellfire* town = self.get()) town->OnClick_Enchantress();
                            }},
                           {"Dungeon", [self] {
                                if (WorldMapHellfire* town = self.get()) town->OnClick_Dungeon();
                            }}});
}

void WorldMapHellfire::OnClick_Enchantress() { OpenBuilding(eMessageBoxType::Enchantress); }

void WorldMapHellfire::OnClick_Dungeon() { OpenBuilding(eMessageBoxType::None); }
