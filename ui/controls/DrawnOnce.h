#pragma once

#include <QPixmap>
#include <QString>

// The picture kept under key, or null.
const QPixmap* DrawnPicture(const QString& key);
// Keeps a picture under key until the application goes, and returns it.
QPixmap KeepDrawnPicture(const QString& key, const QPixmap& picture);

// A picture the windows draw in code, drawn the first time it is asked for and shared after:
// the eight panels show the same buttons, the menus and toolbar the same commands, and a
// watch's start or pause swaps its button's picture again. Painting them one by one took a
// good part of the main window's making. They are kept apart from Qt's pixmap cache, which
// is emptied while no window shows and trims itself on a timer that would wake the program.
template <typename Draw>
QPixmap DrawnOnce(const QString& key, Draw draw) {
    if (const QPixmap* kept = DrawnPicture(key)) {
        return *kept;
    }
    return KeepDrawnPicture(key, draw());
}
