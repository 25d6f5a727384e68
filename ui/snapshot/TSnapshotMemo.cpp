#include "ui/snapshot/TSnapshotMemo.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

TSnapshotMemo::TSnapshotMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Breaking at spaces would break inside the padded fields and shift the wrapped
    // rows; breaking anywhere keeps every row in columns.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nobody edits the box, and an undo stack would keep a second copy of every line.
    document()->setUndoRedoEnabled(false);
    MakeReadOnly();
}

void TSnapshotMemo::MakeReadOnly() {
    setReadOnly(true);
    // An empty menu would still pop up as a blank box, and deferring to the parent
    // could show another menu: prevent the menu outright.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TSnapshotMemo::ShowLines(const std::vector<std::string>& lines) {
    if (!StillShows(lines)) {
        clear();
        shown_ = 0;
    }
    AppendFrom(lines, shown_);
    shown_ = lines.size();
    lastShown_ = lines.empty() ? std::string() : lines.back();
    ScrollToBottom();
}

void TSnapshotMemo::ClearLines() {
    clear();
    shown_ = 0;
    lastShown_.clear();
}

bool TSnapshotMemo::StillShows(const std::vector<std::string>& lines) const {
    // The last line shown tells a grown list from one cleared and refilled meanwhile.
    return lines.size() >= shown_ && (shown_ == 0 || lines[shown_ - 1] == lastShown_);
}

void TSnapshotMemo::AppendFrom(const std::vector<std::string>& lines, std::size_t first) {
    if (first == lines.size()) {
        return;
    }
    std::size_t size = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        size += lines[i].size() + 1;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    if (first == 0) {
        setPlainText(QString::fromStdString(text));
        return;
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(text));
}

void TSnapshotMemo::ScrollToBottom() {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}
