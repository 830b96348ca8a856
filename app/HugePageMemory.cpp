#include "app/HugePageMemory.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const char kMarker[] = "NUVREL_HUGE_PAGES";
const char kTunable[] = "glibc.malloc.hugetlb";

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
    ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    ::execv("/proc/self/exe", argv);
}
