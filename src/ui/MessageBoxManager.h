#pragma once
// The window stack: opens every modal window over the main screen, keeps the open windows in order, lets
// only the top one take touches, runs the open and close animations and hands each window's result to the
// object that opened it.
//
// No window is created or destroyed while the game runs: every kind exists once as an inactive direct child
// of the stack's object, named after its eMessageBoxType member, and is only shown and hidden. A window's
// root carries its drawing panel (the stack sets its depth at every opening) and its child 1 is the body
// that the animations scale. The stack makes the children it does not find when it wakes: from the
// template "Prefabs/MessageBox/<kind>" when one is registered, else an empty window of that kind.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"
#include "core/eLayerType.h"
#include "ui/eMessageBoxType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Panel;
}

// The data some kinds are opened with; each belongs to the subsystem that owns the window.
class ItemInfo;
class UserCharacterInfo;
struct SelectItemInfo;
struct StoreInfo;
class SpecialMarketInfo;
class WorldMapNPCInfo;
class UserGuildUserResearchInfo;
class MagicCubeProductMaterialItem;
class MagicCube;
class ItemReinforce;
class SkillData;
class IslandTempStorage;
struct IslandStorageInfoClass;
class MaterialTempStorage;
struct UserMaterialStorageInfoClass;
class WorldMapUnit;
class BuffItem;
class WorldMapItemConvertItem;
class IceKingdomMineInfo;
struct AssetInfoClass;
enum class eUserInfoType : int;
enum class eTipType : int;                // Normal 0, IslandHelp 1
enum class eGuildBattleSearchType : int;  // GuildBattle 0, MaterialDungeon 1

// The opener of a window, held so that one destroyed meanwhile is never called.
class MessageBoxCaller {
public:
    MessageBoxCaller() = default;
    MessageBoxCaller(iMessageBox* caller) : caller_(caller), life_(caller ? caller->LifeToken() : std::weak_ptr<const void>{}) {}
    iMessageBox* get() const { return life_.expired() ? nullptr : caller_; }
    bool operator==(const MessageBoxCaller& o) const { return get() == o.get(); }

private:
    iMessageBox* caller_ = nullptr;
    std::weak_ptr<const void> life_;
};

// One open window of the stack, with the window directly below it.
struct confirmBoxInfo {
    MessageBoxCaller currentCaller;
    engine::Ref<engine::GameObject> currentBox;
    eMessageBoxType currentMessageBoxType = eMessageBoxType::None;  // after substitution
    MessageBoxCaller prevCaller;
    engine::Ref<engine::GameObject> prevBox;                       // none for the bottom entry
    eMessageBoxType prevMessageBoxType = eMessageBoxType::None;
};

class MessageBoxManager : public SingletonMono_Destroyable<MessageBoxManager> {
public:
    using ItemPtr = std::shared_ptr<ItemInfo>;
    using ItemList = std::vector<ItemPtr>;
    static constexpr const char* WINDOW_TEMPLATE_PREFIX = "Prefabs/MessageBox/";

    engine::Ref<engine::GameObject> currentMessageBox;  // the top window; none while the stack is empty
    engine::Ref<engine::GameObject> prevMessageBox;     // below the top window at the last opening
    eMessageBoxType prevMessageBoxType = eMessageBoxType::None;
    MessageBoxCaller currentCaller;
    MessageBoxCaller prevCaller;
    eMessageBoxType currentMessageBoxType = eMessageBoxType::None;
    std::vector<confirmBoxInfo> messageBoxStack;  // last opened at the back
    static inline int depth = 0;                   // openings since the stack was last empty
    engine::RoutineHandle ieSetEventMask;          // the pending input-focus routine

    // ---- opening: the plain form fills the kinds that take no data
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType);
    // The typed forms open as the plain form does, then hand their data to the window of the kind asked for.
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::string& s);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const char* s) { Show(caller, messageBoxType, std::string(s)); }
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i, bool useCacheInfo);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, int i, eUserInfoType userInfo, bool useCacheInfo);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, int userNo, int mainServer, eUserInfoType userInfoType);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, int index, eTipType tipType);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapNPCInfo* npc);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, UserGuildUserResearchInfo* research);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::vector<SelectItemInfo>& itemList);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, StoreInfo* item, bool isNormalShop);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, eGuildBattleSearchType guildBattleSearchType);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, SpecialMarketInfo* item);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, eAssetType asset, int64_t amount,
              const std::string& title, const std::string& message, const std::string& cancel, const std::string& ok);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, eAssetType asset, int64_t amount, bool showPlusIcon);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::string& server, const std::string& nickname);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const AssetInfoClass& asset);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, MagicCubeProductMaterialItem* parent, const std::string& s);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, MagicCube* parent);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, SkillData* skill, bool isMine);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, bool reinforceSocket);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, int amount);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, IslandTempStorage* parent, IslandStorageInfoClass* storageItem);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, MaterialTempStorage* parent,
              UserMaterialStorageInfoClass* storageItem);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr item, int successPercentage,
              ItemReinforce* itemReinforce, bool reinforceSocket);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, UserCharacterInfo* hero);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapUnit* dungeon);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, BuffItem* buffItem);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, WorldMapItemConvertItem* parent, const ItemList& items,
              ItemPtr excludeItem);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, ItemPtr sourceItem, ItemPtr resultItem);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, IceKingdomMineInfo* iceKingdomMineInfo);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const std::vector<AssetInfoClass>& list);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list1, const ItemList& list2);
    void Show(iMessageBox* caller, eMessageBoxType messageBoxType, const ItemList& list1, const ItemList& list2,
              const ItemList& list3);

    // ---- closing
    void CloseMessageBox(eMessageBoxResult result);  // closes the top window, then tells its opener
    void CloseMessageBox();                          // the back key
    // Closes the window `window` itself with `result`: as CloseMessageBox when it is on top; one under
    // others leaves the stack at once (hidden, the windows above it kept) and its opener gets the result.
    // Nothing when it is not open.
    void CloseWindow(engine::GameObject* window, eMessageBoxResult result);
    void OnClick_Confirm();
    void OnClick_Cancel();
    void OnClick_Close();
    void Close();     // closes the top window without a result; only CloseMessageBox calls it
    void CloseAll();  // hides every window at once, no animation, no result

    // ---- questions
    bool IsActiveMessageBox() const { return !messageBoxStack.empty(); }
    bool IsShowMessageBox(eMessageBoxType messageBoxType) const { return currentMessageBoxType == messageBoxType; }
    bool IsShowInAllMessageBox(eMessageBoxType messageBoxType) const;
    bool IsVisibleMessageBox(eMessageBoxType messageBoxType) const;
    eMessageBoxType GetCurrentMessageBoxType() const { return currentMessageBoxType; }
    engine::GameObject* GetCurrentMessageBoxObject() const { return currentMessageBox.get(); }
    widgets::Panel* GetPrevMessageBoxPanel() const;
    int GetDepth() const { return depth * 10 + 501; }
    engine::GameObject* GetPopupObject(eMessageBoxType messageBoxType) const;

    void SetEventMask();  // restarts the input-focus routine

    // The kinds the plain opening fills by calling the window's Show().
    static bool IsPlainKind(eMessageBoxType messageBoxType);

protected:
    void Awake() override;

private:
    // The plain opening; false when nothing was opened (no window object for the kind). An opening without
    // a caller opens the window; its result then goes to no one.
    bool Open(iMessageBox* caller, eMessageBoxType messageBoxType);
    void Restack(eMessageBoxType messageBoxType);
    engine::Routine coSetEventMask();
    void StopFocus();  // cancels the pending input-focus routine
    // Once the stack is empty: nothing on top, no popup kind active, the stat graphs hidden.
    void ClearTop();
    // The battle runs again and the main screen takes the touches.
    void ResumeMainScreen();
    void MakeMissingWindows();
    // Calls the window's Show with these arguments when the window takes them.
    template <class... Args>
    void Fill(Args... args);
};
