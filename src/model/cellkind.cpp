// SPDX-License-Identifier: GPL-2.0-or-later
#include "cellkind.h"

#include <array>

namespace krv {

namespace {

struct KindInfo {
    const char* name;
    int image;
    const char* displayName;
};

// Indexed by TCellKind.
constexpr std::array<KindInfo, CellKindCount> kinds = {{
    {"ckNone", 0, "None"},
    {"ckLock", 5, "Lock"},
    {"ckKey", 4, "Key"},
    {"ckSpot", 9, "Spot"},
    {"ckBlocker", 1, "Blocker"},
    {"ckChSpot", 8, "Change Spot"},
    {"ckLast", 10, "Last"},
    {"ckBlank", 11, "Blank"},
    {"ckCross", 2, "Cross"},
    {"ckFlip", 3, "Flip"},
    {"ckChHole", 6, "Change Hole"},
    {"ckHole", 7, "Hole"},
    {"ckSlash", 12, "Slash"},
    {"ckChSlash", 13, "Change Slash"},
}};

const KindInfo& info(TCellKind kind) {
    return kinds[kind < CellKindCount ? kind : ckChSlash];
}

} // namespace

QString CellKindName(TCellKind kind) {
    return QString::fromLatin1(info(kind).name);
}

QString cellKindDisplayName(TCellKind kind) {
    return QString::fromLatin1(info(kind).displayName);
}

int CellToImage(TCellKind kind) {
    return info(kind).image;
}

TCellKind ImageToCell(int image) {
    for (int k = 0; k < CellKindCount; ++k) {
        if (kinds[k].image == image)
            return TCellKind(k);
    }
    return ckNone;
}

} // namespace krv
