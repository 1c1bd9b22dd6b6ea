#pragma once
// The hellfire town of the world map. Only its forge and enchantress buildings so far.
#include "core/Singleton.h"
#include "ui/iMessageBox.h"

class WorldMapHellfire : public SingletonMono_Destroyable<WorldMapHellfire>, public iMessageBox {
public:
    void OnClick_Forge();        // the smithy
    void OnClick_Enchantress();  // the enchantress
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

private:
    // A building button acts only in the running game, with no window open, on this map, storage closed.
    static bool CanTouch();
};
