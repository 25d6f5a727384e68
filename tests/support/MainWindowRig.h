#pragma once

#include <QMessageBox>

#include <functional>
#include <string>
#include <vector>

#include "support/FakeCounter.h"
#include "support/FakeLocalClock.h"
#include "ui/main/ufrmMain.h"

// A main window on fake time sources, whose quit question, web pages and window
// moves are recorded instead of reaching the desktop.
struct MainWindowRig {
    FakeCounter counter;
    FakeLocalClock localClock;
    QMessageBox::StandardButton quitAnswer = QMessageBox::No;
    int quitQuestions = 0;
    std::vector<std::string> openedPages;
    bool pagesOpen = true;  // false: as if no program could open a page
    int systemMoves = 0;

    TfrmMain frmMain{{counter, localClock, RegionalSeparators{},
                      [this](QWidget*) {
                          ++quitQuestions;
                          return quitAnswer;
                      },
                      [this](const std::string& url, const std::function<void(bool)>& answer) {
                          openedPages.push_back(url);
                          answer(pagesOpen);
                      },
                      [this](QWidget*) { ++systemMoves; }}};
};
