#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "support/MainWindowRig.h"

class TfraClock;

// The fixture of the main window's widget tests: the readout font installed once, and a
// new main window on fake time sources for every test function. A test class derives
// from it and gets its initTestCase, init and cleanup.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    MainWindowRig& Rig() { return *rig_; }
    TfrmMain& Window() { return rig_->frmMain; }
    TfraClock* Panel(int n) const;
    // A picture of the window, saved for looking at; null when it could not be saved.
    QImage Save(const QString& name);

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QTemporaryDir fontFolder_;
    std::unique_ptr<MainWindowRig> rig_;
};
