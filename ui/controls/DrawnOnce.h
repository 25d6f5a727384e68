#pragma once

#include <QPixmap>
#include <QPixmapCache>
#include <QString>

// A picture the windows draw in code, drawn the first time it is asked for and shared after:
// the eight panels show the same buttons, the menus and toolbar the same commands, and a
// watch's start or pause swaps its button's picture again. Painting them one by one took a
// good part of the main window's making.
template <typename Draw>
QPixmap DrawnOnce(const QString& key, Draw draw) {
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = draw();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}
