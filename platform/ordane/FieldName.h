// FieldName: the name a field registers under, of a life at least the field's.
#pragma once

#include <cstddef>

// A field keeps a pointer to its name, not a copy (a loaded return builds thousands of
// fields), so the name must outlive the field. The type lets only such names through: a string
// literal converts, and text of any other life is refused by the compiler (a `const char *`, a
// `QByteArray`, a writable buffer), unless its caller names it as outliving the field.
class FieldName
{
public:
    // A string literal, or a constant array of static storage.
    template <std::size_t N>
    constexpr FieldName(const char (&literal)[N]) noexcept : m_text(literal)
    {
    }
    // A writable buffer may change or end before the field does.
    template <std::size_t N> FieldName(char (&)[N]) = delete;

    // Text its caller keeps for at least the field's life: a static table's name, or a name
    // the caller holds while the field lives.
    static constexpr FieldName outliving(const char *text) noexcept { return FieldName(text); }

    constexpr const char *text() const noexcept { return m_text; }

private:
    constexpr explicit FieldName(const char *text) noexcept : m_text(text) {}

    const char *m_text;
};
