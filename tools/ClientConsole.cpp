/*
 * Reads the user's languages from the environment and writes text to the C streams by length, so
 * it needs no terminating zero.
 */
#include "tools/ClientConsole.h"

#include <cstdio>
#include <cstdlib>

#include "platform/LanguageChoice.h"

std::vector<std::string> DesktopLanguages() {
    return PosixLanguagePreferences([](const char* name) { return std::getenv(name); });
}

void WriteOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void WriteError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}
