// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace krv {

class Prompts;

/**
 * The message as the error box shows it: with a full stop added when its last character has a
 * higher code than ".", so "'abc' is not a valid integer value" ends in a full stop.
 */
QString errorBoxText(const QString& message);

/**
 * Runs one user action. Whatever it throws ends the action there and is reported through
 * `prompts` (the error box); the program then goes on with the state the action left. Returns
 * true when nothing was thrown.
 */
bool runUserAction(Prompts& prompts, const std::function<void()>& action);

/**
 * Runs one user action as runUserAction() does, with the window's prompts; true when it
 * succeeded. The views take one to carry out what the user does.
 */
using Runner = std::function<bool(const std::function<void()>&)>;

} // namespace krv
