/*
 * Fetches the guild channel's lines and caches them for one guild at a time. UpdateChatList asks
 * for lines using lastChatNo, and OnResult appends the reply and hands the cache to the panel if
 * the guild tab is showing. Both call FollowGuild first, which keeps the cache and lastChatNo tied
 * to the player's present guild.
 */
#include "social/chat/GuildChatManager.h"

#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NormalChatManager.h"

namespace {
int PlayersGuild() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userGuildData.guildInfo.guildNo : 0;
}
}  // namespace

void GuildChatManager::FollowGuild(int guildNo) {
    if (guildNo == cachedGuildNo) return;
    cachedGuildNo = guildNo;
    chatList.clear();
    lastChatNo = 0;
}

void GuildChatManager::UpdateChatList() {
    const int guildNo = PlayersGuild();
    // This comes before the zero check so that leaving a guild also empties the cache.
    FollowGuild(guildNo);
    if (guildNo == 0) return;
    requestedGuildNo = guildNo;
    RequestGuildChatListClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildNo;
    request.lastChatNo = lastChatNo;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildChatList, request.ToJson());
}

void GuildChatManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildChatList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<ChatListClass>(data);
    if (!reply) return;
    const int guildNo = PlayersGuild();
    // The guild can change while a request is under way: asked for guild 5 and now in 8, the cache
    // is cleared for 8 and the reply for 5 is dropped below.
    FollowGuild(guildNo);
    if (guildNo == 0 || requestedGuildNo != guildNo) return;  // asked for a guild the player has left
    chatList.insert(chatList.end(), reply->chatList.begin(), reply->chatList.end());
    RemoveBlockedSenders(chatList);
    if (!chatList.empty()) {
        lastChatNo = chatList.back().chatNo;
        ChatManager* chat = ChatManager::Current();
        if (chat && ChatManager::IsShow() && chat->GetCurrentSelectedChatType() == eChatType::Guild)
            chat->AddChatList(eChatType::Guild, chatList);
    }
    // Runs after each accepted reply, even one that leaves the cache empty, but not after a failed
    // or dropped one.
    if (guildMain) guildMain();
}
