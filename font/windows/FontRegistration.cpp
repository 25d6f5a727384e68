#include "font/FontRegistration.h"

#include <QDir>
#include <QFontDatabase>
#include <QString>

#include "platform/windows/SessionFont.h"

// Windows: the font registered with the system for the session, hidden files beside the
// executable. Qt lists the system's fonts once and does not look again, so the labels get
// the font through Qt's application fonts as well, from the same bytes.

namespace {

SessionFont gSessionFont;
int gQtFontId = -1;  // -1 while Qt has no copy

void AddToQt(const QByteArray& font) {
    if (gQtFontId < 0) {
        gQtFontId = QFontDatabase::addApplicationFontFromData(font);
    }
}

}  // namespace

void RegisterReadoutFont(const std::string& fontFilePath, const QByteArray& font) {
    gSessionFont.Install(
        QDir::toNativeSeparators(QString::fromStdString(fontFilePath)).toStdWString(),
        std::string_view(font.constData(), static_cast<std::size_t>(font.size())));
    AddToQt(font);
}

void RegisterReadoutFontInMemory(const QByteArray& font) {
    gSessionFont.InstallInMemory(
        std::string_view(font.constData(), static_cast<std::size_t>(font.size())));
    AddToQt(font);
}

void UnregisterReadoutFont(const std::string&) {
    gSessionFont.Remove();
    if (gQtFontId >= 0) {
        QFontDatabase::removeApplicationFont(gQtFontId);
        gQtFontId = -1;
    }
}
