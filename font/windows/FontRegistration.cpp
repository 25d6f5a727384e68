#include "font/FontRegistration.h"

#include <QDir>
#include <QString>

#include "platform/windows/SessionFont.h"

// Windows: the font registered with the system for the session, hidden files beside the
// executable.

namespace {

SessionFont gSessionFont;

}  // namespace

void RegisterReadoutFont(const std::string& fontFilePath, const QByteArray& font) {
    gSessionFont.Install(
        QDir::toNativeSeparators(QString::fromStdString(fontFilePath)).toStdWString(),
        std::string_view(font.constData(), static_cast<std::size_t>(font.size())));
}

void RegisterReadoutFontInMemory(const QByteArray& font) {
    gSessionFont.InstallInMemory(
        std::string_view(font.constData(), static_cast<std::size_t>(font.size())));
}

void UnregisterReadoutFont(const std::string&) {
    gSessionFont.Remove();
}
