// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace krv {

/**
 * One version of a file on disk, as the editor last read or wrote it: its size, modification time
 * in nanoseconds, device and inode, and a SHA-256 hash of its bytes. Comparing two identities
 * tells whether another program changed the file in between.
 */
struct FileIdentity {
    /**
     * Whether a regular file is there. Anything else counts as no file: the editor neither reads
     * nor writes over it, and a save there fails with its own message.
     */
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since 1970, UTC
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray hash; // SHA-256 of the bytes; empty when they could not be read

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

    /** The identity as one line of text, "none" for a file that does not exist. */
    QByteArray toText() const;
    /** The identity that toText() wrote; throws Error for a text it did not write. */
    static FileIdentity fromText(const QByteArray& text);
};

/**
 * The identity of the file at `path` as it is now without its hash: its stat, a symbolic link
 * followed; exists is false when no regular file is there.
 */
FileIdentity statOfFile(const QString& path);

/**
 * `identity` with the hash of `bytes`, read from its file after its stat was taken: should the
 * file have changed in between, the two no longer match and the change still shows. An identity
 * of no file stays without a hash.
 */
FileIdentity withHashOf(FileIdentity identity, const QByteArray& bytes);

/**
 * The identity of the file at `path` as it is now, a symbolic link followed. The hash is taken
 * from the bytes read now; a file that cannot be read (or is no regular file) has none.
 */
FileIdentity identityOfFile(const QString& path);

/**
 * The identity of the file at `path` that was just written with `bytes`: the file's stat as it
 * is now, and the hash of `bytes` rather than of what the file holds by now, so that a change
 * made right after the write still shows as a change.
 */
FileIdentity identityOfWrittenFile(const QString& path, const QByteArray& bytes);

/**
 * Whether the folder of `path` now lies on another device than the file of `identity` did: the
 * file's disk is no longer mounted there, say. False where the device cannot be told.
 */
bool movedToAnotherDevice(const QString& path, const FileIdentity& identity);

/**
 * Whether the file `now` still holds what `before` held: the same hash where both have one, or
 * else the same size, time, device and inode. A file rewritten with the same bytes (touched,
 * checked out again) counts as unchanged: writing over it loses nothing.
 */
bool sameContent(const FileIdentity& before, const FileIdentity& now);

} // namespace krv
