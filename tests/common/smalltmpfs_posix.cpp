// SPDX-License-Identifier: GPL-2.0-or-later
#include "smalltmpfs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace krv::test {

// Mounts a size-limited tmpfs over a temporary folder and detaches it again. The constructor
// either sets mMounted or leaves a reason in `problem`, and unmount() acts only on a mount that
// succeeded. The re-exec has to come before the first object, since it replaces the whole process.
SmallTmpfs::SmallTmpfs(int kilobytes)
    : mDir(std::make_unique<QTemporaryDir>()) {
    if (!mDir->isValid()) {
        problem = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    if (::mount("tmpfs", QFile::encodeName(mDir->path()).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        problem = QStringLiteral("cannot mount a tmpfs (%1); run the test as root or where "
                                 "`unshare -rm` works")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mMounted = true;
}

SmallTmpfs::~SmallTmpfs() {
    // Runs before mDir is destroyed, so QTemporaryDir removes a plain folder and not a live mount
    // point.
    unmount();
}

QString SmallTmpfs::path(const QString& name) const {
    return name.isEmpty() ? mDir->path() : mDir->filePath(name);
}

bool SmallTmpfs::fill() const {
    const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    bool full = false;
    // The count bounds the loop at 4 GiB; with 64 kilobytes, 16 blocks fit at most.
    for (int i = 0; i < 1 << 20 && !full; ++i) {
        if (::write(fd, block.constData(), size_t(block.size())) < 0)
            full = errno == ENOSPC;
    }
    // Single bytes take up a partly used last page.
    while (!full && ::write(fd, "f", 1) == 1) {
    }
    full = full || errno == ENOSPC;
    ::close(fd);
    return full;
}

bool SmallTmpfs::unmount() {
    if (!mMounted)
        return false;
    // MNT_DETACH lets the unmount succeed even while files on it are still open.
    if (::umount2(QFile::encodeName(mDir->path()).constData(), MNT_DETACH) != 0)
        return false;
    mMounted = false;
    return true;
}

void reexecInUserNamespace(char** argv) {
    if (::geteuid() == 0 || std::getenv("KRV_TEST_UNSHARED"))
        return;
    // A trial run, because once execvp has succeeded, a failing unshare could no longer fall back
    // to this process.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0)
        return;
    ::setenv("KRV_TEST_UNSHARED", "1", 1);
    int argc = 0;
    while (argv[argc])
        ++argc;
    QList<char*> args;
    args << const_cast<char*>("unshare") << const_cast<char*>("-rm");
    for (int i = 0; i < argc; ++i)
        args << argv[i];
    // execvp needs the closing null, and returns only on failure; the caller then carries on
    // unchanged.
    args << nullptr;
    ::execvp("unshare", args.data());
}

} // namespace krv::test
