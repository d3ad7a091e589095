// The live objects behind one kind of handle, so that a stale or made-up
// handle is refused instead of followed.
#pragma once

#include <cstddef>
#include <mutex>
#include <unordered_set>

namespace platform {

template <typename Object>
class HandleRegistry {
public:
    void Add(Object* object) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_live.insert(object);
    }

    // Calls use(object) under the registry's lock when object is live, so a
    // concurrent Remove cannot free it underneath; false when it is not live.
    template <typename Use>
    bool WithLive(Object* object, Use use) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_live.count(object) == 0) return false;
        use(*object);
        return true;
    }

    // True when object was live; the caller then owns it alone.
    bool Remove(Object* object) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_live.erase(object) != 0;
    }

    size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_live.size();
    }

private:
    std::mutex m_mutex;
    std::unordered_set<Object*> m_live;
};

}  // namespace platform
