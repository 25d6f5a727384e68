#include <windows.h>

#include <string>

#include "platform/InstallLayout.h"

// Windows: the user picks the folder when installing, so the program learns it from the
// installer's registry key (for all users or for this one), which names the folder that
// holds bin/ and the guide. The guide lies beside bin/ wherever the folder is: installed,
// copied elsewhere, or the build tree, which has the installed layout.

namespace {

// Software\<vendor>\<key>, as the installer writes it.
constexpr const wchar_t* kInstallKey = L"Software\\" STOPWATCH_VENDOR "\\" STOPWATCH_INSTALL_KEY;

std::wstring InstallFolderIn(HKEY root) {
    wchar_t folder[MAX_PATH];
    DWORD size = sizeof(folder);
    if (RegGetValueW(root, kInstallKey, nullptr, RRF_RT_REG_SZ, nullptr, folder, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    return folder;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// The installed folder that holds `exeFolder`, or empty when the program runs from elsewhere.
std::string InstallFolderOf(const std::string& exeFolder) {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const std::string folder = Utf8(InstallFolderIn(root));
        if (!folder.empty() && IsSameFolder(exeFolder, folder + "/" + STOPWATCH_BINDIR)) {
            return folder;
        }
    }
    return {};
}

}  // namespace

bool RunsInstalled(const std::string& exeFolder) {
    return !InstallFolderOf(exeFolder).empty();
}

std::string UserGuidePath(const std::string& exeFolder, const std::string& language) {
    // The folder above bin/; Qt gives `exeFolder` absolute, with either separator.
    const std::string bin = exeFolder.substr(0, exeFolder.find_last_not_of("/\\") + 1);
    return GuideIn(bin.substr(0, bin.find_last_of("/\\")) + "/" + STOPWATCH_DOCDIR, language);
}
