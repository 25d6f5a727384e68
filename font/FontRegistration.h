#pragma once

#include <QByteArray>
#include <string>

// How this platform keeps the readout font for the run: the font file at fontFilePath
// (written from `font` unless a file is there), what the platform needs beside it, and
// the registration. Unregistering also deletes the files; an empty path means nothing was
// installed.
void RegisterReadoutFont(const std::string& fontFilePath, const QByteArray& font);
// The font for this process alone, without any file.
void RegisterReadoutFontInMemory(const QByteArray& font);
void UnregisterReadoutFont(const std::string& fontFilePath);
