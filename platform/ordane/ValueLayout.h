// ValueLayout: the bytes of each value type in a block, the one description the fields, the
// owner's in-place save and load, and a table's unbuilt cells all write and read by. It knows
// the type codes and the bytes, not the field classes.
#pragma once

#include "ordane/FieldType.h"

#include <QtEndian>

#include <cstring>

namespace ValueLayout {

// Every value is big-endian. An Int is a qint32.
struct Int
{
    using Stored = qint32;
    static constexpr int kBytes = int(sizeof(Stored));
    static void put(char *at, Stored v) { qToBigEndian<Stored>(v, at); }
    static Stored get(const char *at) { return qFromBigEndian<Stored>(at); }
};

// An amount (Float) is the eight bytes of the double as one word.
struct Amount
{
    using Word = quint64;
    static constexpr int kBytes = int(sizeof(Word));
    static void put(char *at, double v)
    {
        Word bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        qToBigEndian<Word>(bits, at);
    }
    static double get(const char *at)
    {
        const Word bits = qFromBigEndian<Word>(at);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
};
static_assert(sizeof(double) == Amount::kBytes, "an amount is an IEEE double");

// A text (String) is its UTF-8 byte length, then the bytes; an empty text is the length 0.
struct Text
{
    using Length = quint32;
    static constexpr int kLengthBytes = int(sizeof(Length));
    static constexpr int kEmptyBytes = kLengthBytes;
    static void putEmpty(char *at) { qToBigEndian<Length>(0, at); }
    static bool isEmptyAt(const char *at) { return qFromBigEndian<Length>(at) == 0; }
};

// A date is its Julian day (0 for no date), then milliseconds into the day (-1 for no time).
struct Date
{
    using Day = qint64;
    using Time = qint32;
    static constexpr Day kNullDay = 0;
    static constexpr Time kNoTime = -1;
    static constexpr int kBytes = int(sizeof(Day) + sizeof(Time));
};

// A flag (Bool) is one byte, 0 or 1; anything else is damage.
struct Flag
{
    using Stored = quint8;
    static constexpr int kBytes = int(sizeof(Stored));
    static constexpr Stored encode(bool v) { return v ? 1 : 0; }
    static constexpr bool isValid(Stored v) { return v <= 1; }
    static constexpr bool decode(Stored v) { return v == 1; }
    static Stored get(const char *at) { return Stored(at[0]); }
};

// The bytes a value of the type as built (0, 0.0, an empty text, no date, false) writes: what
// a table writes for a cell not yet built and passes over when reading one.
struct Built
{
    const char *data;
    int size;
};

namespace detail {
constexpr char kZeros[8] = {};
// Day 0 (no date), then -1 (no time of day).
constexpr char kNoDate[Date::kBytes] = {0, 0, 0, 0, 0, 0, 0, 0, '\xff', '\xff', '\xff', '\xff'};
static_assert(Amount::kBytes <= int(sizeof kZeros) && Int::kBytes <= int(sizeof kZeros) &&
                  Text::kEmptyBytes <= int(sizeof kZeros),
              "the zero values fit the zeros");
} // namespace detail

// The largest built value of a table cell.
constexpr int kMaxBuiltBytes = Date::kBytes;

constexpr Built built(FieldType type)
{
    switch (type) {
    case FieldType::Int:
        return {detail::kZeros, Int::kBytes};
    case FieldType::Float:
        return {detail::kZeros, Amount::kBytes};
    case FieldType::String:
        return {detail::kZeros, Text::kEmptyBytes};
    case FieldType::Date:
        return {detail::kNoDate, Date::kBytes};
    case FieldType::Bool:
        return {detail::kZeros, Flag::kBytes};
    case FieldType::Table:
        break;
    }
    return {detail::kZeros, 0};
}

// Copies the built bytes of a value of the type to at; each size a fixed copy, for the
// thousands of table cells a return never uses.
inline void putBuilt(char *at, FieldType type)
{
    switch (type) {
    case FieldType::Int:
        std::memcpy(at, detail::kZeros, Int::kBytes);
        break;
    case FieldType::String:
        std::memcpy(at, detail::kZeros, Text::kEmptyBytes);
        break;
    case FieldType::Float:
        std::memcpy(at, detail::kZeros, Amount::kBytes);
        break;
    case FieldType::Date:
        std::memcpy(at, detail::kNoDate, Date::kBytes);
        break;
    case FieldType::Bool:
        at[0] = 0;
        break;
    case FieldType::Table:
        break;
    }
}

// How many of the left bytes at are the built bytes of a value of the type; 0 when they are
// not. Each size a fixed comparison, as putBuilt's copies.
inline int builtBytesAt(const char *at, qint64 left, FieldType type)
{
    const auto same = [&](const char *bytes, int size) {
        return left >= size && std::memcmp(at, bytes, size_t(size)) == 0 ? size : 0;
    };
    switch (type) {
    case FieldType::Int:
        return same(detail::kZeros, Int::kBytes);
    case FieldType::String:
        return same(detail::kZeros, Text::kEmptyBytes);
    case FieldType::Float:
        return same(detail::kZeros, Amount::kBytes);
    case FieldType::Date:
        return same(detail::kNoDate, Date::kBytes);
    case FieldType::Bool:
        return same(detail::kZeros, Flag::kBytes);
    case FieldType::Table:
        break;
    }
    return 0;
}

} // namespace ValueLayout
