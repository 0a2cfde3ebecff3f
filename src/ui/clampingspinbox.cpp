// SPDX-License-Identifier: GPL-2.0-or-later
#include "clampingspinbox.h"

#include "model/strtoint.h"

#include <QLineEdit>

#include <string_view>

namespace krv {

namespace {

/**
 * The text without the ASCII spaces around it, as 8-bit text: a character beyond Latin-1 becomes
 * "?", which no number holds, and a no-break space stays and refuses the text.
 */
QByteArray withoutSpaces(QStringView text) {
    const auto isSpace = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isSpace(text[first]))
        ++first;
    while (last > first && isSpace(text[last - 1]))
        --last;
    return text.sliced(first, last - first).toLatin1();
}

/** How `text` reads as a whole number: read into `value`, beyond any integer, or not at all. */
std::errc readTyped(const QString& text, qlonglong* value) {
    const QByteArray digits = withoutSpaces(text);
    return readWholeNumber(std::string_view(digits.constData(), size_t(digits.size())), value);
}

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ClampingSpinBox::typed);
}

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
    qlonglong value = 0;
    const std::errc read = readTyped(input, &value);
    if (read == std::errc())
        return value >= minimum() && value <= maximum() ? QSpinBox::validate(input, pos)
                                                        : QValidator::Intermediate;
    if (read == std::errc::result_out_of_range)
        return QValidator::Intermediate;
    // Nothing yet, or a sign alone, may still grow into a number.
    const QByteArray typed = withoutSpaces(input);
    return typed.isEmpty() || typed == "+" || typed == "-" ? QValidator::Intermediate
                                                           : QValidator::Invalid;
}

void ClampingSpinBox::fixup(QString& input) const {
    qlonglong value = 0;
    const std::errc read = readTyped(input, &value);
    int clamped = minimum();
    if (read == std::errc())
        clamped = int(qBound(qlonglong(minimum()), value, qlonglong(maximum())));
    // Digits beyond any integer still lie on one side of the range.
    else if (read == std::errc::result_out_of_range && !withoutSpaces(input).startsWith('-'))
        clamped = maximum();
    input = textFromValue(clamped);
}

} // namespace krv
