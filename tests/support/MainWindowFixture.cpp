/*
 * Gives each test function a main window of its own, built in init and destroyed in cleanup, so
 * Panel and Save work only between the two.
 */
#include "support/MainWindowFixture.h"

#include <QDir>

#include "font/ReadoutFont.h"
#include "ui/clock/ufraClock.h"

TfraClock* MainWindowFixture::Panel(int n) const {
    return rig_->frmMain.FindPanel(QString("pnlWatch%1").arg(n));
}

// A picture already saved under the same name is overwritten.
QImage MainWindowFixture::Save(const QString& name) {
    const QImage image = Window().grab().toImage();
    return image.save(QDir(STOPWATCH_SCREENSHOT_DIR).filePath(name)) ? image : QImage();
}

void MainWindowFixture::initTestCase() {
    InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
}

void MainWindowFixture::init() {
    rig_ = std::make_unique<MainWindowRig>();
}

void MainWindowFixture::cleanup() {
    rig_.reset();
}
