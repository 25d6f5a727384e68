/*
 * Runs the xdotool program once per call, in a process object of its own. Both public functions go
 * through Run; the one that reports failures then asks Outcome what went wrong, while the other
 * turns a failure into an empty string.
 */
#include "support/Xdotool.h"

#include <QProcess>

namespace {

constexpr int kToolLimitMs = 10000;

bool Run(QProcess& tool, const QStringList& args) {
    tool.start("xdotool", args);
    return tool.waitForFinished(kToolLimitMs) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

// Meant for a tool on which Run has failed. A tool still running is caught before the exit status
// is read, since the kill here would otherwise look like a crash.
QString Outcome(QProcess& tool) {
    if (tool.error() == QProcess::FailedToStart) {
        return "could not be started";
    }
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished();
        return QString("still ran after %1 ms").arg(kToolLimitMs);
    }
    if (tool.exitStatus() == QProcess::CrashExit) {
        return "crashed";
    }
    return QString("exited with %1").arg(tool.exitCode());
}

}  // namespace

bool Xdotool(const QStringList& args) {
    QProcess tool;
    if (Run(tool, args)) {
        return true;
    }
    const QString outcome = Outcome(tool);
    qWarning("xdotool %s: %s; its error output: %s", qPrintable(args.join(' ')),
             qPrintable(outcome),
             qPrintable(QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()));
    return false;
}

QString XdotoolOutput(const QStringList& args) {
    QProcess tool;
    return Run(tool, args) ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
}
