#pragma once
// The special market's save part.
#include <string>

#include "server/SaveRecords.h"

class SpecialMarketData : public SpecialMarketDataClass {
public:
    // An empty or unreadable text changes nothing.
    void SetData(const std::string& data) {
        if (data.empty()) return;
        SpecialMarketDataClass loaded;
        if (codec::FromJsonText(data, loaded, nullptr)) static_cast<SpecialMarketDataClass&>(*this) = loaded;
    }
};
