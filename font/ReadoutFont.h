#pragma once

#include <string>

// The family of the embedded seven-segment font; the readout labels ask for it by this name.
inline constexpr char ReadoutFontFamily[] = "Digital Readout Upright";

// Writes the embedded font beside the executable (or reuses a copy left there) and registers
// it for this process. An installed program writes nothing into its system folder and
// registers the embedded bytes instead. Always true; the caller does not look at it.
bool InstallReadoutFont();

// What an installed program in `folder` does: registers the embedded bytes, writes no file;
// FontFilePath() stays empty. Always true.
bool RegisterReadoutFontFrom(const std::string& folder);

// InstallReadoutFont with another folder in place of the executable's; tests use it.
bool InstallReadoutFontIn(const std::string& folder);

// Undoes the registration and deletes the two files. Always true.
bool RemoveReadoutFont();

// Folder of the executable, ending in '/'; empty until InstallReadoutFont has run.
const std::string& ExeFolder();

// ExeFolder() followed by "DIGIRU.TTF"; empty when no file was to be written.
const std::string& FontFilePath();

// Whether the font's family is known to this process's font database.
bool ReadoutFontRegistered();
