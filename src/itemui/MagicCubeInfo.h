#pragma once
// One magic cube recipe, built by its constructor from the recipe id.
#include <cstdint>
#include <string>

#include "items/ItemVocabulary.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "itemui/eMagicCubeItemType.h"
#include "itemui/eMagicCubeProductID.h"
#include "player/eAssetType.h"

class MagicCubeInfo {
public:
    eMagicCubeItemType magicCubeItemType = eMagicCubeItemType::Normal;
    eMagicCubeProductID productID = eMagicCubeProductID::SocketJewelry;
    std::string productSprite, productTitle, productDescript;
    int needMaterialCount = 0;  // slots (normal kind) or pieces of the first material (crystal kinds)
    eItemType materialItemType = eItemType::Material;
    eItemID materialItemID = eItemID::None;  // ignored for jewels
    eItemQuality materialItemQuality = eItemQuality::C;
    int materialReinfoceLevel = 0;  // exact level when above 0; the least source level for transfers
    eAssetType productAsset = eAssetType::Gold;
    int64_t productAmount = 0;
    eItemType resultItemType = eItemType::Material;
    eItemID resultItemItemID = eItemID::None;
    eItemQuality resultItemQuality = eItemQuality::C;
    int resultAmount = 1;  // soul dust per stone; the transferred percentage for transfers
    int needMaterial2Count = 0;
    eItemType material2ItemType = eItemType::Material;
    eItemID material2ItemID = eItemID::None;
    eItemQuality material2ItemQuality = eItemQuality::C;

    MagicCubeInfo() = default;
    explicit MagicCubeInfo(eMagicCubeProductID id);
};
