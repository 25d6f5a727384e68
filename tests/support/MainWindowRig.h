#pragma once

#include <QMessageBox>

#include <functional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "support/FakeCounter.h"
#include "support/FakeLocalClock.h"
#include "ui/main/ufrmMain.h"

// The program on fake time sources, whose quit question, web pages and window moves are
// recorded instead of reaching the desktop. The local clock reads `now` until a test sets it.
struct MainWindowRig {
    explicit MainWindowRig(RegionalSeparators separators = {}, double now = 0.0)
        : localClock(now),
          app({counter, localClock, std::move(separators),
               TDesktopCalls{
                   [this](QWidget*) {
                       ++quitQuestions;
                       return quitAnswer;
                   },
                   [this](const std::string& url, const std::function<void(bool)>& answer) {
                       openedPages.push_back(url);
                       answer(pagesOpen);
                   },
                   [this](QWidget*) { ++systemMoves; }}}) {}

    FakeCounter counter;
    FakeLocalClock localClock;
    QMessageBox::StandardButton quitAnswer = QMessageBox::No;
    int quitQuestions = 0;
    std::vector<std::string> openedPages;
    bool pagesOpen = true;  // false: as if no program could open a page
    int systemMoves = 0;

    Application app;
    TfrmMain& frmMain = app.MainWindow();
};
