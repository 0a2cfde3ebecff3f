// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace krv {

/**
 * The message as the error box shows it: with a full stop added when its last character has a
 * higher code than ".", so "'abc' is not a valid integer value" ends in a full stop.
 */
QString ErrorBoxText(const QString& message);

/** Shows the error box: the program's title as caption, a stop icon, the message and "OK". */
void ShowErrorBox(QWidget* parent, const QString& message);

/**
 * Runs one user action. Whatever it throws ends the action there and is shown in the error box;
 * the program then goes on with the state the action left. Returns true when nothing was thrown.
 */
bool RunUserAction(QWidget* parent, const std::function<void()>& action);

} // namespace krv
