#pragma once

#include <QMessageBox>

#include <functional>
#include <string>

class QWidget;

// The three ways the main window reaches the desktop, handed in so that tests can stand
// in for them.
struct TDesktopCalls {
    // Asks the quit question; returns the button chosen.
    std::function<QMessageBox::StandardButton(QWidget* owner)> AskQuit;
    // Starts opening a web page; the answer (false: nothing opened it) comes later.
    std::function<void(const std::string& url, std::function<void(bool opened)> answer)>
        OpenWebPage;
    std::function<void(QWidget* window)> StartSystemMove;
};
