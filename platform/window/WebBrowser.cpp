#include "platform/window/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWebPage(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
