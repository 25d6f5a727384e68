// The windows in every shipped language: the language is chosen from the desktop's list,
// every text comes from that language's catalogue, every text fits its fixed-size control,
// every status notice reads whole or shortened at a word, the windows mirror where the
// language runs right to left while readouts and data do not, and a picture of each window
// is saved per language.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <functional>
#include <utility>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/tick/TThreadTimers.h"
#include "font/ReadoutFont.h"
#include "platform/GlobalKey.h"
#include "platform/LocalClock.h"
#include "support/Child.h"
#include "support/MainWindowRig.h"
#include "ui/Hint.h"
#include "ui/InterfaceLanguage.h"
#include "ui/StatusNotices.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/SevenSegmentInteger.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

// A day-time value on 31 December 2008: the longest date, on a Wednesday.
const double kLongDate = EncodeDateTime(2008, 12, 31, 23, 59, 58, 999);

// The three windows as start-up makes them, in whatever language is installed.
struct Windows {
    MainWindowRig rig{{}, kLongDate};
    TfrmSnapshot& viewer = rig.app.Viewer();
    TfrmAbout& about = rig.app.About();
    Windows() { rig.app.ttTimers().SetEnabled(Application::kClockSource, false); }
    // All three on screen.
    bool Show() {
        rig.frmMain.show();
        viewer.show();
        about.show();
        return QTest::qWaitForWindowExposed(&rig.frmMain) && QTest::qWaitForWindowExposed(&about);
    }
};

// One text a user reads, where it is, and under which catalogue context it is written.
struct Shown {
    QString where;
    QString context;
    QString text;
};

// A hint as the source writes it, "tooltip|status text"; none where no status text is set
// (an action's tooltip then defaults to its text).
QString Hint(const QObject* object) {
    const QString status = object->property("statusTip").toString();
    return status.isEmpty() ? QString() : object->property("toolTip").toString() + '|' + status;
}

// Every text of the windows that a catalogue translates: menus and their items, hints,
// captions, buttons, the status bar's label and the window titles, keyed by object name.
QList<Shown> ShownTexts(Windows& w) {
    QList<Shown> shown;
    const auto add = [&shown](const QString& where, const char* context, const QString& text) {
        if (!text.isEmpty()) {
            shown.append({where, QString::fromLatin1(context), text});
        }
    };
    for (const QAction* action : w.rig.frmMain.findChildren<QAction*>()) {
        add(action->objectName(), "TfrmMain", action->text());
        add(action->objectName() + " hint", "TfrmMain", Hint(action));
    }
    for (const QWidget* widget : w.rig.frmMain.findChildren<QWidget*>()) {
        add(widget->objectName() + " hint", "TfrmMain", Hint(widget));
    }
    add("GroupBox1", "TfrmMain", w.rig.frmMain.findChild<QGroupBox*>("GroupBox1")->title());
    add("stbMain panel 1", "TfrmMain",
        Child<StatusPanelBar>(w.rig.frmMain, "stbMain")->PanelText(1));
    add("frmSnapshot", "TfrmSnapshot", w.viewer.windowTitle());
    for (const QPushButton* button : w.viewer.findChildren<QPushButton*>()) {
        add(button->objectName(), "TfrmSnapshot", button->text());
    }
    add("frmAbout", "TfrmAbout", w.about.windowTitle());
    add("Button1", "TfrmAbout", w.about.Button1()->text());
    return shown;
}

// A notice the status panel gives, made as the program makes it. A sentence without data
// must read whole or in its shorter form; one that lists keys or names a path may be cut.
struct Notice {
    QString what;
    QString text;
    bool sentence;
};

// Every notice, with the longest data the program gives it: all desktop keys, each priority.
QList<Notice> Notices(Windows& w) {
    QStringList keys;
    QStringList changes;
    for (const TCommandCall& call : KeyedCommands()) {
        keys << QString::fromStdString(GlobalKeyName(*CommandKey(*call.row, call.watch)));
        changes << keys.last() + QStringLiteral(" \u2192 Super+") + QString::number(keys.size());
    }
    const int count = static_cast<int>(keys.size());
    QList<Notice> notices{
        {"not on the bus", StatusNotices::NotOnTheSessionBus(), true},
        {"other holds the bus", StatusNotices::OtherInstanceHoldsTheBus(), true},
        {"Wayland", StatusNotices::KeysOnlyFromX11Apps(), true},
        {"keys bound", StatusNotices::DesktopKeysBound(count, count), true},
        {"keys in use", StatusNotices::KeysInUseElsewhere(keys), false},
        {"a key in use, Wayland",
         StatusNotices::Joined({StatusNotices::KeysInUseElsewhere(keys.mid(0, 1)),
                                StatusNotices::KeysOnlyFromX11Apps()}),
         false},
        {"keys changed, refused",
         StatusNotices::Joined({StatusNotices::DesktopKeysBound(count - 1, count),
                                StatusNotices::KeysChanged(changes.mid(1)),
                                StatusNotices::KeysNotBound(keys.mid(0, 1))}),
         false},
    };
    for (const QAction* action :
         w.rig.frmMain.findChildren<QAction*>(QRegularExpression(QStringLiteral("^mnuT\\d$")))) {
        notices.append({action->objectName(),
                        StatusNotices::PriorityRefused(action->text().remove('&')), true});
    }
    // The pages the Help menu opens, when no program opens them: the program's own notice.
    w.rig.pagesOpen = false;
    for (const char* item : {"HelpOnline1", "VisitHomeofStopWatch1"}) {
        w.rig.frmMain.FindMenuItem(QLatin1String(item))->trigger();
        notices.append({item, w.rig.frmMain.CurrentHint().mid(1), false});
    }
    return notices;
}

// Whether `shown` is `whole` shortened at words: a start and perhaps an end of it, each
// whole words, around an ellipsis.
bool CutAtWords(const QString& shown, const QString& whole) {
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    if (ellipsis <= 0) {
        return false;
    }
    const QString head = shown.left(ellipsis);
    const QString tail = shown.mid(ellipsis + 1);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, whole);
    const auto atWord = [&words](qsizetype position) {
        words.setPosition(position);
        return words.isAtBoundary();
    };
    return whole.startsWith(head) && whole.endsWith(tail) &&
           head.size() + tail.size() < whole.size() && atWord(head.size()) &&
           atWord(whole.size() - tail.size());
}

// Texts told apart for the translator where the same English means two things.
const char* const kDisambiguations[] = {"", "refresh rate", "thread priority"};

// What the catalogue makes of an English text: its translations under each disambiguation,
// or, for a text made from a pattern and a number ("Watch &1"), the pattern's ("Watch &%1").
QStringList Translations(const QTranslator& catalogue, const Shown& english) {
    QStringList found;
    const auto look = [&](const QString& source, const QString& number) {
        for (const char* disambiguation : kDisambiguations) {
            const QString text = catalogue.translate(qPrintable(english.context),
                                                     qPrintable(source), disambiguation);
            if (!text.isEmpty()) {
                found << (number.isEmpty() ? text : text.arg(number));
            }
        }
    };
    look(english.text, {});
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    if (const QRegularExpressionMatch number = kNumber.match(english.text); number.hasMatch()) {
        look(QString(english.text)
                 .replace(number.capturedStart(), number.capturedLength(), QStringLiteral("%1")),
             number.captured());
    }
    return found;
}

// The text without the marks that set the direction of its parts (U+2066 to U+2069).
QString WithoutDirectionMarks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
}

// Where each character of a label's text is drawn, left to right on screen: the text laid out
// in the label's direction, as the label draws it.
std::vector<qreal> DrawnPlaces(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> places;
    for (qsizetype i = 0; i < label.text().size(); ++i) {
        places.push_back(line.cursorToX(static_cast<int>(i)));
    }
    return places;
}

QString WithoutMnemonic(QString text) {
    // "表示(&V)" shows "表示(V)"; "&Start" shows "Start".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The widest of the texts in a font, as Qt lays them out (fallback faces included).
int Widest(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(WithoutMnemonic(text)));
    }
    return widest;
}

// Letters beyond ASCII that a language's usual keyboard has keys of its own for, and so types
// with Alt as an accelerator.
const QHash<QString, QString> kKeyboardLetters{
    {QStringLiteral("de"), QStringLiteral("äöü")},
    {QStringLiteral("fr"), QStringLiteral("éèàçù")},
    {QStringLiteral("es"), QStringLiteral("ñç")},
    {QStringLiteral("it"), QStringLiteral("àèéìòù")},
    {QStringLiteral("pt_BR"), QStringLiteral("ç")},
    {QStringLiteral("ru"), QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")},
    // The unshifted letters of the usual Hebrew (SI-1452) keyboard. Arabic has none here: an
    // underline inside a word breaks its joined letters apart, so Arabic captions take a
    // Latin letter in brackets, as Japanese ones do.
    {QStringLiteral("he"), QStringLiteral("קראטוןםפשדגכעיחלךףזסבהנמצתץ")},
};

// Where a picture of a control holds anything but its background colour.
QRect InkRect(const QImage& picture, QColor background) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).rgb() != background.rgb()) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// What a push button's frame and padding take from its width.
constexpr int kButtonPadding = 8;

}  // namespace

class LanguagesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(fontFolder_.isValid());
        QVERIFY(InstallReadoutFontIn(fontFolder_.path().toStdString() + "/"));
        QVERIFY(QDir().mkpath(QStringLiteral(STOPWATCH_SCREENSHOT_DIR)));
        // The English of every window, for the windows in other languages to be held against.
        InstallLanguage({QStringLiteral("en")});
        Windows english;
        english_ = ShownTexts(english);
        QVERIFY(english_.size() > 40);
    }

    void cleanup() { InstallLanguage({QStringLiteral("C")}); }

    // The desktop's list, first entry first, as QLocale::uiLanguages() gives it.
    void choosesTheFirstLanguageItSpeaks_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
        QTest::newRow("Traditional Chinese, then Japanese")
            << QStringList{"zh-TW", "ja-JP"} << "ja";
        QTest::newRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("Russian of Ukraine") << QStringList{"ru-UA"} << "ru";
        QTest::newRow("Korean") << QStringList{"ko-KR"} << "ko";
        QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG", "en-US"} << "ar";
        QTest::newRow("Hebrew") << QStringList{"he-IL"} << "he";
        QTest::newRow("Persian, then Hebrew") << QStringList{"fa-IR", "he"} << "he";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C, then Polish") << QStringList{"C", "pl-PL"} << "pl";
        QTest::newRow("only C") << QStringList{"C"} << "";
        QTest::newRow("only Dutch") << QStringList{"nl"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void choosesTheFirstLanguageItSpeaks() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(uiLanguages), chosen);
    }

    void everyTextComesFromTheCatalogue_data() { LanguageRows(); }
    void everyTextComesFromTheCatalogue() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage({QString(language).replace('_', '-')}), language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/stopwatch_") + language));
        Windows windows;
        const QList<Shown> shown = ShownTexts(windows);
        QCOMPARE(shown.size(), english_.size());
        int translated = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Shown& english = english_[i];
            QCOMPARE(shown[i].where, english.where);
            const QStringList candidates = Translations(catalogue, english);
            if (candidates.isEmpty()) {
                // Captions such as "#1" are no words: they stay as they are.
                QCOMPARE(shown[i].text, english.text);
            } else {
                QVERIFY2(candidates.contains(shown[i].text),
                         qPrintable(
                             QStringLiteral("%1 shows \"%2\", the catalogue says \"%3\"")
                                 .arg(english.where, shown[i].text, candidates.join("\" or \""))));
            }
            translated += shown[i].text != english.text ? 1 : 0;
        }
        // Most texts differ from the English; a few ("&OK", "HWND") are the same words.
        QVERIFY2(translated > shown.size() * 3 / 4, qPrintable(QString::number(translated)));
        // Qt's own catalogue answers for the standard buttons of the quit question.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QStringLiteral("&Yes"));
        // The About box writes the date's caption and the day as the language does.
        QCOMPARE(WithoutDirectionMarks(windows.about.fraClock()->lblDay()->text()),
                 catalogue.translate("TfrmAbout", "DATE %1").arg("2008-12-31"));
        // Its short name, or the narrow one where the short one is too wide.
        QVERIFY(QStringList({QLocale(language).standaloneDayName(3, QLocale::ShortFormat),
                             QLocale(language).standaloneDayName(3, QLocale::NarrowFormat)})
                    .contains(windows.about.fraClock()->lblSeq()->text()));
        // A watch's day counter: the panel's first text, and the one the engine has it write.
        TfraClock* panel = Child<TfraClock>(windows.rig.frmMain, "pnlWatch1");
        QCOMPARE(panel->lblDay()->text(), catalogue.translate("TfraClock", "%1 Day").arg("0000"));
        panel->SetDayDigits("0012");
        QCOMPARE(panel->lblDay()->text(), catalogue.translate("TfraClock", "%1 DAY").arg("0012"));
    }

    // Within each menu, and among the viewer's buttons, no two items share an accelerator,
    // and each is a key the language's keyboard types with Alt: an ASCII letter or digit, or
    // a letter of the language's own keys. Han, kana and Hangul have no letter keys of their
    // own, and Arabic none that an underline leaves joined: there the key is ASCII, on a Latin
    // letter or digit of the caption ("ウォッチ &1") or appended as "(&X)".
    void acceleratorsAreUniqueAndTypeable_data() { LanguageRows(); }
    void acceleratorsAreUniqueAndTypeable() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage({QString(language).replace('_', '-')}), language);
        Windows windows;
        QList<std::pair<QString, QStringList>> groups;
        const std::function<void(const QString&, const QList<QAction*>&)> addMenu =
            [&](const QString& path, const QList<QAction*>& items) {
                QStringList texts;
                for (const QAction* item : items) {
                    if (!item->isSeparator()) {
                        texts << item->text();
                    }
                    if (item->menu() != nullptr) {
                        addMenu(path + " > " + WithoutMnemonic(item->text()),
                                item->menu()->actions());
                    }
                }
                groups.append({path, texts});
            };
        addMenu(QStringLiteral("menu bar"), windows.rig.frmMain.menuBar()->actions());
        QStringList buttons;
        for (const QPushButton* button : windows.viewer.findChildren<QPushButton*>()) {
            buttons << button->text();
        }
        groups.append({QStringLiteral("viewer"), buttons});
        QVERIFY(groups.size() > 8);

        const QString ownKeys = kKeyboardLetters.value(language);
        // Every fault at once, for the translator.
        QStringList faults;
        for (const auto& [path, texts] : groups) {
            QHash<QChar, QString> taken;
            for (const QString& text : texts) {
                const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
                if (at < 0 || at + 1 >= text.size()) {
                    continue;
                }
                const QChar key = text[at + 1].toLower();
                const QString where = QStringLiteral("%1: \"%2\"").arg(path, text);
                if (!(key.unicode() < 128 && key.isLetterOrNumber()) && !ownKeys.contains(key)) {
                    faults << where + QStringLiteral(" has a key the keyboard lacks");
                }
                if (taken.contains(key)) {
                    faults << where + QStringLiteral(" shares its key with \"%1\"")
                                          .arg(taken.value(key));
                }
                taken.insert(key, text);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every text within its control, at the windows' font: in English and in each language.
    void textsFitTheirControls_data() { LanguageRowsAndEnglish(); }
    void textsFitTheirControls() {
        QFETCH(QString, language);
        InstallLanguage({QString(language).replace('_', '-')});
        Windows windows;
        TfrmMain& main = windows.rig.frmMain;
        QVERIFY(windows.Show());

        // The menu bar holds its menus on one row within the window's fixed width.
        QMenuBar* bar = main.menuBar();
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            QVERIFY2(place.top() == bar->actionGeometry(bar->actions().first()).top() &&
                         place.right() < bar->width(),
                     qPrintable(menu->text()));
        }

        // Status panel 0 shows the time and the long hints: each within the panel, or, where
        // the English is already wider, no wider than the English. Panels 1 and 2 their texts.
        StatusPanelBar* status = Child<StatusPanelBar>(main, "stbMain");
        const auto room = [status](int panel) {
            // The text is drawn 2 px in from the panel's frame on either side.
            const auto* frame =
                status->findChild<QFrame*>(QStringLiteral("stbMainPanel%1").arg(panel));
            return std::pair{frame->contentsRect().width() - 2 * 2, frame->fontMetrics()};
        };
        const auto [hintRoom, font] = room(0);
        const QList<Shown> shown = ShownTexts(windows);
        QCOMPARE(shown.size(), english_.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!shown[i].where.endsWith(QLatin1String(" hint"))) {
                continue;
            }
            const int width = Widest(font, {LongHint(shown[i].text)});
            const int english = Widest(font, {LongHint(english_[i].text)});
            QVERIFY2(width <= std::max(hintRoom, english),
                     qPrintable(QStringLiteral("%1: \"%2\" %3 px for %4 px")
                                    .arg(shown[i].where, LongHint(shown[i].text))
                                    .arg(width)
                                    .arg(hintRoom)));
        }
        const QString time = main.tr("Time: %1").arg("00:00:00.000");
        QVERIFY2(Widest(font, {time}) <= hintRoom, qPrintable(time));
        const QStringList panelTexts{status->PanelText(1),
                                     main.tr("No handle on %1").arg("offscreen")};
        for (int panel : {1, 2}) {
            const auto [panelRoom, panelFont] = room(panel);
            const QString& text = panelTexts[panel - 1];
            QVERIFY2(Widest(panelFont, {text}) <= panelRoom,
                     qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                    .arg(text)
                                    .arg(Widest(panelFont, {text}))
                                    .arg(panelRoom)));
        }
        auto* group = main.findChild<QGroupBox*>("GroupBox1");
        QVERIFY(group->fontMetrics().horizontalAdvance(group->title()) < group->width() / 2);

        // Push buttons of a fixed 75 px.
        QList<QPushButton*> buttons = windows.viewer.findChildren<QPushButton*>();
        buttons << windows.about.Button1();
        for (const QPushButton* button : buttons) {
            const int width = Widest(button->fontMetrics(), {button->text()});
            QVERIFY2(width + kButtonPadding <= button->width(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(button->text()).arg(width)));
        }

        // The About box: its lines within the text block, the date and the days of the week
        // within their readout labels.
        QTextEdit* info = windows.about.memInfo();
        QVERIFY2(info->document()->documentLayout()->documentSize().height() <=
                     info->viewport()->height(),
                 qPrintable(info->toPlainText()));
        QLabel* date = windows.about.fraClock()->lblDay();
        QVERIFY2(Widest(date->fontMetrics(), {date->text()}) <= date->width(),
                 qPrintable(date->text()));
        // Each day of a week as the About box shows it, in the face it is shown in: within
        // the label, and told apart.
        QLabel* weekday = windows.about.fraClock()->lblSeq();
        QStringList days;
        for (int day = 0; day < 7; ++day) {
            windows.about.ShowDate(kLongDate + day);
            days << weekday->text();
            QVERIFY2(Widest(weekday->fontMetrics(), {weekday->text()}) <= weekday->width(),
                     qPrintable(weekday->text()));
        }
        QCOMPARE(QSet<QString>(days.begin(), days.end()).size(), 7);
        windows.about.ShowDate(kLongDate);

        // The date and the day inked above the digits and inside the box.
        const QWidget* digits = windows.about.fraClock()->pnlDigital();
        const QRect digitsRect(digits->mapTo(&windows.about, QPoint(0, 0)), digits->size());
        for (QLabel* label : {date, weekday}) {
            const QRect ink = InkRect(label->grab().toImage(),
                                      label->parentWidget()->palette().color(QPalette::Window))
                                  .translated(label->mapTo(&windows.about, QPoint(0, 0)));
            QVERIFY2(
                !ink.isEmpty() && !ink.intersects(digitsRect) && windows.about.rect().contains(ink),
                qPrintable(QStringLiteral("%1 inks %2,%3 to %4,%5; the digits from y %6")
                               .arg(label->text())
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.right())
                               .arg(ink.bottom())
                               .arg(digitsRect.top())));
        }
        // A watch's day counter, before and after a run has reached a day.
        const QLabel* day = Child<TfraClock>(main, "pnlWatch1")->lblDay();
        const QStringList dayTexts{TfraClock::tr("%1 Day").arg("0000"),
                                   TfraClock::tr("%1 DAY").arg("9999")};
        QVERIFY2(Widest(day->fontMetrics(), dayTexts) <= day->width(),
                 qPrintable(dayTexts.join(' ')));

        Save(main, language, "main");
        Save(windows.viewer, language, "viewer");
        Save(windows.about, language, "about");
        QMenu* menu = bar->actions().first()->menu();
        menu->popup(main.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        Save(*menu, language, "menu");
        menu->hide();
    }

    // Each status notice at panel 0's width: whole, or its shorter form whole, or, for one
    // that carries data, cut where words end; the tooltip and a screen reader have it whole.
    void statusNoticesReadWhole_data() { LanguageRowsAndEnglish(); }
    void statusNoticesReadWhole() {
        QFETCH(QString, language);
        InstallLanguage({QString(language).replace('_', '-')});
        Windows windows;
        TfrmMain& main = windows.rig.frmMain;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* panel = Child<StatusPanelBar>(main, "stbMain")
                          ->findChild<StatusPanel*>(QStringLiteral("stbMainPanel0"));
        const int room = panel->contentsRect().width() - 2 * 2;  // less the text's indents
        const QFontMetrics metrics = panel->fontMetrics();
        QString widest;
        int widestAdvance = 0;
        for (const Notice& notice : Notices(windows)) {
            main.DisplayHint(QLatin1Char('|') + notice.text);
            const QStringList forms = LengthVariants(notice.text);
            const QString shown = panel->ShownText();
            const QString report = QStringLiteral("%1: shows \"%2\" of \"%3\"")
                                       .arg(notice.what, shown, forms.join(" / "));
            QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(report));
            const bool whole = forms.contains(shown);
            QVERIFY2(whole || (!notice.sentence && CutAtWords(shown, forms.constLast())) ||
                         (!notice.sentence && CutAtWords(shown, forms.constFirst())),
                     qPrintable(report));
            QCOMPARE(panel->toolTip(),
                     shown == forms.constFirst() ? QString() : forms.constFirst());
            QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
                     forms.constFirst());
            if (metrics.horizontalAdvance(forms.constFirst()) > widestAdvance) {
                widest = notice.text;
                widestAdvance = metrics.horizontalAdvance(forms.constFirst());
            }
        }
        // The notice longest in this language, as the user sees it.
        main.DisplayHint(QLatin1Char('|') + widest);
        Save(*Child<StatusPanelBar>(main, "stbMain"), language, "status_notice");
    }

    // Right to left, the windows mirror: menus, toolbar, the panels' buttons, the status bar,
    // the viewer's tabs and buttons, the About box. The readouts, the snapshot lines and the
    // window handle read left to right in every language.
    void mirrorsWhereTheLanguageRunsRightToLeft_data() { textsFitTheirControls_data(); }
    void mirrorsWhereTheLanguageRunsRightToLeft() {
        QFETCH(QString, language);
        InstallLanguage({QString(language).replace('_', '-')});
        const bool mirrored = QLocale(language).textDirection() == Qt::RightToLeft;
        QCOMPARE(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        QTranslator own;
        if (own.load(QStringLiteral(":/i18n/stopwatch_") + language)) {
            // The program's catalogue alone turns the windows, where Qt's are missing.
            QCOMPARE(own.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                     QLatin1String(mirrored ? "RTL" : "LTR"));
        }
        Windows windows;
        TfrmMain& main = windows.rig.frmMain;
        QVERIFY(windows.Show());

        // Whether `first` lies to the right of `second`, both in `window`'s coordinates.
        const auto rightOf = [](const QWidget* first, const QWidget* second) {
            const QWidget* window = first->window();
            return first->mapTo(window, first->rect().center()).x() >
                   second->mapTo(window, second->rect().center()).x();
        };
        QMenuBar* bar = main.menuBar();
        QCOMPARE(bar->actionGeometry(bar->actions().first()).center().x() > bar->width() / 2,
                 mirrored);
        QCOMPARE(rightOf(Child<QWidget>(main, "ToolButton1"), Child<QWidget>(main, "ToolButton6")),
                 mirrored);
        const auto* lights = Child<TLedMatrix>(main, "lmClocks");
        QCOMPARE(lights->IndicatorRect(0, 0).x() > lights->IndicatorRect(0, 7).x(), mirrored);
        QCOMPARE(rightOf(Child<QWidget>(main, "ToolButton6"), lights), mirrored);
        TfraClock* panel = main.FindPanel("pnlWatch1");
        QCOMPARE(rightOf(panel->pnlClock(), panel->btnStart()), mirrored);
        QCOMPARE(rightOf(panel->btnStart(), panel->btnSnap()), mirrored);
        QCOMPARE(
            rightOf(Child<QWidget>(main, "stbMainPanel0"), Child<QWidget>(main, "stbMainPanel2")),
            mirrored);
        auto* tabs = Child<QTabWidget>(windows.viewer, "pgcTimers");
        QCOMPARE(tabs->tabBar()->tabRect(0).x() > tabs->tabBar()->tabRect(1).x(), mirrored);
        QCOMPARE(rightOf(Child<QWidget>(windows.viewer, "btnEdit"),
                         Child<QWidget>(windows.viewer, "btnCancel")),
                 mirrored);
        QCOMPARE(rightOf(Child<QWidget>(windows.about, "Image1"), windows.about.fraClock()),
                 mirrored);

        // What reads as a clock or as data keeps its direction and its order: the watch
        // number, the date and the count left of the time in every language.
        for (TfraClock* face : {panel, windows.about.fraClock()}) {
            QVERIFY(face->pnlClock()->isLeftToRight());
            for (const QWidget* readout : face->pnlClock()->findChildren<QWidget*>()) {
                QVERIFY2(readout->isLeftToRight(), qPrintable(readout->objectName()));
            }
            QVERIFY(rightOf(face->lblLast(), face->lblDay()));
            QVERIFY(rightOf(face->DMT(), face->SSI()));
        }
        // The About box's date reads left to right among the caption's words.
        const QLabel* date = windows.about.fraClock()->lblDay();
        const std::vector<qreal> places = DrawnPlaces(*date);
        const auto year = static_cast<std::size_t>(date->text().indexOf(QLatin1String("2008")));
        QVERIFY2(places.at(year) < places.at(year + 5) && places.at(year + 5) < places.at(year + 8),
                 qPrintable(date->text()));
        // A watch's day counter reads on its left-to-right face in the catalogue's order: from
        // the right where the language runs so ("يوم 0012" shows its digits at the left).
        panel->SetDayDigits("0012");
        const QLabel* day = panel->lblDay();
        const auto digitsAt = static_cast<std::size_t>(day->text().indexOf(QLatin1String("0012")));
        const auto wordAt = static_cast<std::size_t>(
            day->text().indexOf(QRegularExpression(QStringLiteral("\\p{L}"))));
        // Between the second and the third digit: within the digits, whichever way they run.
        const bool digitsLeft =
            DrawnPlaces(*day).at(digitsAt + 2) < Widest(day->fontMetrics(), {day->text()}) / 2.0;
        QVERIFY2(digitsLeft == ((digitsAt < wordAt) != mirrored), qPrintable(day->text()));
        QVERIFY(windows.viewer.FindMemo("memW1")->isLeftToRight());
        QVERIFY(Child<QWidget>(main, "stbMainPanel2")->isLeftToRight());
    }

private:
    static void LanguageRows() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    static void LanguageRowsAndEnglish() {
        LanguageRows();
        QTest::newRow("en") << QString("en");
    }

    static void Save(QWidget& window, const QString& language, const char* what) {
        QVERIFY(window.grab().save(
            QDir(STOPWATCH_SCREENSHOT_DIR)
                .filePath(
                    QStringLiteral("language_%1_%2.png").arg(language, QLatin1String(what)))));
    }

    QTemporaryDir fontFolder_;
    QList<Shown> english_;
};

QTEST_MAIN(LanguagesTest)
#include "tst_Languages.moc"
