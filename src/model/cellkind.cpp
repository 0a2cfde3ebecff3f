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

// Indexed by CellKind.
constexpr std::array<KindInfo, cellKindCount> kinds = {{
    {"None", 0, "None"},
    {"Lock", 5, "Lock"},
    {"Key", 4, "Key"},
    {"Spot", 9, "Spot"},
    {"Blocker", 1, "Blocker"},
    {"ChSpot", 8, "Change Spot"},
    {"Last", 10, "Last"},
    {"Blank", 11, "Blank"},
    {"Cross", 2, "Cross"},
    {"Flip", 3, "Flip"},
    {"ChHole", 6, "Change Hole"},
    {"Hole", 7, "Hole"},
    {"Slash", 12, "Slash"},
    {"ChSlash", 13, "Change Slash"},
}};

const KindInfo& info(CellKind kind) {
    return kinds[std::size_t(cellKindIndex(isCellKind(kind) ? kind : CellKind::ChSlash))];
}

} // namespace

QString cellKindName(CellKind kind) {
    return QString::fromLatin1(info(kind).name);
}

QString cellKindDisplayName(CellKind kind) {
    return QString::fromLatin1(info(kind).displayName);
}

int cellToImage(CellKind kind) {
    return info(kind).image;
}

CellKind imageToCell(int image) {
    for (int k = 0; k < cellKindCount; ++k) {
        if (kinds[k].image == image)
            return CellKind(k);
    }
    return CellKind::None;
}

} // namespace krv
