#pragma once

#include <string>

// The family of the embedded seven-segment font; the readout labels ask for it by this name.
inline constexpr char ReadoutFontFamily[] = "Digital Readout Upright";

// Writes the embedded font beside the executable (or reuses a copy left there) and registers
// it for this process. Always true; the caller does not look at it.
bool InstallReadoutFont();

// InstallReadoutFont with another folder in place of the executable's; tests use it.
bool InstallReadoutFontIn(const std::string& folder);

// Undoes the registration and deletes the two files. Always true.
bool RemoveReadoutFont();

// Folder of the executable, ending in '/'; empty until InstallReadoutFont has run.
const std::string& ExeFolder();

// ExeFolder() followed by "DIGIRU.TTF".
const std::string& FontFilePath();

// Whether the font's family is known to this process's font database.
bool ReadoutFontRegistered();
