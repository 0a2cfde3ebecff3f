// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace krv {

/** Who may read and write a saved file. */
enum class FileAccess {
    /** As the old file had it; a new file as the umask leaves 0666. */
    Usual,
    /** The user alone (0600), whatever the old file had: for copies of the user's work. */
    OwnerOnly,
};

/**
 * Writes `bytes` to `path` so that the old file survives any failure byte for byte, and a save
 * that returns survives a power loss. The bytes go unbuffered into a temporary file in the
 * target's folder, every write checked, flushed to the disk and closed; only then does the
 * temporary file replace the target in one atomic rename, and the folder is synced so that the
 * rename itself is on the disk.
 *
 * The new file keeps the old one's permissions, owner and group; a file that did not exist gets
 * what the umask leaves of 0666, applied by the kernel (the umask is never changed, not even for a
 * moment: another thread may be saving too). With FileAccess::OwnerOnly, the file is the user's
 * and 0600 whatever it was. Where the owner or group cannot be given to a new file (a user saving
 * another user's file in a shared folder), the file is overwritten in place instead, which keeps
 * them and the inode: a backup copy of the old bytes, "NAME.krv-backup" beside it with the file's
 * group and mode, is written and synced first, and the old bytes are written back if the new ones
 * fail; the backup is removed once the file is safe. A save that was killed halfway leaves the
 * backup, which interruptedSaveBackup() finds.
 *
 * A symbolic link is kept and the file it names is saved, also when that file does not exist
 * yet (a relative link is read against the link's folder). A link is followed only as the kernel
 * follows links where it protects them: another user's link in a sticky folder that every user
 * may write (/tmp) is refused, unless the folder's owner made it. The temporary file is named
 * ".krv-<pid>-XXXXXX" and locked while it is written; each save removes the leftovers of
 * saves into the same folder whose process is gone, and never one whose writer still runs.
 *
 * A target that exists and is not a regular file (a folder, FIFO, device or socket) is refused
 * without being touched, as is a file the user may not write. On every failure the temporary
 * file is removed. Throws FileError with the platform's message ("I/O error 28" for a full disk
 * on Linux, "File access denied", ...): stage Open when nothing could be created, stage Transfer
 * when writing or replacing failed. When only the folder's sync fails, the file has been
 * replaced already; the message says so.
 *
 * On Windows this is saveFileThroughQSaveFile.
 */
void saveFileSafely(const QByteArray& bytes, const QString& path,
                    FileAccess access = FileAccess::Usual);

/**
 * The same contract kept through QSaveFile alone, for platforms where the calls above do not
 * exist: links are followed, what is no regular file or may not be written is refused, every
 * write and the commit are checked, and a failed save is cancelled, leaving the old file. Owner
 * and group are what the platform gives a new file. Built and tested on every platform.
 */
void saveFileThroughQSaveFile(const QByteArray& bytes, const QString& path,
                              FileAccess access = FileAccess::Usual);

/**
 * Saves several files so that all of them are replaced or none is: add() writes each one in full
 * into a temporary file in its target's folder, as saveFileSafely() does (checked, synced to the
 * disk, closed), and commit() puts them all in place at the end, each by one rename, and syncs
 * their folders. A failure in add() leaves every target as it was: the set's temporary files are
 * removed then, as they are whenever the set ends without commit(), so a caller that stops between
 * two files (the program is ending) only lets the set go.
 *
 * A file whose owner or group a new file could not get is overwritten in place (saveFileSafely()
 * tells why); such files are written first at commit(), so that a failure there still leaves the
 * others as they were. Only a rename failing at commit(), which the checks before it leave very
 * unlikely, can leave part of the set replaced. Throws FileError as saveFileSafely() does.
 */
class SafeSaveSet {
public:
    SafeSaveSet();
    ~SafeSaveSet();

    SafeSaveSet(const SafeSaveSet&) = delete;
    SafeSaveSet& operator=(const SafeSaveSet&) = delete;

    /** Writes `bytes` into a temporary file beside `path`, to replace it at commit(). */
    void add(const QByteArray& bytes, const QString& path);
    /** Puts every added file in place; the set is empty afterwards. */
    void commit();

    struct Pending;

private:
    std::vector<std::unique_ptr<Pending>> mPending;
};

/**
 * The backup that an in-place save of `path` left when it was interrupted ("NAME.krv-backup",
 * or a numbered one), holding the file's content from before that save; empty when there is none.
 * The file itself may then be half written.
 */
QString interruptedSaveBackup(const QString& path);

} // namespace krv
