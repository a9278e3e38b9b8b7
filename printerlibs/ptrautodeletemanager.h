// Reference counts for the port handles: a fixed table of slots under one mutex.
#ifndef PTRAUTODELETEMANAGER_H
#define PTRAUTODELETEMANAGER_H

#include <mutex>

template <typename T, unsigned Capacity = 100>
class PtrAutoDeleteManager
{
public:
    // Constant-initialised, so the registry is ready before any static constructor runs.
    constexpr PtrAutoDeleteManager() = default;
    PtrAutoDeleteManager(const PtrAutoDeleteManager &) = delete;
    PtrAutoDeleteManager &operator=(const PtrAutoDeleteManager &) = delete;

    // Puts p into the lowest free slot with count 1; false for null or when every slot is used.
    bool InitPtr(T *p)
    {
        if (!p)
            return false;
        std::lock_guard<std::mutex> lock(mutex);
        for (unsigned i = 0; i < capacity; ++i) {
            if (!handles[i]) {
                handles[i] = p;
                counts[i] = 1;
                return true;
            }
        }
        return false;
    }

    bool AddRef(const void *p)
    {
        if (!p)
            return false;
        std::lock_guard<std::mutex> lock(mutex);
        int slot = Find(p);
        if (slot < 0)
            return false;
        ++counts[slot];
        return true;
    }

    // True only when this release took the count to 0 and destroyed the object (still under
    // the mutex, so no other call can find it half-destroyed).
    bool Release(const void *p)
    {
        if (!p)
            return false;
        std::lock_guard<std::mutex> lock(mutex);
        int slot = Find(p);
        if (slot < 0 || counts[slot] == 0)
            return false;
        if (--counts[slot] != 0)
            return false;
        T *object = handles[slot];
        handles[slot] = nullptr;
        delete object;
        return true;
    }

private:
    int Find(const void *p) const
    {
        for (unsigned i = 0; i < capacity; ++i) {
            if (handles[i] && handles[i] == p)
                return static_cast<int>(i);
        }
        return -1;
    }

    T *handles[Capacity] = {};
    int counts[Capacity] = {};
    unsigned capacity = Capacity;
    std::mutex mutex;
};

#endif
