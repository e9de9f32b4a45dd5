// A bounded single-producer, single-consumer queue without locks: the main thread pushes, the
// mixing thread pops. Neither side ever blocks; a full queue refuses the push.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class SpscQueue {
public:
    // `capacity` is rounded up to a power of two.
    explicit SpscQueue(size_t capacity) {
        size_t n = 1;
        while (n < capacity) n <<= 1;
        _mask = n - 1;
        _items = std::make_unique<T[]>(n);
    }
    SpscQueue(const SpscQueue&) = delete;

    size_t capacity() const { return _mask + 1; }

    // Producer only.
    bool TryPush(const T& item) {
        size_t head = _head.load(std::memory_order_relaxed);
        if (head - _tail.load(std::memory_order_acquire) > _mask) return false;
        _items[head & _mask] = item;
        _head.store(head + 1, std::memory_order_release);
        return true;
    }
    // Consumer only.
    bool TryPop(T& out) {
        size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail == _head.load(std::memory_order_acquire)) return false;
        out = _items[tail & _mask];
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }

private:
    alignas(64) std::atomic<size_t> _head{0};
    alignas(64) std::atomic<size_t> _tail{0};
    size_t _mask = 0;
    std::unique_ptr<T[]> _items;
};

}  // namespace engine
