// The snapshot lists at scale, on a real viewer (offscreen): a snapshot command with
// auto-show, Ctrl+A and Ctrl+C of a whole list, and the memory a stored line takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ICommandRunner.h"
#include "snapshot/SnapshotList.h"
#include "tests/ui/snapshot/FakeSnapshotStore.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

// A line with the decimal separator `decimal` (one character, in UTF-8).
std::string SnapshotLine(long n, const char* decimal = ".") {
    char line[160];
    std::snprintf(line, sizeof line,
                  "%8ld = 00:01:00%s500[     60%s500000s]<+00.00.00%s000000>(       "
                  "605000000/10000000)",
                  n, decimal, decimal, decimal);
    return line;
}

// The viewer's buttons, which no benchmark presses.
struct NoCommands final : ICommandRunner {
    bool Run(TCommand, int) override { return false; }
};

// A viewer on screen whose watch 1 already shows `stored` lines.
struct Rig {
    FakeSnapshotStore store;
    NoCommands commands;
    QWidget main;
    TfrmSnapshot viewer{store, commands, &main, QIcon()};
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

// One line appended to watch 1's list, then ShowSnapshots(1, true).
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

void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(widget, &press);
}

// Ctrl+A, Ctrl+C in watch 1's list, until the clipboard hands out the text.
void BM_SelectAllCopy(benchmark::State& state) {
    Rig rig(state.range(0));
    TSnapshotMemo* memo = rig.viewer.FindMemo(QStringLiteral("memW1"));
    for (auto _ : state) {
        Press(memo, Qt::Key_A);
        Press(memo, Qt::Key_C);
        // The bytes a reader on another program receives.
        benchmark::DoNotOptimize(
            QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).size());
        state.PauseTiming();
        QGuiApplication::clipboard()->clear();
        state.ResumeTiming();
    }
}

// What a screen reader asks of a list on every caret move: the offset of the end of the
// text, and the place of an offset near it. With a separator beyond ASCII (Arabic decimal
// separator) offsets are counted in characters, not bytes.
void BM_AccessibleOffsets(benchmark::State& state) {
    const bool ascii = state.range(1) != 0;
    FakeSnapshotStore store;
    for (long n = 1; n <= state.range(0); ++n) {
        store.List(1).push_back(SnapshotLine(n, ascii ? "." : "\u066B"));
    }
    TSnapshotMemo memo;
    memo.ShowLines(store.List(1));
    const SnapshotText& text = memo.Text();
    for (auto _ : state) {
        const qsizetype end = text.OffsetOf({text.LineCount(), 0});
        benchmark::DoNotOptimize(text.PositionOf(end - 10));
    }
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap bytes per stored line of 86 characters, in the engine's list and, for
// comparison, as one string per line.
template <typename List>
void BM_StoredLineBytes(benchmark::State& state) {
    const auto lines = static_cast<long>(state.range(0));
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        List list;
        for (long n = 1; n <= lines; ++n) {
            list.push_back(SnapshotLine(n));
        }
        state.counters["bytes_per_line"] =
            static_cast<double>(HeapInUse() - before) / static_cast<double>(lines);
        benchmark::DoNotOptimize(list.size());
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(10)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
    bench->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_SnapshotThenShow)->Apply(Sizes)->Iterations(200);
BENCHMARK(BM_SnapshotThenShowPainted)->Apply(Sizes)->Iterations(200);
BENCHMARK(BM_SelectAllCopy)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessibleOffsets)
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 0})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredLineBytes<SnapshotList>)->Arg(1'000'000)->Iterations(1);
BENCHMARK(BM_StoredLineBytes<std::vector<std::string>>)->Arg(1'000'000)->Iterations(1);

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
