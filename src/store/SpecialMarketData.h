#pragma once
// The special market's save part.
#include <string>

#include "server/SaveRecords.h"

class SpecialMarketData : public SpecialMarketDataClass {
public:
    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data);
};
