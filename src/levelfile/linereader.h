// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

#include <algorithm>
#include <string_view>

namespace krv {

/**
 * Splits 8-bit text into lines that end at CR, CR LF or LF; a Ctrl+Z ends the text, and a line
 * break at its end ends the last line without starting another. The lines are views of the text,
 * which must outlive the reader. Every reader of text typed in an editor splits it here, so that
 * they all count the same lines.
 */
class LineReader {
public:
    explicit LineReader(const QByteArray& text)
        : mText(text.constData(), size_t(text.size())) {
        mText = mText.substr(0, mText.find('\x1a'));
    }
    explicit LineReader(QByteArray&&) = delete;

    /** Reads the next line into `line`; false at the end of the text. */
    bool next(std::string_view* line) {
        if (mPos >= mText.size())
            return false;
        const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
        size_t stop = size_t(std::find_if(mText.begin() + qsizetype(mPos), mText.end(), isLineEnd) -
                             mText.begin());
        *line = mText.substr(mPos, stop - mPos);
        if (stop + 1 < mText.size() && mText[stop] == '\r' && mText[stop + 1] == '\n')
            ++stop;
        mPos = stop + 1;
        ++mLineNumber;
        return true;
    }

    /** The number of the line read last, from 1; 0 before the first. */
    int lineNumber() const { return mLineNumber; }

private:
    std::string_view mText;
    size_t mPos = 0;
    int mLineNumber = 0;
};

} // namespace krv
