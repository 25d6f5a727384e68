// Pictures for looking at, not tests: the button glyphs and command images on one
// sheet, each menu of the main window, the main window with a hint in its status bar,
// and the user guide's pictures of the three windows (guide/, copied into doc/images/).
// The windows speak the language the environment asks for, as the program's do; the
// pictures of a language other than English go into a folder named after it (de/guide/,
// copied into doc/images/de/). The widget tests save the windows they check beside these.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

#include "font/ReadoutFont.h"
#include "screenshots/GuideScene.h"
#include "support/MainWindowRig.h"
#include "ui/InterfaceLanguage.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/Glyphs.h"

namespace {

QString& Folder() {
    static QString folder = STOPWATCH_SCREENSHOT_DIR;
    return folder;
}

bool Save(const QImage& image, const QString& name) {
    const QString path = QDir(Folder()).filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One row of the four button glyphs (enabled | disabled), one of the command images at
// 24 px, one at 16 px, on the toolbar's grey.
QImage PictureSheet() {
    QImage sheet(8 * 28, 3 * 30, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int x = 2;
    for (const QPixmap& glyph : {StartGlyph(), PauseGlyph(), StopGlyph(), SnapGlyph()}) {
        painter.drawPixmap(x, 3, glyph);
        x += 54;
    }
    for (int index = 0; index < kCommandImageCount; ++index) {
        painter.drawPixmap(2 + index * 28, 33, CommandImage(index, kMiddleImageSize));
        painter.drawPixmap(6 + index * 28, 66, CommandImage(index, kSmallImageSize));
    }
    return sheet;
}

bool SaveGuidePictures(MainWindowRig& rig) {
    GuideScene scene(rig);
    QDir().mkpath(QDir(Folder()).filePath("guide"));
    return Save(rig.frmMain.grab().toImage(), "guide/main.png") &&
           Save(scene.Viewer().grab().toImage(), "guide/viewer.png") &&
           Save(scene.About().grab().toImage(), "guide/about.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir fontFolder;
    InstallReadoutFontIn(fontFolder.path().toStdString() + "/");
    const QString language = InstallLanguage(QLocale::system().uiLanguages());
    if (!language.isEmpty()) {
        Folder() = QDir(Folder()).filePath(language);
    }
    QDir().mkpath(Folder());

    bool saved = Save(PictureSheet(), "pictures.png");
    MainWindowRig rig;
    TfrmMain& w = rig.frmMain;
    w.show();
    for (const char* menu : {"Watch1", "Snapshot1", "View1", "Option1", "Help1", "Refresh1",
                             "ransparent1", "hreadPriority1"}) {
        QMenu* popup = w.findChild<QAction*>(menu)->menu();
        popup->popup(w.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        saved = Save(popup->grab().toImage(), QString("menu_%1.png").arg(menu)) && saved;
        popup->hide();
    }
    w.DisplayHint("Start all|Start all Stopwatch");
    saved = Save(w.grab().toImage(), "main_hint.png") && saved;
    saved = SaveGuidePictures(rig) && saved;
    RemoveReadoutFont();
    return saved ? 0 : 1;
}
