/*
 * Gives the window stack and its receivers their shared vocabulary: a kind that says which window,
 * and a result that says how it ended. Each enum is one list macro of name and number pairs,
 * handed to CODEC_ENUM with the enum's name and underlying int, so a member is added or changed in
 * one place. The two values meet in iMessageBox::OnResult, which gets both after the window has
 * closed. Zero differs between them: it is None among the kinds but Confirm among the results, so
 * a zeroed result cannot stand for "no answer yet".
 */
#pragma once
// The window kinds of the window stack (each window object is named after its member) and a window's
// result. The numbers are stable: callers compare them, and the back key and the overlay test single values.
#include "codec/Enum.h"

// Every entry carries its own number, so its value does not depend on its place in the list. The
// numbers run from 0 to 145 without gap or repeat, which makes 146 the next free one; a reused
// number would make two kinds compare equal. Related kinds are not always adjacent: RandomItemInfo
// and RandomItemInfo2 are 131 and 132 but RandomItemInfo3 is 136, so a range test cannot pick out
// a family. Each line but the last needs its closing backslash, and a // comment inside would
// swallow the entries after it.
#define E_MESSAGE_BOX_TYPE_LIST(X)                                                                           \
    X(None, 0) X(AutoEquipItem, 1) X(ItemSortOption, 2) X(ItemSellFilter, 3) X(ItemSell, 4)                   \
    X(AutoMagicExtractionItem, 5) X(SimpleConfirm, 6) X(SimpleOK, 7) X(NeedAssetQuestion, 8)                  \
    X(NotEnoughAssetConfirm, 9) X(AllHeroList, 10) X(SkillInfo, 11) X(RebirthConfirm, 12)                     \
    X(RebirthConfirm2, 13) X(Setting, 14) X(SettingPerformance, 15) X(SettingSound, 16) X(SettingPush, 17)     \
    X(SettingContact, 18) X(SettingAccount, 19) X(SettingDeviceChange, 20) X(SettingLanguage, 21)             \
    X(MyAssetList, 22) X(RuneStatInfo, 23) X(ItemReinforce, 24) X(ItemSynthesis, 25) X(ItemPromotion, 26)     \
    X(ItemConvert, 27) X(SynthesisItemSelect, 28) X(ReinforceProgress, 29) X(HeroPromotion, 30)               \
    X(ItemShop, 31) X(MyArtifactList, 32) X(ArtifactShop, 33) X(NotEnoughItemConfirm, 34) X(Ranking, 35)      \
    X(ShowUserInfo, 36) X(ShowUserInfo2, 37) X(BattleLog, 38) X(PurchaseConfirm, 39) X(PvPReward, 40)         \
    X(MailBox, 41) X(Archivement, 42) X(Archivement2, 43) X(SingleItemSell, 44) X(TipDetailInfo, 45)          \
    X(SettingNickname, 46) X(SettingNicknamePay, 47) X(SettingUserInfo, 48) X(SettingUserIcon, 49)           \
    X(Mission, 50) X(RandomBoxOpen, 51) X(HeroPromotionProgress, 52) X(ItemPromotionProgress, 53)            \
    X(AccountList, 54) X(HeroReset, 55) X(RespectLog, 56) X(AutoBattleResult, 57) X(AutoLevelUp, 58)          \
    X(HeroLevelPowerUp, 59) X(SettingGame, 60) X(Review, 61) X(ItemUpgradeInfo, 62) X(WorldMapDungeon, 63)    \
    X(SettingCoupon, 64) X(AlchemistCamp, 65) X(SelectPotionUI, 66) X(BillingProgress, 67)                    \
    X(SyncToServer, 68) X(AutoExtract, 69) X(WorldMapNPCUpgrade, 70) X(SpecialMarket, 71) X(Notice, 72)       \
    X(AttendanceReward, 73) X(SocketItemSelect, 74) X(ConfirmSelectServer, 75) X(Smithy, 76)                  \
    X(SelectLanguage, 77) X(HeroMaxStat, 78) X(MagicCube, 79) X(CubeItemSelect, 80) X(MagicCubeProgress, 81) \
    X(AllEquipment, 82) X(GuildList, 83) X(SearchGuild, 84) X(CreateGuild, 85) X(GuildManage, 86)             \
    X(GuildExpLog, 87) X(ChangeRepresentationHero, 88) X(GuildDetailInfo, 89) X(UserResearchLog, 90)          \
    X(GuildRanking, 91) X(GuildBattleReward, 92) X(GuildBattleLog, 93) X(GuildBattleSearch, 94)               \
    X(GuildBattleFormation, 95) X(SearchGuildBattleProgress, 96) X(GuildBattleHelp, 97)                      \
    X(GuildBattleActivityLog, 98) X(GuildMemberBattleFormation, 99) X(GuildResearchRanking, 100)             \
    X(GuildEliteBattleSelectMember, 101) X(GuildEliteBattleSquad, 102) X(Guildlnfo, 103)                     \
    X(ItemReinforceTest, 104) X(WorldMapInfinityDungeon, 105) X(BuffItemControl, 106) X(Credit, 107)          \
    X(Youtube, 108) X(DamageRadius, 109) X(WorldMapItemSelect, 110) X(WorldMapItemConvertProgress, 111)       \
    X(IslandBattleFormation, 112) X(WorldMapIslandInformation, 113) X(NeedIslandParticipantTicket, 114)      \
    X(IslandTempStorage, 115) X(IslandTempBox, 116) X(IslandBattleLog, 117) X(ContinuityReinforce, 118)       \
    X(WorldMapScroll, 119) X(GetEventGift, 120) X(Banner, 121) X(WorldMapMaterialDungeon, 122)                \
    X(MaterialTempStorage, 123) X(MaterialTempBox, 124) X(WorldMapBasementDungeon, 125)                      \
    X(RandomMaterialBoxOpen, 126) X(IceKingdomMineWindow, 127) X(AddIceKingdomMiner, 128)                    \
    X(GetIceKingdomMine, 129) X(Training, 130) X(RandomItemInfo, 131) X(RandomItemInfo2, 132)                 \
    X(Enchantress, 133) X(ShowResultItem, 134) X(SelectEnchantScroll, 135) X(RandomItemInfo3, 136)            \
    X(StorageItemSell, 137) X(StorageItemSellFilter, 138) X(ExcludeItemSetting, 139)                         \
    X(UpgradeLimitReinforceLevel, 140) X(GuildGift, 141) X(RaidBattleSelectHero, 142) X(ServerTransfer, 143)  \
    X(RandomAD, 144) X(ChatBlockList, 145)
// The list is passed by name, without arguments, and expands only once CODEC_ENUM supplies an X,
// so its entries are not compiled before this point.
CODEC_ENUM(eMessageBoxType, int, E_MESSAGE_BOX_TYPE_LIST)

#define E_MESSAGE_BOX_RESULT_LIST(X) X(Confirm, 0) X(Cancel, 1) X(Close, 2)
CODEC_ENUM(eMessageBoxResult, int, E_MESSAGE_BOX_RESULT_LIST)
