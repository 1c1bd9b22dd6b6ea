// The typed openings: each opens as the plain form does, then hands its data to the window of the kind the
// caller asked for (not the substituted one). A kind that a form does not list opens unfilled.
#include "player/DataManager.h"
#include "server/AssetInfoClass.h"
#include "server/WireEnums.h"
#include "ui/MessageBoxManager.h"
#include "ui/iWindowShow.h"

using K = eMessageBoxType;

// Looks up the current window by its exact parameter list and calls its Show. The callers spell
// Args out because the types are the key: NeedAssetQuestion, for example, derives from iWindowShow
// with const std::string& parameters. Deduction would turn such a reference into a plain
// std::string and ask for a different interface. When the lookup yields null, the data is dropped
// silently and the window stays as it opened.
template <class... Args>
void MessageBoxManager::Fill(Args... args) {
    if (auto* w = FindWindowShow<Args...>(currentMessageBox.get())) w->Show(args...);
}

// The plain form has no data to hand over, so the result of Open is not looked at here.
void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType) { Open(caller, messageBoxType); }

// The four listed kinds share one interface, a single string, so one Fill serves them all.
// NeedAssetQuestion uses this form with SimpleOK to show its currency tooltip.
void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::string& s) {
    // Fill works on whatever currentMessageBox holds, so it may run only after Open has reported
    // success. Each form that carries data keeps this order; filling first would hand the data to
    // the window that was current before.
    if (!Open(caller, messageBoxType)) return;
    switch (messageBoxType) {
        case K::SimpleConfirm:
        case K::SimpleOK:
        case K::Notice:
        case K::SelectLanguage: Fill<const std::string&>(s); break;
        default: break;
    }
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i) {
    if (!Open(caller, messageBoxType)) return;
    switch (messageBoxType) {
        // The user window takes four values and this form has only one, so the rest are defaults:
        // Show(caller, ShowUserInfo, 42) hands over (42, 0, Normal, false). The 0 in the server
        // slot is passed as it stands; only the form with a mainServer parameter replaces it.
        case K::ShowUserInfo: Fill<int, int, eUserInfoType, bool>(i, 0, eUserInfoType::Normal, false); break;
        case K::AutoBattleResult:
        case K::GuildDetailInfo:
        case K::GuildMemberBattleFormation:
        case K::ItemReinforceTest:
        // These kinds share the single int interface. What the number means is up to the window;
        // it is not range-checked here.
        case K::WorldMapIslandInformation: Fill<int>(i); break;
        default: break;
    }
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i, bool useCacheInfo) {
    if (!Open(caller, messageBoxType)) return;
    // Same as the int form for ShowUserInfo, except that the caller chooses the cache flag. For
    // instance (42, true) becomes (42, 0, Normal, true).
    if (messageBoxType == K::ShowUserInfo)
        Fill<int, int, eUserInfoType, bool>(i, 0, eUserInfoType::Normal, useCacheInfo);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i, eUserInfoType userInfo,
                             bool useCacheInfo) {
    if (!Open(caller, messageBoxType)) return;
    // The window's parameter order differs from this form's: the server sits second, between the
    // user number and the info type, and is filled with 0.
    if (messageBoxType == K::ShowUserInfo) Fill<int, int, eUserInfoType, bool>(i, 0, userInfo, useCacheInfo);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, int userNo, int mainServer,
                             eUserInfoType userInfoType) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType != K::ShowUserInfo) return;
    // A mainServer of 0 stands for the server set in DataManager. With settedMainServer at 3, a
    // caller passing 0 gets 3, while one passing 7 keeps 7. The value is read on each call, so a
    // later change of the setting affects only later openings.
    const int m = mainServer == 0 ? DataManager::settedMainServer : mainServer;
    // The cache flag is fixed to false in this form, so a caller that wants to choose it must use
    // one of the forms with useCacheInfo, which in turn cannot name a server.
    Fill<int, int, eUserInfoType, bool>(userNo, m, userInfoType, false);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, int index, eTipType tipType) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::TipDetailInfo) Fill<int, eTipType>(index, tipType);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapNPCInfo* npc) {
    if (!Open(caller, messageBoxType)) return;
    // The pointer goes on as given, with no null test and no copy, as in the other pointer forms
    // here. A window that keeps it past Show depends on the caller's object staying alive.
    if (messageBoxType == K::WorldMapNPCUpgrade) Fill<WorldMapNPCInfo*>(npc);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, UserGuildUserResearchInfo* research) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::UserResearchLog) Fill<UserGuildUserResearchInfo*>(research);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType,
                             const std::vector<SelectItemInfo>& itemList) {
    if (!Open(caller, messageBoxType)) return;
    // The reference in the template argument keeps the vector from being copied on its way through
    // Fill. It refers to the caller's list, which is only certain to exist during this call.
    if (messageBoxType == K::AutoEquipItem) Fill<const std::vector<SelectItemInfo>&>(itemList);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list) {
    if (!Open(caller, messageBoxType)) return;
    // One list serves these two kinds. The digit in a kind's name is not the number of lists:
    // RandomItemInfo2 takes one, RandomItemInfo takes two and RandomItemInfo3 takes three.
    if (messageBoxType == K::RandomItemInfo2 || messageBoxType == K::SelectPotionUI) Fill<const ItemList&>(list);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, StoreInfo* item, bool isNormalShop) {
    if (!Open(caller, messageBoxType)) return;
    // The kind decides which interface is used: the material box gets the item alone and
    // isNormalShop is ignored, while the purchase window gets both.
    if (messageBoxType == K::RandomMaterialBoxOpen) Fill<StoreInfo*>(item);
    else if (messageBoxType == K::PurchaseConfirm) Fill<StoreInfo*, bool>(item, isNormalShop);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType,
                             eGuildBattleSearchType guildBattleSearchType) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::GuildBattleSearch) Fill<eGuildBattleSearchType>(guildBattleSearchType);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, SpecialMarketInfo* item) {
    if (!Open(caller, messageBoxType)) return;
    // PurchaseConfirm is also reached through the StoreInfo form. The pointer type passed by the
    // caller picks the overload, and with it a different interface to look up for the same kind.
    if (messageBoxType == K::PurchaseConfirm) Fill<SpecialMarketInfo*>(item);
}

// The four strings have the same type, so swapping two of them still compiles. The order is title,
// message, cancel, ok, with cancel before ok, and it must match NeedAssetQuestion::Show, which
// receives them unchanged.
void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, eAssetType asset, int64_t amount,
                             const std::string& title, const std::string& message, const std::string& cancel,
                             const std::string& ok) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::NeedAssetQuestion)
        Fill<eAssetType, int64_t, const std::string&, const std::string&, const std::string&, const std::string&>(
            asset, amount, title, message, cancel, ok);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, eAssetType asset, int64_t amount,
                             bool showPlusIcon) {
    if (!Open(caller, messageBoxType)) return;
    // The amount stays 64-bit all the way, and the type list must say int64_t for the lookup to
    // match.
    if (messageBoxType == K::NotEnoughAssetConfirm) Fill<eAssetType, int64_t, bool>(asset, amount, showPlusIcon);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::string& server,
                             const std::string& nickname) {
    if (!Open(caller, messageBoxType)) return;
    // Server comes first and nickname second; both are strings, so the compiler will not notice an
    // exchange.
    if (messageBoxType == K::ConfirmSelectServer) Fill<const std::string&, const std::string&>(server, nickname);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const AssetInfoClass& asset) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::RandomAD) Fill<const AssetInfoClass&>(asset);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, MagicCubeProductMaterialItem* parent,
                             const std::string& s) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::CubeItemSelect) Fill<MagicCubeProductMaterialItem*, const std::string&>(parent, s);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, MagicCube* parent) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::MagicCubeProgress) Fill<MagicCube*>(parent);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, SkillData* skill, bool isMine) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::SkillInfo) Fill<SkillData*, bool>(skill, isMine);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, bool reinforceSocket) {
    if (!Open(caller, messageBoxType)) return;
    // The two kinds take different parameter lists for the same item and flag: two values for
    // ContinuityReinforce, three for ItemReinforce, whose last one is fixed to true.
    if (messageBoxType == K::ContinuityReinforce) Fill<ItemPtr, bool>(item, reinforceSocket);
    else if (messageBoxType == K::ItemReinforce) Fill<ItemPtr, bool, bool>(item, reinforceSocket, true);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item) {
    if (!Open(caller, messageBoxType)) return;
    switch (messageBoxType) {
        // ItemReinforce cannot join the group below, because its interface has three parameters.
        // The missing socket flag becomes false, so this equals calling the form above with
        // reinforceSocket false.
        case K::ItemReinforce: Fill<ItemPtr, bool, bool>(item, false, true); break;
        case K::ItemSynthesis:
        case K::ItemPromotion:
        case K::ItemConvert:
        case K::SynthesisItemSelect:
        case K::ItemShop:
        case K::SingleItemSell:
        case K::ItemPromotionProgress:
        case K::ItemUpgradeInfo:
        case K::SocketItemSelect:
        case K::ShowResultItem:
        case K::SelectEnchantScroll:
        // Each kind in this group is looked up through the interface taking a single ItemPtr. A
        // new kind belongs here only if its window derives from that interface; otherwise it opens
        // but receives nothing.
        case K::RandomBoxOpen: Fill<ItemPtr>(item); break;
        default: break;
    }
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, int amount) {
    if (!Open(caller, messageBoxType)) return;
    // The cast and the int64_t in the type list go together: Fill with a plain int would look for
    // another interface and miss this one.
    if (messageBoxType == K::NotEnoughItemConfirm) Fill<ItemPtr, int64_t>(item, static_cast<int64_t>(amount));
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, IslandTempStorage* parent,
                             IslandStorageInfoClass* storageItem) {
    if (!Open(caller, messageBoxType)) return;
    // This form and the material one below differ only in their pointer types, so the caller needs
    // typed pointers; two bare nullptr arguments would be ambiguous.
    if (messageBoxType == K::IslandTempBox) Fill<IslandTempStorage*, IslandStorageInfoClass*>(parent, storageItem);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, MaterialTempStorage* parent,
                             UserMaterialStorageInfoClass* storageItem) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::MaterialTempBox)
        Fill<MaterialTempStorage*, UserMaterialStorageInfoClass*>(parent, storageItem);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, int successPercentage,
                             ItemReinforce* itemReinforce, bool reinforceSocket) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::ReinforceProgress)
        Fill<ItemPtr, int, ItemReinforce*, bool>(item, successPercentage, itemReinforce, reinforceSocket);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, UserCharacterInfo* hero) {
    if (!Open(caller, messageBoxType)) return;
    switch (messageBoxType) {
        case K::HeroPromotion:
        case K::HeroPromotionProgress:
        case K::HeroReset:
        // The hero windows listed here share one interface and receive the same pointer, not a
        // copy of the hero.
        case K::HeroMaxStat: Fill<UserCharacterInfo*>(hero); break;
        default: break;
    }
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapUnit* dungeon) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::WorldMapDungeon) Fill<WorldMapUnit*>(dungeon);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, BuffItem* buffItem) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::BuffItemControl) Fill<BuffItem*>(buffItem);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapItemConvertItem* parent,
                             const ItemList& items, ItemPtr excludeItem) {
    if (!Open(caller, messageBoxType)) return;
    // The list is passed whole, with excludeItem still in it if it was there. Nothing is filtered
    // here; the window gets both and has to leave the item out itself.
    if (messageBoxType == K::WorldMapItemSelect)
        Fill<WorldMapItemConvertItem*, const ItemList&, ItemPtr>(parent, items, excludeItem);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr sourceItem, ItemPtr resultItem) {
    if (!Open(caller, messageBoxType)) return;
    // Source first, result second: both are ItemPtr, so a swapped call compiles and shows the
    // conversion backwards.
    if (messageBoxType == K::WorldMapItemConvertProgress) Fill<ItemPtr, ItemPtr>(sourceItem, resultItem);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, IceKingdomMineInfo* iceKingdomMineInfo) {
    if (!Open(caller, messageBoxType)) return;
    // Both mine kinds take the same pointer through the same interface, so one Fill is enough.
    if (messageBoxType == K::AddIceKingdomMiner || messageBoxType == K::IceKingdomMineWindow)
        Fill<IceKingdomMineInfo*>(iceKingdomMineInfo);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::vector<AssetInfoClass>& list) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::GetIceKingdomMine) Fill<const std::vector<AssetInfoClass>&>(list);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list1,
                             const ItemList& list2) {
    if (!Open(caller, messageBoxType)) return;
    // The lists keep their order, since the window can tell them apart only by position.
    if (messageBoxType == K::RandomItemInfo) Fill<const ItemList&, const ItemList&>(list1, list2);
}

void MessageBoxManager::Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list1,
                             const ItemList& list2, const ItemList& list3) {
    if (!Open(caller, messageBoxType)) return;
    if (messageBoxType == K::RandomItemInfo3) Fill<const ItemList&, const ItemList&, const ItemList&>(list1, list2, list3);
}
