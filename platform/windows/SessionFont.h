#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A font registered with Windows for one session from a file of our own: the .TTF,
// hidden, its .FOT beside it made with CreateScalableFontResource, AddFontResource, and
// every top-level window told of the change. Uses no Qt.
class SessionFont final {
public:
    SessionFont() = default;
    SessionFont(const SessionFont&) = delete;
    SessionFont& operator=(const SessionFont&) = delete;

    // Writes `bytes` to fontPath unless a file is there already (which is trusted and
    // left as it is), then makes the .FOT unless there is one, and registers the font
    // when the .FOT exists. When fontPath cannot be written, the font is registered
    // from memory for this process alone, so the labels still have it.
    void Install(const std::wstring& fontPath, std::string_view bytes);

    // Registers the font from memory, for this process alone and without any file.
    void InstallInMemory(std::string_view bytes);

    // Unregisters the font, tells every top-level window, waits 10 ms for them to let
    // go of the file, and deletes both files; no step depends on another.
    void Remove();

    // fontPath with its extension replaced by ".FOT".
    static std::wstring FotPathOf(const std::wstring& fontPath);

private:
    std::wstring fontPath_;
    HANDLE memoryFont_ = nullptr;
};
