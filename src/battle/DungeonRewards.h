#pragma once
// The clear rewards of the battle-menu dungeons and the raid, and the gold of an infinity run, worked out
// from the dungeon record and the draws alone so that the driver's clears and the sweeps share them. A draw
// is an integer from lo to hi, both included.
#include <cstdint>
#include <functional>
#include <vector>

#include "server/AssetInfoClass.h"
#include "social/MailInfo.h"

class DungeonInfo;

class DungeonRewards {
public:
    using Draw = std::function<int(int lo, int hi)>;
    static int EngineDraw(int lo, int hi);  // the engine's global random source

    // B always; A, S, the extra and (on main servers 1 and 20) the rare material each by their own draw.
    static std::vector<AssetInfoClass> DungeonClear(const DungeonInfo& dungeon, int level, int mainServer, const Draw& draw);
    // Jewels, the raid material and, by the draw, one raid weapon or armour piece with its raid roll.
    static std::vector<AssetInfoClass> RaidClear(DungeonInfo& raid, int level, const Draw& draw);
    // Up to three entries in one mail, more in a second; every mail titled so and holding its entries.
    static std::vector<MailInfo> Mails(const std::vector<AssetInfoClass>& rewards, const std::string& title);

    // Gold of an infinity run that reached the floor: per floor 55000 + 500 × round(min(n, 30)^1.5) for
    // the n floors cleared.
    static int64_t InfinityGold(int currentInfinityStage);
};
