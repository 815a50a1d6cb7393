// CBoolField: its one-byte value in blocks (0 or 1, anything else is damage).
#include "ordane/CBoolField.h"

#include "ordane/MyDataStream.h"

#include <QString>

void CBoolField::writeValue(MyDataStream &out, int) const
{
    out << ValueLayout::Flag::encode(m_value);
}

bool CBoolField::readValue(MyDataStream &in, int)
{
    ValueLayout::Flag::Stored v = 0;
    in >> v;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!ValueLayout::Flag::isValid(v)) {
        in.setCorrupt();
        return false;
    }
    m_value = ValueLayout::Flag::decode(v);
    return true;
}

QString CBoolField::toText() const
{
    return m_value ? QStringLiteral("1") : QStringLiteral("0");
}
