// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

namespace krv {

/**
 * A label that shows one entry of the program's version information (VersionInfo::value), alone
 * or after a prefix and a space: "KRV Version: 0.1.1.2".
 */
class VersionLabel : public QLabel {
    Q_OBJECT

public:
    explicit VersionLabel(QWidget* parent = nullptr);
    VersionLabel(const QString& entry, const QString& prefix, QWidget* parent = nullptr);

    /** The entry shown, a string table name such as "FileVersion" or VersionInfo::FlagsEntry. */
    const QString& infoString() const { return mEntry; }
    void setInfoString(const QString& entry);
    const QString& infoPrefix() const { return mPrefix; }
    void setInfoPrefix(const QString& prefix);
    /** Whether the prefix is shown; it is as soon as one is set. */
    bool showInfoPrefix() const { return mShowPrefix; }
    void setShowInfoPrefix(bool show);

private:
    void updateText();

    QString mEntry;
    QString mPrefix;
    bool mShowPrefix = false;
};

} // namespace krv
