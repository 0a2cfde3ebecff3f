// SPDX-License-Identifier: GPL-2.0-or-later
#include "cellkind.h"

#include <array>

namespace krv {

namespace {

struct KindInfo {
    const char* name;
    int image;
};

// Indexed by TCellKind.
constexpr std::array<KindInfo, CellKindCount> kinds = {{
    {"ckNone", 0},
    {"ckLock", 5},
    {"ckKey", 4},
    {"ckSpot", 9},
    {"ckBlocker", 1},
    {"ckChSpot", 8},
    {"ckLast", 10},
    {"ckBlank", 11},
    {"ckCross", 2},
    {"ckFlip", 3},
    {"ckChHole", 6},
    {"ckHole", 7},
    {"ckSlash", 12},
    {"ckChSlash", 13},
}};

const KindInfo& info(TCellKind kind) {
    return kinds[kind < CellKindCount ? kind : ckChSlash];
}

} // namespace

QString CellKindName(TCellKind kind) {
    return QString::fromLatin1(info(kind).name);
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
