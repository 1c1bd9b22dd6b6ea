#pragma once
// The catalogue's rules that do not need a record: reward and price curves and which offers each tab
// lists under given conditions. StoreInfo and StoreData read the conditions from the running game.
#include <vector>

#include "server/eStoreItemID.h"
#include "store/eStoreType.h"

namespace StoreRules {

// What decides a tab's list.
struct Conditions {
    int mainServer = 99;
    int group = 5;
    bool anewVersion = true;  // the current edition
    int stage = 1;            // highest forest stage ever cleared
    int maxDungeonTicketCount = 5;
    int maxPvPTicketCount = 5;
};

Conditions Current();  // from the running game and the player's state

// The offers of a tab in display order, before the limit check (any other value: none).
std::vector<eStoreItemID> TabIds(eStoreType tab, const Conditions& c);

int FreeCoinGold(bool inited, int stage, float guildEffect);
int AdSpeed3XSeconds(bool inited, float guildEffect);
int AdJewelAmount(int count);
int BlessingJewelHonorPrice(int count);

}  // namespace StoreRules
