#pragma once
// The reward grant: the one route by which a reward entry enters the player's state (currencies, items
// into the bag or the storage, boost time), and the local mail that holds rewards for later.
#include <string>
#include <vector>

#include "items/ItemInfo.h"
#include "server/AssetInfoClass.h"

namespace Util {

// Grants one entry; false when it was not granted, whole or in part. An item entry that did not fit
// leaves in `asset.amount` the units still to be granted (the filled stacks keep what they took). Refused
// without a change: an item id without a catalogue template, a non-positive item amount, a reward kind
// that has no place in the player's state, and a non-stackable item whose units do not all have a cell.
bool AddItem(AssetInfoClass& asset);

// A reward entry of a currency (or a reward kind counted by amount), and one of an item at a quality.
AssetInfoClass MakeReward(eAssetType type, int64_t amount);
AssetInfoClass MakeItemReward(eItemID itemID, eItemQuality quality, int64_t count);

// Local mail, expiring 7 days after it was sent.
void SendMail(const std::string& title, std::vector<AssetInfoClass> assetList);
void SendMail(const std::string& title, const AssetInfoClass& asset);
void SendMail(const std::string& title, const ItemInfo& item);

}  // namespace Util
