#pragma once
// An array of trivially copyable items in one anonymous mapping. The capacity is reserved as
// address space only: pages become resident when they are first written. When it runs out the
// mapping is grown in place or moved by the kernel (mremap), so no item is ever copied and a
// modest first estimate costs nothing when it proves too small.

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

template <typename T>
class TBigArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TBigArray() = default;
    explicit TBigArray(std::size_t capacity) { Reserve(capacity); }
    ~TBigArray() { Release(); }
    TBigArray(const TBigArray&) = delete;
    TBigArray& operator=(const TBigArray&) = delete;
    TBigArray(TBigArray&& other) noexcept { Swap(other); }
    TBigArray& operator=(TBigArray&& other) noexcept
    {
        if (this != &other) {
            Release();
            Swap(other);
        }
        return *this;
    }

    // Throws std::bad_alloc when the address space cannot be reserved.
    void Reserve(std::size_t capacity)
    {
        Release();
        if (capacity == 0)
            return;
        bytes_ = capacity * sizeof(T);
        void* block = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (block == MAP_FAILED) {
            bytes_ = 0;
            throw std::bad_alloc();
        }
        items_ = static_cast<T*>(block);
        capacity_ = capacity;
    }

    // Makes room for count more items after the last one; throws std::bad_alloc when the
    // address space cannot be had.
    void EnsureRoom(std::size_t count)
    {
        if (capacity_ - size_ < count)
            Enlarge(size_ + count);
    }

    void PushBack(const T& item)
    {
        if (size_ == capacity_)
            Enlarge(size_ + 1);
        items_[size_++] = item;
    }
    // The next count items, to be written by the caller.
    T* Grow(std::size_t count)
    {
        EnsureRoom(count);
        T* at = items_ + size_;
        size_ += count;
        return at;
    }

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T* Data() const { return items_; }
    T& Back() { return items_[size_ - 1]; }

private:
    static constexpr std::size_t kFirstCapacity = 4096;

    void Enlarge(std::size_t needed)
    {
        const std::size_t capacity = std::max({needed, capacity_ * 2, kFirstCapacity});
        if (!items_) {
            Reserve(capacity);
            return;
        }
        const std::size_t bytes = capacity * sizeof(T);
        void* block = mremap(items_, bytes_, bytes, MREMAP_MAYMOVE);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        items_ = static_cast<T*>(block);
        capacity_ = capacity;
        bytes_ = bytes;
    }

    void Release()
    {
        if (items_)
            munmap(items_, bytes_);
        items_ = nullptr;
        size_ = capacity_ = bytes_ = 0;
    }
    void Swap(TBigArray& other)
    {
        std::swap(items_, other.items_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(bytes_, other.bytes_);
    }

    T* items_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t bytes_ = 0;
};
