// SPDX-License-Identifier: GPL-2.0-or-later
#include "smalltmpfs.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <qt_windows.h>

namespace krv::test {

namespace {

// Larger than this, the folder is the build machine's own disk rather than a small one mounted
// on it, and filling it would take the machine's room.
constexpr quint64 largestSmallDisk = 16 * 1024 * 1024;

const wchar_t* nativeName(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

bool diskIsFull(DWORD error) {
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

} // namespace

SmallTmpfs::SmallTmpfs(int /*kilobytes*/) {
    const QString disk = qEnvironmentVariable("KRV_SMALL_DISK");
    const QString howTo = QStringLiteral("mount a small file system there (scripts/test-windows "
                                         "mounts a tmpfs, as root)");
    if (disk.isEmpty()) {
        problem = QStringLiteral("no small disk: KRV_SMALL_DISK names none; ") + howTo;
        return;
    }
    const QString native = QDir::toNativeSeparators(disk);
    ULARGE_INTEGER available;
    ULARGE_INTEGER total;
    if (!QFileInfo(disk).isDir() ||
        !GetDiskFreeSpaceExW(nativeName(native), &available, &total, nullptr)) {
        problem =
            QStringLiteral("no small disk: KRV_SMALL_DISK, %1, is no folder; ").arg(native) + howTo;
        return;
    }
    if (total.QuadPart > largestSmallDisk) {
        problem = QStringLiteral("no small disk: KRV_SMALL_DISK, %1, lies on a disk of %2 bytes; ")
                      .arg(native)
                      .arg(total.QuadPart) +
                  howTo;
        return;
    }
    mDir = std::make_unique<QTemporaryDir>(disk + QStringLiteral("/disk-XXXXXX"));
    if (!mDir->isValid()) {
        problem = QStringLiteral("no temporary folder on the small disk %1: %2")
                      .arg(native, mDir->errorString());
        return;
    }
    mMounted = true;
}

SmallTmpfs::~SmallTmpfs() = default;

QString SmallTmpfs::path(const QString& name) const {
    if (!mDir)
        return QString();
    return name.isEmpty() ? mDir->path() : mDir->filePath(name);
}

bool SmallTmpfs::fill() const {
    const QString filler = QDir::toNativeSeparators(path(QStringLiteral("filler")));
    const HANDLE file = CreateFileW(nativeName(filler), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // A write that takes part of its bytes met the end of the room as well as one that fails;
    // single bytes then take up what is left of the last cluster.
    const QByteArray block(4096, 'f');
    DWORD error = ERROR_SUCCESS;
    for (DWORD size : {DWORD(block.size()), DWORD(1)}) {
        for (int i = 0; i < 1 << 20; ++i) {
            DWORD written = 0;
            if (!WriteFile(file, block.constData(), size, &written, nullptr)) {
                error = GetLastError();
                break;
            }
            if (written < size)
                break;
        }
    }
    CloseHandle(file);
    return diskIsFull(error);
}

bool SmallTmpfs::unmount() {
    return false;
}

void reexecInUserNamespace(char** /*argv*/) {}

} // namespace krv::test
