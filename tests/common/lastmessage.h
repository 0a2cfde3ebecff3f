// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace krv::test {

/** The last message that an editor or a command announced, as the window's status line keeps it. */
struct LastMessage {
    QString text;

    /** Keeps every `message` of `sender` (a LevelSetDocument or an Activity) from now on. */
    template <typename Sender> void listen(Sender& sender) {
        QObject::connect(&sender, &Sender::message, &sender,
                         [this](const QString& message) { text = message; });
    }
};

} // namespace krv::test
