#include "platform/window/WebBrowser.h"

#include <QProcess>

namespace {

// xdg-open answers with its exit status (3 or another non-zero one when no program can
// open the page); it may run as long as the browser it starts. A shell that waits for it
// stands between: ending the program ends the shell, never xdg-open or the browser.
constexpr const char* kOpenAndWait = R"(xdg-open "$1" & wait "$!")";

}  // namespace

WebPageOpener::~WebPageOpener() {
    for (QProcess* pending : findChildren<QProcess*>()) {
        pending->disconnect(this);
        pending->kill();
        pending->waitForFinished();
    }
}

void WebPageOpener::Open(const std::string& url, Opened opened) {
    auto* opener = new QProcess(this);
    // The browser that xdg-open starts inherits these: the program's own output, and no
    // input that would end with the program.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(opener, &QProcess::finished, this,
            [opener, opened](int exitCode, QProcess::ExitStatus status) {
                opener->deleteLater();
                opened(status == QProcess::NormalExit && exitCode == 0);
            });
    connect(opener, &QProcess::errorOccurred, this, [opener, opened](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            opener->deleteLater();
            opened(false);
        }
    });
    opener->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), kOpenAndWait,
                                              QStringLiteral("sh"), QString::fromStdString(url)});
}
