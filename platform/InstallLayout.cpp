#include "platform/InstallLayout.h"

#include <filesystem>
#include <system_error>

bool IsSameFolder(const std::string& exeFolder, const std::string& installFolder) {
    std::error_code error;
    return std::filesystem::equivalent(exeFolder, installFolder, error) && !error;
}

bool RunsInstalled(const std::string& exeFolder) {
    return IsSameFolder(exeFolder, STOPWATCH_INSTALL_BINDIR);
}

std::string UserGuidePath(const std::string& exeFolder) {
    return RunsInstalled(exeFolder) ? STOPWATCH_INSTALLED_GUIDE : STOPWATCH_SOURCE_GUIDE;
}
