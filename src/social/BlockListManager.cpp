/*
 * Holds the block list in memory and ties it to the settings key it was read under. Lookups and
 * edits first pass through EnsureLoaded, which reads the list again when the current key differs;
 * an edit then writes the whole list back and has the chat lists updated.
 */
#include "social/BlockListManager.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilKeys.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "social/chat/ChatManager.h"

BlockListManager* BlockListManager::Instance() {
    static BlockListManager instance;
    return &instance;
}

std::string BlockListManager::GetKey() { return Util::GetServerKey() + "BlockList"; }

void BlockListManager::Init() {
    blockList.clear();
    // Recorded before the read, so an empty or unreadable store still counts as loaded and is not
    // read again on every lookup.
    loadedKey = GetKey();
    LoadData(engine::Settings::GetString(loadedKey, ""));
}

void BlockListManager::LoadData(const std::string& data) {
    if (data.empty()) return;
    // Decoded apart from blockList, so a text that fails halfway leaves no partial entries behind.
    std::vector<BlockListInfo> stored;
    std::string error;
    if (!codec::FromJsonText(data, stored, &error)) {
        engine::Debug::LogError("BlockList: the stored list does not read (" + error + ")");
        return;
    }
    blockList.insert(blockList.end(), stored.begin(), stored.end());
}

void BlockListManager::EnsureLoaded() {
    if (loadedKey != GetKey()) Init();
}

void BlockListManager::SaveBlockList() const { engine::Settings::SetString(loadedKey, codec::ToJsonText(blockList)); }

void BlockListManager::AddBlockList(int userNo, const std::string& nickname, int portrait) {
    // This test also loads the current account's list, which the append and the save below depend
    // on.
    if (IsInBlockList(userNo)) return;
    blockList.push_back({nickname, portrait, userNo, Util::Now()});
    SaveBlockList();
    ChatManager::CheckNeedToUpdateChatList();
}

void BlockListManager::RemoveBlockList(int userNo) {
    EnsureLoaded();
    auto it = std::find_if(blockList.begin(), blockList.end(), [userNo](const BlockListInfo& e) { return e.userNo == userNo; });
    if (it != blockList.end()) blockList.erase(it);
    SaveBlockList();
    ChatManager::CheckNeedToUpdateChatList();
}

bool BlockListManager::IsInBlockList(int userNo) {
    EnsureLoaded();
    return std::any_of(blockList.begin(), blockList.end(), [userNo](const BlockListInfo& e) { return e.userNo == userNo; });
}

const std::vector<BlockListInfo>& BlockListManager::GetBlockList() {
    EnsureLoaded();
    return blockList;
}
