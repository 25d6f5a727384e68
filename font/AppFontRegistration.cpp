#include <QFile>
#include <QFontDatabase>

#include "font/FontFiles.h"
#include "font/FontRegistration.h"
#include "font/ReadoutFont.h"

// Linux: Qt's application fonts, which belong to this process alone.

namespace {

int gFontId = -1;  // id in Qt's application font database, -1 while nothing is registered

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

QString FotPathOf(const std::string& fontFilePath) {
    return ToQ(fontFilePath.substr(0, fontFilePath.size() - 4) + ".FOT");
}

}  // namespace

void RegisterReadoutFont(const std::string& fontFilePath, const QByteArray& font) {
    const QString fontPath = ToQ(fontFilePath);
    const QString fotPath = FotPathOf(fontFilePath);
    if (!FileExists(fontPath)) {
        if (font.isEmpty() || !WriteWholeFile(fontPath, font)) {
            // Installed programs often sit in folders their users cannot write. The labels
            // still need the font, so this run keeps it in memory instead of stopping.
            RegisterReadoutFontInMemory(font);
            return;
        }
        // Windows hides the file here; Linux has no hidden attribute for a name we must keep.
    }
    if (!FileExists(fotPath)) {
        CreateFontResourceFile(fotPath, ReadoutFontFamily, fontPath);
    }
    if (FileExists(fotPath)) {
        gFontId = QFontDatabase::addApplicationFont(fontPath);
        // Windows tells every top-level window that the font list changed. Qt's application
        // fonts belong to this process alone, so there is no one else to tell.
    }
}

void RegisterReadoutFontInMemory(const QByteArray& font) {
    gFontId = QFontDatabase::addApplicationFontFromData(font);
}

void UnregisterReadoutFont(const std::string& fontFilePath) {
    if (gFontId != -1) {
        QFontDatabase::removeApplicationFont(gFontId);
        gFontId = -1;
    }
    // No broadcast and no 10 ms pause for other programs to let go of the font: only this
    // process had it.
    if (!fontFilePath.empty()) {
        QFile::remove(ToQ(fontFilePath));
        QFile::remove(FotPathOf(fontFilePath));
    }
}
