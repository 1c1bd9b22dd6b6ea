/*
 * Fetches normal chat per language channel and merges each reply into that channel's cache.
 * UpdateChatList asks for the active language with the cache's last number; OnResult appends the
 * new lines, drops blocked senders, moves the number on and hands the whole cache to the panel if
 * it shows that channel.
 */
#include "social/chat/NormalChatManager.h"

#include <algorithm>

#include "player/DataManager.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "social/BlockListManager.h"
#include "social/chat/ChatManager.h"

void RemoveBlockedSenders(std::vector<ChatInfo>& list) {
    BlockListManager* blocks = BlockListManager::Instance();
    // Walks from the back because an erase shifts just the lines behind it, which are already
    // checked.
    for (size_t i = list.size(); i-- > 0;)
        if (blocks->IsInBlockList(list[i].userNo)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

void NormalChatManager::UpdateChatList() {
    const std::string lang = ChatManager::GetActiveLanguage(false);
    // The first ask for a language creates its empty cache with number 0, and OnResult needs that
    // entry to accept the reply.
    RequestChatListInfo& cache = dictRequestChatList[lang];
    RequestChatListClass request;
    request.userID = DataManager::GetUserID();
    request.communityLang = lang;
    request.lastChatNo = cache.lastChatNo;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestChatList, request.ToJson());
}

// Null means the language was never asked for; an empty list means it has no lines yet.
const std::vector<ChatInfo>* NormalChatManager::GetChatList(const std::string& lang) const {
    auto it = dictRequestChatList.find(lang);
    return it == dictRequestChatList.end() ? nullptr : &it->second.chatList;
}

void NormalChatManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestChatList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<ChatListClass>(data);
    if (!reply) return;
    // Only a channel this run asked for has a cache; a reply naming any other is not ours to keep.
    auto it = dictRequestChatList.find(reply->lang);
    if (it == dictRequestChatList.end()) return;
    RequestChatListInfo& cache = it->second;
    cache.chatList.insert(cache.chatList.end(), reply->chatList.begin(), reply->chatList.end());
    // Filters the whole cache, so older lines of a sender blocked since the last reply go too.
    RemoveBlockedSenders(cache.chatList);
    if (cache.chatList.empty()) return;
    cache.lastChatNo = cache.chatList.back().chatNo;
    ChatManager* chat = ChatManager::Current();
    // A late reply of another channel or language stays in its cache until that channel is shown.
    if (chat && ChatManager::IsShow() && chat->GetCurrentSelectedChatType() == eChatType::Normal &&
        ChatManager::GetActiveLanguage(false) == reply->lang)
        chat->AddChatList(eChatType::Normal, cache.chatList);
}
