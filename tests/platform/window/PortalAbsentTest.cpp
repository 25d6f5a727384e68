// A desktop whose portal offers no GlobalShortcuts, on a bus of the test's own started by
// tests/support/portal_session.sh: with --no-portal the bus has no portal at all, with
// --no-backend the portal runs but has no backend for the interface.

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>
#include <optional>

#include "platform/window/PortalShortcuts.h"

class PortalAbsentTest final : public QObject {
    Q_OBJECT

private slots:
    void notOffered() {
        std::optional<bool> offered;
        QObject context;
        PortalShortcuts::Probe(QDBusConnection::sessionBus(), &context,
                               [&](bool answer) { offered = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(offered.has_value(), 30000);
        QVERIFY(!*offered);
    }

    // Asked anyway, it reports why, with every shortcut refused, and nothing else.
    void sessionFailsWithEveryShortcutRefused() {
        QWindow window;
        window.create();
        std::vector<PortalShortcuts::TReport> reports;
        PortalShortcuts portal(
            QDBusConnection::sessionBus(), window.winId(), QStringLiteral("absent"),
            {{QStringLiteral("start"), QStringLiteral("Start"),
              PortalTrigger({TGlobalKey::Kind::Function, 1})},
             {QStringLiteral("lap"), QStringLiteral("Lap"),
              PortalTrigger({TGlobalKey::Kind::Digit, 2})}},
            [](std::size_t) { QFAIL("a press came with no session"); },
            [&](const PortalShortcuts::TReport& report) { reports.push_back(report); });
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), std::size_t{1}, 30000);
        const PortalShortcuts::TReport& report = reports.front();
        QVERIFY(!report.failure.isEmpty());
        QCOMPARE(report.results.size(), std::size_t{2});
        for (const PortalShortcuts::TResult& result : report.results) {
            QCOMPARE(result.outcome, PortalShortcuts::Outcome::Refused);
        }
    }
};

QTEST_MAIN(PortalAbsentTest)
#include "PortalAbsentTest.moc"
