#pragma once
// One local mail.
#include <cstdint>

#include "server/SaveRecords.h"

class MailInfo : public MailInfoClass {
public:
    uint64_t localId = 0;  // tells mails apart in this run; not saved
};
