// The readout font on Windows, seen from Qt's own font database on the windows platform:
// what the labels get is what Qt finds, not what GDI was told.
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "font/ReadoutFont.h"

namespace {

bool Hidden(const QString& path) {
    const DWORD attributes =
        GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

}  // namespace

class ReadoutFontWindowsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("windows"));
        // Otherwise "registered" below would prove nothing.
        QVERIFY(!ReadoutFontRegistered());
    }

    void cleanup() { RemoveReadoutFont(); }

    // Beside the executable: two hidden files, registered for the session, gone at exit.
    void besideTheExecutable() {
        QTemporaryDir dir;
        QVERIFY(InstallReadoutFontIn(dir.path().toStdString()));
        for (const char* name : {"DIGIRU.TTF", "DIGIRU.FOT"}) {
            QVERIFY2(QFileInfo::exists(dir.filePath(name)), name);
            QVERIFY2(Hidden(dir.filePath(name)), name);
        }
        QVERIFY(ReadoutFontRegistered());
        RemoveReadoutFont();
        QVERIFY(!QFileInfo::exists(dir.filePath("DIGIRU.TTF")));
        QVERIFY(!QFileInfo::exists(dir.filePath("DIGIRU.FOT")));
    }

    // Installed: nothing written, and Qt still has the font.
    void inMemory() {
        QTemporaryDir dir;
        QVERIFY(RegisterReadoutFontFrom(dir.path().toStdString()));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
        QVERIFY(ReadoutFontRegistered());
    }
};

QTEST_MAIN(ReadoutFontWindowsTest)
#include "ReadoutFontWindowsTest.moc"
