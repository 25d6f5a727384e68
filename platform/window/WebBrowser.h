#pragma once

#include <string>

// Opens a web page in the user's browser; false when no program could be started for it.
bool OpenWebPage(const std::string& url);
