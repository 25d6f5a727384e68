#include "support/Xdotool.h"

#include <QProcess>

namespace {

bool Run(QProcess& tool, const QStringList& args) {
    tool.start("xdotool", args);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

}  // namespace

bool Xdotool(const QStringList& args) {
    QProcess tool;
    return Run(tool, args);
}

QString XdotoolOutput(const QStringList& args) {
    QProcess tool;
    return Run(tool, args) ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
}
