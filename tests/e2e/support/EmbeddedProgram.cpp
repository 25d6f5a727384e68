/*
 * Builds and shows the application inside the test process, with its three desktop calls stubbed;
 * waiting turns the event loop and gives up after qWaitFor's default limit.
 */
#include "support/EmbeddedProgram.h"

#include <QTest>
#include <functional>

#include "platform/RegionalSettings.h"

EmbeddedProgram::EmbeddedProgram()
    : app_({counter_, localClock_, ReadRegionalSeparators(),
            TDesktopCalls{[](QWidget*) { return QMessageBox::No; },
                          [](const std::string&, const std::function<void(bool)>&) {},
                          [](QWidget*) {}}}) {
    app_.Show();
}

bool EmbeddedProgram::RunUntilTimed(int watch) {
    return QTest::qWaitFor([&] { return Watch(watch).ElapsedCount > 0; });
}
