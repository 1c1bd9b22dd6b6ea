/*
 * Gathers the template registration of the settings windows, and of the notice, account list,
 * review, credit and Youtube windows, into one call. It only registers and opens nothing, so it
 * has to run before the first of these windows is asked for. A new window of this group needs its
 * own line here.
 */
#include "social/settings/SettingsScene.h"

#include "social/Credit.h"
#include "social/Notice.h"
#include "social/Review.h"
#include "social/Youtube.h"
#include "social/settings/AccountList.h"
#include "social/settings/Setting.h"
#include "social/settings/SettingDeviceChange.h"
#include "social/settings/SettingAccount.h"
#include "social/settings/SettingContact.h"
#include "social/settings/SettingCoupon.h"
#include "social/settings/SettingGame.h"
#include "social/settings/SettingNickname.h"
#include "social/settings/SettingNicknamePay.h"
#include "social/settings/SettingUserIcon.h"
#include "social/settings/SettingUserInfo.h"
#include "social/settings/SettingLanguage.h"
#include "social/settings/SettingPerformance.h"
#include "social/settings/SettingPush.h"
#include "social/settings/SettingSound.h"

void SettingsScene::RegisterTemplates() {
    Setting::RegisterTemplate();
    Notice::RegisterTemplate();
    SettingGame::RegisterTemplate();
    SettingLanguage::RegisterTemplate();
    SettingPerformance::RegisterTemplate();
    SettingPush::RegisterTemplate();
    SettingSound::RegisterTemplate();
    SettingCoupon::RegisterTemplate();
    SettingAccount::RegisterTemplate();
    SettingContact::RegisterTemplate();
    SettingNickname::RegisterTemplate();
    SettingNicknamePay::RegisterTemplate();
    // This and the next call both register the icon cell's template as well; whichever runs second
    // finds it present and leaves it alone.
    SettingUserIcon::RegisterTemplate();
    SettingUserInfo::RegisterTemplate();
    SettingDeviceChange::RegisterTemplate();
    AccountList::RegisterTemplate();
    Review::RegisterTemplate();
    Credit::RegisterTemplate();
    Youtube::RegisterTemplate();
}
