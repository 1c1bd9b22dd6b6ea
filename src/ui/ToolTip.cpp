/*
 * Builds the tooltip text for items and other assets, places a text box or a titled window near a
 * pivot object, and hides both after a time. Calls enter through the static functions: the asset
 * and item forms turn their argument into text and end in ShowText, while the window form goes to
 * ShowWindow. Both reset the shared timer and start a routine that spreads the placing over
 * several frames, because a label has to measure its new text before the box may be seen.
 * FixedUpdate runs the timer, and hiding also stops routines that are still placing something.
 */
#include "ui/ToolTip.h"

#include "items/ItemInfo.h"

#include <algorithm>

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "core/UtilNumber.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "items/StatData.h"
#include "server/AssetInfoClass.h"
#include "ui/HudScene.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// The stat lines of an item: every stat it has, the flat value before the percentage of each kind.
// `nameItem` is the item whose id picks the stat names (a socket jewel's lines use its host's).
std::string StatLines(const ItemInfo& item, eItemID nameItem, bool jewelForm) {
    // Line breaks go between lines only, so the result starts and ends without one and is empty
    // for an item with no stats.
    std::string lines;
    const auto add = [&lines](const std::string& line) {
        if (!lines.empty()) lines += "\r\n";
        lines += line;
    };
    // The detailed names apply to the flat value line only; the percentage line below uses the
    // short name in both forms.
    const bool detailedNames = jewelForm || item.IsRune();
    // The loop walks the enum by number, so a stat appears only if its value lies between Attack
    // and MagicDamageReduce, and the enum order is the order of the lines.
    for (int s = static_cast<int>(eStatType::Attack); s <= static_cast<int>(eStatType::MagicDamageReduce); ++s) {
        const auto stat = static_cast<eStatType>(s);
        // A jewel's line ends with the stat's rating.
        const auto rating = [&] {
            return jewelForm ? Format::Str(" [9F9F9F]({0}: {1})[-]", Locale::Text("등급"),
                                           item.GetStatRatingString(stat, item.GetStatIndex(stat)))
                             : std::string();
        };
        // Flat value and percentage are tested separately, so one stat can give two lines, one or
        // none.
        if (item.IsExistStat(stat, eStatValueCalcType::Value)) {
            const std::string name = detailedNames ? Util::GetStatNameInDetail(stat, nameItem) : Util::GetStatName(stat, nameItem);
            const std::string value = StatData::Instance()->GetStatString(stat, item, eStatValueCalcType::Value, true);
            add(Format::Str("{0}: [00FF00]{1}[-]{2}", name, value, rating()));
        }
        if (item.IsExistStat(stat, eStatValueCalcType::Percentage)) {
            const int64_t percent = item.GetStatLongValue(stat, eStatValueCalcType::Percentage);
            const int64_t base = item.GetStatLongValue(stat, eStatValueCalcType::Value);
            // The bracket shows what the percentage adds to the item's own flat value: 25 percent
            // on a flat 200 gives 25 / 100 * 200 = 50, shown as "+25%(+50)". The division is done
            // in float because whole numbers would turn every percentage below 100 into 0.
            const float bonus = static_cast<float>(percent) / 100.0f * static_cast<float>(base);
            const std::string bonusText = ExtensionMethods::ToNumberFormat(Util::ToLong(bonus));
            add(Format::Str("{0}: [00FF00]+{1}%(+{2})[-]{3}", Util::GetStatName(stat, nameItem), percent, bonusText,
                            rating()));
        }
    }
    return lines;
}

// Where the text box opens from its pivot's place on the screen: towards the middle.
struct Placement {
    widgets::Pivot anchor;
    // World units added to the pivot's position, not pixels, although the choice between
    // placements is made in pixels.
    float dx, dy;
};

// Splits the screen at 30 and 70 percent of each side, with sy growing upwards. On a 1000 x 500
// screen a pivot at (200, 400) is left (200 <= 300) and top (400 >= 350), so the box is anchored
// by its top left corner and moved right and down, away from both edges.
Placement PlaceFor(float sx, float sy, float w, float h) {
    const float d = ToolTip::BOX_OFFSET;
    const bool left = sx <= 0.3f * w;
    const bool right = !left && sx >= 0.7f * w;
    const bool top = sy >= 0.7f * h;
    const bool bottom = !top && sy <= 0.3f * h;
    if (left) {
        if (top) return {widgets::Pivot::TopLeft, d, -d};
        if (bottom) return {widgets::Pivot::BottomLeft, d, d};
        return {widgets::Pivot::Left, d, 0};
    }
    if (right) {
        if (top) return {widgets::Pivot::TopRight, -d, -d};
        if (bottom) return {widgets::Pivot::BottomRight, -d, d};
        return {widgets::Pivot::Right, -d, 0};
    }
    // In the middle column only a low pivot opens upwards; middle and high ones both open
    // downwards.
    if (bottom) return {widgets::Pivot::Bottom, 0, d};
    return {widgets::Pivot::Top, 0, -d};
}

}  // namespace

// ------------------------------------------------------------------------------------------- set-up

void ToolTip::Awake() {
    current_ = this;
    MakeMissingParts();
}

// Fills only the references that are still empty, so it can run again before each show without
// replacing what the scene set. The two container objects must come before their labels and frame,
// which are created as their children.
void ToolTip::MakeMissingParts() {
    if (!tooltipObject) {
        engine::GameObject* go = engine::GameObject::Create("Tooltip", gameObject());
        tooltipObject = go;
        // Starts inactive, so nothing is seen until a placement routine switches it on.
        go->SetActive(false);
    }
    if (!frame) {
        engine::GameObject* go = engine::GameObject::Create("Frame", tooltipObject.get());
        frame = go->AddComponent<widgets::Sprite>();
    }
    if (!text) {
        engine::GameObject* go = engine::GameObject::Create("Label", tooltipObject.get());
        auto* label = go->AddComponent<widgets::Label>();
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        text = label;
    }
    if (!windowObject) {
        engine::GameObject* go = engine::GameObject::Create("Window", gameObject());
        windowObject = go;
        go->SetActive(false);
    }
    if (!windowTitle) {
        engine::GameObject* go = engine::GameObject::Create("Title", windowObject.get());
        windowTitle = go->AddComponent<widgets::Label>();
    }
    if (!windowText) {
        engine::GameObject* go = engine::GameObject::Create("Text", windowObject.get());
        auto* label = go->AddComponent<widgets::Label>();
        // The text keeps its width and grows downwards in height, which lets ShowWindow give the
        // title the same width.
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeHeight);
        windowText = label;
    }
}

// ------------------------------------------------------------------------------------------- front doors

void ToolTip::Show(engine::GameObject* pivotObject, const std::string& text, ePosDirection, bool setWorldMapLayer) {
    Instance()->ShowText(pivotObject, text, setWorldMapLayer);
}

// An item asset gets the full item text, any other asset one line with its name, amount and unit.
// An unknown item ID shows nothing new and leaves a tooltip that is already up as it is.
void ToolTip::Show(const AssetInfoClass& asset, widgets::Sprite* sprite, ePosDirection posDirection) {
    engine::GameObject* pivot = sprite ? sprite->gameObject() : nullptr;
    if (asset.assetType == eAssetType::Item) {
        ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(asset.itemID);
        if (!tmpl) return;
        // The values of this one asset go into a copy, so the entry held by ItemData keeps its
        // own. They have to be set before SetData, which works on the finished set of fields.
        ItemInfo::Ptr item = tmpl->ShallowCopy(true);
        item->itemQuality = asset.itemQuility;
        item->randomSeed = asset.randomSeed;
        item->randomSeed2 = asset.randomSeed2;
        item->itemSpecialAbility = asset.itemSpecialAbility;
        item->SetData();
        Show(item, pivot, posDirection);
        return;
    }
    Show(pivot,
         Format::Str("{0} {1}{2}", Util::GetAssetString(asset.assetType), ExtensionMethods::ToNumberFormat(asset.amount),
                     Util::GetAssetAmountString(asset.assetType)),
         ePosDirection::Auto, false);
}

void ToolTip::Show(const ItemInfo::Ptr& item, engine::GameObject* pivotObject, ePosDirection) {
    if (!item) return;
    Show(pivotObject, GetItemTooltipText(*item), ePosDirection::Auto, false);
}

void ToolTip::ShowWindowToolTip(engine::GameObject* pivotObject, const std::string& title, const std::string& text,
                                ePosDirection posDirection, float offsetX, float offsetY) {
    Instance()->ShowWindow(pivotObject, title, text, posDirection, offsetX, offsetY);
}

// Uses current_ rather than Instance(), so with no live tooltip object it only clears the flag.
void ToolTip::Hide() {
    shown = false;
    if (ToolTip* t = current_.get()) t->HideAll();
}

// ------------------------------------------------------------------------------------------- item text

std::string ToolTip::GetItemTooltipText(ItemInfo& item) {
    // Refreshes the item's data before anything is read from it, which is why the item is not
    // const here.
    item.SetData();
    const std::string name = item.GetItemNameBBCode(false);
    // Stacks and items that are not equipment show their name alone; everything below is for a
    // single piece of equipment.
    if (item.count != 1 || !item.IsEquipmentItem()) return name;

    // The order of the parts is stats, raid attribute, weapon enchantment, loot note, socket.
    std::string lines = StatLines(item, item.itemID, item.IsJewel());
    // A raid item whose attribute is not yet set gets a general line in place of the attribute;
    // the two cases exclude each other.
    if (item.IsUnsetRaidItem())
        lines += Format::Str("\r\n[00FF00]{0}[-]", Locale::Text("추가 랜덤 속성"));
    else if (item.IsRaidItem() && item.itemSpecialAbility != eItemSpecialAbility::None)
        lines += Format::Str("\r\n{0}", item.GetItemSpecialAbilityInfo());
    if (item.IsWeapon() && item.itemAbility != eItemAbility::None)
        lines += Format::Str("\r\n{0}: {1}{2}[-]", Locale::Text("마법 부여"), item.GetItemAbilityColor(),
                             item.GetItemAbilityName());
    const std::string body = Format::Str("{0}\r\n{1}", name, lines);

    // Stays empty without a jewel. Otherwise it brings its own two leading line breaks, so it can
    // be appended to each of the endings below. The jewel's stats are named by the host item's id.
    std::string socket;
    if (item.HasSocketItem()) {
        if (ItemInfo::Ptr jewel = item.GetSocketItem()) {
            socket = Format::Str("\r\n\r\n{0}: {1}\r\n{2}", Locale::Text("소켓"), jewel->GetItemNameBBCode(false),
                                 StatLines(*jewel, item.itemID, true));
        }
    }
    switch (item.lootWhere) {
        case eLootWhere::Raid:
            return Format::Str("{0}\r\n[sub]* {1}[/sub]{2}", body, Locale::Text("레이드 클리어 보상"), socket);
        case eLootWhere::WorldMapDungeon:
            return Format::Str("{0}\r\n[sub]{1}[/sub]{2}", body, Locale::Text("* 월드맵 던전 클리어 보상"), socket);
        default:
            // Without a loot note the socket part takes precedence, and the item's own description
            // appears only when there is no socket text.
            if (!socket.empty()) return body + socket;
            if (!item.tooltip.empty()) return Format::Str("{0}\r\n{1}", body, item.tooltip);
            return body;
    }
}

// ------------------------------------------------------------------------------------------- text tooltip

void ToolTip::ShowText(engine::GameObject* pivotObject, const std::string& message, bool setWorldMapLayer) {
    MakeMissingParts();
    // Set on each show, since the one object serves both layers and would otherwise keep the layer
    // of the previous tooltip.
    Util::SetLayer(&gameObject()->transform(), setWorldMapLayer ? eLayerType::WorldMapUI : eLayerType::MessageBox, false);
    isShow = true;
    shown = true;
    // The timer is shared with the window: a text tooltip opened 10 s into a window's 15 s
    // restarts the count at 0 with a limit of 5 s, and both then vanish together.
    sustainTime = TEXT_SUSTAIN_TIME;
    sumTime = 0;
    // A placement still under way belongs to the older request and would go on writing its own
    // text and position.
    if (ieSetPosTooltip) StopCoroutine(ieSetPosTooltip);
    ieSetPosTooltip = {};
    // Zero scale hides the box's old content until the pop-up begins.
    if (engine::GameObject* box = tooltipObject.get()) box->transform().SetLocalScale({0, 0, 1});
    if (!gameObject()->activeInHierarchy()) return;
    ieSetPosTooltip = StartCoroutine(coSetPosTooltip(this, engine::Ref<engine::GameObject>(pivotObject), message));
}

// The message is taken by value because it is read after a frame wait, when the caller's string
// may be gone.
engine::Routine ToolTip::coSetPosTooltip(ToolTip* self, engine::Ref<engine::GameObject> pivot, std::string message) {
    engine::GameObject* box = self->tooltipObject.get();
    if (box) box->SetActive(false);
    widgets::Label* label = self->text.get();
    if (!box || !pivot || !label) {
        self->ieSetPosTooltip = {};
        co_return;
    }
    const engine::Vector3 world = pivot->transform().position();
    engine::Camera* cam = HudScene::UICamera(pivot->layer());
    // Used when the pivot's layer has no camera: the box then opens downwards.
    Placement place{widgets::Pivot::Top, 0, -BOX_OFFSET};
    if (cam) {
        const engine::Vector3 screen = cam->WorldToScreenPoint(world);
        place = PlaceFor(screen.x, screen.y, static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight()));
    }
    // The anchor is set before the text, so that the label grows from the side facing the pivot
    // and stays clear of it.
    label->SetRawPivot(place.anchor);
    label->gameObject()->transform().SetLocalPosition({0, 0, 0});
    box->transform().SetPosition({world.x + place.dx, world.y + place.dy, world.z});
    co_await engine::NextFrame{};

    // References are read again after each wait, because the scene objects may have been destroyed
    // in between.
    if ((label = self->text.get())) label->SetText(message);
    co_await engine::NextFrame{};  // the label measures itself

    if ((label = self->text.get())) label->SetPivot(widgets::Pivot::Center);
    // Switched on only now, with the text set and measured and the label centred.
    if ((box = self->tooltipObject.get())) box->SetActive(true);
    float elapsed = 0;
    while (true) {
        // The clamp makes the last step land exactly on the end of the curve. With frames of 0.04
        // s the curve is read at 0, 0.4, 0.8 and then 1, as 0.12 is cut to 0.1. The exit test
        // follows the scaling so that this final size is applied.
        const float e = std::clamp(elapsed, 0.0f, POP_TIME);
        const float scale = self->curve.Evaluate(e / POP_TIME);
        if ((box = self->tooltipObject.get())) box->transform().SetLocalScale({scale, scale, 1});
        if (elapsed >= POP_TIME) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    self->ieSetPosTooltip = {};
}

// ------------------------------------------------------------------------------------------- window

void ToolTip::ShowWindow(engine::GameObject* pivotObject, const std::string& title, const std::string& message,
                         ePosDirection posDirection, float offsetX, float offsetY) {
    MakeMissingParts();
    isShow = true;
    shown = true;
    Util::SetLayer(&gameObject()->transform(), eLayerType::MessageBox, false);
    sustainTime = WINDOW_SUSTAIN_TIME;
    sumTime = 0;
    // The text goes in before the title, which then takes over the text's width.
    if (widgets::Label* t = windowText.get()) t->SetText(message);
    if (widgets::Label* t = windowTitle.get()) {
        t->SetText(title);
        if (windowText) t->SetWidth(windowText->width());
    }
    if (ieSetPosWindow) StopCoroutine(ieSetPosWindow);
    ieSetPosWindow = {};
    if (!gameObject()->activeInHierarchy()) return;
    ieSetPosWindow = StartCoroutine(coSetPosWindow(this, engine::Ref<engine::GameObject>(pivotObject), posDirection,
                                                   offsetX, offsetY));
}

// Places the window in screen space first and then applies the caller's offsets. Unlike the text
// tooltip it needs a camera and stays hidden without one.
engine::Routine ToolTip::coSetPosWindow(ToolTip* self, engine::Ref<engine::GameObject> pivot, ePosDirection dir,
                                        float offsetX, float offsetY) {
    co_await engine::NextFrame{};
    if (dir == ePosDirection::Auto) dir = ePosDirection::Center;
    engine::GameObject* window = self->windowObject.get();
    // Hidden while it moves, so a window that was already open does not jump across the screen.
    if (window) window->SetActive(false);
    engine::Camera* cam = pivot ? HudScene::UICamera(pivot->layer()) : nullptr;
    if (!window || !pivot || !cam) {
        self->ieSetPosWindow = {};
        co_return;
    }
    const engine::Vector3 screen = cam->WorldToScreenPoint(pivot->transform().position());
    const float h = static_cast<float>(cam->pixelHeight());
    float sy = screen.y;
    // On a screen 1000 high, a pivot at 150 is raised to 200 whatever the direction. One at 500 is
    // lowered to 450 for Center and stays at 500 for the sides.
    if (sy / h < 0.2f) sy += 0.05f * h;
    else if (dir == ePosDirection::Center) sy -= 0.05f * h;
    // Passing the depth from WorldToScreenPoint back in keeps the window at the pivot's distance
    // from the camera.
    const engine::Vector3 point = cam->ScreenToWorldPoint({screen.x, sy, screen.z});
    if (dir == ePosDirection::Center) {
        // Here the offsets are world units; in the sideways case below they are added to the local
        // position.
        window->transform().SetPosition({point.x + offsetX, point.y + offsetY, point.z});
        window->SetActive(true);
        co_await engine::NextFrame{};
        self->ieSetPosWindow = {};
        co_return;
    }
    window->transform().SetPosition(point);
    co_await engine::NextFrame{};
    if ((window = self->windowObject.get())) {
        // Two thirds of the frame's width: 300 gives a shift of 200, to the left for Left and to
        // the right for every other direction that gets here. Without a frame only the offsets
        // count.
        const float shift = (self->frame ? static_cast<float>(self->frame->width()) : 0.0f) / 1.5f;
        engine::Vector3 local = window->transform().localPosition();
        local.x += (dir == ePosDirection::Left ? -shift : shift) + offsetX;
        local.y += offsetY;
        window->transform().SetLocalPosition(local);
        window->SetActive(true);
    }
    co_await engine::NextFrame{};
    self->ieSetPosWindow = {};
}

// ------------------------------------------------------------------------------------------- timer

void ToolTip::FixedUpdate() {
    // Time counts from the request, so the frames spent on placing are part of it. It ends through
    // Hide rather than HideAll so that the static flag is cleared as well.
    if (!isShow) return;
    if (sumTime < sustainTime) sumTime += engine::Time::fixedDeltaTime();
    else Hide();
}

void ToolTip::HideAll() {
    isShow = false;
    // A placement still running would show the box again after the hide.
    if (ieSetPosTooltip) StopCoroutine(ieSetPosTooltip);
    if (ieSetPosWindow) StopCoroutine(ieSetPosWindow);
    ieSetPosTooltip = {};
    ieSetPosWindow = {};
    if (engine::GameObject* go = tooltipObject.get()) go->SetActive(false);
    if (engine::GameObject* go = windowObject.get()) go->SetActive(false);
}
