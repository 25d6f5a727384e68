#include "platform/window/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebPage(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
