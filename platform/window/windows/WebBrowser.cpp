#include "platform/window/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

// Windows answers at once: Qt hands the page to ShellExecute, whose result says whether a
// program took it. The answer still comes later, as on Linux.

WebPageOpener::~WebPageOpener() = default;

void WebPageOpener::Open(const std::string& url, Opened opened) {
    const bool done = QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    QMetaObject::invokeMethod(
        this, [opened, done] { opened(done); }, Qt::QueuedConnection);
}
