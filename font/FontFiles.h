#pragma once

#include <QByteArray>
#include <QString>

// A file counts as present only if it is a file; a folder of that name does not.
bool FileExists(const QString& path);

// Writes all of `bytes` to `path`, or leaves no file behind and returns false.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The whole content of `path`; empty when it cannot be read.
QByteArray ReadWholeFile(const QString& path);

// Linux has no scalable-font resource (.FOT) format. Ours is a short text file that says
// what the Windows one records: which family the font file provides and where that file is,
// one per line. Its presence is what lets the font be registered.
QByteArray FontResourceText(const QString& family, const QString& fontPath);
