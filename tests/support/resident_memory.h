#pragma once

#ifdef __linux__
#include <fstream>

#include <unistd.h>

// How much of this process's memory the system has supplied, in bytes.
inline long ResidentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
#endif
