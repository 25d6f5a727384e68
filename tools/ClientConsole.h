#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where stopwatch-send meets the desktop it runs on: the languages the user asks for and
// the terminal it writes to.

// The user's languages, first first: on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG;
// on Windows the user's display languages.
std::vector<std::string> DesktopLanguages();

// Writes UTF-8 text to standard output or standard error: as bytes when it goes to a file
// or a pipe, and on Windows as characters when it goes to a console window, whose code page
// could be any.
void WriteOut(std::string_view text);
void WriteError(std::string_view text);
