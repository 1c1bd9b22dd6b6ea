#pragma once
// The hellfire town of the world map: the alchemist, the forge, the enchantress, the special market, the
// temporary storage and region mines 4 to 6. Its set-up leaves the mines as the scene made them.
#include "core/Singleton.h"
#include "worldmap/WorldMapTown.h"

class WorldMapHellfire : public SingletonMono_Destroyable<WorldMapHellfire>, public WorldMapTown {
public:
    WorldMapHellfire() : WorldMapTown(eWorldMapMode::Hellfire) {}

    static WorldMapHellfire* Create(engine::GameObject* parent);
    static WorldMapHellfire* Current() { return live_.get(); }  // never creates the screen
    // The map's town once it is built (it waits under the hidden hellfire map, where the singleton's
    // search does not look), else the singleton's own.
    static WorldMapHellfire* Instance() {
        if (WorldMapHellfire* town = live_.get()) return town;
        return SingletonMono_Destroyable::Instance();
    }

    void Init() {}           // the hellfire's mines are not set up by their screen
    void OnClick_Enchantress();
    void OnClick_Dungeon();  // passes the checks and clicks; no window is defined for it

protected:
    void OnAttached() override;  // the parts, also for an instance made on first use
    void FixedUpdate() override { TownFixedStep(); }

private:
    static inline engine::Ref<WorldMapHellfire> live_;
};
