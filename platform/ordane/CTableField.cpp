// CTableField: cells as detached typed fields built in one block on first use, copied, compared
// and stored cell by cell.
#include "ordane/CTableField.h"

#include "ordane/AmountBounds.h"
#include "ordane/CBoolField.h"
#include "ordane/CDateField.h"
#include "ordane/CFloatField.h"
#include "ordane/CIntField.h"
#include "ordane/CStringField.h"
#include "ordane/MyDataStream.h"
#include "ordane/ValueLayout.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Room for a cell of any column type, at an offset every cell type may start at.
constexpr size_t kCellSize = std::max({sizeof(CIntField), sizeof(CFloatField), sizeof(CStringField),
                                       sizeof(CDateField), sizeof(CBoolField)});
constexpr size_t kCellAlign =
    std::max({alignof(CIntField), alignof(CFloatField), alignof(CStringField), alignof(CDateField),
              alignof(CBoolField)});
constexpr size_t kCellStride = (kCellSize + kCellAlign - 1) / kCellAlign * kCellAlign;
static_assert(kCellAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
              "new[] of bytes must align every cell type");
static_assert(alignof(CField *) <= kCellAlign, "the list of built cells leads the block");

// One entry of the list of built cells, as an array of one (the size of the list's element).
using BuiltEntry = CField *[1];

// Where the cells start in a block of count cells: after the list of built cells.
constexpr size_t cellsOffset(size_t count)
{
    return (count * sizeof(BuiltEntry) + kCellAlign - 1) / kCellAlign * kCellAlign;
}

// A detached cell of the type, built at where.
CField *buildCellAt(FieldType type, void *where)
{
    switch (type) {
    case FieldType::Int:
        return new (where) CIntField(nullptr, "");
    case FieldType::Float:
        return new (where) CFloatField(nullptr, "");
    case FieldType::String:
        return new (where) CStringField(nullptr, "");
    case FieldType::Date:
        return new (where) CDateField(nullptr, "");
    case FieldType::Bool:
        return new (where) CBoolField(nullptr, "");
    case FieldType::Table:
        break;
    }
    return nullptr;
}

// Room for a row of built cells of the most columns a table has.
constexpr size_t kBuiltRowRoom = size_t(CTableField::kMaxColumns) * ValueLayout::kMaxBuiltBytes;

// The bytes a row of cells of the types writes as built (ValueLayout::built), into row; returns
// their number.
int builtRowBytes(const FieldType *types, int columns, char *row)
{
    int size = 0;
    for (int c = 0; c < columns; ++c) {
        const ValueLayout::Built built = ValueLayout::built(types[c]);
        std::memcpy(row + size, built.data, size_t(built.size));
        size += built.size;
    }
    return size;
}

// Writes the built bytes of a cell of the type: straight into the stream's buffer when it has
// one (a table of a return has thousands of cells never used).
void writeBuilt(MyDataStream &out, FieldType type)
{
    const ValueLayout::Built built = ValueLayout::built(type);
    if (char *room = out.appendRaw(built.size))
        ValueLayout::putBuilt(room, type);
    else
        out.writeRawData(built.data, built.size);
}

// Whether the field holds what a cell of its type holds as built. The fresh cell is of its own
// static type, so the comparison and the destruction call that type's functions alone (through
// a pointer to a cell built in raw room, an optimising compiler follows every override, the
// table's own among them, and warns of reads past the room).
bool asBuilt(const CField &field)
{
    switch (field.type()) {
    case FieldType::Int:
        return CIntField(nullptr, "").equals(field);
    case FieldType::Float:
        return CFloatField(nullptr, "").equals(field);
    case FieldType::String:
        return CStringField(nullptr, "").equals(field);
    case FieldType::Date:
        return CDateField(nullptr, "").equals(field);
    case FieldType::Bool:
        return CBoolField(nullptr, "").equals(field);
    case FieldType::Table:
        break;
    }
    return false;
}

} // namespace

CTableField::CTableField(FieldOwner *owner, FieldName name, int rows,
                         std::initializer_list<FieldType> columns)
    : CField(owner, name, kType), m_rows(rows < 0 ? 0 : rows), m_columns(columns)
{
    // A reader refuses larger tables, so none is built.
    Q_ASSERT(m_rows <= kMaxRows && columnCount() <= kMaxColumns);
    Q_ASSERT(std::find(m_columns.begin(), m_columns.end(), FieldType::Table) == m_columns.end());
}

CTableField::~CTableField()
{
    for (size_t i = 0; m_built && i < cellCount(); ++i) {
        if (CField *c = m_built[i])
            c->~CField();
    }
}

CField &CTableField::buildCell(size_t index) const
{
    // The block comes with the first cell used: a table never used takes no room for cells.
    const size_t count = cellCount();
    if (!m_storage) {
        m_storage.reset(new unsigned char[cellsOffset(count) + count * kCellStride]);
        m_built = new (m_storage.get()) CField *[count]();
    }
    CField *built =
        buildCellAt(typeAt(index), m_storage.get() + cellsOffset(count) + index * kCellStride);
    m_built[index] = built;
    return *built;
}

namespace {
template <typename T> T &typed(CField &f, FieldType expected)
{
    Q_ASSERT(f.type() == expected);
    Q_UNUSED(expected);
    return static_cast<T &>(f);
}
} // namespace

CIntField &CTableField::intAt(int r, int c)
{
    return typed<CIntField>(cell(r, c), FieldType::Int);
}
CFloatField &CTableField::amountAt(int r, int c)
{
    return typed<CFloatField>(cell(r, c), FieldType::Float);
}
CStringField &CTableField::textAt(int r, int c)
{
    return typed<CStringField>(cell(r, c), FieldType::String);
}
CDateField &CTableField::dateAt(int r, int c)
{
    return typed<CDateField>(cell(r, c), FieldType::Date);
}
CBoolField &CTableField::flagAt(int r, int c)
{
    return typed<CBoolField>(cell(r, c), FieldType::Bool);
}

void CTableField::reset()
{
    // A cell not built holds its built value already.
    for (size_t i = 0; m_built && i < cellCount(); ++i) {
        if (CField *c = m_built[i])
            c->reset();
    }
}

void CTableField::copyFrom(const CField &other)
{
    if (other.type() != type())
        return;
    const auto &o = static_cast<const CTableField &>(other);
    const int rows = qMin(m_rows, o.m_rows);
    const int cols = qMin(columnCount(), o.columnCount());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // A cell takes only a value of its own type.
            if (m_columns[c] != o.m_columns[c])
                continue;
            const size_t mine = cellIndex(r, c);
            if (const CField *theirs = o.builtAt(o.cellIndex(r, c)))
                cellAt(mine).copyFrom(*theirs);
            else if (CField *built = builtAt(mine))
                built->reset(); // the other holds the built value
        }
    }
}

bool CTableField::equals(const CField &other) const
{
    if (other.type() != type())
        return false;
    const auto &o = static_cast<const CTableField &>(other);
    if (o.m_rows != m_rows || o.m_columns != m_columns)
        return false;
    for (size_t i = 0; i < cellCount(); ++i) {
        const CField *mine = builtAt(i);
        const CField *theirs = o.builtAt(i);
        if (mine && theirs ? !mine->equals(*theirs)
                           : (mine || theirs) && !asBuilt(mine ? *mine : *theirs))
            return false;
    }
    return true;
}

void CTableField::writeValue(MyDataStream &out, int version) const
{
    out << qint32(m_rows) << qint32(m_columns.size());
    for (FieldType t : m_columns)
        out << quint8(t);
    // A row of cells never built, the usual row, goes in one copy.
    char builtRow[kBuiltRowRoom];
    int builtRowSize = -1; // made on first need
    for (int r = 0; r < m_rows; ++r) {
        if (rowUnbuilt(r)) {
            if (builtRowSize < 0)
                builtRowSize = builtRowBytes(m_columns.data(), columnCount(), builtRow);
            if (char *room = out.appendRaw(builtRowSize))
                std::memcpy(room, builtRow, size_t(builtRowSize));
            else
                out.writeRawData(builtRow, builtRowSize);
            continue;
        }
        for (int c = 0; c < columnCount(); ++c) {
            const size_t i = cellIndex(r, c);
            if (const CField *cell = builtAt(i))
                cell->writeValue(out, version);
            else
                writeBuilt(out, typeAt(i));
        }
    }
}

qint64 CTableField::writtenBytes(int version) const
{
    qint64 bytes = 2 * qint64(sizeof(qint32)) + qint64(m_columns.size());
    if (m_rows == 0)
        return bytes;
    // A built text cell's size is its own; every other cell writes as many bytes as its type's
    // built value.
    for (int c = 0; c < columnCount(); ++c) {
        const FieldType t = m_columns[c];
        const qint64 asBuilt = ValueLayout::built(t).size;
        if (t != FieldType::String) {
            bytes += m_rows * asBuilt;
            continue;
        }
        for (int r = 0; r < m_rows; ++r) {
            const CField *built = builtAt(cellIndex(r, c));
            bytes += built ? built->writtenBytes(version) : asBuilt;
        }
    }
    return bytes;
}

bool CTableField::readValue(MyDataStream &in, int version)
{
    qint32 rows = 0;
    qint32 cols = 0;
    in >> rows >> cols;
    if (in.status() != QDataStream::Ok)
        return false;
    if (rows < 0 || rows > kMaxRows || cols < 0 || cols > kMaxColumns) {
        in.setCorrupt();
        return false;
    }
    // The block's column types, on the stack: a return reads thousands of tables.
    FieldType types[kMaxColumns];
    for (qint32 c = 0; c < cols; ++c) {
        quint8 code = 0;
        in >> code;
        if (in.status() != QDataStream::Ok)
            return false;
        const bool known = CField::isKnownType(code) && FieldType(code) != FieldType::Table;
        if (!known || (c < columnCount() && FieldType(code) != m_columns[c])) {
            in.setCorrupt();
            return false;
        }
        types[c] = FieldType(code);
    }
    if (!in.fitsRemaining(qint64(rows) * cols, 1))
        return false;
    return readCells(in, version, rows, types, cols);
}

bool CTableField::readCells(MyDataStream &in, int version, qint32 rows, const FieldType *types,
                            qint32 columns)
{
    const int known = qMin(int(columns), columnCount());
    // A row of cells not built, every one holding its built value in the block: the usual row
    // of a loaded table, passed over in one comparison with the bytes of such a row.
    char builtRow[kBuiltRowRoom];
    int builtRowSize = -1; // made on first need
    for (qint32 r = 0; r < rows; ++r) {
        if (r < m_rows && columns == known && rowUnbuilt(r)) {
            if (builtRowSize < 0)
                builtRowSize = builtRowBytes(types, columns, builtRow);
            qint64 left = 0;
            const char *at = in.bytesInPlace(left);
            if (at && left >= builtRowSize &&
                std::memcmp(at, builtRow, size_t(builtRowSize)) == 0) {
                if (!in.skipInPlace(builtRowSize))
                    return false;
                continue;
            }
        }
        for (qint32 c = 0; c < columns; ++c) {
            if (r >= m_rows || c >= known) {
                if (!CField::createDetached(types[c])->readValue(in, version))
                    return false;
                continue;
            }
            const size_t index = cellIndex(r, c);
            CField *target = builtAt(index);
            if (!target) {
                // A cell not built, given its built value, stays so: most cells of a table are
                // never set.
                qint64 left = 0;
                const char *at = in.bytesInPlace(left);
                if (const int size = at ? ValueLayout::builtBytesAt(at, left, types[c]) : 0) {
                    if (!in.skipInPlace(size))
                        return false;
                    continue;
                }
                target = &buildCell(index);
            }
            // An amount, the usual cell, is read without the virtual call.
            const bool read = types[c] == FieldType::Float
                                  ? readStorableAmount(*static_cast<CFloatField *>(target), in)
                                  : target->readValue(in, version);
            if (!read)
                return false;
        }
    }
    return true;
}

int CTableField::rowsInUse() const
{
    for (size_t i = m_built ? cellCount() : 0; i > 0; --i) {
        const CField *c = m_built[i - 1];
        if (c && !asBuilt(*c))
            return int((i - 1) / m_columns.size()) + 1;
    }
    return 0;
}

bool CTableField::rowUnbuilt(int row) const
{
    if (!m_built)
        return true;
    CField *const *first = m_built + cellIndex(row, 0);
    return std::all_of(first, first + m_columns.size(),
                       [](const CField *c) { return c == nullptr; });
}

QString CTableField::toText() const
{
    return QStringLiteral("%1 x %2").arg(m_rows).arg(m_columns.size());
}
