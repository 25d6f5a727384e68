#include "support/ViewerCopy.h"

#include <QProcess>
#include <QTest>
#include <cstdint>

#include "support/Xdotool.h"

namespace {

// The clipboard as another program reads it. xclip asks with the current time; a reader
// that asks with the time of the last event it saw is refused by an owner that took the
// clipboard later, as the program does on Ctrl+C.
QString ClipboardText() {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0
               ? QString::fromUtf8(xclip.readAllStandardOutput())
               : QString();
}

bool ClearClipboard() {
    QProcess xclip;
    // It stays to serve the empty text until another program takes the clipboard.
    xclip.start("xclip", {"-i", "-selection", "clipboard"});
    xclip.closeWriteChannel();
    return xclip.waitForFinished(5000) && xclip.exitCode() == 0;
}

}  // namespace

QString CopyWhereTheKeyboardIs() {
    if (!ClearClipboard() || !Xdotool({"key", "--clearmodifiers", "ctrl+a", "ctrl+c"})) {
        return {};
    }
    QString text;
    const bool copied = QTest::qWaitFor([&] {
        text = ClipboardText();
        return !text.isEmpty();
    });
    return copied ? text : QString();
}

QString CopyViewerList(std::uint32_t viewer) {
    if (viewer == 0) {
        return {};
    }
    const QString id = QString::number(viewer);
    // Focus the window, then click into the list (the middle of the window) to focus it.
    // The pointer comes from elsewhere, as a hand brings it: under openbox, a click where
    // the pointer already rested from an earlier test did not reach the list.
    if (!Xdotool({"windowfocus", "--sync", id}) ||
        !Xdotool({"mousemove", "--window", id, "--sync", "200", "100"}) ||
        !Xdotool({"mousemove", "--window", id, "--sync", "296", "150", "click", "1"})) {
        return {};
    }
    return CopyWhereTheKeyboardIs();
}
