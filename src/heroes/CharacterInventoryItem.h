#pragma once
// One row of the hero equipment window's hero list: the hero info strip's row with a mark while a bag
// item would improve its hero. A tap loads its hero into the window.
#include "heroes/HeroInfoItem.h"

class CharacterInventoryItem : public HeroInfoItem {
public:
    engine::Ref<engine::GameObject> newIcon;

    void Init(UserCharacterInfo* hero);
    void UpdateNewIcon();
    void SetSelect(bool updateInventory);
    void OnClick_Item() override;

    static CharacterInventoryItem* Create(engine::GameObject* parent);
};
