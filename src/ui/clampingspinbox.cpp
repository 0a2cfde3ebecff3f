// SPDX-License-Identifier: GPL-2.0-or-later
#include "clampingspinbox.h"

#include "model/strtoint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace krv {

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ClampingSpinBox::typed);
    connect(lineEdit(), &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

QValidator::State ClampingSpinBox::validate(QString& input, int& /*pos*/) const {
    const QString separator = locale().decimalPoint();
    for (const QChar c : std::as_const(input)) {
        const bool typable = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator == c;
        if (!typable)
            return QValidator::Invalid;
    }
    // Any text of those characters may stand while typing; an integer within the range is taken
    // at once, anything else when the field is left.
    qint32 value = 0;
    return tryStrToInt(input, &value) && value >= minimum() && value <= maximum()
               ? QValidator::Acceptable
               : QValidator::Intermediate;
}

void ClampingSpinBox::fixup(QString& input) const {
    input = textFromValue(qBound(minimum(), readValue(input), maximum()));
}

void ClampingSpinBox::showValue(int value) {
    qint32 shown = 0;
    if (this->value() != value || !tryStrToInt(text(), &shown) || shown != value)
        setValue(value);
}

int ClampingSpinBox::valueFromText(const QString& text) const {
    return readValue(text);
}

int ClampingSpinBox::readValue(const QString& text) const {
    qint32 value = 0;
    return tryStrToInt(text, &value) ? value : minimum();
}

void ClampingSpinBox::keyPressEvent(QKeyEvent* event) {
    // Enter takes nothing: what is typed stands until the field is left.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

} // namespace krv
