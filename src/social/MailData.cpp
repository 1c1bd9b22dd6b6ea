#include "social/MailData.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilTime.h"

void MailData::AddMail(MailInfo mail) {
    mail.localId = nextId_++;
    mailList.push_back(std::move(mail));
}

void MailData::RemoveTempMail(const MailInfo& mail) {
    if (!IsMarked(mail)) removeMarks_.push_back(mail.localId);
}

bool MailData::IsMarked(const MailInfo& mail) const {
    return std::find(removeMarks_.begin(), removeMarks_.end(), mail.localId) != removeMarks_.end();
}

void MailData::ProcessTempRemoveMail() {
    std::erase_if(mailList, [this](const MailInfo& m) { return IsMarked(m); });
    removeMarks_.clear();
}

std::vector<MailInfo> MailData::GetSortedMailList() const {
    std::vector<MailInfo> list;
    for (const MailInfo& m : mailList) {
        if (!IsMarked(m)) list.push_back(m);
    }
    return list;
}

std::string MailData::ToJson() const {
    codec::Json list = codec::Json::array();
    for (const MailInfo& m : mailList) list.push_back(codec::ToJson(static_cast<const MailInfoClass&>(m)));
    return list.dump();
}

bool MailData::SetData(const std::string& data) {
    if (data.empty()) return true;
    codec::Json list;
    if (!codec::ParseJson(data, list) || !list.is_array()) return false;
    std::vector<MailInfo> loaded;
    for (const codec::Json& entry : list) {
        MailInfo mail;
        if (!codec::FromJson(entry, static_cast<MailInfoClass&>(mail), nullptr)) return false;
        if (!Util::ReadTimeText(mail.date, "_mailData: date") || !Util::ReadTimeText(mail.remainTime, "_mailData: remainTime"))
            return false;
        mail.localId = nextId_++;
        loaded.push_back(std::move(mail));
    }
    mailList = std::move(loaded);
    removeMarks_.clear();
    return true;
}
