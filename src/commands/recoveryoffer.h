// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace krv {

class EditorContext;
class LeftCopy;
class RecoveryCopy;

/**
 * Offers `copy` through the context's prompts, titled "Recover Unsaved Work", naming its file (or
 * "a new level set"), the set's name and number of levels, and the time it was made, as the user's
 * locale writes it. Recover loads the work as unsaved changes of the context's document, with its
 * level file, and makes `own` the copy of it before the left one is removed; Discard removes the
 * copy; leaving the box keeps it for the next start. A recovery is announced through
 * the context's activity. Returns true when the work was recovered.
 * A copy whose content is damaged is set aside under a new name and reported by throwing Error;
 * one that this user may not read (another user's) is reported the same way and left where it is.
 */
bool offerLeftCopy(LeftCopy& copy, EditorContext& context, RecoveryCopy& own);

} // namespace krv
