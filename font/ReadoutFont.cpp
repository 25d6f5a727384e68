/*
 * Picks how the readout font is registered: from memory when the program runs installed, otherwise
 * through a file beside the executable. Both routes record the folder and file path in two
 * globals, which the getters and the later removal read.
 */
#include "font/ReadoutFont.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include "font/EmbeddedFont.h"
#include "font/FontRegistration.h"
#include "platform/InstallLayout.h"

namespace {

std::string gExeFolder;
std::string gFontFilePath;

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
    // An empty path tells UnregisterReadoutFont that no file was installed, even after an earlier
    // InstallReadoutFontIn.
    gFontFilePath.clear();
    RegisterReadoutFontInMemory(EmbeddedReadoutFont());
    return true;
}

bool InstallReadoutFontIn(const std::string& folder) {
    gExeFolder = WithSeparator(folder);
    gFontFilePath = gExeFolder + "DIGIRU.TTF";
    RegisterReadoutFont(gFontFilePath, EmbeddedReadoutFont());
    return true;
}

bool RemoveReadoutFont() {
    UnregisterReadoutFont(gFontFilePath);
    return true;
}

const std::string& ExeFolder() {
    return gExeFolder;
}

const std::string& FontFilePath() {
    return gFontFilePath;
}

// Matches by family name alone, so a copy installed on the system counts too.
bool ReadoutFontRegistered() {
    return QFontDatabase::families().contains(ReadoutFontFamily);
}
