// Window layout: the shown watches stacked in the group box, the bars, fitting the screen,
// dragging the window by its body, and the Help commands.
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

#include "platform/InstallLayout.h"

#include "ui/Mirror.h"
#include "ui/StatusNotices.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/WindowGeometry.h"
#include "ui/main/ufrmMain.h"

namespace {
const char* const kHelpPath =
    "/products/stopwatch/"
    "stopwatch_high_performance_multi_thread_group_task_programable_windows_help.htm";
const char* const kHomePath =
    "/products/stopwatch/"
    "stopwatch_high_performance_multi_thread_group_task_programable_windows.htm";

// A page of the web site; without a configured web host, the guide that ships with the program.
std::string WebPageUrl(const char* path) {
    const std::string host = STOPWATCH_WEB_HOST;
    if (!host.empty()) {
        return host + path;
    }
    const std::string guide = UserGuidePath(QCoreApplication::applicationDirPath().toStdString());
    return QUrl::fromLocalFile(QString::fromStdString(guide)).toString().toStdString();
}

}  // namespace

void TfrmMain::ArrangeWatches() {
    // Visible panels stack in watch order from the top of the box's client area;
    // hidden ones take no space.
    int visible = 0;
    for (int n = 1; n <= kWatchCount; ++n) {
        TfraClock* panel = panels_[static_cast<std::size_t>(n)];
        if (!panel->isHidden()) {
            panel->move(kGroupBoxClientLeft, kGroupBoxClientTop + visible * kPanelSize.height());
            ++visible;
        }
    }
    const bool toolbar = !tbMain_->isHidden();
    const bool statusbar = !stbMain_->isHidden();
    const int clientHeight = visible * kPanelSize.height() + kClientBaseHeight +
                             (toolbar ? kToolbarHeight : 0) + (statusbar ? kStatusBarHeight : 0);
    QWidget& client = *clientScroll_->widget();
    client.setFixedSize(kClientWidth, clientHeight);
    GroupBox1_->setGeometry(
        VisualPlace(client, QRect(4, toolbar ? kGroupBoxTopWithToolbar : kGroupBoxTopWithoutToolbar,
                                  kGroupBoxWidth, visible * kPanelSize.height() + kGroupBoxFrame)));
    stbMain_->move(0, clientHeight - kStatusBarHeight);
    FitToScreen(clientHeight);
}

void TfrmMain::FitToScreen(int clientHeight) {
    // The design height, unless the screen's free height (less the frame and the menu)
    // is shorter: then the client area scrolls, with its bar beside it.
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    const int frame = frameGeometry().height() - geometry().height();
    const int room = screen()->availableGeometry().height() - frame - menuHeight;
    const bool scrolls = room > 0 && clientHeight > room;
    clientScroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    const int barWidth = scrolls ? clientScroll_->verticalScrollBar()->sizeHint().width() : 0;
    const QSize shown(kClientWidth + barWidth, scrolls ? room : clientHeight);
    clientScroll_->setFixedSize(shown);
    setFixedSize(shown.width(), menuHeight + shown.height());
}

void TfrmMain::FormMouseDown(QObject*, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The window system moves the window with the mouse until the button is released.
    deps_.Desktop.StartSystemMove(this);
}

void TfrmMain::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(this, event);
}

void TfrmMain::actAboutExecute(QObject*) {
    emit AboutAsked();
}

void TfrmMain::actHelpOnlineExecute(QObject*) {
    OpenPage(kHelpPath);
}

void TfrmMain::actWebsiteExecute(QObject*) {
    OpenPage(kHomePath);
}

void TfrmMain::OpenPage(const char* path) {
    const QUrl page(QString::fromStdString(WebPageUrl(path)));
    // The answer comes once the opener has finished, perhaps after this window has gone.
    deps_.Desktop.OpenWebPage(
        page.toString().toStdString(), [window = QPointer<TfrmMain>(this), page](bool opened) {
            if (opened || window == nullptr) {
                return;
            }
            // Otherwise nothing would show at all: the hint panel says where the
            // page is, to open by hand. It stays until the next hint.
            const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
            window->DisplayHint("|" + StatusNotices::NoProgramOpens(where));
        });
}
