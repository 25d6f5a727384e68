#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdint>

// The real program in a process of its own, started from a copy in a folder of its
// own so that the font files it writes beside itself go with that folder.
class RunningProgram final {
public:
    // Starts it with `arguments`, in `environment`, and waits until its main window answers
    // a command. What it writes to standard error is passed on, or, with `keepErrors`, kept
    // for Errors().
    explicit RunningProgram(
        bool keepErrors = false,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        const QStringList& arguments = {});
    ~RunningProgram();
    Q_DISABLE_COPY_MOVE(RunningProgram)

    bool Ready() const { return window_ != 0; }
    std::uint32_t WindowId() const { return window_; }
    // The handle text of its main window, as its status bar shows it.
    QString Handle() const;
    qint64 Pid() const { return process_.processId(); }
    bool Alive() const { return process_.state() == QProcess::Running; }
    int ExitCode() const { return process_.exitCode(); }
    QString Errors();

    void Freeze();  // SIGSTOP: the window stays, nobody answers
    void Thaw();    // SIGCONT
    void Kill();    // ends it and waits until it is gone

private:
    QTemporaryDir folder_;
    QProcess process_;
    std::uint32_t window_ = 0;
};

// The main window of process `pid`, known by the mark that its receiver sets, or 0.
std::uint32_t FindMainWindow(qint64 pid);

// A top-level window of process `pid` whose title starts so, once it is shown (mapped and
// viewable, so that it takes the keyboard and the pointer), or 0.
std::uint32_t FindWindow(qint64 pid, const QString& titleStart);

// The title that the window manager shows for a window (_NET_WM_NAME).
QString WindowTitle(std::uint32_t window);
