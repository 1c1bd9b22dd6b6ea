/*
 * Keeps guild gifts as JSON text in the settings until the server confirms them. Send stores a
 * gift and then starts an attempt, at most one at a time per billing number. The reply ends the
 * attempt, removes the stored gift if it was OK, and goes on to the listener. The stored list
 * outlives a run, while underWay knows just the attempts of this one; SendPending starts those
 * that are stored but not under way.
 */
#include "guild/GuildGiftOutbox.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "server/WWWManager.h"

namespace {

// Gives the list a record type that the codec can read and write.
struct KeptGifts {
    std::vector<RequestSendGuildGiftClass> gifts;
    CODEC_RECORD(KeptGifts, gifts)
};

}  // namespace

std::string GuildGiftOutbox::GetKey() { return "GuildGiftOutbox" + Util::GetServerKey(); }

std::vector<RequestSendGuildGiftClass> GuildGiftOutbox::GetPending() const {
    const std::string text = engine::Settings::GetString(GetKey());
    if (text.empty()) return {};
    KeptGifts kept;
    std::string error;
    if (!codec::FromJsonText(text, kept, &error)) {
        // Left stored as it is, so that nothing a later version could read is lost.
        engine::Debug::LogWarning("GuildGiftOutbox: unreadable kept gifts: " + error);
        return {};
    }
    return kept.gifts;
}

void GuildGiftOutbox::Store(const std::vector<RequestSendGuildGiftClass>& pending) const {
    // Nothing left to keep removes the entry altogether, and GetPending treats empty text as no
    // gifts.
    if (pending.empty()) {
        engine::Settings::DeleteKey(GetKey());
        return;
    }
    KeptGifts kept;
    kept.gifts = pending;
    engine::Settings::SetString(GetKey(), codec::ToJsonText(kept));
}

void GuildGiftOutbox::Send(const RequestSendGuildGiftClass& request, iWWWResult* listener) {
    std::vector<RequestSendGuildGiftClass> pending = GetPending();
    auto same = [&](const RequestSendGuildGiftClass& kept) { return kept.billingNo == request.billingNo; };
    // A gift of the same purchase is taken out and the new one goes to the end: with 7 and 8 kept,
    // sending 7 again leaves 8, 7.
    pending.erase(std::remove_if(pending.begin(), pending.end(), same), pending.end());
    pending.push_back(request);
    Store(pending);  // kept before it goes, so that a run cut short sends it again
    StartSend(request, listener);
}

void GuildGiftOutbox::SendPending() {
    // Walks a list read once at the start, so a gift confirmed meanwhile does not disturb the
    // loop.
    for (const RequestSendGuildGiftClass& request : GetPending()) StartSend(request, nullptr);
}

void GuildGiftOutbox::StartSend(const RequestSendGuildGiftClass& request, iWWWResult* listener) {
    // Looking up a new billing number makes an empty slot, so a null pointer here means that
    // nothing is under way for it.
    auto& attempt = underWay[request.billingNo];
    if (attempt) {
        // Under way already: its reply also answers this caller.
        if (listener && !attempt->listener) {
            attempt->listener = listener;
            attempt->listenerLife = listener->LifeToken();
        }
        return;
    }
    attempt = std::make_unique<Attempt>();
    attempt->owner = this;
    attempt->billingNo = request.billingNo;
    attempt->listener = listener;
    // The listener is a plain pointer, and this token is how the attempt can tell later whether it
    // still exists.
    if (listener) attempt->listenerLife = listener->LifeToken();
    WWWManager::Instance()->CallServerAPI(attempt.get(), eServerAPIType::SendGuildGift, request.ToJson());
}

void GuildGiftOutbox::Confirm(int billingNo) {
    // Read afresh, as other gifts may have been stored since this one was sent.
    std::vector<RequestSendGuildGiftClass> pending = GetPending();
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const RequestSendGuildGiftClass& kept) { return kept.billingNo == billingNo; }),
                  pending.end());
    Store(pending);
}

void GuildGiftOutbox::Attempt::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::SendGuildGift) return;
    // Everything this needs is copied out first: the owner forgets this attempt below.
    GuildGiftOutbox* box = owner.get();
    const int billing = billingNo;
    iWWWResult* receiver = listenerLife.expired() ? nullptr : listener;
    if (box) {
        if (result == eServerResult::OK) box->Confirm(billing);
        box->underWay.erase(billing);  // destroys this attempt
    }
    // Last, when the attempt is already forgotten, so a listener that sends again from here starts
    // a new one. From the erase on, just the local copies may be used.
    if (receiver) receiver->OnResult(apiType, result, data);
}
