// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace krv::test {

/**
 * A real, small file system for as long as the object lives: the one way to meet a full disk as
 * users do. `problem` says why there is none, and the test then skips.
 *
 * On Linux a tmpfs of `kilobytes` is mounted on a temporary folder. Mounting needs root;
 * reexecInUserNamespace() gives a test that runs as another user a namespace of its own where it
 * is root.
 *
 * On Windows nothing can be mounted from the test: the folder named by the variable
 * KRV_SMALL_DISK must hold a small file system already (under Wine, scripts/test-windows mounts a
 * tmpfs on the Linux side, which Wine's drive Z: shows as a real disk), and its size is the one
 * it was mounted with. The test works in a temporary folder on it, removed with the object, so
 * that the disk is empty again for the next test; tests that use it are never run at the same
 * time (the CTest resource lock of krv_add_test's SMALL_DISK).
 */
class SmallTmpfs {
public:
    explicit SmallTmpfs(int kilobytes = 64);
    ~SmallTmpfs();

    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool isMounted() const { return mMounted; }
    QString path(const QString& name = QString()) const;

    /** Fills what room is left with the file "filler"; true once a write met a full disk. */
    bool fill() const;

    /**
     * Takes the file system away, leaving its folder bare, as a disk does that is no longer
     * mounted; false where that cannot be done (on Windows the test did not mount it).
     */
    bool unmount();

    QString problem;

private:
    std::unique_ptr<QTemporaryDir> mDir;
    bool mMounted = false;
};

/**
 * Call first in main(): on Linux, a test not run as root starts itself again under `unshare -rm`,
 * in a user and mount namespace where it may mount. Where that cannot work, and on Windows, it
 * goes on as it is, and SmallTmpfs tells why.
 */
void reexecInUserNamespace(char** argv);

} // namespace krv::test
