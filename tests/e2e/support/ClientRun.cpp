#include "support/ClientRun.h"

#include <QProcess>
#include <QSignalSpy>

namespace {

// How long the client may take: a little longer than its own --timeout when it is given one
// (so that its own message is what a failure shows), else 15 s.
int ClientLimitMs(const QStringList& args) {
    const qsizetype option = args.indexOf("--timeout");
    bool given = false;
    const int seconds =
        option >= 0 && option + 1 < args.size() ? args[option + 1].toInt(&given) : 0;
    return given ? seconds * 1000 + 5000 : 15000;
}

}  // namespace

ClientRun RunClient(const QStringList& args) {
    QProcess client;
    QSignalSpy finished(&client, &QProcess::finished);
    client.start(STOPWATCH_SEND_PATH, args);
    ClientRun run;
    run.finished = finished.wait(ClientLimitMs(args));
    run.exitCode = client.exitCode();
    run.out = QString::fromLocal8Bit(client.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(client.readAllStandardError());
    return run;
}

ClientRun RunClientBlocked(const QStringList& args) {
    QProcess client;
    client.start(STOPWATCH_SEND_PATH, args);
    ClientRun run;
    run.finished = client.waitForFinished(ClientLimitMs(args));
    run.exitCode = client.exitCode();
    run.out = QString::fromLocal8Bit(client.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(client.readAllStandardError());
    return run;
}
