#pragma once

#include <string>
#include <vector>

#include "snapshot/SnapshotList.h"

using Lines = std::vector<std::string>;

// A snapshot list holding `lines`, in order.
inline SnapshotList ListOf(const Lines& lines) {
    SnapshotList list;
    for (const std::string& line : lines) {
        list.push_back(line);
    }
    return list;
}

// What a list holds, as plain strings to compare.
inline Lines LinesOf(const SnapshotList& list) {
    return Lines(list.begin(), list.end());
}
