// SPDX-License-Identifier: GPL-2.0-or-later
#include "safesave.h"

#include "fileerror.h"
#include "filekind.h"
#include "filename.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krv {

namespace {

constexpr int maxLinkHops = 40;
// Backups of interrupted in-place saves of one file: beyond this many, a save gives up.
constexpr int maxBackups = 20;

[[noreturn]] void fail(const QString& path, int code, FileError::Stage stage,
                       QFileDevice::FileError qtError = QFileDevice::UnspecifiedError) {
    throw FileError::of(path, code, stage, qtError);
}

// The file a save to `path` writes: links are followed to their end, also to a file that does
// not exist yet; Qt reads a relative link against the link's folder.
QString qtLinkTarget(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops < maxLinkHops && info.isSymLink(); ++hops) {
        if (info.exists())
            return info.canonicalFilePath();
        info = QFileInfo(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

/**
 * The name of the backup that an in-place save of `path` keeps while it writes: the file's own
 * name with ".krv-backup", numbered from 2 on ("-2", "-3", ...) where an earlier interrupted
 * save's backup stands already.
 */
QString backupNameOf(const QString& path, int number) {
    const QFileInfo file(path);
    QString suffix = QStringLiteral(".krv-backup");
    if (number > 1)
        suffix += QStringLiteral("-%1").arg(number);
    // A name of the longest length still gets a backup: its end gives way to the suffix.
    QString name = file.fileName();
    while (QFile::encodeName(name + suffix).size() > 255 && !name.isEmpty())
        name.chop(1);
    return file.dir().filePath(name + suffix);
}

} // namespace

namespace {

/**
 * Everything of saveFileThroughQSaveFile() but the commit: the checks, and `bytes` written into
 * the QSaveFile's temporary file, which is removed when the returned file ends uncommitted.
 */
std::unique_ptr<QSaveFile> writeThroughQSaveFile(const QByteArray& bytes, const QString& path,
                                                 FileAccess access) {
    requireReachableName(path);
    const QString target = qtLinkTarget(path);
    const QFileInfo info(target);
    if (info.exists() && info.isDir())
        fail(target, 0, FileError::Stage::Open, QFileDevice::PermissionsError);
    if ((info.exists() && !info.isFile()) || namesPipeOrDevice(target))
        failNotRegular(path);
    if (info.exists() && !info.isWritable())
        fail(target, 0, FileError::Stage::Open, QFileDevice::PermissionsError);

    auto file = std::make_unique<QSaveFile>(target);
    // Writing straight into the target would lose the old file on a failure.
    file->setDirectWriteFallback(false);
    // Qt tells a failed write or replace by its own classes only, which on Windows say neither
    // "disk full" nor "in use": the system's code, taken right after each call, does.
    clearSystemError();
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(target, lastSystemError(), FileError::Stage::Open, file->error());
    clearSystemError();
    if (file->write(bytes) != bytes.size()) {
        const int code = lastSystemError();
        const QFileDevice::FileError error = file->error();
        file->cancelWriting();
        fail(target, code, FileError::Stage::Transfer, error);
    }
    if (access == FileAccess::OwnerOnly &&
        !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QFileDevice::FileError error = file->error();
        file->cancelWriting();
        fail(target, 0, FileError::Stage::Transfer, error);
    }
    return file;
}

void commitQSaveFile(QSaveFile& file) {
    clearSystemError();
    if (!file.commit())
        fail(file.fileName(), lastSystemError(), FileError::Stage::Transfer, file.error());
}

} // namespace

void saveFileThroughQSaveFile(const QByteArray& bytes, const QString& path, FileAccess access) {
    commitQSaveFile(*writeThroughQSaveFile(bytes, path, access));
}

QString interruptedSaveBackup(const QString& path) {
    const QString target = qtLinkTarget(path);
    for (int number = 1; number <= maxBackups; ++number) {
        QString backup = backupNameOf(target, number);
        if (QFileInfo::exists(backup))
            return backup;
    }
    return {};
}

#ifdef Q_OS_WIN

void saveFileSafely(const QByteArray& bytes, const QString& path, FileAccess access) {
    saveFileThroughQSaveFile(bytes, path, access);
}

struct SafeSaveSet::Pending {
    std::unique_ptr<QSaveFile> file;
};

SafeSaveSet::SafeSaveSet() = default;
// An uncommitted QSaveFile removes its temporary file.
SafeSaveSet::~SafeSaveSet() = default;

void SafeSaveSet::add(const QByteArray& bytes, const QString& path) {
    mPending.push_back(
        std::make_unique<Pending>(Pending{writeThroughQSaveFile(bytes, path, FileAccess::Usual)}));
}

void SafeSaveSet::commit() {
    const std::vector<std::unique_ptr<Pending>> pending = std::move(mPending);
    mPending.clear();
    for (const std::unique_ptr<Pending>& file : pending)
        commitQSaveFile(*file->file);
}

#else

namespace {

// A temporary file is ".krv-<pid>-" and six random characters: the process number tells
// a later save whether its writer may still run.
constexpr char tempPrefix[] = ".krv-";
constexpr size_t tempPrefixSize = sizeof tempPrefix - 1;
constexpr size_t tempRandomSize = 6;

QByteArray folderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return ".";
    if (slash == 0)
        return "/";
    return name.left(slash);
}

/**
 * Whether the kernel would follow the link `name`, whose own status is `link`, for this process
 * where it protects links in shared folders (fs.protected_symlinks): the link is the process's
 * own, or its folder is not both sticky and writable by all, or the folder's owner made the link.
 * Elsewhere a link planted by another user could make a save replace any file the saver may write.
 */
bool followedAsTheKernelWould(const QByteArray& name, const struct stat& link) {
    if (link.st_uid == ::geteuid())
        return true;
    struct stat folder;
    if (::stat(folderOf(name).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || folder.st_uid == link.st_uid;
}

// The file a save to `name` writes: links are followed to their end, also to a file that does
// not exist yet, a relative link read against the link's folder, each only where the kernel
// would follow it. Bytes throughout, so that the name reaches the file system as it is.
QByteArray finalTarget(QByteArray name) {
    for (int hops = 0; hops < maxLinkHops; ++hops) {
        struct stat info;
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return name;
        if (!followedAsTheKernelWould(name, info)) {
            throw FileError(
                QCoreApplication::translate("krv::SafeSave",
                                            "File access denied: %1 is another user's symbolic "
                                            "link in a folder that every user may write, and is "
                                            "not followed")
                    .arg(pathForMessage(QFile::decodeName(name))),
                FileError::Stage::Open);
        }
        QByteArray link(PATH_MAX + 1, Qt::Uninitialized);
        const ssize_t size = ::readlink(name.constData(), link.data(), size_t(link.size()));
        if (size <= 0 || size >= link.size())
            return name; // the open after this reports what is wrong with it
        link.truncate(size);
        name = link.startsWith('/') ? link : folderOf(name) + '/' + link;
    }
    return name; // a loop of links: stat reports it
}

/** The process number in a temporary file's name, or 0 when `name` is none of ours. */
pid_t writerOf(const char* name) {
    if (std::strncmp(name, tempPrefix, tempPrefixSize) != 0)
        return 0;
    // The digits up to the "-" before the random part; std::from_chars takes no sign.
    const char* digits = name + tempPrefixSize;
    unsigned pid = 0;
    const auto [stop, error] = std::from_chars(digits, digits + std::strlen(digits), pid);
    if (error != std::errc() || pid > unsigned(INT_MAX) || *stop != '-' ||
        std::strlen(stop + 1) != tempRandomSize)
        return 0;
    return pid_t(pid);
}

/**
 * Removes the temporary files that saves into `folder` left when their process died. One is
 * left alone while its process number runs (the writer, or a process that took the number
 * since) or while its lock is held (a writer in another process namespace or on another machine
 * sharing the folder). Best effort: what cannot be checked stays.
 */
void removeLeftovers(const QByteArray& folder) {
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = writerOf(entry->d_name);
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno == EPERM)
            continue;
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

/** Writes all of `bytes` at the file offset; 0, or the errno of the write that failed. */
int writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return ENOSPC;
        written += done;
    }
    return 0;
}

/** The whole file behind `fd` from its start, or the errno of the read that failed. */
int readAll(int fd, QByteArray* bytes) {
    char block[65536];
    for (;;) {
        const ssize_t done = ::read(fd, block, sizeof block);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return 0;
        bytes->append(block, done);
    }
}

/**
 * Syncs the folder's entries, so that a rename in it is on the disk; 0 or the errno. A file
 * system that cannot sync folders (EINVAL) and a folder that may be written but not read have
 * nothing more to offer.
 */
int syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? 0 : errno;
    int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (code == EINVAL || code == ENOTSUP)
        code = 0;
    return code;
}

/**
 * Creates `name`, whose last six characters are replaced by random ones until the name is free,
 * with `mode`, which the kernel narrows by the process's umask; the file descriptor, or -1 with
 * errno set. Unlike mkstemp, which makes every file 0600, this leaves the umask to the kernel, so
 * that no thread ever has to change the process's umask to read it.
 */
int createUnique(QByteArray& name, mode_t mode) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator* random = QRandomGenerator::global();
    for (int tries = 0; tries < 100; ++tries) {
        for (qsizetype i = name.size() - qsizetype(tempRandomSize); i < name.size(); ++i)
            name[i] = letters[random->bounded(int(sizeof letters - 1))];
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

/**
 * Creates the backup of an in-place save of `target`: the first free name of backupNameOf(), so
 * that a backup an earlier interrupted save left is never written over. Whoever may read the file
 * may read its backup: it gets the file's group and mode where the saver can give them, and is the
 * saver's alone where not.
 */
int createBackup(const QString& target, const struct stat& file, QByteArray* backupName) {
    for (int number = 1; number <= maxBackups; ++number) {
        *backupName = QFile::encodeName(backupNameOf(target, number));
        const int fd = ::open(backupName->constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        if (::fchown(fd, uid_t(-1), file.st_gid) == 0)
            ::fchmod(fd, file.st_mode & 0777);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

/**
 * Replaces the content of the existing file `name` without a new inode, for a file whose owner
 * or group a new file could not get. The old bytes go into a synced backup beside it first
 * (createBackup()); if the new bytes cannot be written whole, the old ones are written back. The
 * backup is removed once the file is safe, and kept (and named in the message) when even the way
 * back failed, or when this process dies halfway: interruptedSaveBackup() finds it then.
 */
void overwriteInPlace(const QByteArray& bytes, const QByteArray& name, const QString& target,
                      const QByteArray& folder) {
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(target, errno, FileError::Stage::Open);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        failNotRegular(target);
    }
    QByteArray old;
    if (const int code = readAll(fd, &old); code != 0) {
        ::close(fd);
        fail(target, code, FileError::Stage::Open);
    }

    QByteArray backupName;
    const int backup = createBackup(target, info, &backupName);
    if (backup < 0) {
        const int code = errno;
        ::close(fd);
        fail(target, code, FileError::Stage::Open);
    }
    int code = writeAll(backup, old);
    if (code == 0 && ::fsync(backup) != 0)
        code = errno;
    if (::close(backup) != 0 && code == 0)
        code = errno;
    if (code == 0)
        code = syncFolder(folder);
    if (code != 0) {
        ::unlink(backupName.constData());
        ::close(fd);
        fail(target, code, FileError::Stage::Transfer);
    }

    // New bytes over the old ones, then cut to length: a full disk meets the first write past
    // the old size, and the old bytes then fit back where they were.
    const auto replace = [fd](const QByteArray& content) {
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return errno;
        if (const int failed = writeAll(fd, content); failed != 0)
            return failed;
        if (::ftruncate(fd, off_t(content.size())) != 0 || ::fsync(fd) != 0)
            return errno;
        return 0;
    };
    code = replace(bytes);
    const bool restored = code == 0 || replace(old) == 0;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 || restored) {
        ::unlink(backupName.constData());
        if (code != 0)
            fail(target, code, FileError::Stage::Transfer);
        return;
    }
    throw FileError(
        QCoreApplication::translate("krv::SafeSave", "%1; the old file is kept as %2")
            .arg(fileErrorMessage(target, code), pathForMessage(QFile::decodeName(backupName))),
        FileError::Stage::Transfer);
}

} // namespace

namespace {

/** A file written in full into its temporary file, or one to be overwritten in place. */
struct Prepared {
    QByteArray name;
    QString target;
    QByteArray folder;
    /** Empty for a file overwritten in place. */
    QByteArray tempName;
};

/**
 * The checks of saveFileSafely() and `bytes` written into a temporary file beside the target,
 * synced and closed; a file whose owner or group a new file could not get has no temporary file
 * and is left to overwriteInPlace().
 */
Prepared writeTemporaryFile(const QByteArray& bytes, const QString& path, FileAccess access) {
    requireReachableName(path);
    Prepared prepared;
    prepared.name = finalTarget(QFile::encodeName(path));
    prepared.target = QFile::decodeName(prepared.name);
    prepared.folder = folderOf(prepared.name);
    const QByteArray& name = prepared.name;
    const QString& target = prepared.target;
    const QByteArray& folder = prepared.folder;

    bool exists = false;
    struct stat old;
    if (::stat(name.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            fail(target, EISDIR, FileError::Stage::Open);
        if (!S_ISREG(old.st_mode))
            failNotRegular(path);
        // The rename would replace a read-only file just the same; the user meant to keep it.
        if (::access(name.constData(), W_OK) != 0)
            fail(target, errno, FileError::Stage::Open);
        exists = true;
    } else if (errno != ENOENT) {
        fail(target, errno, FileError::Stage::Open);
    }

    removeLeftovers(folder);

    // A new file gets what the umask leaves of 0666 from the kernel itself; a replaced one gets
    // the old file's mode below, and an owner-only one its 0600.
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    const mode_t createMode = exists || ownerOnly ? 0600 : 0666;
    // A short name, so that a target name of the longest length still leaves room.
    QByteArray tempName = folder + '/' + tempPrefix + QByteArray::number(::getpid()) + '-' +
                          QByteArray(tempRandomSize, 'X');
    const int fd = createUnique(tempName, createMode);
    if (fd < 0)
        fail(target, errno, FileError::Stage::Open);
    // Held until the file is closed: a save into this folder from a process that does not see
    // ours (another namespace, another machine) leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);

    const auto abandon = [&](int code, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        fail(target, code, FileError::Stage::Transfer);
    };
    struct stat made;
    if (::fstat(fd, &made) != 0)
        abandon(errno, true);
    // A file of the user's alone becomes the user's, whoever had it before.
    if (exists && !ownerOnly && (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM)
            abandon(errno, true);
        // Only the file itself has the owner and group; it is overwritten where it is.
        ::close(fd);
        ::unlink(tempName.constData());
        return prepared;
    }
    // After the owner changed, which clears the set-user and set-group bits.
    if ((exists || ownerOnly) && ::fchmod(fd, ownerOnly ? 0600 : old.st_mode & 07777) != 0)
        abandon(errno, true);
    if (const int code = writeAll(fd, bytes); code != 0)
        abandon(code, true);
    if (::fsync(fd) != 0)
        abandon(errno, true);
    if (::close(fd) != 0)
        abandon(errno, false);
    prepared.tempName = tempName;
    return prepared;
}

/** Renames the temporary file onto the target; on a failure it is removed. */
void renameIntoPlace(Prepared& prepared) {
    if (::rename(prepared.tempName.constData(), prepared.name.constData()) != 0) {
        const int code = errno;
        ::unlink(prepared.tempName.constData());
        prepared.tempName.clear();
        fail(prepared.target, code, FileError::Stage::Transfer);
    }
    prepared.tempName.clear();
}

void syncReplaced(const Prepared& prepared) {
    if (const int code = syncFolder(prepared.folder); code != 0) {
        throw FileError(
            QCoreApplication::translate("krv::SafeSave",
                                        "%1 has been replaced, but its folder could not be synced "
                                        "to the disk (%2): after a power loss the old file may "
                                        "come back")
                .arg(pathForMessage(prepared.target), fileErrorReason(prepared.target, code)),
            FileError::Stage::Transfer);
    }
}

} // namespace

void saveFileSafely(const QByteArray& bytes, const QString& path, FileAccess access) {
    Prepared prepared = writeTemporaryFile(bytes, path, access);
    if (prepared.tempName.isEmpty()) {
        overwriteInPlace(bytes, prepared.name, prepared.target, prepared.folder);
        return;
    }
    renameIntoPlace(prepared);
    syncReplaced(prepared);
}

struct SafeSaveSet::Pending {
    Prepared prepared;
    /** The bytes of a file overwritten in place, which has no temporary file. */
    QByteArray inPlaceBytes;

    ~Pending() {
        if (!prepared.tempName.isEmpty())
            ::unlink(prepared.tempName.constData());
    }
};

SafeSaveSet::SafeSaveSet() = default;
SafeSaveSet::~SafeSaveSet() = default;

void SafeSaveSet::add(const QByteArray& bytes, const QString& path) {
    auto pending = std::make_unique<Pending>();
    pending->prepared = writeTemporaryFile(bytes, path, FileAccess::Usual);
    if (pending->prepared.tempName.isEmpty())
        pending->inPlaceBytes = bytes;
    mPending.push_back(std::move(pending));
}

void SafeSaveSet::commit() {
    const std::vector<std::unique_ptr<Pending>> pending = std::move(mPending);
    mPending.clear();
    // The in-place ones first: each of them puts its old bytes back when it fails.
    for (const std::unique_ptr<Pending>& file : pending) {
        const Prepared& prepared = file->prepared;
        if (prepared.tempName.isEmpty())
            overwriteInPlace(file->inPlaceBytes, prepared.name, prepared.target, prepared.folder);
    }
    std::vector<const Prepared*> renamed;
    for (const std::unique_ptr<Pending>& file : pending) {
        if (!file->prepared.tempName.isEmpty()) {
            renameIntoPlace(file->prepared);
            renamed.push_back(&file->prepared);
        }
    }
    // One sync for each folder.
    std::vector<QByteArray> synced;
    for (const Prepared* prepared : renamed) {
        if (std::find(synced.begin(), synced.end(), prepared->folder) != synced.end())
            continue;
        synced.push_back(prepared->folder);
        syncReplaced(*prepared);
    }
}

#endif

} // namespace krv
