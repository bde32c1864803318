// The room left on the calling thread's C stack, told from the extent the thread library gives.
#include "ScriptStackRoom.h"

#include <pthread.h>

namespace {

// The calling thread's stack, which grows down from its top to its lowest address: where the
// room left is short. Null where the extent cannot be told. A thread's stack keeps its extent for
// the thread's life, so it is asked once a thread.
const char *shortBelow()
{
    thread_local const char *const below = []() -> const char * {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
            return nullptr;
        }
        void *lowest = nullptr;
        std::size_t size = 0;
        const bool told = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
        pthread_attr_destroy(&attributes);
        return told && lowest != nullptr
            ? static_cast<const char *>(lowest) + size / ScriptStackRoom::SHORT_SHARE
            : nullptr;
    }();
    return below;
}

} // namespace

bool ScriptStackRoom::isShort()
{
    const char *below = shortBelow();
    return below != nullptr && static_cast<const char *>(__builtin_frame_address(0)) < below;
}
