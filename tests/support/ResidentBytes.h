#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

// Resident memory of a process ("self": this one), as the kernel counts it; -1 when it
// cannot be read.
inline std::int64_t ResidentBytes(const std::string& pid = "self") {
    std::ifstream statm("/proc/" + pid + "/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return -1;
    }
    return resident * sysconf(_SC_PAGESIZE);
}
