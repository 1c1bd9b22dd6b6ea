/*
 * Keeps the local mails as shared objects and handles their expiry, removal and saved text.
 * Collecting only marks a mail, and ProcessTempRemoveMail later erases the marked ones. Until then
 * GetSortedMailList leaves them out while ToJson still writes them.
 */
#include "social/MailData.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilTime.h"
#include "ui/AlramManager.h"

namespace {

// The expiry as a point in time; an unset or unreadable one sorts as the earliest.
Util::DateTime Expiry(const MailInfo& mail) {
    if (mail.remainTime.empty()) return Util::DateTime::min();
    return Util::TryDateTimeParse(mail.remainTime).value_or(Util::DateTime::min());
}

}  // namespace

void MailData::AddMail(MailInfo mail) { mailList.push_back(std::move(mail)); }

void MailData::RemoveTempMail(const MailInfo& mail) {
    const size_t at = mailList.IndexOf(&mail);
    if (at != MailList::npos) tempToRemoveMailList.push_back(mailList.Shared(at));
}

void MailData::UpdateMailList() {
    // Backwards, so an erase does not shift mails still to be checked. A mail without an expiry
    // counts as 0 seconds and is dropped too.
    for (size_t i = mailList.size(); i-- > 0;)
        if (mailList[i].GetRemainSeconds() <= 0) mailList.EraseAt(i);
}

void MailData::ProcessTempRemoveMail() {
    for (const MailList::Ptr& marked : tempToRemoveMailList.Shared()) {
        // A marked mail may already be gone through expiry, or be marked twice; it is then not
        // found and is skipped.
        const size_t at = mailList.IndexOf(marked.get());
        if (at != MailList::npos) mailList.EraseAt(at);
    }
    tempToRemoveMailList.clear();
}

MailList MailData::GetSortedMailList() const {
    MailList list;
    for (const MailList::Ptr& mail : mailList.Shared())
        if (tempToRemoveMailList.IndexOf(mail.get()) == MailList::npos) list.push_back(mail);
    // The sort is stable, so mails with equal expiry keep their order of arrival.
    list.Sort([](const MailInfo& a, const MailInfo& b) { return Expiry(a) > Expiry(b); });
    return list;
}

std::string MailData::ToJson() const {
    codec::Json list = codec::Json::array();
    for (const MailInfo& m : mailList) list.push_back(codec::ToJson(static_cast<const MailInfoClass&>(m)));
    return codec::DumpJson(list);
}

bool MailData::SetData(const std::string& data) {
    if (data.empty()) return true;
    codec::Json list;
    if (!codec::ParseJson(data, list) || !list.is_array()) return false;
    // Records are gathered here first: if the third one is unreadable, the two before it are not
    // added either.
    MailList loaded;
    for (const codec::Json& entry : list) {
        MailInfo mail;
        if (!codec::FromJson(entry, static_cast<MailInfoClass&>(mail), nullptr)) return false;
        if (!Util::ReadTimeText(mail.date, "_mailData: date") || !Util::ReadTimeText(mail.remainTime, "_mailData: remainTime"))
            return false;
        loaded.push_back(std::move(mail));
    }
    // Appends without looking for duplicates, so loading the same text twice lists its mails
    // twice.
    for (const MailList::Ptr& mail : loaded.Shared()) mailList.push_back(mail);
    if (!loaded.empty()) AlramManager::SetShowNew(eAlramType::Mail);
    return true;
}
