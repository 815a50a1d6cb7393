// CField: registration with the owner and the detached fields of each type.
#include "ordane/CField.h"

#include "ordane/CBoolField.h"
#include "ordane/CDateField.h"
#include "ordane/CFloatField.h"
#include "ordane/CIntField.h"
#include "ordane/CStringField.h"
#include "ordane/CTableField.h"
#include "ordane/FieldOwner.h"

#include <iterator>

namespace {
// One class per type code: the casts from a field of a type code to its class rest on it.
constexpr FieldType kClassTypes[] = {CIntField::kType,  CFloatField::kType, CStringField::kType,
                                     CDateField::kType, CBoolField::kType,  CTableField::kType};
constexpr bool eachCodeOnce()
{
    for (size_t i = 0; i < std::size(kClassTypes); ++i) {
        if (kClassTypes[i] != FieldType(i + 1))
            return false;
    }
    return true;
}
static_assert(eachCodeOnce(), "each field class has its own type code, one for every code");
static_assert(int(std::size(kClassTypes)) == int(FieldType::Table), "a class for every code");
} // namespace

void CField::joinOwner(FieldOwner &owner)
{
    // By reference: a copy of the owner's prefix for each of thousands of fields costs two
    // atomic count changes.
    const QByteArray &prefix = owner.fieldPrefix();
    if (!prefix.isEmpty()) {
        QByteArray name;
        name.reserve(prefix.size() + m_nameSize);
        name.append(prefix).append(m_nameData, m_nameSize);
        m_nameSize = name.size();
        m_nameData = owner.keepName(std::move(name));
    }
    owner.registerField(this);
}

CField::~CField() = default;

std::unique_ptr<CField> CField::createDetached(FieldType type)
{
    if (type == FieldType::Table)
        return std::make_unique<CTableField>(nullptr, "", 0, std::initializer_list<FieldType>{});
    return createOwned(nullptr, type, "");
}

std::unique_ptr<CField> CField::createOwned(FieldOwner *owner, FieldType type, FieldName name)
{
    switch (type) {
    case FieldType::Int:
        return std::make_unique<CIntField>(owner, name);
    case FieldType::Float:
        return std::make_unique<CFloatField>(owner, name);
    case FieldType::String:
        return std::make_unique<CStringField>(owner, name);
    case FieldType::Date:
        return std::make_unique<CDateField>(owner, name);
    case FieldType::Bool:
        return std::make_unique<CBoolField>(owner, name);
    case FieldType::Table:
        break;
    }
    return nullptr;
}
