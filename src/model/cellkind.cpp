#include "cellkind.h"

#include <array>

namespace krv {

namespace {

struct KindInfo {
    const char* name;
    int image;
    char digit;
};

// Indexed by TCellKind.
constexpr std::array<KindInfo, CellKindCount> kinds = {{
    {"ckNone", 0, '0'},
    {"ckLock", 5, 'B'},
    {"ckKey", 4, 'C'},
    {"ckSpot", 9, '2'},
    {"ckBlocker", 1, 'A'},
    {"ckChSpot", 8, '3'},
    {"ckLast", 10, '6'},
    {"ckBlank", 11, '1'},
    {"ckCross", 2, '7'},
    {"ckFlip", 3, 'F'},
    {"ckChHole", 6, '5'},
    {"ckHole", 7, '4'},
    {"ckSlash", 12, '8'},
    {"ckChSlash", 13, '9'},
}};

// The kind of every byte as a file digit, so that each of the thousands of cells in a file is
// one look-up.
constexpr std::array<TCellKind, 256> kindsByDigit = [] {
    std::array<TCellKind, 256> table{};
    table.fill(ckChSlash);
    for (int k = 0; k < CellKindCount; ++k)
        table[static_cast<unsigned char>(kinds[k].digit)] = TCellKind(k);
    return table;
}();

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

char CellToHex(TCellKind kind) {
    return info(kind).digit;
}

TCellKind HexToCell(char digit) {
    return kindsByDigit[static_cast<unsigned char>(digit)];
}

bool IsBrickToClear(TCellKind kind) {
    switch (kind) {
    case ckLock:
    case ckKey:
    case ckSpot:
    case ckBlank:
    case ckFlip:
    case ckHole:
    case ckSlash:
        return true;
    default:
        return false;
    }
}

bool IsLastBrick(TCellKind kind) {
    return kind == ckLast;
}

} // namespace krv
