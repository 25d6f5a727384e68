/*
 * Strips accelerator marks from captions with one shared pattern.
 */
#include "ui/main/PlainCaption.h"

#include <QRegularExpression>

QString PlainCaption(QString caption) {
    // Taking "(&S)" whole leaves no "(S)" behind; a final "&" stays.
    static const QRegularExpression accelerator(QStringLiteral("\\s*\\(&[^)]\\)|&(?=.)"));
    return caption.remove(accelerator);
}
