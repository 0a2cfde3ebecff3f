// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardtool.h"

namespace krv {

class LevelSetDocument;
class BrickPalette;

/** Ctrl with a press on a cell: the kind of the cell becomes the palette's chosen kind. */
class PickTool : public BoardTool {
public:
    /** Picks from `document` into `palette`, which may be null; both must outlive the tool. */
    PickTool(const LevelSetDocument& document, BrickPalette* const& palette);

    bool isActive() const override { return false; }
    bool press(const BoardPress& press) override;

private:
    const LevelSetDocument& mDocument;
    BrickPalette* const& mPalette;
};

} // namespace krv
