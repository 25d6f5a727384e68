#pragma once

#include <QByteArray>

// The bytes of the font carried inside the executable; empty if the resource is missing.
QByteArray EmbeddedReadoutFont();
