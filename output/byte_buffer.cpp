#include "output/byte_buffer.h"

void byte_buffer::expand(std::size_t count)
{
    std::size_t capacity = capacity_ < 256 ? 256 : capacity_;
    while (capacity - size_ < count)
        capacity *= 2;
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (size_ != 0)
        std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}
