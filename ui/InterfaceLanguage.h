#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the windows: the first of the desktop's languages that the program
// speaks, or English, the language its texts are written in. Numbers do not follow it;
// they keep the regional settings.

// The catalogues built into the program, by Qt's locale names ("de", "pt_BR").
const QStringList& ShippedLanguages();

// The shipped language that the first usable entry of a preference list names ("de-DE",
// "pt-BR", "zh-Hans-CN", as QLocale::uiLanguages() gives them); empty for English, which an
// English entry or a list without a shipped language gives.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's and Qt's catalogues for ChooseLanguage(uiLanguages) in place of
// any installed before, and returns the language. Windows made afterwards speak it.
QString InstallLanguage(const QStringList& uiLanguages);

// The installed language by its name in ShippedLanguages(); empty for English.
QString InterfaceLanguage();

// The installed language as a locale, for the names of days; English before any install.
QLocale InterfaceLocale();
