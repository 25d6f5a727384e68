#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

const QString kGlobalShortcuts = QStringLiteral("global-shortcuts");

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A high-precision stopwatch: up to eight watches at once, to the "
                       "microsecond, with split times. Scripts drive it with stopwatch-send."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kGlobalShortcuts,
        QStringLiteral("Start with Option > Global Shortcuts on: Ctrl+Shift with the window's "
                       "keys works from every program.")));
}

}  // namespace

void AnswerInformationOptions(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt's own options (-platform, -reverse …) are the window system's to read: a word after
    // one dash is one option, never a row of letters ("-reverse" is not "-v").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only an answer the user asked for is given here.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) {
        return;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("stopwatch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STOPWATCH_VERSION));
    parser.process(app);  // prints and exits
}

TCommandLine ReadCommandLine(const QCoreApplication& app,
                             const std::function<void()>& beforeRefusing) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()) && beforeRefusing) {
        beforeRefusing();
    }
    parser.process(app);  // reports a refused line and ends the program
    TCommandLine line;
    line.globalShortcuts = parser.isSet(kGlobalShortcuts);
    return line;
}
