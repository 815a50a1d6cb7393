// The program's edition: EFile, where a preparer files returns for others, or NetFile, where
// taxpayers file their own. The code compares it with its names only; the byte editionByte gives
// is what a filing record or a plug-in's writer receives.
#pragma once

#include <QMetaType>

enum class Edition : unsigned char
{
    EFile = 1,
    NetFile = 2,
};

// The edition as the byte the filing records and the form writers' plug-in interface carry
// (EFile 1, NetFile 2).
constexpr unsigned char editionByte(Edition edition)
{
    return static_cast<unsigned char>(edition);
}

Q_DECLARE_METATYPE(Edition)
