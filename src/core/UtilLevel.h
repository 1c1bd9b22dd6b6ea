#pragma once
// Level and experience curves of the ice-kingdom mines, the guilds and the guild research. Only the total
// experience is stored; level, experience within the level, the next need and the progress are derived
// here. Worked in single precision in a fixed order: the results are part of the rules.
#include <cstdint>

namespace Util {

// ---- ice-kingdom mine: ceil(L^1.8 x 10 + 5) x f, f = 2 x mineLevel - 2 when above 1, else 1; cap 20
int32_t GetNeedExpForIceKingdomMineLevelUp(int32_t level, int32_t mineLevel);
int32_t GetIceKingdomMineLevel(int32_t experience, int32_t mineLevel);
int32_t GetIceKingdomMineCurrentExp(int32_t experience, int32_t mineLevel);
int32_t GetNeedExpNextIceKingdomMineLevel(int32_t experience, int32_t mineLevel);
float GetIceKingdomMineExpProgress(int32_t experience, int32_t mineLevel);

// ---- guild: ceil(L^1.8 x 200 + 10); cap 15
int32_t GetNeedExpForGuildLevelUp(int32_t level);
int32_t GetGuildLevel(int32_t experience);
float GetGuildCurrentExp(int32_t experience);
float GetNeedExpNextLevel(int32_t experience);
float GetGuildExpProgress(int32_t experience);

// ---- research: ceil(L^1.4 x 100 + 10); no cap
int32_t GetNeedExpForResearchLevelUp(int32_t level);
int32_t GetResearchLevel(int32_t experience);
float GetResearchCurrentExp(int32_t experience);
float GetResearchNeedExpNextLevel(int32_t experience);
float GetResearchExpProgress(int32_t experience);

}  // namespace Util
