#include "font/FontFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the target and renames at the end, so a failed write cannot leave
    // a truncated font that the next start would trust and reuse.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(bytes);
    return file.commit();
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FontResourceText(const QString& family, const QString& fontPath) {
    return (family + '\n' + fontPath + '\n').toUtf8();
}
