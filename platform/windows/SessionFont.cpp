/*
 * Makes a font available from bytes in memory, preferably through a hidden file with a .FOT beside
 * it, otherwise from memory for this process. Install keeps the path and, on the fallback, the
 * memory handle, and Remove reads both to undo either way. After the font file is in place, the
 * presence of the .FOT decides whether the font is registered, not the result of the call that
 * makes it.
 */
#include "platform/windows/SessionFont.h"

namespace {

// A file, not a folder, hidden or not.
bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// CREATE_NEW fails if a file has appeared since the caller's check, so an existing one is not
// overwritten.
bool WriteNewFile(const std::wstring& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                 nullptr) != FALSE &&
                       written == bytes.size();
    CloseHandle(file);
    if (!whole) {
        // A truncated font would be trusted by the next start.
        DeleteFileW(path.c_str());
    }
    return whole;
}

// Every top-level window learns that the font list changed; a hung one is not waited for.
void AnnounceFontChange() {
    // The 1000 ms limit applies to each window, so several slow ones can add up to a longer wait.
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
}

}  // namespace

// A dot counts only after the last separator: "fonts.d/clock" becomes "fonts.d/clock.FOT", not
// "fonts.FOT".
std::wstring SessionFont::FotPathOf(const std::wstring& fontPath) {
    const auto dot = fontPath.find_last_of(L'.');
    const auto separator = fontPath.find_last_of(L"\\/");
    const bool hasExtension =
        dot != std::wstring::npos && (separator == std::wstring::npos || dot > separator);
    return (hasExtension ? fontPath.substr(0, dot) : fontPath) + L".FOT";
}

void SessionFont::Install(const std::wstring& fontPath, std::string_view bytes) {
    fontPath_ = fontPath;
    if (!FileExists(fontPath)) {
        if (!WriteNewFile(fontPath, bytes)) {
            // Installed programs often sit in folders their users cannot write.
            InstallInMemory(bytes);
            return;
        }
        SetFileAttributesW(fontPath.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    const std::wstring fotPath = FotPathOf(fontPath);
    if (!FileExists(fotPath)) {
        CreateScalableFontResourceW(0, fotPath.c_str(), fontPath.c_str(), nullptr);
        SetFileAttributesW(fotPath.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    if (FileExists(fotPath)) {
        AddFontResourceW(fontPath.c_str());
        AnnounceFontChange();
    }
}

void SessionFont::InstallInMemory(std::string_view bytes) {
    DWORD fonts = 0;
    memoryFont_ = AddFontMemResourceEx(const_cast<char*>(bytes.data()),
                                       static_cast<DWORD>(bytes.size()), nullptr, &fonts);
}

void SessionFont::Remove() {
    if (memoryFont_ != nullptr) {
        RemoveFontMemResourceEx(memoryFont_);
        memoryFont_ = nullptr;
    }
    if (fontPath_.empty()) {
        return;  // nothing was installed
    }
    // Unregistering comes before the deletions because Windows can keep a registered font's file
    // in use, which would make deleting it fail.
    RemoveFontResourceW(fontPath_.c_str());
    AnnounceFontChange();
    Sleep(10);
    DeleteFileW(fontPath_.c_str());
    DeleteFileW(FotPathOf(fontPath_).c_str());
}
