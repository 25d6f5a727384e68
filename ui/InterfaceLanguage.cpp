#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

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
    for (const QString& entry : uiLanguages) {
        const QLocale locale(entry);
        switch (locale.language()) {
            case QLocale::C:
            case QLocale::AnyLanguage:
                // Not a language ("C", "POSIX", a typing error): the next entry decides.
                continue;
            case QLocale::English:
                return {};
            case QLocale::Portuguese:
                // The one Portuguese the program speaks serves every Portuguese reader.
                return QStringLiteral("pt_BR");
            case QLocale::Chinese:
                // Simplified script only; readers of Traditional Chinese go on down their list.
                if (locale.script() == QLocale::SimplifiedHanScript) {
                    return QStringLiteral("zh_CN");
                }
                continue;
            default:
                break;
        }
        const QString language = QLocale::languageToCode(locale.language());
        if (ShippedLanguages().contains(language)) {
            return language;
        }
    }
    return {};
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

QString InterfaceLanguage() {
    return Current().language;
}

QLocale InterfaceLocale() {
    const QString& language = Current().language;
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : QLocale(language);
}
