#ifndef SCREENPLACEMENT_H
#define SCREENPLACEMENT_H

#include <QByteArray>
#include <QRect>
#include <QString>

// What a failed check of a window kept on the screen says: the window's size and the screen's.
inline QByteArray placementText(const QRect &n_placed, const QRect &n_screen)
{
    return QStringLiteral("box %1x%2 on a screen of %3x%4")
        .arg(n_placed.width())
        .arg(n_placed.height())
        .arg(n_screen.width())
        .arg(n_screen.height())
        .toUtf8();
}

#endif // SCREENPLACEMENT_H
