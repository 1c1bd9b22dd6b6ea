#pragma once
// An item made the way the game makes one: a reset copy of the catalogue template, then SetData.
#include <gtest/gtest.h>

#include <memory>

#include "items/ItemData.h"
#include "items/ItemInfo.h"

namespace testitems {

inline ItemInfo::Ptr CatalogueItem(eItemID id, eItemQuality quality, int reinforce = 0, int count = 1) {
    ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(id, quality);
    EXPECT_TRUE(tmpl) << "no template " << static_cast<int>(id) << "/" << static_cast<int>(quality);
    if (!tmpl) return std::make_shared<ItemInfo>();
    ItemInfo::Ptr item = tmpl->ShallowCopy(true);
    item->SetReinforceLevel(reinforce);
    item->SetItemCount(count);
    item->SetData();
    return item;
}

}  // namespace testitems
