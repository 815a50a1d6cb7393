// CPostCodeInfo: the first letters of Canadian postal codes by province.
#include "marrow/CPostCodeInfo.h"
#include "marrow/TypeCodes.h"

#include <QString>

namespace {

struct FirstLetter
{
    char letter;
    int province;
};

// X is shared by the two northern territories; Nunavut's areas are told apart below.
const FirstLetter kFirstLetters[] = {
    {'A', ProvinceCode::NL}, {'B', ProvinceCode::NS}, {'C', ProvinceCode::PE},
    {'E', ProvinceCode::NB}, {'G', ProvinceCode::QC}, {'H', ProvinceCode::QC},
    {'J', ProvinceCode::QC}, {'K', ProvinceCode::ON}, {'L', ProvinceCode::ON},
    {'M', ProvinceCode::ON}, {'N', ProvinceCode::ON}, {'P', ProvinceCode::ON},
    {'R', ProvinceCode::MB}, {'S', ProvinceCode::SK}, {'T', ProvinceCode::AB},
    {'V', ProvinceCode::BC}, {'X', ProvinceCode::NT}, {'Y', ProvinceCode::YT},
};

const char *const kNunavutAreas[] = {"X0A", "X0B", "X0C"};

} // namespace

const CPostCodeInfo &CPostCodeInfo::GetInstance()
{
    static const CPostCodeInfo instance;
    return instance;
}

int CPostCodeInfo::provinceOf(const QString &postCode) const
{
    const QString area = postCode.trimmed().left(3).toUpper();
    if (area.size() < 3)
        return 0;
    for (const char *nunavut : kNunavutAreas) {
        if (area == QLatin1String(nunavut))
            return ProvinceCode::NU;
    }
    for (const FirstLetter &row : kFirstLetters) {
        if (area.at(0) == QLatin1Char(row.letter))
            return row.province;
    }
    return 0;
}

bool CPostCodeInfo::IsPostCodeFromProv(const QString &postCode, int province) const
{
    const int found = provinceOf(postCode);
    return found != 0 && found == province;
}
