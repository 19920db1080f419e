#pragma once

#include "output/byte_buffer.h"
#include "output/fixed_number.h"

#include <cstddef>

// Writes the fields of a result line straight into the free room of a byte_buffer through a
// pointer of its own, and sets the buffer's size once, when the writer goes. Written through the
// buffer itself, every byte would load and store its size again: a store of a char may change
// any memory, the size included, as far as the compiler knows.
//
// The buffer must not be used otherwise while the writer lives.
class field_writer
{
public:
    // The most bytes one field takes: a separator and a number of the direct path.
    static constexpr std::size_t field_room = 1 + fixed_number_direct::max_direct_length;

    // Room for `most_fields` fields of field_room bytes; the writer must not write more.
    field_writer(byte_buffer &text, int most_fields)
        : text_(text), room_(std::size_t(most_fields) * field_room), start_(text.room(room_)),
          end_(start_)
    {
    }
    ~field_writer() { text_.grow_by(std::size_t(end_ - start_)); }

    field_writer(const field_writer &) = delete;
    field_writer &operator=(const field_writer &) = delete;

    void put(char byte) { *end_++ = byte; }

    // append_fixed_number<decimals>() into the room.
    template <int decimals> void number(double x, char decimal_mark)
    {
        const int length = fixed_number_direct::format_direct<decimals>(x, decimal_mark, end_);
        if (Q_LIKELY(length != 0)) {
            end_ += length;
            return;
        }
        // Qt's text, of any length (a huge value, an infinity, NaN): the buffer takes what was
        // written and then that text, and the writer goes on in fresh room.
        text_.grow_by(std::size_t(end_ - start_));
        append_qt_fixed_number(text_, x, decimals, decimal_mark);
        start_ = end_ = text_.room(room_);
    }

private:
    byte_buffer &text_;
    std::size_t room_;
    char *start_;
    char *end_;
};
