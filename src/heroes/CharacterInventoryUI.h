#pragma once
// The hero equipment window. Only what the main screen and the bag ask of it so far: whether it is shown,
// the hero it shows, the toggle of the bag's button, the new-equipment test and its battle tick.
class UserCharacterInfo;

class CharacterInventoryUI {
public:
    static inline bool show = false;                          // the hero equipment window is shown
    static inline UserCharacterInfo* selectedHero = nullptr;  // the hero it shows (the roster owns it)
    static inline int battleUpdates = 0;                      // battle ticks it was given

    static void Hide() { show = false; }
    static void ShowOrHide() { show = !show; }
    static void BattleUpdate() { ++battleUpdates; }
    static UserCharacterInfo* GetSelectedHero() { return selectedHero; }
    // A better item for the hero lies in the bag.
    static bool IsExistAutoEquipItem(UserCharacterInfo& hero);
};
