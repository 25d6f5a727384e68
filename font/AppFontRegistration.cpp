#include <QFile>
#include <QFontDatabase>

#include "font/FontFiles.h"
#include "font/FontRegistration.h"
#include "font/ReadoutFont.h"

// Linux: Qt's application fonts, which belong to this process alone.

namespace {

int gFontId = -1;  // id in Qt's application font database, -1 while nothing is registered
// Which of the two files the exit removes: what this run wrote, or leftovers of an earlier
// run that hold exactly what it would have written. Anything else is not ours to delete.
bool gRemoveFont = false;
bool gRemoveFot = false;

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

QString FotPathOf(const std::string& fontFilePath) {
    return ToQ(fontFilePath.substr(0, fontFilePath.size() - 4) + ".FOT");
}

// The font file is trusted only with the embedded bytes; a file of another program or a
// damaged copy under our name leaves the labels with ours, registered from memory.
bool HoldsOurFont(const QString& fontPath, const QByteArray& font) {
    return ReadWholeFile(fontPath) == font;
}

}  // namespace

void RegisterReadoutFont(const std::string& fontFilePath, const QByteArray& font) {
    gRemoveFont = false;
    gRemoveFot = false;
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
    } else if (!HoldsOurFont(fontPath, font)) {
        RegisterReadoutFontInMemory(font);
        return;
    }
    gRemoveFont = true;
    const QByteArray fot = FontResourceText(ReadoutFontFamily, fontPath);
    gRemoveFot = FileExists(fotPath) ? ReadWholeFile(fotPath) == fot : WriteWholeFile(fotPath, fot);
    // Without the resource file the font would not be registered from the file; the
    // labels get it from memory rather than a substitute face.
    if (FileExists(fotPath)) {
        gFontId = QFontDatabase::addApplicationFont(fontPath);
    } else {
        RegisterReadoutFontInMemory(font);
    }
    // Windows tells every top-level window that the font list changed. Qt's application
    // fonts belong to this process alone, so there is no one else to tell.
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
    if (!fontFilePath.empty() && gRemoveFont) {
        QFile::remove(ToQ(fontFilePath));
    }
    if (!fontFilePath.empty() && gRemoveFot) {
        QFile::remove(FotPathOf(fontFilePath));
    }
    gRemoveFont = false;
    gRemoveFot = false;
}
