#include "copyintodir.h"

#include "levelfile/fileerror.h"
#include "model/error.h"
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>

namespace krv {

namespace {

constexpr qint64 bufferSize = 8192;

} // namespace

void CopyIntoDir(const QString& source, const QString& destination) {
    const QFileInfo expanded(QFileInfo(destination).absoluteFilePath());
    const QString target =
        expanded.isDir() ? QDir(expanded.absoluteFilePath()).filePath(QFileInfo(source).fileName())
                         : expanded.absoluteFilePath();

    std::array<char, bufferSize> buffer;

    // Unbuffered, so that every read and write reaches the system and its failure shows at once.
    QFile in(source);
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Cannot open file %1").arg(source));

    // Truncating the source to copy it onto itself would destroy it.
    if (SameFile(source, target))
        throw Error(QStringLiteral("Cannot create file %1").arg(target));
    // Only a plain file that this copy replaces may be removed again; a device or a link that the
    // user put there stays.
    const QFileInfo before(target);
    const bool removable = !before.exists() || (before.isFile() && !before.isSymLink());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Error(QStringLiteral("Cannot create file %1").arg(target));

    const auto fail = [&](const QString& what, const QString& path, int code) {
        const QString cause = FileErrorMessage(path, code);
        out.close();
        in.close();
        if (removable)
            QFile::remove(target);
        throw Error(QStringLiteral("%1 %2: %3").arg(what, path, cause));
    };

    for (;;) {
        errno = 0;
        const qint64 got = in.read(buffer.data(), bufferSize);
        if (got < 0)
            fail(QStringLiteral("Cannot read file"), source, errno);
        if (got == 0)
            break;
        errno = 0;
        if (out.write(buffer.data(), got) != got)
            fail(QStringLiteral("Cannot write file"), target, errno);
    }

    errno = 0;
    out.close();
    if (out.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot write file"), target, errno);
}

} // namespace krv
