#pragma once
// The ice-kingdom town of the world map: the alchemist, the forge, the special market, the material dungeon
// (for guild members), the basement dungeon and the temporary storage with its new-box badge, and region
// mines 1 to 3, which outside main servers 1 and 20 are not offered.
#include "core/Singleton.h"
#include "worldmap/WorldMapTown.h"

class WorldMapIceKingdom : public SingletonMono_Destroyable<WorldMapIceKingdom>, public WorldMapTown {
public:
    WorldMapIceKingdom() : WorldMapTown(eWorldMapMode::IceKingdom) {}

    // The town under `parent` (the world map's ice-kingdom map).
    static WorldMapIceKingdom* Create(engine::GameObject* parent);
    static WorldMapIceKingdom* Current() { return live_.get(); }  // never creates the screen
    // The map's town once it is built (it waits under the hidden ice-kingdom map, where the singleton's
    // search does not look), else the singleton's own.
    static WorldMapIceKingdom* Instance() {
        if (WorldMapIceKingdom* town = live_.get()) return town;
        return SingletonMono_Destroyable::Instance();
    }

    void Init();  // once, from the world map's set-up
    void SetShowStorageNew();
    void OnClick_Dungeon();  // the material dungeon
    void OnClick_Mine();     // the basement dungeon

protected:
    void OnAttached() override;  // the parts, also for an instance made on first use
    void FixedUpdate() override { TownFixedStep(); }

private:
    static inline engine::Ref<WorldMapIceKingdom> live_;
};
