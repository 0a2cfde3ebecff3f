// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdlib>

namespace krv::test {

/**
 * How many pixels of `a` and `b` (of one size) differ by more than `tolerance` in a colour
 * channel; pixels inside `ignored` are not looked at.
 */
inline int pixelsApart(const QImage& a, const QImage& b, int tolerance,
                       const QList<QRect>& ignored = {}) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            bool skipped = false;
            for (const QRect& rect : ignored)
                skipped = skipped || rect.contains(column, row);
            if (skipped)
                continue;
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++apart;
        }
    }
    return apart;
}

/**
 * Compares `actual` with the picture `name` in the tests' data folder. Where they differ, the
 * actual picture is written to the temporary folder and `where` names it. With KRV_UPDATE_GOLDEN=1
 * in the environment the picture in the data folder is replaced by `actual` instead (then look
 * at it, and commit it).
 */
inline int pixelsApartFromGolden(const QImage& actual, const QString& name, int tolerance,
                                 QString& where, const QList<QRect>& ignored = {}) {
    const QString golden = QStringLiteral(KRV_TEST_DATA "/") + name;
    if (qEnvironmentVariableIntValue("KRV_UPDATE_GOLDEN") == 1) {
        actual.save(golden);
        where = golden;
        return 0;
    }
    const QImage expected(golden);
    int apart = actual.width() * actual.height();
    if (!expected.isNull() && expected.size() == actual.size())
        apart = pixelsApart(actual, expected, tolerance, ignored);
    if (apart > 0) {
        where = QDir::temp().filePath(QStringLiteral("actual-") + name);
        actual.save(where);
    }
    return apart;
}

} // namespace krv::test
