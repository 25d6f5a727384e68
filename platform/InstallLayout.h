#pragma once

#include <string>

// Where the program finds its own files. An installed program keeps out of its folder,
// which belongs to the system; one run from its build tree keeps its files beside it.

// Whether `exeFolder` and `installFolder` are the same existing folder, however spelt
// (trailing separator, symbolic links).
bool IsSameFolder(const std::string& exeFolder, const std::string& installFolder);

// Whether a program in `exeFolder` runs from the folder it was configured to be installed to.
bool RunsInstalled(const std::string& exeFolder);

// The user guide of a program in `exeFolder`: the installed copy for an installed program,
// the source tree's otherwise.
std::string UserGuidePath(const std::string& exeFolder);
