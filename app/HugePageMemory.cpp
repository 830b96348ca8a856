#include "app/HugePageMemory.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const char kMarker[] = "NUVREL_HUGE_PAGES";
const char kTunable[] = "glibc.malloc.hugetlb";

// Freed blocks of up to 64 MB stay with the process for the next result of
// that size, and up to 128 MB of free heap top is kept: glibc's own
// adjustment maps every block of one repeated size afresh, so each
// z = x + y of a large x faulted its pages in (and the kernel cleared them)
// once more.
const char* const kReuse[][2] = {
    {"glibc.malloc.mmap_threshold", "67108864"},
    {"glibc.malloc.trim_threshold", "134217728"},
};

} // namespace

void HugePageMemory::restartWithHugePages(char** argv)
{
    if (std::getenv(kMarker) != nullptr)
        return;
    ::setenv(kMarker, "1", 1);
    const char* current = std::getenv("GLIBC_TUNABLES");
    std::string tunables = current != nullptr ? current : "";
    if (tunables.find(kTunable) != std::string::npos)
        return;
    tunables += (tunables.empty() ? "" : ":") + std::string(kTunable) + "=1";
    for (const auto& setting : kReuse) {
        if (tunables.find(setting[0]) == std::string::npos)
            tunables += ":" + std::string(setting[0]) + "=" + setting[1];
    }
    ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    ::execv("/proc/self/exe", argv);
}
