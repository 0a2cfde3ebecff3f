// SPDX-License-Identifier: GPL-2.0-or-later
#include "referencelevelfile.h"

#include <array>
#include <charconv>

namespace krv::bench {

namespace {

// A digit's index here is its kind, so '2' at index 3 is kind 3 and '9' at index 13 is kind 13.
constexpr std::string_view fileDigits = "0BC2A3617F5489";
// Offsets of the eight digits in a row line such as "\t.db\t\t$00,$00,$00,$00": the six characters
// up to the first "$" at 6 are skipped, and each pair after that starts four further on.
constexpr size_t digitPositions[8] = {7, 8, 11, 12, 15, 16, 19, 20};

// Hands out the text line by line as views into it, so the text must outlive them. Reading ends at
// the first 0x1A character, if there is one.
class Lines {
public:
    explicit Lines(std::string_view text)
        : mText(text.substr(0, text.find('\x1a'))) {}

    bool next(std::string_view* line) {
        if (mPos >= mText.size())
            return false;
        size_t stop = mPos;
        while (stop < mText.size() && mText[stop] != '\r' && mText[stop] != '\n')
            ++stop;
        *line = mText.substr(mPos, stop - mPos);
        // CR LF ends one line, as a lone CR or LF does. Counted twice, it would give an empty line
        // between rows, and the row loop would refuse the file.
        if (stop + 1 < mText.size() && mText[stop] == '\r' && mText[stop + 1] == '\n')
            ++stop;
        mPos = stop + 1;
        return true;
    }

private:
    std::string_view mText;
    size_t mPos = 0;
};

// The kind of every byte as a row digit: 13 for what is no kind's digit.
constexpr auto kinds = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(13);
    for (size_t k = 0; k < fileDigits.size(); ++k) {
        table[static_cast<unsigned char>(fileDigits[k])] = std::uint8_t(k);
        // Adding 32 turns an ASCII capital into its small letter, so "b" and "B" both give kind 1.
        if (fileDigits[k] >= 'A')
            table[static_cast<unsigned char>(fileDigits[k] + 32)] = std::uint8_t(k);
    }
    return table;
}();

// Skips leading spaces only. Whatever follows the number, even a space, makes it fail, as do an
// empty text and a value too large for an int. "$1F" gives 31.
bool readNumber(std::string_view text, int* value) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    const bool hex = text.starts_with('$');
    if (hex)
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, *value, hex ? 16 : 10);
    return error == std::errc() && stop == end;
}

// Setting bit 0x20 makes letters small and leaves digits and ":" as they are, so `label` must be
// given in small letters.
bool containsLabel(std::string_view line, std::string_view label) {
    for (size_t i = 0; i + label.size() <= line.size(); ++i) {
        size_t k = 0;
        while (k < label.size() && (line[i + k] | 0x20) == label[k])
            ++k;
        if (k == label.size())
            return true;
    }
    return false;
}

} // namespace

// Walks the lines once, forwards. When it returns false, `set` may already hold the settings, the
// name and some of the levels.
bool readPlainLevelFile(std::string_view text, PlainLevelSet* set) {
    Lines lines(text);
    std::string_view line;
    do {
        if (!lines.next(&line))
            return false;
    } while (line.find('%') == std::string_view::npos);
    const size_t percent = line.find('%');
    set->settings = 0;
    // Starts two past the "%", so the first of the eight digits is ignored. "%00010100" gives 20;
    // a missing digit counts as 0.
    for (size_t bit = 0; bit < 7; ++bit) {
        const size_t at = percent + 2 + bit;
        set->settings = set->settings << 1 | (at < line.size() && line[at] == '1' ? 1 : 0);
    }

    do {
        if (!lines.next(&line))
            return false;
    } while (line.find('"') == std::string_view::npos);
    const size_t open = line.find('"');
    const size_t close = line.find('"', open + 1);
    const std::string_view name = close == std::string_view::npos
                                      ? std::string_view()
                                      : line.substr(open + 1, close - open - 1);
    if (name.size() > 250)
        return false;
    set->name.assign(name);
    // A comma after the closing quote means the zero shares the name's line, which leaves one line
    // fewer to skip before the count.
    const bool zeroOnNameLine =
        close != std::string_view::npos && line.find(',', close + 1) != std::string_view::npos;
    for (int skip = zeroOnNameLine ? 2 : 3; skip > 0; --skip) {
        if (!lines.next(&line))
            return false;
    }
    size_t countStart = std::string_view::npos;
    do {
        if (!lines.next(&line))
            return false;
    } while ((countStart = line.find_first_of("0123456789")) == std::string_view::npos);
    int count = 0;
    if (!readNumber(line.substr(countStart), &count) || count > 255)
        return false;

    set->levels.assign(size_t(count < 0 ? 0 : count), PlainLevel());
    for (int n = 1; n <= count; ++n) {
        // The ":" belongs to the label, or "level1" would also be found in "level12:".
        char label[16] = "level";
        char* end = std::to_chars(label + 5, label + sizeof label - 1, n).ptr;
        *end++ = ':';
        const std::string_view needle(label, size_t(end - label));
        // The search begins with the line already in hand, then passes over whatever lies before
        // the label.
        while (!containsLabel(line, needle)) {
            if (!lines.next(&line))
                return false;
        }
        PlainLevel& level = set->levels[size_t(n - 1)];
        for (size_t row = 0; row < 10; ++row) {
            if (!lines.next(&line) || line.size() < 21)
                return false;
            for (size_t column = 0; column < 8; ++column) {
                const char digit = line[digitPositions[column]];
                const std::uint8_t kind = kinds[static_cast<unsigned char>(digit)];
                // '9' is kind 13's own digit, so only other characters that map to 13 are noted.
                if (kind == 13 && digit != '9')
                    set->unknownDigits.push_back({n, int(row), int(column), digit});
                level.cells[row * 8 + column] = kind;
            }
        }
        if (!lines.next(&line))
            return false;
        // The ball's x lies between offset 6 and the first comma, y between the two commas. The
        // second comma must be there, but what follows it is not read.
        const size_t first = line.find(',');
        const size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
        if (second == std::string_view::npos)
            return false;
        int x = 0;
        int y = 0;
        if (!readNumber(first > 6 ? line.substr(6, first - 6) : std::string_view(), &x) ||
            !readNumber(line.substr(first + 1, second - first - 1), &y))
            return false;
        level.ballX = std::uint8_t(x);
        level.ballY = std::uint8_t(y);
    }
    return true;
}

} // namespace krv::bench
