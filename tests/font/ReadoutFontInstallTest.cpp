#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include "font/EmbeddedFont.h"
#include "font/ReadoutFont.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray CommittedFont() {
    return ReadAll(READOUT_FONT_FILE);
}

// A copy of the font that a rewrite would lose; trailing bytes do not stop it loading.
QByteArray MarkedFont() {
    return CommittedFont() + "left by an earlier run";
}

}  // namespace

class ReadoutFontInstallTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(CommittedFont().size() > 0, READOUT_FONT_FILE);
        // Otherwise "registered" below would prove nothing.
        QVERIFY(!ReadoutFontRegistered());
    }

    void cleanup() { RemoveReadoutFont(); }

    void embeddedFontIsTheCommittedFile() { QCOMPARE(EmbeddedReadoutFont(), CommittedFont()); }

    void cleanStartWritesBothFilesAndRegisters() {
        QTemporaryDir dir;
        QVERIFY(InstallReadoutFontIn(dir.path().toStdString()));

        QCOMPARE(QString::fromStdString(ExeFolder()), dir.path() + '/');
        QCOMPARE(QString::fromStdString(FontFilePath()), dir.filePath("DIGIRU.TTF"));
        QCOMPARE(ReadAll(dir.filePath("DIGIRU.TTF")), CommittedFont());
        const QList<QByteArray> fot = ReadAll(dir.filePath("DIGIRU.FOT")).split('\n');
        QVERIFY(fot.size() >= 2);
        QCOMPARE(fot[0], QByteArray(ReadoutFontFamily));
        QCOMPARE(fot[1], dir.filePath("DIGIRU.TTF").toUtf8());
        QVERIFY(ReadoutFontRegistered());
        QVERIFY(QFontDatabase::styles(ReadoutFontFamily).contains("Regular"));
    }

    void leftoverFilesAreReused_data() {
        QTest::addColumn<bool>("fotLeftOver");
        QTest::newRow("font file only") << false;
        QTest::newRow("font file and resource file") << true;
    }

    void leftoverFilesAreReused() {
        QFETCH(bool, fotLeftOver);
        QTemporaryDir dir;
        WriteAll(dir.filePath("DIGIRU.TTF"), MarkedFont());
        const QByteArray oldFot = "from an earlier run\n";
        if (fotLeftOver) {
            WriteAll(dir.filePath("DIGIRU.FOT"), oldFot);
        }

        InstallReadoutFontIn(dir.path().toStdString());

        QCOMPARE(ReadAll(dir.filePath("DIGIRU.TTF")), MarkedFont());
        if (fotLeftOver) {
            QCOMPARE(ReadAll(dir.filePath("DIGIRU.FOT")), oldFot);
        } else {
            QVERIFY(ReadAll(dir.filePath("DIGIRU.FOT")).startsWith(ReadoutFontFamily));
        }
        QVERIFY(ReadoutFontRegistered());
    }

    void noResourceFileMeansNoRegistration() {
        QTemporaryDir dir;
        // A folder in the resource file's place: it does not count as the file and cannot be
        // replaced by one, even by root.
        QVERIFY(QDir(dir.path()).mkdir("DIGIRU.FOT"));

        InstallReadoutFontIn(dir.path().toStdString());

        QCOMPARE(ReadAll(dir.filePath("DIGIRU.TTF")), CommittedFont());
        QVERIFY(!ReadoutFontRegistered());
    }

    void removeDeletesBothFilesAndUnregisters() {
        QTemporaryDir dir;
        InstallReadoutFontIn(dir.path().toStdString());
        QVERIFY(ReadoutFontRegistered());

        QVERIFY(RemoveReadoutFont());

        QVERIFY(!QFile::exists(dir.filePath("DIGIRU.TTF")));
        QVERIFY(!QFile::exists(dir.filePath("DIGIRU.FOT")));
        QVERIFY(!ReadoutFontRegistered());
    }

    void unwritableFolderRegistersFromMemory() {
        QTemporaryDir dir;
        WriteAll(dir.filePath("plain-file"), "x");
        // Nothing can be created below a regular file, not even by root.
        const QString folder = dir.filePath("plain-file/app");

        QVERIFY(InstallReadoutFontIn(folder.toStdString()));

        QVERIFY(ReadoutFontRegistered());
        QCOMPARE(QString::fromStdString(FontFilePath()), folder + "/DIGIRU.TTF");
        QVERIFY(RemoveReadoutFont());
        QVERIFY(!ReadoutFontRegistered());
    }

    void installedProgramWritesNothingAndRemovesNothing() {
        QTemporaryDir dir;
        // Not ours to delete: an installed program never wrote it.
        WriteAll(dir.filePath("DIGIRU.TTF"), MarkedFont());

        QVERIFY(RegisterReadoutFontFrom(dir.path().toStdString()));

        QVERIFY(ReadoutFontRegistered());
        QCOMPARE(QString::fromStdString(ExeFolder()), dir.path() + '/');
        QVERIFY(FontFilePath().empty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"DIGIRU.TTF"});
        QVERIFY(RemoveReadoutFont());
        QVERIFY(!ReadoutFontRegistered());
        QCOMPARE(ReadAll(dir.filePath("DIGIRU.TTF")), MarkedFont());
    }

    void publicInstallUsesTheExecutablesFolder() {
        const QString folder = QCoreApplication::applicationDirPath() + '/';
        QVERIFY(!QFile::exists(folder + "DIGIRU.TTF"));

        InstallReadoutFont();

        QCOMPARE(QString::fromStdString(ExeFolder()), folder);
        QVERIFY(QFile::exists(folder + "DIGIRU.TTF"));
        QVERIFY(QFile::exists(folder + "DIGIRU.FOT"));
        RemoveReadoutFont();
        QVERIFY(!QFile::exists(folder + "DIGIRU.TTF"));
    }
};

QTEST_MAIN(ReadoutFontInstallTest)
#include "ReadoutFontInstallTest.moc"
