#pragma once

#include <cstddef>
#include <functional>

// How the lines of a viewer list fall into rows when they wrap, anywhere, at a fixed
// number of columns; lengths and columns in UTF-16 units. Plain arithmetic: the widget
// measures the columns and the rows on a page, this says where everything goes.
class WrappedRows {
public:
    using LengthOf = std::function<std::ptrdiff_t(std::size_t line)>;

    explicit WrappedRows(int columns);  // less than one counts as one

    int Columns() const { return columns_; }
    // Rows a line of `length` takes: an empty line takes one too.
    std::ptrdiff_t RowsOf(std::ptrdiff_t length) const;
    // The row of its line that the character at `column` is on, and where that row starts.
    std::ptrdiff_t RowOf(std::ptrdiff_t column) const { return column / columns_; }
    std::ptrdiff_t RowStart(std::ptrdiff_t row) const { return row * columns_; }

    // The top line that shows the last of `count` lines in a page of `pageRows` rows: the
    // newest line whole, with as many before it as fit whole.
    std::size_t FirstLineOfLastPage(std::size_t count, std::ptrdiff_t pageRows,
                                    const LengthOf& lengthOf) const;

    // The line that row `row` of a page whose top line is `top` belongs to (the last line
    // for a row below them all), and the page's rows above that line.
    struct LineAtRow {
        std::size_t line;
        std::ptrdiff_t rowsAbove;
    };
    LineAtRow LineAt(std::size_t top, std::size_t count, std::ptrdiff_t row,
                     const LengthOf& lengthOf) const;

private:
    int columns_;
};
