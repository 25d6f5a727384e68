#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "platform/LanguageChoice.h"

namespace {

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

// Qt lays the windows out right to left when an installed catalogue translates this text of
// its own as "RTL". Its catalogues do for Arabic and Hebrew, but a system may come without
// them; the program's catalogues say it as well.
//: Qt's key for the direction of the windows: "RTL" for a language written from right to
//: left, "LTR" for one written from left to right.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

Installed& Current() {
    static Installed installed;
    return installed;
}

// Qt's own catalogues: where Qt keeps them (Debian: qt6-translations-l10n), or, on
// Windows, in the folder "translations" beside the program, where the deploy step puts them.
std::unique_ptr<QTranslator> LoadQtCatalogue(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + language;
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))}) {
        if (translator->load(name, folder)) {
            return translator;
        }
    }
    return nullptr;
}

}  // namespace

const QStringList& ShippedLanguages() {
    // The build's list, the one the catalogues are made from.
    static const QStringList languages =
        QStringLiteral(STOPWATCH_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    std::vector<std::string> preferences;
    for (const QString& entry : uiLanguages) {
        preferences.push_back(entry.toStdString());
    }
    std::vector<std::string> shipped;
    for (const QString& language : ShippedLanguages()) {
        shipped.push_back(language.toStdString());
    }
    return QString::fromStdString(ChooseShippedLanguage(preferences, shipped));
}

QString InstallLanguage(const QStringList& uiLanguages) {
    Installed& installed = Current();
    for (std::unique_ptr<QTranslator>* translator : {&installed.program, &installed.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    installed.language = ChooseLanguage(uiLanguages);
    if (installed.language.isEmpty()) {
        return {};
    }
    auto program = std::make_unique<QTranslator>();
    if (program->load(QStringLiteral(":/i18n/stopwatch_") + installed.language)) {
        QCoreApplication::installTranslator(program.get());
        installed.program = std::move(program);
    }
    installed.qt = LoadQtCatalogue(installed.language);
    if (installed.qt) {
        QCoreApplication::installTranslator(installed.qt.get());
    }
    return installed.language;
}

QLocale InterfaceLocale() {
    const QString& language = Current().language;
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : QLocale(language);
}
