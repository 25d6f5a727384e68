// Opening a web page through xdg-open, with stand-ins for xdg-open on a PATH of the test's
// own: the program learns the opener's answer later, without waiting for it.
#include "platform/window/WebBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

constexpr const char* kUrl = "file:///usr/share/doc/palvoro-stopwatch/guide.html";

}  // namespace

class WebPageOpenerTest final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        bin_ = std::make_unique<QTemporaryDir>();
        QVERIFY(bin_->isValid());
        // Only the stand-in is found; it finds the system's tools itself.
        qputenv("PATH", bin_->path().toLocal8Bit());
    }
    void cleanup() { qputenv("PATH", path_); }

    void answersWithTheOpenersExitStatus_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opens it") << "exit 0" << true;
        // What xdg-open answers when no program can open the page.
        QTest::newRow("no method available") << "exit 3" << false;
        QTest::newRow("fails otherwise") << "exit 1" << false;
        QTest::newRow("killed") << "kill -9 $$" << false;
        QTest::newRow("no xdg-open at all") << QString() << false;
    }

    void answersWithTheOpenersExitStatus() {
        QFETCH(QString, opener);
        QFETCH(bool, opened);
        if (!opener.isEmpty()) {
            WriteOpener("echo \"$1\" > \"" + File("asked") + "\"\n" + opener);
        }
        WebPageOpener pages;
        std::optional<bool> answer;
        pages.Open(kUrl, [&](bool result) { answer = result; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(*answer, opened);
        if (!opener.isEmpty()) {
            QCOMPARE(Read("asked"), QString(kUrl) + "\n");
        }
    }

    // xdg-open runs as long as the browser it starts may take: the answer waits for it,
    // the caller does not.
    void answerComesWhenTheOpenerEnds() {
        WriteSlowOpener();
        WebPageOpener pages;
        int answers = 0;
        bool opened = false;
        pages.Open(kUrl, [&](bool result) {
            ++answers;
            opened = result;
        });
        QTRY_VERIFY(QFile::exists(File("started")));
        QVERIFY(!QFile::exists(File("opened")));
        QCOMPARE(answers, 0);
        Touch("go");
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 10000);
        QVERIFY(opened);
        QCOMPARE(Read("opened"), QString(kUrl) + "\n");
    }

    // The program may end while a browser is still being started: the page still opens,
    // and no answer reaches a program that has gone.
    void endingTheProgramLetsTheOpenerFinish() {
        WriteSlowOpener();
        int answers = 0;
        {
            WebPageOpener pages;
            pages.Open(kUrl, [&](bool) { ++answers; });
            QTRY_VERIFY(QFile::exists(File("started")));
        }
        Touch("go");
        QTRY_COMPARE_WITH_TIMEOUT(Read("opened"), QString(kUrl) + "\n", 10000);
        QCOMPARE(answers, 0);
    }

private:
    QString File(const QString& name) const { return bin_->filePath(name); }

    void WriteOpener(const QString& body) {
        QFile script(File("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body + "\n").toLocal8Bit());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Says it has started, waits for "go" (at most about ten seconds), then says which page
    // it opened.
    void WriteSlowOpener() {
        WriteOpener(QString("touch '%1'\n"
                            "for i in $(seq 200); do [ -e '%2' ] && break; sleep 0.05; done\n"
                            "echo \"$1\" > '%3'")
                        .arg(File("started"), File("go"), File("opened")));
    }

    void Touch(const QString& name) {
        QFile file(File(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QString Read(const QString& name) const {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    const QByteArray path_ = qgetenv("PATH");
    std::unique_ptr<QTemporaryDir> bin_;
};

QTEST_GUILESS_MAIN(WebPageOpenerTest)
#include "WebPageOpenerTest.moc"
