#pragma once
// The player's mail box: the mail list and the mails marked for removal at the next save.
#include <cstdint>
#include <string>
#include <vector>

#include "social/MailInfo.h"

class MailData {
public:
    std::vector<MailInfo> mailList;

    void AddMail(MailInfo mail);               // appends, giving the mail its run id
    void RemoveTempMail(const MailInfo& mail);  // marks it for removal
    void ProcessTempRemoveMail();               // removes the marked mails
    std::vector<MailInfo> GetSortedMailList() const;  // without the marked mails, in list order

    std::string ToJson() const;             // the mail list as a JSON array of mail records
    // An empty text changes nothing and is fine; an unreadable one (not a list of mails, or a mail whose
    // times are not time texts) changes nothing and gives false.
    bool SetData(const std::string& data);

private:
    std::vector<uint64_t> removeMarks_;
    uint64_t nextId_ = 1;
    bool IsMarked(const MailInfo& mail) const;
};
