#include "platform/InstallLayout.h"

#include <filesystem>
#include <system_error>

bool IsSameFolder(const std::string& exeFolder, const std::string& installFolder) {
    std::error_code error;
    return std::filesystem::equivalent(exeFolder, installFolder, error) && !error;
}
