#include "support/EmbeddedProgram.h"

#include <QIcon>
#include <QTest>
#include <functional>

#include "platform/RegionalSettings.h"
#include "ui/controls/CommandImages.h"

EmbeddedProgram::EmbeddedProgram()
    : frmMain_({counter_, localClock_, ReadRegionalSeparators(),
                [](QWidget*) { return QMessageBox::No; },
                [](const std::string&, const std::function<void(bool)>&) {}, [](QWidget*) {}}),
      frmSnapshot_(
          frmMain_.Engine(), &frmMain_,
          QIcon(CommandImage(static_cast<int>(TCommandImage::StartWatch), kSmallImageSize))),
      frmAbout_(frmMain_) {
    frmSnapshot_.setAttribute(Qt::WA_QuitOnClose, false);
    frmAbout_.setAttribute(Qt::WA_QuitOnClose, false);
    frmMain_.AttachWindows(&frmSnapshot_, &frmAbout_);
    frmAbout_.FormCreate();
    frmMain_.show();
}

bool EmbeddedProgram::RunUntilTimed(int watch) {
    return QTest::qWaitFor([&] { return Watch(watch).ElapsedCount > 0; });
}
