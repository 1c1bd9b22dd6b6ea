#pragma once
// The players this player has blocked, kept on the phone per main server and account (the key
// "<server key>BlockList", one JSON array, oldest first). The profile window blocks and unblocks; every chat
// list drops the lines of a blocked sender. The list follows the signed-in account: it is read again whenever the key
// changes, so another account on the same phone never sees it.
#include <string>
#include <vector>

#include "codec/Record.h"

struct BlockListInfo {
    std::string nickname;  // at the time of blocking
    int portrait{0};
    int userNo{0};
    std::string date;  // "yyyy-MM-dd HH:mm:ss"
    CODEC_RECORD(BlockListInfo, nickname, portrait, userNo, date)
};

class BlockListManager {
public:
    static BlockListManager* Instance();

    void Init();                            // reads the stored list of the signed-in account
    void LoadData(const std::string& data);  // appends the entries of a stored text; a bad text adds none
    static std::string GetKey();
    void SaveBlockList() const;
    void AddBlockList(int userNo, const std::string& nickname, int portrait);
    void RemoveBlockList(int userNo);
    bool IsInBlockList(int userNo);
    const std::vector<BlockListInfo>& GetBlockList();

private:
    void EnsureLoaded();
    std::vector<BlockListInfo> blockList;
    std::string loadedKey;  // the key the list was read under
};
