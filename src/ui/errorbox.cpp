// SPDX-License-Identifier: GPL-2.0-or-later
#include "errorbox.h"

#include "model/error.h"
#include "uistyle.h"

#include <QMessageBox>

#include <exception>

namespace krv {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool RunUserAction(QWidget* parent, const std::function<void()>& action) {
    // No failure may travel on into the event loop: it is shown here, once per action.
    try {
        action();
        return true;
    } catch (const Error& error) {
        ShowErrorBox(parent, error.text());
    } catch (const std::exception& error) {
        ShowErrorBox(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(parent, QStringLiteral("Unknown failure"));
    }
    return false;
}

} // namespace krv
