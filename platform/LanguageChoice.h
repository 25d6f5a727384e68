#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// Which of the program's languages the desktop asks for, the same for the windows and for
// stopwatch-send. English, the language of the sources, is the empty text.

// The shipped language (as "de", "pt_BR", "zh_CN") that the first usable entry of a
// preference list names, or empty for English, which an English entry or a list without a
// shipped language gives. Entries are language tags as the desktop writes them: "de-DE",
// "zh-Hans-CN", "pt_BR.UTF-8", "sr@latin"; "C" and "POSIX" name no language and are passed
// over. Every Portuguese reads the Brazilian catalogue; Chinese is Simplified unless its
// script or region says Traditional.
std::string ChooseShippedLanguage(std::span<const std::string> preferences,
                                  std::span<const std::string> shipped);

// The preference list of a POSIX desktop, from the environment that `variable` reads (null
// or empty: not set): the entries of LANGUAGE, a list separated by colons, or else the
// first of LC_ALL, LC_MESSAGES and LANG that is set. That is how Qt reads it for the windows.
std::vector<std::string> PosixLanguagePreferences(
    const std::function<const char*(const char*)>& variable);
