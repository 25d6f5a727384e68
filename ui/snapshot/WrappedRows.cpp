/*
 * Both page searches walk line by line and ask `lengthOf` as they go, stopping once the page or
 * row is reached.
 */
#include "ui/snapshot/WrappedRows.h"

#include <algorithm>

WrappedRows::WrappedRows(int columns) : columns_(std::max(1, columns)) {}

std::ptrdiff_t WrappedRows::RowsOf(std::ptrdiff_t length) const {
    // Rounds up: at 80 columns, 80 units take one row and 81 take two.
    return std::max<std::ptrdiff_t>(1, (length + columns_ - 1) / columns_);
}

std::size_t WrappedRows::FirstLineOfLastPage(std::size_t count, std::ptrdiff_t pageRows,
                                             const LengthOf& lengthOf) const {
    const std::ptrdiff_t rows = std::max<std::ptrdiff_t>(1, pageRows);
    std::ptrdiff_t used = 0;
    for (std::size_t line = count; line > 0; --line) {
        used += RowsOf(lengthOf(line - 1));
        if (used > rows) {
            // Line `line - 1` overflowed, so the page starts at `line`; if the newest line alone
            // overflows, the min still keeps it on top.
            return std::min(line, count - 1);
        }
    }
    return 0;
}

WrappedRows::LineAtRow WrappedRows::LineAt(std::size_t top, std::size_t count, std::ptrdiff_t row,
                                           const LengthOf& lengthOf) const {
    std::ptrdiff_t rowsAbove = 0;
    std::size_t line = top;
    // The last line is never measured.
    for (; line + 1 < count; ++line) {
        const std::ptrdiff_t rows = RowsOf(lengthOf(line));
        if (row < rowsAbove + rows) {
            break;
        }
        rowsAbove += rows;
    }
    return {line, rowsAbove};
}
