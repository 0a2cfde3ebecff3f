// SPDX-License-Identifier: GPL-2.0-or-later
#include "picktool.h"

#include "brickpalette.h"
#include "model/levelsetdocument.h"

namespace krv {

PickTool::PickTool(const LevelSetDocument& document, BrickPalette* const& palette)
    : mDocument(document)
    , mPalette(palette) {}

bool PickTool::press(const BoardPress& press) {
    if (!(press.modifiers & Qt::ControlModifier))
        return false;
    // Without a palette nothing is chosen, yet the press is still taken, so a press with Ctrl does
    // not reach the tools after this one.
    if (mPalette)
        mPalette->setChosenKind(mDocument.board()[press.cell]);
    return true;
}

} // namespace krv
