#pragma once

#include <QString>

// A caption as the user reads it, without its accelerator: "&Start All", "開始(&S)".
QString PlainCaption(QString caption);
