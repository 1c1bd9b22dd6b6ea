/*
 * Keeps the mail hand-over state in memory and mirrors it to the settings store under a key per
 * server and account. Load reads the stored state back and settles it, while the setters change
 * the state and then store or delete it. Storing needs an account, so Load must have run first.
 */
#include "server/MailHandover.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/Format.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/Settings.h"

namespace {

// The cast leaves only the MailInfoClass part to be written. Granting and loading both use this
// function, so equal mails give equal texts and can be compared as strings.
std::string MailText(const MailInfo& mail) { return codec::ToJsonText(static_cast<const MailInfoClass&>(mail)); }

}  // namespace

std::string MailHandover::Key(int userNo) { return Format::Str("{0}MailHandover{1}", Util::GetServerKey(), userNo); }

void MailHandover::Forget() {
    // Clears memory only; the stored state stays for the next Load.
    resumedFor_ = 0;
    state_ = eMailHandoverState::None;
    granted_.clear();
}

void MailHandover::Load(int userNo, const MailList& loadedMails) {
    // Set before anything else because SetSaved below stores through this number, and Store does
    // nothing while it is 0.
    resumedFor_ = userNo;
    state_ = eMailHandoverState::None;
    granted_.clear();
    const std::string stored = engine::Settings::GetString(Key(userNo));
    if (stored.empty()) return;
    // With false as the last argument a parse error throws nothing; it gives a value that is no
    // object, so the state text below stays empty.
    const codec::Json j = codec::Json::parse(stored, nullptr, false);
    const std::string state = j.is_object() && j.contains("state") && j["state"].is_string() ? j["state"].get<std::string>() : "";
    if (state == "Saved") {
        state_ = eMailHandoverState::Saved;
        return;
    }
    if (state != "Granted" || !j.contains("mails") || !j["mails"].is_array()) {
        // Unreadable: the server's copies are the safe side, since a record without them loses nothing.
        engine::Debug::LogWarning("mail hand-over: unreadable stored state dropped");
        engine::Settings::DeleteKey(Key(userNo));
        return;
    }
    std::vector<std::string> loaded;
    for (const MailInfo& mail : loadedMails) loaded.push_back(MailText(mail));
    bool inRecord = false;
    // One match is enough: if three mails were granted and one is still in the loaded list, the
    // record was stored after the grant. An empty list matches nothing.
    for (const codec::Json& m : j["mails"])
        if (m.is_string() && std::find(loaded.begin(), loaded.end(), m.get<std::string>()) != loaded.end()) inRecord = true;
    if (inRecord) {
        SetSaved();
    } else {
        engine::Debug::Log("mail hand-over: the last grant never reached a stored record; the mails come again");
        engine::Settings::DeleteKey(Key(userNo));
    }
}

void MailHandover::SetGranted(const std::vector<MailInfo>& grantedMails) {
    state_ = eMailHandoverState::Granted;
    granted_.clear();
    for (const MailInfo& mail : grantedMails) granted_.push_back(MailText(mail));
    Store();
}

void MailHandover::SetSaved() {
    state_ = eMailHandoverState::Saved;
    granted_.clear();
    Store();
}

void MailHandover::SetDeleted() {
    state_ = eMailHandoverState::None;
    granted_.clear();
    if (resumedFor_ != 0) engine::Settings::DeleteKey(Key(resumedFor_));
}

void MailHandover::Store() const {
    if (resumedFor_ == 0) return;
    codec::Json j;
    j["state"] = state_ == eMailHandoverState::Granted ? "Granted" : "Saved";
    // A Saved state needs no texts, since Load returns before it looks for them.
    if (state_ == eMailHandoverState::Granted) j["mails"] = granted_;
    engine::Settings::SetString(Key(resumedFor_), codec::DumpJson(j));
}
