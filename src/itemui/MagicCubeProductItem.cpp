/*
 * One row of the recipe list: it shows a recipe's title and passes clicks to the cube that owns
 * it. Init must run first, as it supplies both the cube and the recipe.
 */
#include "itemui/MagicCubeProductItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/MagicCube.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void MagicCubeProductItem::RegisterTemplate() {
    CraftParts::RegisterButtonRow<MagicCubeProductItem>(
        TEMPLATE_NAME, "Button", &MagicCubeProductItem::OnClick_SetSelect, &MagicCubeProductItem::title,
        &MagicCubeProductItem::selectedFrame, {0, 0}, {320, 56});
}

void MagicCubeProductItem::Init(MagicCube* owner, const MagicCubeInfo* recipe) {
    parent = owner;
    info = recipe;
    if (info) P::SetText(title, info->productTitle);
    SetSelected(false);
}

// The sound plays even when the cube refuses the selection. The row leaves its own frame alone
// here.
void MagicCubeProductItem::OnClick_SetSelect() {
    SoundManager::PlayButtonClick();
    MagicCube* cube = parent.get();
    if (cube && cube->IsEnableButton()) cube->SetSelected(this);
}

void MagicCubeProductItem::SetSelected(bool value) {
    P::SetActive(selectedFrame, value);
}
