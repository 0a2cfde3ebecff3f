// SPDX-License-Identifier: GPL-2.0-or-later
// Installs the translators as the program does at start, from the locale the environment gives,
// and prints the language installed and a counting text as it then reads, one per line.

#include "translators.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString language = krv::installTranslators({QStringLiteral(KRV_QM_DIR)});
    QTextStream out(stdout);
    out << language << '\n'
        << QCoreApplication::translate("krv::LeftCopy", "%n levels", nullptr, 2) << '\n';
    return 0;
}
