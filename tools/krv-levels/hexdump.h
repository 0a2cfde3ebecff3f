// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace krv::cli {

/**
 * `data` as lines "0000: 4b 61 72 ...": the offset in four or more hex digits, then up to 16
 * bytes in two hex digits each. Every line ends with a line feed.
 */
QByteArray hexDump(const QByteArray& data);

} // namespace krv::cli
