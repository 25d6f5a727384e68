#pragma once

#include <QByteArrayList>

// What the program asks of Qt's window system for itself alone. Qt reads these settings
// while QApplication is made; they are taken back once it is, so that programs it starts
// (the web browser) keep the desktop's own. A setting the user made stays as it is.
class TWindowSystemChoice final {
public:
    // Makes the settings; call before QApplication is made.
    TWindowSystemChoice();
    // Takes back those it made; call once QApplication is made.
    void Restore();

private:
    QByteArrayList made_;
};
