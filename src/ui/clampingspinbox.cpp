// SPDX-License-Identifier: GPL-2.0-or-later
#include "clampingspinbox.h"

#include <QLineEdit>

namespace krv {

namespace {

// A sign and digits, or what may grow into them, with spaces around: the ASCII spaces and digits
// only.
bool isWholeNumberText(QStringView text) {
    const auto isSpace = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
        ++at;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at == text.size();
}

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ClampingSpinBox::typed);
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    if (!isWholeNumberText(input))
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
