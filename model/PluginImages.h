// PluginImages: each province plug-in file checked whole once a process, and loaded from a
// private copy of the bytes that passed.
#pragma once

#include <QString>

// The table beside the plug-ins of the SHA-256 digest of each, written when they are built.
inline constexpr char kPluginDigestTable[] = "provinces.sha256";

struct PluginImage
{
    enum Status
    {
        Checked,    // loadPath names the private copy whose digest the table gives
        Missing,    // no file under the name
        Unreadable, // no regular file, or it cannot be read
        Damaged,    // its bytes are not the ones the table gives for its name
        Unlisted,   // no table beside it, or the table does not name it
        NotCopied,  // the system gave no private copy
    };
    Status status = Missing;
    QString loadPath;
    // Damaged: the name the table gives the bytes under, when they are another plug-in's.
    QString listedAs;
};

// The plug-in folder/fileName held against the digest that the table beside it gives for
// fileName, through a sealed private copy (copyLibraryPrivately). The first copy of a path that
// passes serves every later load of the path in the process: the file is read and hashed once,
// and what happens to it afterwards reaches no load. A refusal is kept as long as neither the
// file nor the table changes.
PluginImage checkPluginImage(const QString &folder, const QString &fileName);

// Holds the library at a checked load path loaded to the end of the process, once a load of it
// gave a manager (see CMultiProvsTaxMgr.cpp).
void keepPluginImageMapped(const QString &loadPath);
