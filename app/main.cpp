// The program start: the command line, font, language, the program's parts, the message loop.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWindow>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/WindowSystemChoice.h"
#include "font/ReadoutFont.h"
#include "platform/LocalClock.h"
#include "platform/MemoryReturn.h"
#include "platform/PerformanceCounter.h"
#include "platform/RegionalSettings.h"
#include "platform/window/QuietMemoryReturn.h"
#ifndef Q_OS_WIN
#include "platform/window/FontWarmUp.h"
#include "platform/window/SessionBusWarmUp.h"
#endif
#include "platform/window/WebBrowser.h"
#include "ui/InterfaceLanguage.h"
#include "ui/WindowFont.h"
#include "ui/controls/CommandImages.h"

namespace {

QMessageBox::StandardButton AskQuit(QWidget* owner) {
    //: Title of the quit question.
    const QString title = QCoreApplication::translate("TfrmMain", "Information");
    return QMessageBox::question(
        owner, title,
        QCoreApplication::translate("TfrmMain", "Are you sure to quit this application?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

void StartSystemMove(QWidget* window) {
    if (QWindow* handle = window->windowHandle()) {
        handle->startSystemMove();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    AnswerInformationOptions(argc, argv);
    ReturnLargeBlocksAtOnce();
#ifdef Q_OS_WIN
    QApplication app(argc, argv);
    const TCommandLine commandLine = ReadCommandLine(app);
#else
    TFontWarmUp fonts;
    TWindowSystemChoice windowSystem;
    QApplication app(argc, argv);
    windowSystem.Restore();
    fonts.WaitForConfiguration();
    const TCommandLine commandLine = ReadCommandLine(app, [&fonts] { fonts.Abandon(); });
    TSessionBusWarmUp sessionBus;
#endif
    // No display name: Qt would append it to every window's title.
    QApplication::setApplicationName("Stopwatch");
    // The desktop finds the launcher entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(STOPWATCH_APP_ID));
    InstallReadoutFont();
#ifndef Q_OS_WIN
    // Qt's font database, with the readout font now in it, and the windows' font with the
    // faces that stand in for it: filled while the main window is made up to its first text.
    fonts.Continue([] {
        QFontDatabase::families();
        QFontMetrics(WindowFont()).height();
    });
#endif
    // Before the first window: each takes its texts when it is made.
    InstallLanguage(QLocale::system().uiLanguages());

    int result = 0;
    {
        // Scripts can send commands faster than they run; what their queue took is given
        // back once they pause. Below a few megabytes the page faults would cost more.
        QuietMemoryReturn memoryReturn([] { ReturnFreedMemory(std::size_t{4} << 20); },
                                       std::chrono::milliseconds(250));
        SystemPerformanceCounter counter;
        SystemLocalClock localClock;
        WebPageOpener pages;
        Application stopwatch(
            {counter, localClock, ReadRegionalSeparators(),
             TDesktopCalls{AskQuit,
                           [&pages](const std::string& url, WebPageOpener::Opened answer) {
                               pages.Open(url, std::move(answer));
                           },
                           StartSystemMove}});
        QObject::connect(&stopwatch, &Application::ScriptCommandArrived,
                         [&memoryReturn] { memoryReturn.WorkDone(); });
        // The icon of the launcher entry's name is installed with it; run from the build tree,
        // the toolbar's stopwatch stands in. Looking it up in the icon theme reads the theme's
        // folders, which the window's first frame need not wait for: the frame is inside the
        // window, the icon on the desktop's decoration of it.
        QObject::connect(&stopwatch, &Application::FirstFrameShown, [] {
            QApplication::setWindowIcon(
                QIcon::fromTheme(QStringLiteral(STOPWATCH_APP_ID),
                                 QIcon(CommandImage(static_cast<int>(TCommandImage::StartWatch),
                                                    kMiddleImageSize))));
        });
        stopwatch.PublishScripting();
        stopwatch.Show();
#ifndef Q_OS_WIN
        fonts.Finish();
#endif
        if (commandLine.globalShortcuts) {
            stopwatch.Options().SetGlobalShortcuts(true);
        }
        result = QApplication::exec();
    }
    RemoveReadoutFont();
    return result;
}
