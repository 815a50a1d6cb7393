// FieldList: an owner's fields in registration order, held in the owner itself up to a form's
// usual number of fields.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

class CField;

class FieldList
{
public:
    // Room held in the list itself: most slips and forms have fewer fields. A block on the heap
    // for each of a loaded return's hundreds of objects cost a good part of building them.
    static constexpr size_t kInlineRoom = 64;

    FieldList() = default;
    // The list refers to its own room: it stays with its owner.
    FieldList(const FieldList &) = delete;
    FieldList &operator=(const FieldList &) = delete;

    CField *const *begin() const { return m_data; }
    CField *const *end() const { return m_data + m_size; }
    std::reverse_iterator<CField *const *> rbegin() const
    {
        return std::reverse_iterator<CField *const *>(end());
    }
    std::reverse_iterator<CField *const *> rend() const
    {
        return std::reverse_iterator<CField *const *>(begin());
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    CField *operator[](size_t i) const
    {
        Q_ASSERT(i < m_size);
        return m_data[i];
    }
    CField *front() const { return (*this)[0]; }
    CField *back() const { return (*this)[m_size - 1]; }

    // Adds a field while there is room; false, with nothing done, when the list is full.
    Q_ALWAYS_INLINE bool appendInRoom(CField *field)
    {
        if (m_size == m_capacity)
            return false;
        m_data[m_size++] = field;
        return true;
    }
    // Adds a field, moving the list to a larger block on the heap when it is full.
    void append(CField *field)
    {
        if (m_size == m_capacity) {
            const size_t capacity = m_capacity * 2;
            std::unique_ptr<CField *[]> larger(new CField *[capacity]);
            std::copy_n(m_data, m_size, larger.get());
            m_heap = std::move(larger);
            m_data = m_heap.get();
            m_capacity = capacity;
        }
        m_data[m_size++] = field;
    }

private:
    CField *m_inline[kInlineRoom];
    CField **m_data = m_inline;
    size_t m_size = 0;
    size_t m_capacity = kInlineRoom;
    std::unique_ptr<CField *[]> m_heap;
};
