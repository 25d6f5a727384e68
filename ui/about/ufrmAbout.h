#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;
class QTextEdit;
class IAboutClockHost;
class TfraClock;

// The About box: the application's icon, a calendar clock driven by its host's clock
// tick, and a few lines about the program. Created hidden at start-up, hidden
// (never destroyed) when closed, and modeless.
//
// Give it no QObject parent: a window owned by the main window would be kept above it.
class TfrmAbout final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmAbout)

public:
    explicit TfrmAbout(IAboutClockHost& clockHost);
    ~TfrmAbout() override;

    // Start-up calls this once, after the main window's frmAbout() points at this box:
    // the first clock tick then fills the date labels when the second is even.
    void FormCreate();

    void SSC1Click(QObject* Sender);
    void Button1Click(QObject* Sender);

    // 0 (invisible) .. 255 (opaque), the main window's Transparent command.
    void SetAlphaBlendValue(int alpha);

    // What the clock shows of the local date-time value `now`: the date labels and the
    // week number, and the time readouts.
    void ShowDate(double now);
    void ShowTimeOfDay(double now);

    TfraClock* fraClock() const { return fraClock_; }
    QLabel* Image1() const { return Image1_; }
    QTextEdit* memInfo() const { return memInfo_; }
    QPushButton* Button1() const { return Button1_; }

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    void CreateControls();
    void SetUpClock();

    IAboutClockHost& clockHost_;
    QLabel* Image1_ = nullptr;
    QTextEdit* memInfo_ = nullptr;
    QPushButton* Button1_ = nullptr;
    TfraClock* fraClock_ = nullptr;
};
