#pragma once
// One local mail: a title and its reward entries, with its expiry and arrival times.
#include <string>

#include "server/SaveRecords.h"

class MailInfo : public MailInfoClass {
public:
    // Whole seconds from now (the server clock) to the expiry; 0 when the expiry is not set.
    int64_t GetRemainSeconds() const;
    // "7d", "6d 23h", "1h 30m", "45s", "0s"; "-" once the expiry has passed.
    std::string GetRemainTime() const;
};
