#include "support/ClientRun.h"

#include <QProcess>
#include <QSignalSpy>

namespace {
constexpr int kClientLimitMs = 15000;
}  // namespace

ClientRun RunClient(const QStringList& args) {
    QProcess client;
    QSignalSpy finished(&client, &QProcess::finished);
    client.start(STOPWATCH_SEND_PATH, args);
    ClientRun run;
    run.finished = finished.wait(kClientLimitMs);
    run.exitCode = client.exitCode();
    run.out = QString::fromLocal8Bit(client.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(client.readAllStandardError());
    return run;
}

ClientRun RunClientBlocked(const QStringList& args) {
    QProcess client;
    client.start(STOPWATCH_SEND_PATH, args);
    ClientRun run;
    run.finished = client.waitForFinished(kClientLimitMs);
    run.exitCode = client.exitCode();
    run.out = QString::fromLocal8Bit(client.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(client.readAllStandardError());
    return run;
}
