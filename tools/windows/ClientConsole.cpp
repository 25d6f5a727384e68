/*
 * Writes UTF-8 text to standard output or error and reads the user's display languages. WriteOut
 * and WriteError differ only in the handle and stream they hand to Write, which picks the console
 * or the plain byte path. DesktopLanguages gives an empty list when Windows reports none.
 */
#include "tools/ClientConsole.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

void Write(DWORD which, std::FILE* stream, std::string_view text) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, so redirected output keeps its UTF-8 bytes
    // through fwrite below.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console shows characters whatever its code page: UTF-16 to WriteConsoleW.
        const int size =
            MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            size);
        // WriteConsoleW bypasses the stream's buffer; without the flush it could overtake text
        // written earlier.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

std::vector<std::string> DesktopLanguages() {
    // A list of names such as "de-DE", each ending in a zero, and a zero after the last.
    ULONG count = 0;
    ULONG size = 0;
    // With a null buffer the call only reports the length needed, closing zeros included.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    std::vector<std::string> languages;
    // Steps over each name and its zero; an empty name marks the end.
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
        std::string tag;
        for (const wchar_t* c = name; *c != L'\0'; ++c) {
            tag += static_cast<char>(*c);  // language tags are ASCII
        }
        languages.push_back(tag);
    }
    return languages;
}

void WriteOut(std::string_view text) {
    Write(STD_OUTPUT_HANDLE, stdout, text);
}

void WriteError(std::string_view text) {
    Write(STD_ERROR_HANDLE, stderr, text);
}
