#pragma once

#include <string>

// Opens a web page in the user's browser. Nothing is reported when no browser starts.
void OpenWebPage(const std::string& url);
