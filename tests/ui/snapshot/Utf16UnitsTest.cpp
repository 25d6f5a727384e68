// UTF-16 counts over stored UTF-8, held against Qt's own decoding, in texts long enough
// that characters straddle the counting blocks.
#include <QtTest>
#include <string>

#include "ui/snapshot/Utf16Units.h"

class Utf16UnitsTest final : public QObject {
    Q_OBJECT

private slots:
    void countsMatchDecodedText_data() {
        QTest::addColumn<QString>("piece");
        QTest::newRow("ASCII") << "00:00:05.250\n";
        QTest::newRow("two-byte separator") << "00:00:05\u066B250\n";
        QTest::newRow("three-byte separator") << "00\u202F00\u202F05.250\n";
        QTest::newRow("beyond the basic plane") << "00:00:05\U0001F552250\n";
    }
    void countsMatchDecodedText() {
        QFETCH(QString, piece);
        // A length that is no multiple of the piece's, so that its characters fall across
        // the blocks' ends at every offset.
        QString decoded;
        while (decoded.size() < 20'011) {
            decoded += piece;
        }
        const QByteArray stored = decoded.toUtf8();
        const std::string_view text(stored.constData(), std::size_t(stored.size()));
        // From every start within a word: the counting goes a word at a time.
        for (qsizetype start = 0; start < 16; ++start) {
            if (decoded[start].isLowSurrogate()) {
                continue;  // not the start of a character
            }
            const auto startBytes = std::size_t(decoded.left(start).toUtf8().size());
            QCOMPARE(Utf16Length(text.substr(startBytes)), std::size_t(decoded.size() - start));
        }

        for (qsizetype units = 0; units <= decoded.size(); ++units) {
            // Half a surrogate pair is not a whole character: the count stops before it.
            qsizetype whole = units;
            if (whole > 0 && decoded[whole - 1].isHighSurrogate()) {
                --whole;
            }
            const auto bytes = std::size_t(decoded.left(whole).toUtf8().size());
            if (BytesOfUtf16Units(text, std::size_t(units)) != bytes) {
                QFAIL(qPrintable(QStringLiteral("%1 units: %2 bytes, not %3")
                                     .arg(units)
                                     .arg(BytesOfUtf16Units(text, std::size_t(units)))
                                     .arg(bytes)));
            }
        }
        QCOMPARE(BytesOfUtf16Units(text, std::size_t(decoded.size()) + 5), text.size());
    }
};

QTEST_GUILESS_MAIN(Utf16UnitsTest)
#include "Utf16UnitsTest.moc"
