// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculatorfile.h"

#include "gamedata.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "safesave.h"

#include <QFileInfo>

#include <cstring>
#include <string_view>

namespace krv {

namespace {

constexpr char signature[] = "**TI83**\x1a\x0a"; // then a NUL
constexpr qsizetype signatureSize = 11;          // the NUL included
constexpr qsizetype commentSize = 42;
constexpr qsizetype dataSectionStart = signatureSize + commentSize + 2; // after D
constexpr qsizetype entryHeaderSize = 11; // L + 2, the type and the name
constexpr qsizetype programNameSize = 8;
constexpr qsizetype checksumSize = 2;
// The data section around the program's bytes: the entry header's length word, the header,
// the second L + 2 and the program's length word.
constexpr qsizetype dataSectionOverhead = 2 + entryHeaderSize + 2 + 2;
constexpr qsizetype maxProgramSize = 0xFFFF - dataSectionOverhead;

constexpr char protectedProgramType = 0x06;
constexpr char programType = 0x05;

constexpr char commentPrefix[] = "Karvelin levels: ";
constexpr qsizetype signatureTextSize = sizeof GameSignature - 1;
// The game data before the name: the signature text, the settings byte and N + 5.
constexpr qsizetype nameStart = signatureTextSize + 2;
// The bytes around the name: 0, N + 1, 0, 0 and the level count.
constexpr qsizetype afterName = 5;
constexpr qsizetype levelSize = BoardCells / 2 + 4;

void appendWord(QByteArray& out, qsizetype value) {
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

int wordAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8;
}

int byteAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at));
}

int checksum(const char* data, qsizetype size) {
    unsigned sum = 0;
    for (qsizetype i = 0; i < size; ++i)
        sum += quint8(data[i]);
    return int(sum & 0xFFFF);
}

QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

TCellKind cellFromDigit(int value) {
    return HexToCell("0123456789ABCDEF"[value]);
}

} // namespace

QString CalculatorProgramName(const QString& fileName) {
    const QString base = QFileInfo(fileName).fileName().section(u'.', 0, 0).toUpper();
    QString name;
    for (const QChar c : base) {
        const bool letter = c >= u'A' && c <= u'Z';
        const bool digit = c >= u'0' && c <= u'9';
        if (letter || (digit && !name.isEmpty()))
            name += c;
    }
    if (name.isEmpty()) {
        fail(QStringLiteral("\"%1\" gives no calculator program name: a program name is made of "
                            "the letters A to Z and the digits in the file name before its first "
                            "dot, and must begin with a letter")
                 .arg(EscapeForMessage(QFileInfo(fileName).fileName())));
    }
    return name.left(programNameSize);
}

QByteArray CalculatorProgramFileBytes(const QByteArray& program, const QString& programName,
                                      const QByteArray& comment) {
    bool nameValid = !programName.isEmpty() && programName.size() <= programNameSize &&
                     programName.at(0) >= u'A' && programName.at(0) <= u'Z';
    for (const QChar c : programName)
        nameValid = nameValid && ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));
    if (!nameValid) {
        fail(QStringLiteral("\"%1\" is not a calculator program name: it takes 1 to 8 of the "
                            "letters A to Z and the digits, beginning with a letter")
                 .arg(EscapeForMessage(programName)));
    }
    if (program.size() > maxProgramSize) {
        fail(QStringLiteral("The program is %1 bytes long; a calculator file holds at most %2")
                 .arg(program.size())
                 .arg(maxProgramSize));
    }

    const qsizetype variableSize = program.size() + 2;
    QByteArray data;
    data.reserve(dataSectionOverhead + program.size());
    appendWord(data, entryHeaderSize);
    appendWord(data, variableSize);
    data += protectedProgramType;
    data += programName.toLatin1().leftJustified(programNameSize, '\0');
    appendWord(data, variableSize);
    appendWord(data, program.size());
    data += program;

    QByteArray file(signature, signatureSize);
    file += comment.left(commentSize).leftJustified(commentSize, '\0');
    appendWord(file, data.size());
    file += data;
    appendWord(file, checksum(data.constData(), data.size()));
    return file;
}

QByteArray CalculatorFileBytes(const LevelSet& levelSet, const QString& programName) {
    const QByteArray data = GameDataBytes(levelSet);
    // The name as the game data has it: the one after the length byte N + 5.
    const QByteArray name = data.mid(nameStart, byteAt(data, nameStart - 1) - 5);
    return CalculatorProgramFileBytes(data, programName, commentPrefix + name);
}

bool IsCalculatorFile(const QByteArray& head) {
    return head.startsWith(QByteArrayView(signature, 8));
}

LevelFileContents ParseCalculatorFile(const QByteArray& bytes) {
    if (!IsCalculatorFile(bytes))
        fail(QStringLiteral("The file is not a TI-83 file: it does not begin with \"**TI83**\""));
    if (bytes.size() < dataSectionStart + checksumSize) {
        fail(QStringLiteral("The calculator file ends within its header: it is %1 bytes long")
                 .arg(bytes.size()));
    }
    if (std::memcmp(bytes.constData(), signature, signatureSize) != 0) {
        fail(QStringLiteral("The calculator file's signature is damaged: \"**TI83**\" must be "
                            "followed by 1A 0A 00"));
    }

    const qsizetype dataSize = wordAt(bytes, dataSectionStart - 2);
    const qsizetype expectedSize = dataSectionStart + dataSize + checksumSize;
    if (bytes.size() != expectedSize) {
        fail(QStringLiteral("The calculator file is %1 bytes long, but its data-section length "
                            "of %2 makes it %3 bytes")
                 .arg(bytes.size())
                 .arg(dataSize)
                 .arg(expectedSize));
    }
    const int storedSum = wordAt(bytes, dataSectionStart + dataSize);
    const int sum = checksum(bytes.constData() + dataSectionStart, dataSize);
    if (storedSum != sum) {
        fail(QStringLiteral("The calculator file is damaged: its checksum is %1, but its data "
                            "adds up to %2")
                 .arg(storedSum)
                 .arg(sum));
    }

    if (dataSize < dataSectionOverhead) {
        fail(QStringLiteral("The calculator file's data section is %1 bytes long, too short for "
                            "a program")
                 .arg(dataSize));
    }
    const qsizetype entry = dataSectionStart;
    const int headerSize = wordAt(bytes, entry);
    if (headerSize != entryHeaderSize) {
        fail(QStringLiteral("The calculator file's variable header is %1 bytes long; a TI-83 "
                            "file has %2")
                 .arg(headerSize)
                 .arg(entryHeaderSize));
    }
    const int variableSize = wordAt(bytes, entry + 2);
    const int variableSizeAgain = wordAt(bytes, entry + 2 + entryHeaderSize);
    if (variableSize != variableSizeAgain) {
        fail(QStringLiteral("The calculator file's two variable lengths differ: %1 and %2")
                 .arg(variableSize)
                 .arg(variableSizeAgain));
    }
    const qsizetype variableStart = entry + 2 + entryHeaderSize + 2;
    if (variableStart + variableSize != dataSectionStart + dataSize) {
        fail(QStringLiteral("The calculator file's variable is %1 bytes long, but its data "
                            "section holds %2; the file must hold one variable alone")
                 .arg(variableSize)
                 .arg(dataSectionStart + dataSize - variableStart));
    }
    const int type = byteAt(bytes, entry + 4);
    if (type != programType && type != protectedProgramType) {
        fail(QStringLiteral("The calculator file holds a variable of type %1, not a program "
                            "(type 05 or 06)")
                 .arg(hexByte(type)));
    }
    // The name as messages quote it: any byte that is no printable ASCII character shows as "?".
    QString programName = QStringLiteral("\"");
    for (const char c : bytes.mid(entry + 5, programNameSize)) {
        if (c == '\0')
            break;
        programName += c >= ' ' && c <= '~' ? QChar::fromLatin1(c) : QChar(u'?');
    }
    programName += u'"';
    const int programSize = wordAt(bytes, variableStart);
    if (programSize != variableSize - 2) {
        fail(QStringLiteral("The program %1 says it is %2 bytes long, but its variable holds %3")
                 .arg(programName)
                 .arg(programSize)
                 .arg(variableSize - 2));
    }

    const std::string_view data(bytes.constData() + variableStart + 2, size_t(programSize));
    if (data.substr(0, signatureTextSize) != GameSignature) {
        fail(QStringLiteral("The program %1 does not hold Karvelin levels: it does not begin "
                            "with \"%2\"")
                 .arg(programName, QString::fromLatin1(GameSignature)));
    }
    if (data.size() < size_t(nameStart)) {
        fail(QStringLiteral("The levels of program %1 end within their settings").arg(programName));
    }
    const auto at = [&data](size_t i) { return int(quint8(data[i])); };
    const int nameBlock = at(nameStart - 1);
    if (nameBlock < 5) {
        fail(QStringLiteral("The name block of program %1 is damaged: its length byte is %2, "
                            "below 5")
                 .arg(programName)
                 .arg(nameBlock));
    }
    const size_t n = size_t(nameBlock - 5);
    if (data.size() < size_t(nameStart) + n + afterName) {
        fail(QStringLiteral("The levels of program %1 end within the level set's name")
                 .arg(programName));
    }
    const size_t end = size_t(nameStart) + n;
    if (at(end) != 0 || at(end + 1) != int(n + 1) || at(end + 2) != 0 || at(end + 3) != 0) {
        fail(QStringLiteral("The name block of program %1 is damaged: the name of %2 bytes must "
                            "be followed by 0, %3, 0, 0")
                 .arg(programName)
                 .arg(n)
                 .arg(n + 1));
    }
    const int count = at(end + 4);
    if (count < 1)
        fail(QStringLiteral("The program %1 holds no levels").arg(programName));
    const size_t levelsStart = end + afterName;
    const size_t levelBytes = data.size() - levelsStart;
    if (levelBytes != size_t(count) * size_t(levelSize)) {
        fail(QStringLiteral("The program %1 announces %2 levels of %3 bytes, but holds %4 bytes "
                            "of levels")
                 .arg(programName)
                 .arg(count)
                 .arg(levelSize)
                 .arg(levelBytes));
    }

    LevelFileContents contents;
    LevelSet& set = contents.Levels;
    set.Name = QString::fromLatin1(data.data() + nameStart, qsizetype(n));
    const QString nameProblem = LevelSetNameProblem(set.Name);
    if (!nameProblem.isEmpty())
        fail(nameProblem);
    contents.NameLineFound = true;
    contents.CalculatorFile = true;

    // The settings byte is 0bbnnnlf, read bit by bit as a level file's "%0bbnnnlf".
    const int settings = at(nameStart - 2);
    const auto bit = [settings](int b) { return (settings >> b & 1) != 0; };
    set.Bonus = (bit(6) ? 3 : 1) + (bit(5) ? 1 : 0);
    set.NewLife = 1 + (bit(4) ? 4 : 0) + (bit(3) ? 2 : 0) + (bit(2) ? 1 : 0);
    set.LoopLevels = bit(1);
    set.FlipBreak = bit(0);

    set.Levels.resize(count);
    for (int k = 0; k < count; ++k) {
        const size_t start = levelsStart + size_t(k) * size_t(levelSize);
        TLevelRec& level = set.Levels[k];
        for (int i = 0; i < BoardCells / 2; ++i) {
            const int pair = at(start + size_t(i));
            level.Cells[2 * i] = cellFromDigit(pair >> 4);
            level.Cells[2 * i + 1] = cellFromDigit(pair & 0xF);
        }
        // B and L follow; they are counted afresh from the cells when the set is saved.
        level.BallX = std::uint8_t(at(start + BoardCells / 2));
        level.BallY = std::uint8_t(at(start + BoardCells / 2 + 1));
    }
    return contents;
}

void SaveCalculatorFile(const LevelSet& levelSet, const QString& path, const QString& programName) {
    const QString name = programName.isEmpty() ? CalculatorProgramName(path) : programName;
    SaveFileSafely(CalculatorFileBytes(levelSet, name), path);
}

} // namespace krv
