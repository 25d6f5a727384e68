#include "font/ReadoutFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>

#include "font/EmbeddedFont.h"
#include "font/FontFiles.h"
#include "platform/InstallLayout.h"

namespace {

std::string gExeFolder;
std::string gFontFilePath;
std::string gFotPath;
int gFontId = -1;  // id in Qt's application font database, -1 while nothing is registered
// Which of the two files the exit removes: what this run wrote, or leftovers of an earlier
// run that hold exactly what it would have written. Anything else is not ours to delete.
bool gRemoveFont = false;
bool gRemoveFot = false;

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

std::string WithSeparator(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

// The font file is trusted only with the embedded bytes; a file of another program or a
// damaged copy under our name leaves the labels with ours, registered from memory.
bool HoldsOurFont(const QString& fontPath, const QByteArray& font) {
    return ReadWholeFile(fontPath) == font;
}

}  // namespace

bool InstallReadoutFont() {
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (RunsInstalled(folder)) {
        return RegisterReadoutFontFrom(folder);
    }
    return InstallReadoutFontIn(folder);
}

bool RegisterReadoutFontFrom(const std::string& folder) {
    gExeFolder = WithSeparator(folder);
    gFontFilePath.clear();
    gFotPath.clear();
    gFontId = QFontDatabase::addApplicationFontFromData(EmbeddedReadoutFont());
    return true;
}

bool InstallReadoutFontIn(const std::string& folder) {
    gExeFolder = WithSeparator(folder);
    gFontFilePath = gExeFolder + "DIGIRU.TTF";
    gFotPath = gExeFolder + "DIGIRU.FOT";
    gRemoveFont = false;
    gRemoveFot = false;
    const QString fontPath = ToQ(gFontFilePath);
    const QString fotPath = ToQ(gFotPath);
    const QByteArray font = EmbeddedReadoutFont();

    if (!FileExists(fontPath)) {
        if (font.isEmpty() || !WriteWholeFile(fontPath, font)) {
            // Installed programs often sit in folders their users cannot write. The labels
            // still need the font, so this run keeps it in memory instead of stopping.
            gFontId = QFontDatabase::addApplicationFontFromData(font);
            return true;
        }
        // Windows hides the file here; Linux has no hidden attribute for a name we must keep.
    } else if (!HoldsOurFont(fontPath, font)) {
        gFontId = QFontDatabase::addApplicationFontFromData(font);
        return true;
    }
    gRemoveFont = true;
    const QByteArray fot = FontResourceText(ReadoutFontFamily, fontPath);
    gRemoveFot = FileExists(fotPath) ? ReadWholeFile(fotPath) == fot : WriteWholeFile(fotPath, fot);
    // Without the resource file the font would not be registered from the file; the
    // labels get it from memory rather than a substitute face.
    gFontId = FileExists(fotPath) ? QFontDatabase::addApplicationFont(fontPath)
                                  : QFontDatabase::addApplicationFontFromData(font);
    // Windows tells every top-level window that the font list changed. Qt's application
    // fonts belong to this process alone, so there is no one else to tell.
    return true;
}

bool RemoveReadoutFont() {
    if (gFontId != -1) {
        QFontDatabase::removeApplicationFont(gFontId);
        gFontId = -1;
    }
    // No broadcast and no 10 ms pause for other programs to let go of the font: only this
    // process had it.
    if (gRemoveFont) {
        QFile::remove(ToQ(gFontFilePath));
    }
    if (gRemoveFot) {
        QFile::remove(ToQ(gFotPath));
    }
    gRemoveFont = false;
    gRemoveFot = false;
    return true;
}

const std::string& ExeFolder() {
    return gExeFolder;
}

const std::string& FontFilePath() {
    return gFontFilePath;
}

bool ReadoutFontRegistered() {
    return QFontDatabase::families().contains(ReadoutFontFamily);
}
