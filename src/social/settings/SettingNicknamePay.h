#pragma once
// The nickname change for 500 jewels, from the nickname button of the player's own profile. The price is
// taken only after the nickname passed its checks.
#include "social/settings/SettingNickname.h"

class SettingNicknamePay : public SettingNickname {
public:
    static constexpr int64_t PRICE = 500;

    void OnClick_Ok() override;
    static void RegisterTemplate();
};
