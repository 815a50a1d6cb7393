// FieldList: an owner's fields in registration order, held in the owner itself up to a form's
// usual number of fields.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

class CField;

class FieldList
{
public:
    // Room held in the list itself: most slips and forms have fewer fields. A block on the heap
    // for each of a loaded return's hundreds of objects cost a good part of building them.
    static constexpr size_t kInlineRoom = 64;

    // Reads the list by position; what it yields is the field's address.
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CField *;
        using difference_type = std::ptrdiff_t;
        using pointer = CField *const *;
        using reference = CField *;

        const_iterator() = default;
        const_iterator(const FieldList *list, size_t at) : m_list(list), m_at(at) {}
        CField *operator*() const { return (*m_list)[m_at]; }
        CField *operator[](difference_type n) const
        {
            return (*m_list)[size_t(difference_type(m_at) + n)];
        }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        const_iterator &operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator was = *this;
            --m_at;
            return was;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_at = size_t(difference_type(m_at) + n);
            return *this;
        }
        const_iterator &operator-=(difference_type n) { return *this += -n; }
        const_iterator operator+(difference_type n) const
        {
            const_iterator r = *this;
            return r += n;
        }
        const_iterator operator-(difference_type n) const
        {
            const_iterator r = *this;
            return r -= n;
        }
        difference_type operator-(const const_iterator &o) const
        {
            return difference_type(m_at) - difference_type(o.m_at);
        }
        bool operator==(const const_iterator &o) const { return m_at == o.m_at; }
        bool operator!=(const const_iterator &o) const { return m_at != o.m_at; }
        bool operator<(const const_iterator &o) const { return m_at < o.m_at; }
        bool operator>(const const_iterator &o) const { return m_at > o.m_at; }
        bool operator<=(const const_iterator &o) const { return m_at <= o.m_at; }
        bool operator>=(const const_iterator &o) const { return m_at >= o.m_at; }

    private:
        const FieldList *m_list = nullptr;
        size_t m_at = 0;
    };

    FieldList() = default;
    // The list refers to its own room: it stays with its owner.
    FieldList(const FieldList &) = delete;
    FieldList &operator=(const FieldList &) = delete;

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_size); }
    std::reverse_iterator<const_iterator> rbegin() const
    {
        return std::reverse_iterator<const_iterator>(end());
    }
    std::reverse_iterator<const_iterator> rend() const
    {
        return std::reverse_iterator<const_iterator>(begin());
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Q_ALWAYS_INLINE CField *operator[](size_t i) const
    {
        Q_ASSERT(i < m_size);
        if (Q_UNLIKELY(m_heap))
            return m_heap[i];
        return reinterpret_cast<CField *>(self() + std::ptrdiff_t(m_near[i]) * kStep);
    }
    CField *front() const { return (*this)[0]; }
    CField *back() const { return (*this)[m_size - 1]; }

    // Adds a field while there is room in the list itself; false, with nothing done, when the
    // list is full or the field lies too far from it (not a member of the same object).
    Q_ALWAYS_INLINE bool appendInRoom(CField *field)
    {
        if (m_heap || m_size == kInlineRoom)
            return false;
        const std::intptr_t distance = reinterpret_cast<std::intptr_t>(field) - base();
        if (distance % kStep != 0 || distance / kStep < kNearMin || distance / kStep > kNearMax)
            return false;
        m_near[m_size++] = qint16(distance / kStep);
        return true;
    }
    // Adds a field, moving the list to a block on the heap when the list itself cannot hold it.
    void append(CField *field)
    {
        if (appendInRoom(field))
            return;
        if (!m_heap || m_size == m_capacity) {
            const size_t capacity = m_heap ? size_t(m_capacity) * 2 : kInlineRoom * 2;
            std::unique_ptr<CField *[]> larger(new CField *[capacity]);
            for (size_t i = 0; i < m_size; ++i)
                larger[i] = (*this)[i];
            m_heap = std::move(larger);
            m_capacity = capacity;
        }
        m_heap[m_size++] = field;
    }

private:
    // The fields are members of the object that holds the list, so each is kept as its short
    // distance from the list in steps of a field's alignment: a quarter of the room a pointer
    // takes, for every one of a loaded return's thousands of objects.
    static constexpr std::intptr_t kStep = 8;
    static constexpr std::intptr_t kNearMin = -32768;
    static constexpr std::intptr_t kNearMax = 32767;
    std::intptr_t base() const { return reinterpret_cast<std::intptr_t>(this); }
    // The fields are the owner's to change; the list only holds where they are.
    char *self() const { return reinterpret_cast<char *>(const_cast<FieldList *>(this)); }

    qint16 m_near[kInlineRoom];
    quint32 m_size = 0;
    quint32 m_capacity = 0;
    // Once a field lies too far or the room is full, every field is held here by its address.
    std::unique_ptr<CField *[]> m_heap;
};
