#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

// The bytes of result lines on their way to a file. The line builders write numbers straight
// into its free room: a result file holds about a hundred numbers per sample, and a call to a
// general string append for each of them would cost more than formatting the number.
//
// clear() keeps the room, so a buffer that is filled and written out again and again allocates
// only while it grows to its largest size.
class byte_buffer
{
public:
    const char *data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

    // At least `count` bytes of room after the end, for the caller to write into and then
    // take with grow_by().
    char *room(std::size_t count)
    {
        if (capacity_ - size_ < count)
            expand(count);
        return bytes_.get() + size_;
    }

    // Takes `count` bytes written into room() as part of the buffer.
    void grow_by(std::size_t count) { size_ += count; }

    void append(char byte)
    {
        *room(1) = byte;
        ++size_;
    }

    void append(const char *bytes, std::size_t count)
    {
        if (count == 0)
            return;
        std::memcpy(room(count), bytes, count);
        size_ += count;
    }

private:
    // Makes room for `count` more bytes, at least doubling. Out of line, so that the callers of
    // room() stay small.
    void expand(std::size_t count);

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
