#pragma once
// The special market's save part.
#include <string>

#include "server/SaveRecords.h"

class SpecialMarketData : public SpecialMarketDataClass {
public:
    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data) {
        if (data.empty()) return true;
        SpecialMarketDataClass loaded;
        if (!codec::FromJsonText(data, loaded, nullptr)) return false;
        static_cast<SpecialMarketDataClass&>(*this) = loaded;
        return true;
    }
};
