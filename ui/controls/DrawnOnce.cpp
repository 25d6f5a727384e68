#include "ui/controls/DrawnOnce.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QPixmap>& Kept() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

}  // namespace

const QPixmap* DrawnPicture(const QString& key) {
    const auto found = Kept().constFind(key);
    return found == Kept().cend() ? nullptr : &*found;
}

QPixmap KeepDrawnPicture(const QString& key, const QPixmap& picture) {
    if (Kept().isEmpty()) {
        // Pixmaps go while the application still is; an application made later keeps
        // its own anew.
        qAddPostRoutine([] { Kept().clear(); });
    }
    Kept().insert(key, picture);
    return picture;
}
