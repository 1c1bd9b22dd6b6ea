#pragma once
// Speech balloons over battle units, at most one per unit. Nothing in the game opens one yet; the service
// stands ready for texts over units.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"

class Balloon;
class Unit;

class BalloonInfo {
public:
    engine::Ref<Balloon> balloon;
    engine::Ref<Unit> unit;
};

class BalloonManager : public SingletonMono_Destroyable<BalloonManager> {
public:
    std::vector<BalloonInfo> balloonList;  // in the order they were made
    float tooltipAppearTime = 10, sumTime = 0, gagAppearTime = 13, sumTimeForGag = 0;
    std::vector<std::string> toolTipList, gagList;

    // `emoticonType` changes nothing.
    void Show(const std::string& text, Unit* unit, int emoticonType, float duration);
    void DoDestroy(Balloon* balloon);
    void DoDestroy(Unit* unit);
    void Clear();
};
