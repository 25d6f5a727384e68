/*
 * Reads the font out of the program's Qt resources on each call.
 */
#include "font/EmbeddedFont.h"

#include <QFile>

QByteArray EmbeddedReadoutFont() {
    QFile resource(":/SWFONT");
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    return resource.readAll();
}
