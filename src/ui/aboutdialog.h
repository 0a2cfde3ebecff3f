// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

namespace krv {

/**
 * The About box: the program's name, version and build flags, copyright and comments from its
 * version information, the logo and the icon, the author and where updates are found.
 */
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    /** Opens fully on the screen of the window it belongs to, or of the active window. */
    void showEvent(QShowEvent* event) override;
};

} // namespace krv
