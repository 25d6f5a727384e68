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

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

std::string WithSeparator(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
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
    const QString fontPath = ToQ(gFontFilePath);
    const QString fotPath = ToQ(gFotPath);

    if (!FileExists(fontPath)) {
        const QByteArray font = EmbeddedReadoutFont();
        if (font.isEmpty() || !WriteWholeFile(fontPath, font)) {
            // Installed programs often sit in folders their users cannot write. The labels
            // still need the font, so this run keeps it in memory instead of stopping.
            gFontId = QFontDatabase::addApplicationFontFromData(font);
            return true;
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
    return true;
}

bool RemoveReadoutFont() {
    if (gFontId != -1) {
        QFontDatabase::removeApplicationFont(gFontId);
        gFontId = -1;
    }
    // No broadcast and no 10 ms pause for other programs to let go of the font: only this
    // process had it.
    if (!gFontFilePath.empty()) {  // empty when nothing was installed
        QFile::remove(ToQ(gFontFilePath));
        QFile::remove(ToQ(gFotPath));
    }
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
