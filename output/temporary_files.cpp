#include "output/temporary_files.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace
{

// A slot holds a path of its own (from strdup) or nullptr. A path is written in full before its
// pointer is stored, and the pointer is taken out before the path is freed, so a handler that
// interrupts either step sees a whole path or none.
std::array<std::atomic<char *>, listed_temporary_file_capacity> listed_paths{};

static_assert(std::atomic<char *>::is_always_lock_free,
              "a signal handler may only read lock-free atomics");

} // namespace

int list_temporary_file(const char *path)
{
    char *const copy = ::strdup(path);
    if (!copy)
        return -1;
    for (int slot = 0; slot < listed_temporary_file_capacity; ++slot) {
        char *expected = nullptr;
        if (listed_paths[slot].compare_exchange_strong(expected, copy))
            return slot;
    }
    std::free(copy);
    return -1;
}

void unlist_temporary_file(int slot)
{
    if (slot < 0 || slot >= listed_temporary_file_capacity)
        return;
    std::free(listed_paths[slot].exchange(nullptr));
}

void remove_listed_temporary_files()
{
    for (std::atomic<char *> &listed : listed_paths) {
        if (const char *const path = listed.load())
            ::unlink(path);
    }
}
