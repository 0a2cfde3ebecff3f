#include "fileerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace krv {

namespace {

const QString fileNotFound = QStringLiteral("File not found");
const QString invalidFilename = QStringLiteral("Invalid filename");
const QString tooManyOpenFiles = QStringLiteral("Too many open files");
const QString accessDenied = QStringLiteral("File access denied");

bool folderExists(const QString& path) {
    return QFileInfo(path).absoluteDir().exists();
}

} // namespace

QString FileErrorMessage(const QString& path, int code) {
    // What the file system shows decides first, so the message is the same whether or not
    // the platform reported an error code.
    if (!folderExists(path))
        return invalidFilename;
    const QFileInfo info(path);
    if (info.isDir())
        return accessDenied;

    switch (code) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return invalidFilename;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return accessDenied;
    case 0:
        if (!info.exists())
            return fileNotFound;
        return accessDenied;
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
}

} // namespace krv
