/*
 * Compares folders and picks the guide by asking the file system.
 */
#include "platform/InstallLayout.h"

#include <filesystem>
#include <system_error>

bool IsSameFolder(const std::string& exeFolder, const std::string& installFolder) {
    std::error_code error;
    return std::filesystem::equivalent(exeFolder, installFolder, error) && !error;
}

std::string GuideIn(const std::string& folder, const std::string& language) {
    if (!language.empty()) {
        const std::string translated = folder + "/" + language + "/guide.html";
        std::error_code error;
        // With the error_code overload, a path that can't be examined falls through to English
        // instead of throwing. The English path is returned unchecked.
        if (std::filesystem::is_regular_file(translated, error)) {
            return translated;
        }
    }
    return folder + "/guide.html";
}
