// SPDX-License-Identifier: GPL-2.0-or-later
#include "clampingspinbox.h"

#include <QRegularExpression>

namespace krv {

namespace {

// A sign and digits, or what may grow into them.
const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?\\d*\\s*$"));

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    if (!wholeNumber.match(input).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const qlonglong value = input.trimmed().toLongLong(&ok);
    if (ok && value >= minimum() && value <= maximum())
        return QSpinBox::validate(input, pos);
    return QValidator::Intermediate;
}

void ClampingSpinBox::fixup(QString& input) const {
    bool ok = false;
    // Digits beyond any integer still lie on one side of the range.
    const QString text = input.trimmed();
    const qlonglong value = text.toLongLong(&ok);
    int clamped = minimum();
    if (ok)
        clamped = int(qBound(qlonglong(minimum()), value, qlonglong(maximum())));
    else if (text.size() > 1 && !text.startsWith(u'-'))
        clamped = maximum();
    input = textFromValue(clamped);
}

} // namespace krv
