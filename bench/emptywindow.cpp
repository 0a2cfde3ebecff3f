// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the editor's start-up: a Qt program that shows an empty main window. With
// --with-text the window shows one line of text, so it also pays for loading the fonts.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--with-text")))
        window.setCentralWidget(new QLabel(QStringLiteral("KRV - Karvelin Level Editor")));
    window.show();
    return QApplication::exec();
}
