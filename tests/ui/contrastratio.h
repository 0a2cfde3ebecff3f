// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace krv::test {

/** The contrast ratio of two colours as WCAG defines it, from 1 (same) to 21 (black on white). */
inline double contrastRatio(const QColor& first, const QColor& second) {
    // Relative luminance of sRGB colours: each channel made linear, then weighted.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = color.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
               0.0722 * linear(rgb.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace krv::test
