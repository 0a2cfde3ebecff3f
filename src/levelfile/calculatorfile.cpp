// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculatorfile.h"

#include "gamedata.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "safesave.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <string_view>

namespace krv {

namespace {

// The file: the signature, the comment, the data section's length word, the data section and
// the checksum word.
constexpr char signature[] = "**TI83**\x1a\x0a"; // then a NUL
constexpr qsizetype signatureSize = 11;          // the NUL included
constexpr qsizetype commentAt = signatureSize;
constexpr qsizetype commentSize = 42;
// With 11 bytes of signature and 42 of comment, the length word is at 53 and the data section
// begins at 55.
constexpr qsizetype dataSizeAt = commentAt + commentSize;
constexpr qsizetype dataSectionStart = dataSizeAt + 2;
constexpr qsizetype checksumSize = 2;

// The data section's one variable entry, as offsets from its start: the length word of the
// entry's header, the header (the variable's length L + 2, its type and its name), the length
// L + 2 again, and the variable's data, which is the program's length word L and its L bytes.
constexpr qsizetype entryHeaderSizeAt = 0;
constexpr qsizetype variableSizeAt = 2;
constexpr qsizetype typeAt = 4;
constexpr qsizetype programNameAt = 5;
constexpr qsizetype programNameSize = 8;
constexpr qsizetype entryHeaderSize = 2 + 1 + programNameSize; // L + 2, the type and the name
// The second length follows the 11 header bytes, at 2 + 11 = 13. That puts the program's length
// word at 15 and its first byte at 17.
constexpr qsizetype variableSizeAgainAt = variableSizeAt + entryHeaderSize;
constexpr qsizetype programSizeAt = variableSizeAgainAt + 2;
constexpr qsizetype programStart = programSizeAt + 2;
// The data section around the program's bytes.
constexpr qsizetype dataSectionOverhead = programStart;
// The data section's length is stored in 16 bits, so the 17 bytes around the program leave it at
// most 65535 - 17 = 65518.
constexpr qsizetype maxProgramSize = 0xFFFF - dataSectionOverhead;
// The variable's data: the program's length word and the program.
constexpr qsizetype programSizeWordSize = 2;

// Programs are written with this type; reading accepts the other one as well.
constexpr char protectedProgramType = 0x06;
constexpr char programType = 0x05;

constexpr char commentPrefix[] = "Karvelin levels: ";

// Appends the low byte first: 0x1234 becomes 34 12. Bits above the sixteenth are dropped silently,
// so callers must keep the value within 0xFFFF.
void appendWord(QByteArray& out, qsizetype value) {
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

// Reads what appendWord writes. The casts keep bytes from 0x80 up from turning negative. The
// caller must already know that both bytes are within the array.
int wordAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8;
}

int byteAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at));
}

// The sum of the bytes, taken as unsigned, modulo 65536: FF FF 03 gives 0x0201.
int checksum(const char* data, qsizetype size) {
    unsigned sum = 0;
    for (qsizetype i = 0; i < size; ++i)
        sum += quint8(data[i]);
    return int(sum & 0xFFFF);
}

// Two digits at least, in capitals: 5 gives "05" and 26 gives "1A".
QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

// A program name takes the letters A to Z and the digits, and begins with a letter.
bool fitsProgramName(QChar c, bool first) {
    // Compared by range, since QChar's own letter test would also let in accented and non-Latin
    // letters.
    const bool letter = c >= u'A' && c <= u'Z';
    const bool digit = c >= u'0' && c <= u'9';
    return letter || (digit && !first);
}

} // namespace

// Everything from the first dot on is dropped, not just the last suffix: "maps/my.old.8xp" gives
// "MY". A name that begins with a dot gives an empty string.
QString programNameSource(const QString& fileName) {
    return QFileInfo(fileName).fileName().section(u'.', 0, 0).toUpper();
}

// Drops what a program name cannot hold, then cuts the rest to 8 characters: "12 my best
// levels.8xp" gives "MYBESTLE". Throws Error when nothing is left.
QString calculatorProgramName(const QString& fileName) {
    const QString base = programNameSource(fileName);
    QString name;
    for (const QChar c : base) {
        // A digit counts as first for as long as nothing has been kept, so all digits before the
        // first letter are dropped.
        if (fitsProgramName(c, name.isEmpty()))
            name += c;
    }
    if (name.isEmpty()) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "\"%1\" gives no calculator program name: a program name is made of "
                 "the letters A to Z and the digits in the file name before its first "
                 "dot, and must begin with a letter")
                 .arg(escapeForMessage(QFileInfo(fileName).fileName())));
    }
    return name.left(programNameSize);
}

// Builds the whole file around the program's bytes. Unlike calculatorProgramName, it refuses an
// unfit name with an Error and does not mend it.
QByteArray formatCalculatorProgram(const QByteArray& program, const QString& programName,
                                   const QByteArray& comment) {
    bool nameValid = !programName.isEmpty() && programName.size() <= programNameSize;
    for (qsizetype i = 0; i < programName.size(); ++i)
        nameValid = nameValid && fitsProgramName(programName.at(i), i == 0);
    if (!nameValid) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "\"%1\" is not a calculator program name: it takes 1 to 8 of the "
                 "letters A to Z and the digits, beginning with a letter")
                 .arg(escapeForMessage(programName)));
    }
    // Every length word written below relies on this limit; a longer program would have its
    // lengths cut to 16 bits.
    if (program.size() > maxProgramSize) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The program is %1 bytes long; a calculator file holds at most %2")
                 .arg(QString::number(program.size()), QString::number(maxProgramSize)));
    }

    // For a program of 100 bytes this is 102, written twice, followed by the program's own 100.
    // The data section is then 117 bytes and the file 55 + 117 + 2 = 174.
    const qsizetype variableSize = program.size() + programSizeWordSize;
    QByteArray data;
    data.reserve(dataSectionOverhead + program.size());
    appendWord(data, entryHeaderSize);
    appendWord(data, variableSize);
    data += protectedProgramType;
    // The field is always 8 bytes, filled up with NULs, as the offsets after it are fixed. The
    // check above leaves only characters that Latin-1 can hold.
    data += programName.toLatin1().leftJustified(programNameSize, '\0');
    appendWord(data, variableSize);
    appendWord(data, program.size());
    data += program;

    QByteArray file(signature, signatureSize);
    // Cut or filled to exactly 42 bytes, since the data section must begin at 55. A longer comment
    // loses its end without an error.
    file += comment.left(commentSize).leftJustified(commentSize, '\0');
    appendWord(file, data.size());
    file += data;
    // The sum covers the data section alone, without the signature, the comment or the section's
    // length word.
    appendWord(file, checksum(data.constData(), data.size()));
    return file;
}

// The prefix takes 17 of the comment's 42 bytes, so at most 25 bytes of the level set's name show
// there.
QByteArray formatCalculatorBytes(const LevelSet& levelSet, const QString& programName) {
    const QByteArray data = gameDataBytes(levelSet);
    const QByteArray name = savedLevelSetName(levelSet.name).toLatin1();
    return formatCalculatorProgram(data, programName, commentPrefix + name);
}

// Tests only the 8 visible characters, so a file damaged just after them is still taken for a
// calculator file and gets the parser's more exact message.
bool isCalculatorFile(const QByteArray& head) {
    return head.startsWith(QByteArrayView(signature, 8));
}

// The checks run from the outside in, and their order matters: each one makes sure that the bytes
// and lengths the next ones read are there. The first mismatch throws Error.
LevelFileContents parseCalculatorBytes(const QByteArray& bytes) {
    if (!isCalculatorFile(bytes))
        fail(QCoreApplication::translate(
            "krv::CalculatorFile",
            "The file is not a TI-83 file: it does not begin with \"**TI83**\""));
    // At least 57 bytes: the 55 before the data section and the checksum. Without this, the
    // signature comparison and the length word could read past the end.
    if (bytes.size() < dataSectionStart + checksumSize) {
        fail(QCoreApplication::translate(
            "krv::CalculatorFile",
            "The calculator file ends within its header: it is %n bytes long", nullptr,
            int(bytes.size())));
    }
    if (std::memcmp(bytes.constData(), signature, signatureSize) != 0) {
        fail(QCoreApplication::translate(
            "krv::CalculatorFile",
            "The calculator file's signature is damaged: \"**TI83**\" must be "
            "followed by 1A 0A 00"));
    }

    const qsizetype dataSize = wordAt(bytes, dataSizeAt);
    const qsizetype expectedSize = dataSectionStart + dataSize + checksumSize;
    // The size must match exactly, so bytes added at the end are refused as well as a file cut
    // short. From here on the whole data section and the checksum are known to be present.
    if (bytes.size() != expectedSize) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file is %1 bytes long, but its data-section length "
                 "of %2 makes it %3 bytes")
                 .arg(QString::number(bytes.size()), QString::number(dataSize),
                      QString::number(expectedSize)));
    }
    const int storedSum = wordAt(bytes, dataSectionStart + dataSize);
    const int sum = checksum(bytes.constData() + dataSectionStart, dataSize);
    if (storedSum != sum) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file is damaged: its checksum is %1, but its data "
                 "adds up to %2")
                 .arg(QString::number(storedSum), QString::number(sum)));
    }

    // 17 bytes hold all the fixed fields read below, with an empty program.
    if (dataSize < dataSectionOverhead) {
        fail(QCoreApplication::translate(
            "krv::CalculatorFile",
            "The calculator file's data section is %n bytes long, too short for "
            "a program",
            nullptr, int(dataSize)));
    }
    const qsizetype entry = dataSectionStart;
    const int headerSize = wordAt(bytes, entry + entryHeaderSizeAt);
    // The offsets used from here on hold only for a header of 11 bytes.
    if (headerSize != entryHeaderSize) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file's variable header is %n bytes long; a TI-83 "
                 "file has %1",
                 nullptr, headerSize)
                 .arg(QString::number(entryHeaderSize)));
    }
    const int variableSize = wordAt(bytes, entry + variableSizeAt);
    const int variableSizeAgain = wordAt(bytes, entry + variableSizeAgainAt);
    if (variableSize != variableSizeAgain) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file's two variable lengths differ: %1 and %2")
                 .arg(QString::number(variableSize), QString::number(variableSizeAgain)));
    }
    const qsizetype variableStart = entry + programSizeAt;
    // The variable must end just where the section does: in a section of 117 bytes it starts at 15
    // and must be 102 long. A second entry after it is refused here.
    if (variableStart + variableSize != dataSectionStart + dataSize) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file's variable is %n bytes long, but its data section holds "
                 "%1; the file must hold one variable alone",
                 nullptr, variableSize)
                 .arg(QString::number(dataSectionStart + dataSize - variableStart)));
    }
    const int type = byteAt(bytes, entry + typeAt);
    if (type != programType && type != protectedProgramType) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The calculator file holds a variable of type %1, not a program "
                 "(type 05 or 06)")
                 .arg(hexByte(type)));
    }
    // The name as messages quote it: any byte that is no printable ASCII character shows as "?".
    QString programName = QStringLiteral("\"");
    for (const char c : bytes.mid(entry + programNameAt, programNameSize)) {
        // A shorter name is filled up with NULs, so the first one ends it.
        if (c == '\0')
            break;
        // Bytes from 0x80 up fail one of the two comparisons whether char is signed or not.
        programName += c >= ' ' && c <= '~' ? QChar::fromLatin1(c) : QChar(u'?');
    }
    programName += u'"';
    const int programSize = wordAt(bytes, entry + programSizeAt);
    // The section is at least 17 bytes and the variable fills it from 15 on, so variableSize is at
    // least 2 and the difference cannot be negative.
    if (programSize != variableSize - programSizeWordSize) {
        fail(QCoreApplication::translate(
                 "krv::CalculatorFile",
                 "The program %1 says it is %n bytes long, but its variable holds %2", nullptr,
                 programSize)
                 .arg(programName, QString::number(variableSize - programSizeWordSize)));
    }

    LevelFileContents contents;
    // The view points into `bytes` without a copy. Its end is the section's end, as the checks
    // above have tied the three lengths together.
    contents.levels = parseGameData(
        std::string_view(bytes.constData() + entry + programStart, size_t(programSize)),
        programName);
    // The file always carries a name.
    contents.nameLineFound = true;
    contents.calculatorFile = true;
    return contents;
}

// An empty `programName` means that the name is made from the file name in `path`.
void writeCalculatorFile(const LevelSet& levelSet, const QString& path,
                         const QString& programName) {
    const QString name = programName.isEmpty() ? calculatorProgramName(path) : programName;
    // The bytes are complete before the save begins, so an unfit name or too long a program throws
    // with the file at `path` untouched.
    saveFileSafely(formatCalculatorBytes(levelSet, name), path);
}

} // namespace krv
