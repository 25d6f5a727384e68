#include "font/ReadoutFont.h"

#include <QCoreApplication>

std::string ExeFolder() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }
