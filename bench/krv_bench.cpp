// SPDX-License-Identifier: GPL-2.0-or-later
// krv-bench: the speed users feel. Reading and writing the largest level set (255 levels, a
// 250-character name): in memory beside a plain reader and writer of the same format, through
// files beside the same bytes read and written raw; the pictures of its 255 levels at 2x, one
// file each, as Export Pictures writes them, beside the same pictures encoded in 32 bits; and the
// editor's start-up to its window shown and its peak memory until then, beside an empty Qt main
// window and one showing a line of text.

#include "levelfile/gamedata.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "randomlevels.h"
#include "referencelevelfile.h"
#include "render/levelpictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace krv;
using krv::test::randomLevels;

namespace {

/** The editor's reader and writer against the plain ones, in memory. */
constexpr double readTarget = 0.8;
constexpr double writeTarget = 1.2;
constexpr double fileTarget = 3.0;
constexpr double startUpTarget = 1.5;
/** The editor against a window showing one line of text, in time and in memory. */
constexpr double textWindowTarget = 1.15;
constexpr int startUpRuns = 31;
constexpr int pictureRuns = 5;

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

/** The largest level set a file can hold, with every cell and ball value drawn at random. */
LevelSet largestLevelSet() {
    std::mt19937 random(83);
    LevelSet set;
    set.newLife = 8;
    set.bonus = 4;
    set.loopLevels = true;
    set.name.clear();
    for (int i = 0; i < LevelSet::maxNameLength; ++i) {
        char16_t c = char16_t(0x20 + random() % 0xE0);
        set.name += QChar(c == u'"' ? u'\'' : c);
    }
    set.levels = randomLevels(random, LevelSet::maxLevels);
    return set;
}

/** The median time of one call of `work`, in microseconds, over enough calls to be steady. */
double medianMicroseconds(const std::function<void()>& work) {
    std::vector<double> times;
    QElapsedTimer total;
    total.start();
    while (times.size() < 50 || (total.elapsed() < 1000 && times.size() < 100000)) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
    return times[times.size() / 2];
}

QString verdict(double ratio, double target) {
    if (target <= 0)
        return {};
    return ratio <= target ? QStringLiteral("within %1x").arg(target)
                           : QStringLiteral("MISSED %1x").arg(target);
}

void row(const QString& what, double krv, double raw, double target, const QString& unit) {
    const double ratio = krv / raw;
    out() << what.leftJustified(30) << QString::number(krv, 'f', 1).rightJustified(10) << ' '
          << unit << QString::number(raw, 'f', 1).rightJustified(10) << ' ' << unit
          << QString::number(ratio, 'f', 2).rightJustified(9) << "x   " << verdict(ratio, target)
          << '\n';
    out().flush();
}

void header(const QString& yardstick) {
    out() << QStringLiteral("").leftJustified(30) << "       KRV   " << yardstick.rightJustified(10)
          << "   "
          << "    ratio\n";
}

void fail(const QString& message) {
    out() << "krv-bench: " << message << Qt::endl;
    std::exit(1);
}

// What the raw reads and writes give is summed here, so the compiler keeps them.
volatile qsizetype sink = 0;

QByteArray readRaw(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

void writeRaw(const QString& path, const QByteArray& bytes, bool sync = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write ") + path);
    if (sync && (!file.flush() || ::fsync(file.handle()) != 0))
        fail(QStringLiteral("cannot sync ") + path);
    file.close();
    // A save syncs the folder too, so that the file's new entry is on the disk.
    if (sync) {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0)
            fail(QStringLiteral("cannot sync the folder of ") + path);
        ::close(fd);
    }
}

/** `set` as the plain reader and writer hold it. */
bench::PlainLevelSet plainLevelSet(const LevelSet& set) {
    bench::PlainLevelSet plain;
    plain.settings = settingsByte(set);
    plain.name = set.name.toLatin1().toStdString();
    for (const Level& level : set.levels) {
        bench::PlainLevel& p = plain.levels.emplace_back();
        for (int i = 0; i < boardCells; ++i)
            p.cells[size_t(i)] = std::uint8_t(cellKindIndex(level.cells[size_t(i)]));
        p.ballX = level.ballX;
        p.ballY = level.ballY;
    }
    return plain;
}

bool samePlainLevels(const bench::PlainLevelSet& a, const bench::PlainLevelSet& b) {
    if (a.settings != b.settings || a.name != b.name || a.levels.size() != b.levels.size() ||
        a.unknownDigits.size() != b.unknownDigits.size())
        return false;
    for (size_t k = 0; k < a.levels.size(); ++k) {
        const bench::PlainLevel& x = a.levels[k];
        const bench::PlainLevel& y = b.levels[k];
        if (x.cells != y.cells || x.ballX != y.ballX || x.ballY != y.ballY)
            return false;
    }
    return true;
}

/** Reading and writing in memory, beside the plain reader and writer of the same format. */
void benchMemory(const LevelSet& set, const QByteArray& text) {
    const bench::PlainLevelSet plain = plainLevelSet(set);
    const std::string_view textView(text.constData(), size_t(text.size()));
    // The yardsticks do the same work only if they give the same bytes and levels.
    if (plainLevelFileText(plain) != textView)
        fail(QStringLiteral("the plain writer gives other bytes"));
    bench::PlainLevelSet plainRead;
    if (!bench::readPlainLevelFile(textView, &plainRead) || !samePlainLevels(plainRead, plain))
        fail(QStringLiteral("the plain reader reads other levels"));

    header(QStringLiteral("plain"));
    const double parse =
        medianMicroseconds([&] { sink = sink + parseLevelText(text).levels.levels.size(); });
    const double plainParse = medianMicroseconds([&] {
        bench::PlainLevelSet read;
        bench::readPlainLevelFile(textView, &read);
        sink = sink + qsizetype(read.levels.size());
    });
    const double format = medianMicroseconds([&] { sink = sink + formatLevelText(set).size(); });
    const double plainFormat =
        medianMicroseconds([&] { sink = sink + qsizetype(plainLevelFileText(plain).size()); });
    const double memoryRoundTrip = medianMicroseconds(
        [&] { sink = sink + parseLevelText(formatLevelText(set)).levels.levels.size(); });
    const double plainRoundTrip = medianMicroseconds([&] {
        bench::PlainLevelSet read;
        bench::readPlainLevelFile(plainLevelFileText(plain), &read);
        sink = sink + qsizetype(read.levels.size());
    });
    const QString us = QStringLiteral("us");
    row(QStringLiteral("in memory: read"), parse, plainParse, readTarget, us);
    row(QStringLiteral("in memory: write"), format, plainFormat, writeTarget, us);
    row(QStringLiteral("in memory: round trip"), memoryRoundTrip, plainRoundTrip, 0, us);
}

void benchFiles() {
    const LevelSet set = largestLevelSet();
    const QByteArray text = formatLevelText(set);
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString levelPath = dir.filePath(QStringLiteral("largest.z80"));
    const QString rawPath = dir.filePath(QStringLiteral("raw.z80"));
    writeRaw(levelPath, text);
    writeRaw(rawPath, text);
    if (readLevelSetFile(levelPath).levels != set)
        fail(QStringLiteral("the largest set does not read back"));

    out() << "The largest level set: " << set.levels.size() << " levels, a " << set.name.size()
          << "-character name, " << text.size() << " bytes; files in " << dir.path() << "\n\n";
    benchMemory(set, text);

    // Through files, raw is the bytes read into memory or written out as they are.
    out() << '\n';
    header(QStringLiteral("raw"));
    const QString us = QStringLiteral("us");
    const double fileRead =
        medianMicroseconds([&] { sink = sink + readLevelSetFile(levelPath).levels.levels.size(); });
    const double rawRead = medianMicroseconds([&] { sink = sink + readRaw(rawPath).size(); });
    // A save goes to a temporary file that is synced to disk before it replaces the old one, and
    // the folder is synced after, so that no failure can leave a damaged file. It is measured
    // beside raw bytes synced the same way (the file, then its folder), and, for the cost of that
    // safety, beside raw bytes written without a sync.
    const double fileWrite = medianMicroseconds([&] { writeLevelSetFile(set, levelPath); });
    const double rawWrite = medianMicroseconds([&] { writeRaw(rawPath, text); });
    const double rawSyncedWrite = medianMicroseconds([&] { writeRaw(rawPath, text, true); });
    const double fileRoundTrip = medianMicroseconds(
        [&] { writeLevelSetFile(readLevelSetFile(levelPath).levels, levelPath); });
    const double rawRoundTrip =
        medianMicroseconds([&] { writeRaw(rawPath, readRaw(rawPath), true); });
    row(QStringLiteral("files: read"), fileRead, rawRead, fileTarget, us);
    row(QStringLiteral("files: write, raw synced"), fileWrite, rawSyncedWrite, fileTarget, us);
    row(QStringLiteral("files: round trip, raw synced"), fileRoundTrip, rawRoundTrip, fileTarget,
        us);
    row(QStringLiteral("files: write, raw unsynced"), fileWrite, rawWrite, 0, us);
}

/** One start of a program: the time to its first window shown, and its peak memory until then. */
struct StartUp {
    double milliseconds = 0;
    double peakKb = 0;
    double cpuMilliseconds = 0;
};

/** Starts `program` and measures it until its first window is shown. */
StartUp startUp(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KRV_SHOW_PROBE));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray seen;
    while (!seen.contains('\n') && process.waitForReadyRead(30000))
        seen += process.readAllStandardOutput();
    StartUp result;
    result.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // "shown <peak kB> <processor ms>"
    const QList<QByteArray> words = seen.trimmed().split(' ');
    if (words.value(0) != "shown") {
        fail(program + QStringLiteral(" showed no window: ") +
             QString::fromLocal8Bit(process.readAllStandardError()));
    }
    process.waitForFinished(30000);
    result.peakKb = words.value(1).toDouble();
    result.cpuMilliseconds = words.value(2).toDouble();
    return result;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/** `picture` as a PNG in 32 bits a pixel, as Qt writes an RGB32 image. */
QByteArray fullColourPng(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        fail(QStringLiteral("cannot encode a picture"));
    return bytes;
}

/** Milliseconds to paint, encode and safely save a picture of each of `levels` at 2x. */
double exportMilliseconds(const QList<Level>& levels, const QString& folder,
                          const std::function<QByteArray(const QImage&)>& encode) {
    QElapsedTimer timer;
    timer.start();
    for (int index = 0; index < int(levels.size()); ++index) {
        saveFileSafely(
            encode(levelPicture(levels.at(index), 2, true)),
            QStringLiteral("%1/set-%2.png").arg(folder).arg(index + 1, 3, 10, QLatin1Char('0')));
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void benchPictures() {
    const QList<Level> levels = largestLevelSet().levels;
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    std::vector<double> palette;
    std::vector<double> full;
    for (int run = 0; run < pictureRuns; ++run) {
        palette.push_back(exportMilliseconds(levels, dir.path(), pictureFileBytes));
        full.push_back(exportMilliseconds(levels, dir.path(), fullColourPng));
    }
    out() << "\nExport Pictures, " << levels.size()
          << " files at 2x painted, encoded and saved, median of " << pictureRuns
          << " runs: palette PNG against 32-bit PNG\n";
    row(QStringLiteral("palette / 32-bit"), median(palette), median(full), 0, QStringLiteral("ms"));
}

void benchStartUp() {
    const QString krv = QStringLiteral(KRV_PROGRAM);
    const QString empty = QStringLiteral(KRV_EMPTY_WINDOW);
    const QStringList withText = {QStringLiteral("--with-text")};
    // Alternating, so that no program gets a quieter machine than the others; the first runs
    // only bring the files into the cache.
    std::vector<double> editorTimes;
    std::vector<double> emptyTimes;
    std::vector<double> textTimes;
    std::vector<double> editorPeaks;
    std::vector<double> textPeaks;
    std::vector<double> editorCpu;
    std::vector<double> textCpu;
    for (int i = -2; i < startUpRuns; ++i) {
        const StartUp e = startUp(krv, {});
        const StartUp w = startUp(empty, {});
        const StartUp t = startUp(empty, withText);
        if (i >= 0) {
            editorTimes.push_back(e.milliseconds);
            emptyTimes.push_back(w.milliseconds);
            textTimes.push_back(t.milliseconds);
            editorPeaks.push_back(e.peakKb);
            textPeaks.push_back(t.peakKb);
            editorCpu.push_back(e.cpuMilliseconds);
            textCpu.push_back(t.cpuMilliseconds);
        }
    }
    out() << "\nStart-up, process start to the main window shown (offscreen), median of "
          << startUpRuns << " runs:\n";
    row(QStringLiteral("krv / empty QMainWindow"), median(editorTimes), median(emptyTimes),
        startUpTarget, QStringLiteral("ms"));
    // Any window that shows text first loads the font database, which the empty one never does:
    // the window with one line of text is the fair yardstick, and the target is against it.
    row(QStringLiteral("krv / main window with text"), median(editorTimes), median(textTimes),
        textWindowTarget, QStringLiteral("ms"));
    // The processor time to the same point: what the start costs, nearly undisturbed by other
    // programs that share the machine, which make the times above vary from run to run.
    row(QStringLiteral("processor time, krv / text"), median(editorCpu), median(textCpu),
        textWindowTarget, QStringLiteral("ms"));
    out() << "\nPeak resident memory until the main window is shown, median of " << startUpRuns
          << " runs:\n";
    row(QStringLiteral("krv / main window with text"), median(editorPeaks), median(textPeaks),
        textWindowTarget, QStringLiteral("kB"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    try {
        benchFiles();
        benchPictures();
    } catch (const Error& error) {
        fail(error.text());
    }
    // `krv-bench --files` leaves out the start-up, which takes a while.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--files")))
        benchStartUp();
    return 0;
}
