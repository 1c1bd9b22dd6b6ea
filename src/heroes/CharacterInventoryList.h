#pragma once
// The hero equipment window's horizontal list of purchased heroes, built 0.1 s after the window opens;
// its first row is then selected and loaded.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/TouchBox.h"

class CharacterInventoryItem;
class UserCharacterInfo;

class CharacterInventoryList : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> container;
    ItemWindowParts::List list;
    engine::Ref<widgets::TouchBox> containerBox;  // the list's touch area
    std::vector<engine::Ref<CharacterInventoryItem>> heroList;

    void Show();
    void Hide();
    bool IsShow() const;
    // The pointer lies on the list (through the UI camera, z 0); while the list is hidden, always.
    bool IsPosInBox() const;
    void UpdateInfo();     // every row's marks
    void UpdateNewIcon();  // every row's better-item mark
    void SetUnselect();
    void SetSelectHero(UserCharacterInfo* hero);  // selects its row without loading it, and scrolls to it
    UserCharacterInfo* GetSelectedHero() const;
    CharacterInventoryItem* GetSelectedHeroInventoryItem() const;
    void ResetView(int focusIndex);

    static CharacterInventoryList* Create(engine::GameObject* parent);

private:
    void AddHeroList();
};
