// Latency of a snapshot command with auto-show: one line appended to a watch's list,
// then ShowSnapshots(1, true) on a real viewer (offscreen), against the lines stored.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>
#include <string>

#include "tests/ui/snapshot/FakeSnapshotStore.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

std::string SnapshotLine(long n) {
    char line[128];
    std::snprintf(
        line, sizeof line,
        "%8ld = 00:01:00.500[     60.500000s]<+00.00.00.000000>(       605000000/10000000)", n);
    return line;
}

// A viewer on screen whose watch 1 already shows `stored` lines.
struct Rig {
    FakeSnapshotStore store;
    QWidget main;
    TfrmSnapshot viewer{store, &main, QIcon()};
    long next = 1;

    explicit Rig(long stored) {
        for (; next <= stored; ++next) {
            store.List(1).push_back(SnapshotLine(next));
        }
        viewer.ShowSnapshots(1, true);
        QCoreApplication::processEvents();
    }
    void Snapshot() { store.List(1).push_back(SnapshotLine(next++)); }
};

void BM_SnapshotThenShow(benchmark::State& state) {
    Rig rig(state.range(0));
    for (auto _ : state) {
        rig.Snapshot();
        rig.viewer.ShowSnapshots(1, true);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The same, until the viewer has repainted: what the user waits for.
void BM_SnapshotThenShowPainted(benchmark::State& state) {
    Rig rig(state.range(0));
    for (auto _ : state) {
        rig.Snapshot();
        rig.viewer.ShowSnapshots(1, true);
        QCoreApplication::processEvents();
    }
}

// For comparison: copying all eight lists in full on every snapshot.
void BM_SnapshotThenFullCopy(benchmark::State& state) {
    Rig rig(state.range(0));
    for (auto _ : state) {
        rig.Snapshot();
        for (int w = 1; w <= 8; ++w) {
            std::string text;
            for (const std::string& line : rig.store.Snapshots(w)) {
                text += line;
                text += '\n';
            }
            TSnapshotMemo* memo = rig.viewer.FindMemo(QStringLiteral("memW%1").arg(w));
            memo->setPlainText(QString::fromStdString(text));
            memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(0)->Arg(1'000)->Arg(10'000)->Arg(100'000);
    bench->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_SnapshotThenShow)->Apply(Sizes)->Iterations(200);
BENCHMARK(BM_SnapshotThenShowPainted)->Apply(Sizes)->Iterations(200);
BENCHMARK(BM_SnapshotThenFullCopy)->Apply(Sizes)->Iterations(10);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
