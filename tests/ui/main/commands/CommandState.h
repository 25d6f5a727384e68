#pragma once

#include <QMap>
#include <QString>

#include "support/MainWindowRig.h"

// What a command can change, read from the window as "key=value" pairs, so that a
// test row states only the pairs it expects to change.
using CommandState = QMap<QString, QString>;

// The "pages" value after Help Online and after Visit Home: "help" and "home" on the web
// host the program is built with; without one, "guide", the user guide that ships with it.
extern const char* const kHelpPage;
extern const char* const kHomePage;

// A shown main window with its viewer and About box, every watch in view: watches 1
// to 4 running, 5 to 8 paused, all with time on them, and one snapshot line on 8.
class CommandStage final {
public:
    CommandStage();
    ~CommandStage();
    CommandStage(const CommandStage&) = delete;
    CommandStage& operator=(const CommandStage&) = delete;

    TfrmMain& Window() { return rig_.frmMain; }
    Application& App() { return rig_.app; }
    CommandState State();
    // The state now with the changes applied, e.g. "run=01110000 viewer=1".
    CommandState With(const QString& changes);

private:
    MainWindowRig rig_;
};
