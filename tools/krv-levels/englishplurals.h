// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace krv::cli {

/**
 * Gives the messages that count ("announces 1 level", "holds 2 values") their English singular
 * and plural, from the editor's English plural file. Nothing else is translated: the tool speaks
 * English to scripts whatever the user's language. Without the file the counts read "1 levels".
 */
void installEnglishPlurals();

} // namespace krv::cli
