#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A real font of another family, standing for another program's file under our name.
const char* const kForeignFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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

    // What an earlier run or another program left in the folder, what the start makes of
    // it, and what the exit removes: only what this run wrote or what is exactly ours.
    void leftoversAndRemoval_data() {
        QTest::addColumn<QByteArray>("fontBefore");  // empty: no file
        QTest::addColumn<QByteArray>("fotBefore");   // empty: none; "dir": a folder instead
        QTest::addColumn<bool>("fontRemoved");
        QTest::addColumn<bool>("fotRemoved");
        const QByteArray ours = CommittedFont();
        const QByteArray foreign = ReadAll(kForeignFont);
        const QByteArray ourFot = "our resource file";  // replaced by its real text below
        QTest::newRow("clean folder") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("our font left") << ours << QByteArray() << true << true;
        QTest::newRow("our font and resource file left") << ours << ourFot << true << true;
        QTest::newRow("resource file cannot be made")
            << QByteArray() << QByteArray("dir") << true << false;
        QTest::newRow("our font left, resource file cannot be made")
            << ours << QByteArray("dir") << true << false;
        QTest::newRow("another font under our name") << foreign << QByteArray() << false << true;
        QTest::newRow("another font and a resource file for it")
            << foreign << QByteArray("not ours\n") << false << false;
        QTest::newRow("our font with bytes added") << MarkedFont() << QByteArray() << false << true;
    }

    void leftoversAndRemoval() {
        QFETCH(QByteArray, fontBefore);
        QFETCH(QByteArray, fotBefore);
        QFETCH(bool, fontRemoved);
        QFETCH(bool, fotRemoved);
        QVERIFY2(QFile::exists(kForeignFont), kForeignFont);
        QTemporaryDir dir;
        const QString font = dir.filePath("DIGIRU.TTF");
        const QString fot = dir.filePath("DIGIRU.FOT");
        if (fotBefore == "our resource file") {
            fotBefore = QByteArray(ReadoutFontFamily) + '\n' + font.toUtf8() + '\n';
        }
        if (!fontBefore.isEmpty()) {
            WriteAll(font, fontBefore);
        }
        if (fotBefore == "dir") {
            // A folder in the resource file's place cannot be replaced by a file, even by root.
            QVERIFY(QDir(dir.path()).mkdir("DIGIRU.FOT"));
        } else if (!fotBefore.isEmpty()) {
            WriteAll(fot, fotBefore);
        }

        InstallReadoutFontIn(dir.path().toStdString());

        // Our face, whatever the folder held: the labels never fall back to a substitute.
        QVERIFY(ReadoutFontRegistered());
        QCOMPARE(ReadAll(font), fontBefore.isEmpty() ? CommittedFont() : fontBefore);
        if (!fotBefore.isEmpty() && fotBefore != "dir") {
            QCOMPARE(ReadAll(fot), fotBefore);
        }

        QVERIFY(RemoveReadoutFont());
        QVERIFY(!ReadoutFontRegistered());
        QCOMPARE(!QFile::exists(font), fontRemoved);
        if (fontBefore != CommittedFont() && !fontBefore.isEmpty()) {
            QCOMPARE(ReadAll(font), fontBefore);
        }
        if (fotBefore == "dir") {
            QVERIFY(QFileInfo(fot).isDir());
        } else {
            QCOMPARE(!QFile::exists(fot), fotRemoved);
        }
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
