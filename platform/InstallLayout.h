#pragma once

#include <string>

// Where the program finds its own files. An installed program keeps out of its folder,
// which belongs to the system; one run from its build tree keeps its files beside it.

// Whether `exeFolder` and `installFolder` are the same existing folder, however spelt
// (trailing separator, symbolic links).
bool IsSameFolder(const std::string& exeFolder, const std::string& installFolder);

// Whether a program in `exeFolder` runs from the folder it was configured to be installed to.
bool RunsInstalled(const std::string& exeFolder);

// The user guide in the guide folder `folder`: the one in `language` ("de", "pt_BR", as the
// windows name it) when the language's folder has one, the English one otherwise. A language
// whose guide is not translated yet gets the English guide rather than none.
std::string GuideIn(const std::string& folder, const std::string& language);

// The user guide of a program in `exeFolder`, in `language` or else English (GuideIn): the
// installed copy for an installed program, the build tree's otherwise.
std::string UserGuidePath(const std::string& exeFolder, const std::string& language);
