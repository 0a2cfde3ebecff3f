// SPDX-License-Identifier: GPL-2.0-or-later
#include "cellkind.h"

#include <QCoreApplication>

#include <array>

namespace krv {

namespace {

// Ties each CellKind to its enumerator name, picture position and translatable label through one
// constant table. A kind's code is the row number, so the rows must keep the enum's order. The
// name, label and picture look-ups go through info(), while imageToCell searches the same table
// backwards.
struct KindInfo {
    const char* name;
    int image;
    const char* displayName;
};

// Indexed by CellKind.
constexpr std::array<KindInfo, cellKindCount> kinds = {{
    {"None", 0, QT_TRANSLATE_NOOP("krv::CellKind", "None")},
    {"Lock", 5, QT_TRANSLATE_NOOP("krv::CellKind", "Lock")},
    {"Key", 4, QT_TRANSLATE_NOOP("krv::CellKind", "Key")},
    {"Spot", 9, QT_TRANSLATE_NOOP("krv::CellKind", "Spot")},
    {"Blocker", 1, QT_TRANSLATE_NOOP("krv::CellKind", "Blocker")},
    {"ChSpot", 8, QT_TRANSLATE_NOOP("krv::CellKind", "Change Spot")},
    {"Last", 10, QT_TRANSLATE_NOOP("krv::CellKind", "Last")},
    {"Blank", 11, QT_TRANSLATE_NOOP("krv::CellKind", "Blank")},
    {"Cross", 2, QT_TRANSLATE_NOOP("krv::CellKind", "Cross")},
    {"Flip", 3, QT_TRANSLATE_NOOP("krv::CellKind", "Flip")},
    {"ChHole", 6, QT_TRANSLATE_NOOP("krv::CellKind", "Change Hole")},
    {"Hole", 7, QT_TRANSLATE_NOOP("krv::CellKind", "Hole")},
    {"Slash", 12, QT_TRANSLATE_NOOP("krv::CellKind", "Slash")},
    {"ChSlash", 13, QT_TRANSLATE_NOOP("krv::CellKind", "Change Slash")},
}};

// A code of 14 or more gets the ChSlash row, as in cellToHex, so the index stays inside the table.
const KindInfo& info(CellKind kind) {
    return kinds[std::size_t(cellKindIndex(isCellKind(kind) ? kind : CellKind::ChSlash))];
}

} // namespace

QString cellKindName(CellKind kind) {
    return QString::fromLatin1(info(kind).name);
}

QString cellKindDisplayName(CellKind kind) {
    return QCoreApplication::translate("krv::CellKind", info(kind).displayName);
}

int cellToImage(CellKind kind) {
    return info(kind).image;
}

// Picture 4 matches at k = 2 and gives Key; a position no row holds, such as 14 or -1, gives None.
CellKind imageToCell(int image) {
    for (int k = 0; k < cellKindCount; ++k) {
        if (kinds[k].image == image)
            return CellKind(k);
    }
    return CellKind::None;
}

} // namespace krv
