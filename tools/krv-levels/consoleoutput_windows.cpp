// SPDX-License-Identifier: GPL-2.0-or-later
// Standard output and error on Windows. The C library writes them in text mode, a line feed as a
// carriage return and a line feed, which text for a person may take but a file's content may not.
// A console reads bytes in a code page of its own, mostly not UTF-8, and the C library may turn
// them into characters by yet another; the console is therefore handed UTF-16 characters, which
// it shows as they are, and its code page is left alone.
#include "consoleoutput.h"

#include <QStringDecoder>

#include <algorithm>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace krv::cli {

namespace {

/** Text in UTF-8 written to a console as characters. */
class ConsoleDevice : public QIODevice {
public:
    explicit ConsoleDevice(HANDLE console)
        : mConsole(console) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        // Stateful: a character split between two writes is still decoded whole.
        const QString text = mDecoder.decode(QByteArrayView(data, size));
        const auto* characters = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
            if (!::WriteConsoleW(mConsole, characters, chunk, &written, nullptr) || written == 0)
                return -1;
            characters += written;
            left -= written;
        }
        return size;
    }

private:
    HANDLE mConsole;
    QStringDecoder mDecoder{QStringDecoder::Utf8};
};

} // namespace

QIODevice* consoleShowing(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
        return nullptr;
    // One a stream, for the whole run; krv-levels' text streams write to it until the end.
    if (stream == stderr) {
        static ConsoleDevice errorConsole(handle);
        return &errorConsole;
    }
    static ConsoleDevice outputConsole(handle);
    return &outputConsole;
}

void setStandardOutputBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace krv::cli
