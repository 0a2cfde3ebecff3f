// SPDX-License-Identifier: GPL-2.0-or-later
#include "errorbox.h"

#include "commands/prompts.h"
#include "model/error.h"

#include <QCoreApplication>

#include <exception>

namespace krv {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

bool runUserAction(Prompts& prompts, const std::function<void()>& action) {
    // No failure may travel on into the event loop: it is shown here, once per action.
    try {
        action();
        return true;
    } catch (const Error& error) {
        prompts.showError(error.text());
    } catch (const std::exception& error) {
        prompts.showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        prompts.showError(QCoreApplication::translate("krv::ErrorBox", "Unknown failure"));
    }
    return false;
}

} // namespace krv
