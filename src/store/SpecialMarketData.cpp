#include "store/SpecialMarketData.h"

#include "codec/Json.h"

bool SpecialMarketData::SetData(const std::string& data) {
    if (data.empty()) return true;
    SpecialMarketDataClass loaded;
    if (!codec::FromJsonText(data, loaded, nullptr)) return false;
    static_cast<SpecialMarketDataClass&>(*this) = loaded;
    return true;
}
