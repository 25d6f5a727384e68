#include "platform/InstallLayout.h"

// Linux: the package puts the program exactly into the folder it was configured for.

bool RunsInstalled(const std::string& exeFolder) {
    return IsSameFolder(exeFolder, STOPWATCH_INSTALL_BINDIR);
}

std::string UserGuidePath(const std::string& exeFolder, const std::string& language) {
    return GuideIn(RunsInstalled(exeFolder) ? STOPWATCH_INSTALLED_DOCDIR : STOPWATCH_BUILD_DOCDIR,
                   language);
}
