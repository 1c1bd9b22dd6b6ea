#pragma once
// Asset, rank and title vocabulary: the words, sprites and atlases windows show for currencies and goods,
// ranking grades, PvP and guild battle kinds, reward tiers, stage modes, portraits and prices.
// Words pass through Locale::Text; sprite names do not.
#include <cstdint>
#include <string>

#include "battle/eStageMode.h"
#include "codec/Enum.h"
#include "engine/Math.h"
#include "player/eAssetType.h"
#include "server/WireEnums.h"

// The interface atlases the main screen overlay holds.
#define EATLASTYPE_LIST(X) \
    X(None, 0) X(UIIcon, 1) X(ShopIcon, 2) X(SpellIcon1, 3) X(SpellIcon2, 4) X(Island, 5) X(ItemIcon, 6)
CODEC_ENUM(eAtlasType, int32_t, EATLASTYPE_LIST)

namespace widgets {
class Atlas;
}

namespace Util {

std::string GetAssetString(eAssetType asset);
std::string GetAssetSprite(eAssetType asset);
eAtlasType GetAssetAtlas(eAssetType asset);  // which atlas holds the asset's sprite
// The overlay's atlas of that kind (the scene's atlas of that name while the overlay holds none); null for
// None and for values outside the kinds.
widgets::Atlas* GetAtlas(eAtlasType atlas);
std::string GetAssetAmountString(eAssetType asset);
std::string GetAssetToolTipString(eAssetType asset);
std::string GetIslandTicketSprite(eIslandTicketType ticketType);
std::string GetRankIcon(eRankGrade rank);
std::string GetRankName(eRankGrade rank);
std::string GetPvPName(ePvPType pvpType);
std::string GetGuildBattleName(eGuildBattleType battleType);
std::string GetRankInfoName(int32_t ranking);
std::string GetPvPRewardTierString(int32_t tier);
std::string GetGuildBattleRewardTierString(int32_t tier);
std::string GetStageModeTitle(eStageMode stageMode);
std::string GetPortraitIndex(int32_t index);
std::string GetPortrait(int32_t index);
std::string GetGuildIcon(int32_t index);
std::string GetPriceUnit();
eSystemOS GetOS();
engine::Color ToColor(int32_t r, int32_t g, int32_t b);
engine::Color ToColor(int32_t r, int32_t g, int32_t b, int32_t a);

}  // namespace Util
