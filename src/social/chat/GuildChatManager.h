#pragma once
// Guild chat: the cache of the player's guild, asked for with its newest number. The cache belongs to one
// guild: when the player's guild changes it is emptied and counts from 0 again, and a reply for another
// guild is dropped.
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "server/ChatRecords.h"
#include "server/iWWWResult.h"

class GuildChatManager : public SingletonMono<GuildChatManager>, public iWWWResult {
public:
    std::vector<ChatInfo> chatList;  // arrival order
    int lastChatNo = 0;
    int cachedGuildNo = 0;     // the guild the cache belongs to
    int requestedGuildNo = 0;  // the guild of the ask in flight
    // The guild hub's chat, told after every good reply once the hub has registered.
    std::function<void()> guildMain;

    void Init() {}
    void SetGuildMenuMain(std::function<void()> hub) { guildMain = std::move(hub); }
    void UpdateChatList();
    const std::vector<ChatInfo>& GetChatList() const { return chatList; }
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

private:
    void FollowGuild(int guildNo);  // empties the cache when the guild is another one
};
