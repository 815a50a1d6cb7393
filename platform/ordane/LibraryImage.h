// Shared library files checked before the loader sees them: their shape, their digest, and a
// sealed private copy to load in their place.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// True when path is an ELF shared object of this machine's kind whose program headers lie in
// the file, and each loadable segment's bytes lie within it too. The loader maps segments
// without reading them; a page mapped past the end of a cut file (a copy stopped short, a full
// disk) raises a bus error on first touch and ends the process, with every open window's
// unsaved work. Checked before the library is loaded, so such a file is refused instead.
QV_FORMS_EXPORT bool libraryImageFitsFile(const QString &path);

// A table of SHA-256 digests as sha256sum writes it: one "<64 hex digits>  <file name>" line
// a file. The file names with their digests (32 bytes each); empty when the table is missing,
// larger than any table of ours, or holds a line of another shape (a damaged table vouches for
// nothing).
QV_FORMS_EXPORT QHash<QString, QByteArray> readDigestTable(const QString &path);

// A library file's bytes copied into memory that only this process holds, sealed so that
// nothing (not the process either) can change them any more. The loader maps the copy, so a
// file replaced, cut or rewritten in place afterwards cannot reach the pages in use.
struct PrivateLibraryCopy
{
    enum Result
    {
        Copied,
        Missing,
        Unreadable,
        NotCopied
    };
    Result result = Missing;
    // Copied: the copy's descriptor, the path the loader opens it by (the descriptor's own,
    // so it must stay open while the copy may be loaded) and the SHA-256 digest of its bytes,
    // read back from the copy itself.
    int descriptor = -1;
    QString loadPath;
    QByteArray digest;
};
// Missing when nothing is at path; Unreadable when it is no regular file, cannot be read or
// is larger than any library of ours; NotCopied when the system gives no sealed memory file.
QV_FORMS_EXPORT PrivateLibraryCopy copyLibraryPrivately(const QString &path);
