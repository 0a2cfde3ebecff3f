#pragma once

#include "model/levelset.h"

#include <QByteArray>

namespace krv::tool {

/**
 * The game data that assembling the level file written for `levelSet` gives, from the ".org"
 * address on: the signature, the settings byte, N + 5, the name, 0, N + 1, 0, 0, the level count,
 * then for each level its 40 cell bytes and BallX, BallY, B, L. Settings outside their ranges
 * are clamped as the writer clamps them.
 */
QByteArray AssembledBytes(const LevelSet& levelSet);

/**
 * `data` as lines "0000: 4b 61 72 ...": the offset in four or more hex digits, then up to 16
 * bytes in two hex digits each. Every line ends with a line feed.
 */
QByteArray HexDump(const QByteArray& data);

} // namespace krv::tool
