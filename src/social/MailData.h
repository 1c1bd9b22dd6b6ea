#pragma once
// The player's local mail: the mails in order of arrival and those collected in the mail box, which stay
// in the list (and in a save's text) until the next save drops them.
#include <string>

#include "social/MailList.h"

class MailData {
public:
    MailList tempToRemoveMailList;  // collected, dropped at the next save; the same objects as in mailList
    MailList mailList;              // oldest first

    void AddMail(MailInfo mail);                // appends it; UserData::AddMail sets its times first
    void RemoveTempMail(const MailInfo& mail);  // marks that stored mail (found by identity) collected
    void UpdateMailList();                      // drops the mails whose expiry has come
    void ProcessTempRemoveMail();               // drops the marked mails
    // The stored mails without the marked ones, latest expiry first: a fresh list of the same objects, so a
    // change made through it (a partly collected mail) changes the stored mail.
    MailList GetSortedMailList() const;

    std::string ToJson() const;  // the mail list as a JSON array of mail records, marked ones included
    // Appends the saved mails and raises the mail alarm when there is at least one. An empty text changes
    // nothing and is fine; an unreadable one (not a list of mails, or a mail whose times are not time
    // texts) changes nothing and gives false.
    bool SetData(const std::string& data);
};
