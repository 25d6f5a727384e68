// The Thread Priority menu against what the tick threads really run at, read from the
// system: as the user the test runs as, and (with --as-ordinary-user) after dropping to
// uid nobody without real-time or nice allowance, where raising and lowering are refused.
#include <QAction>
#include <QApplication>
#include <QtTest>

#include <dirent.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Child.h"
#include "support/MainWindowRig.h"
#include "ui/main/StatusPanelBar.h"

namespace {

const QStringList kItems = {"mnuT0", "mnuT1", "mnuT2", "mnuT3", "mnuT4", "mnuT5", "mnuT6"};

std::set<pid_t> Threads() {
    std::set<pid_t> threads;
    DIR* dir = opendir("/proc/self/task");
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            threads.insert(static_cast<pid_t>(std::stoi(entry->d_name)));
        }
    }
    closedir(dir);
    return threads;
}

// The menu item of the priority a thread runs at, by the scheduling it really has.
QString ItemInEffect(pid_t thread) {
    const int policy = sched_getscheduler(thread);
    if (policy == SCHED_FIFO) {
        return "mnuT6";
    }
    if (policy == SCHED_IDLE) {
        return "mnuT5";
    }
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    switch (nice) {
        case -10:
            return "mnuT0";
        case -5:
            return "mnuT1";
        case 0:
            return "mnuT2";
        case 5:
            return "mnuT3";
        case 10:
            return "mnuT4";
        default:
            return QString("policy %1, nice %2").arg(policy).arg(nice);
    }
}

bool HasNicePrivilege() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    return (data[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
}

// No real-time priority, no nice value below the current one, and uid nobody when the
// test runs as root (which takes every capability away).
bool BecomeOrdinaryUser() {
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_RTPRIO, &none) != 0 || setrlimit(RLIMIT_NICE, &none) != 0) {
        return false;
    }
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0) {
            return false;
        }
        // A changed uid makes the process undumpable, which LeakSanitizer cannot work in.
        prctl(PR_SET_DUMPABLE, 1);
    }
    return geteuid() != 0 && !HasNicePrivilege();
}

}  // namespace

class PriorityMenuTest final : public QObject {
    Q_OBJECT

public:
    explicit PriorityMenuTest(bool ordinaryUser) : ordinaryUser_(ordinaryUser) {}

private slots:
    void init() {
        const std::set<pid_t> before = Threads();
        rig_ = std::make_unique<MainWindowRig>();
        tickThreads_.clear();
        for (const pid_t thread : Threads()) {
            if (before.count(thread) == 0) {
                tickThreads_.push_back(thread);
            }
        }
        QVERIFY(!tickThreads_.empty());
    }
    void cleanup() { rig_.reset(); }

    void startUpChecksThePriorityInEffect() {
        QCOMPARE(Checked(), InEffect());
        if (ordinaryUser_) {
            QCOMPARE(InEffect(), QString("mnuT2"));
        }
    }

    void choiceChecksThePriorityInEffect_data() {
        QTest::addColumn<QStringList>("choices");
        for (const QString& item : kItems) {
            QTest::newRow(qPrintable(item)) << QStringList{item};
            // From a lowered priority back up, and from the highest down.
            QTest::newRow(qPrintable("mnuT4, " + item)) << QStringList{"mnuT4", item};
            QTest::newRow(qPrintable("mnuT6, " + item)) << QStringList{"mnuT6", item};
        }
    }

    // The check follows what the tick threads run at; a refusal is said in the status bar.
    void choiceChecksThePriorityInEffect() {
        QFETCH(QStringList, choices);
        TfrmMain& w = rig_->frmMain;
        for (const QString& item : choices) {
            w.DisplayHint(QString());
            w.findChild<QAction*>(item)->trigger();
            QCOMPARE(Checked(), InEffect());
            const bool refused = InEffect() != item;
            const QString refusal = "The thread priority could not be changed; the ticks run at " +
                                    w.findChild<QAction*>(Checked())->text().remove('&') + ".";
            QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->PanelText(0) == refusal, refused);
            if (ordinaryUser_) {
                QCOMPARE(refused, item != "mnuT2");
            }
        }
    }

private:
    // The item of the priority that all the tick component's threads run at.
    QString InEffect() const {
        QSet<QString> items;
        for (const pid_t thread : tickThreads_) {
            items.insert(ItemInEffect(thread));
        }
        return items.size() == 1 ? *items.begin() : QStringList(items.values()).join(" / ");
    }

    QString Checked() const {
        QStringList checked;
        for (const QString& item : kItems) {
            if (rig_->frmMain.findChild<QAction*>(item)->isChecked()) {
                checked << item;
            }
        }
        return checked.join(" / ");
    }

    const bool ordinaryUser_;
    std::unique_ptr<MainWindowRig> rig_;
    std::vector<pid_t> tickThreads_;
};

int main(int argc, char* argv[]) {
    std::vector<char*> args(argv, argv + argc);
    const bool ordinaryUser = argc > 1 && std::strcmp(argv[1], "--as-ordinary-user") == 0;
    if (ordinaryUser) {
        args.erase(args.begin() + 1);
        if (!BecomeOrdinaryUser()) {
            std::fprintf(stderr, "cannot become an ordinary user\n");
            return 2;
        }
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    PriorityMenuTest test(ordinaryUser);
    return QTest::qExec(&test, count, args.data());
}

#include "tst_PriorityMenu.moc"
