// PrintTitles: what the print engine needs, beside the return file it reads, to print the return
// as a person reads it. The engine reads values from the return file; their titles, how they
// show, their sections, the names of codes and the forms' and slips' names come from here, so
// the editor's pages and the printed return take every title from the one description table
// (marrow/FieldDescriptions.h).
//
// The file is UTF-8 text, one record a line, fields separated by tabs; a tab, a line break or
// a backslash inside a field is written "\t", "\n", "\\":
//   "QVPRINT" 1                         first line: the format and its version
//   "font" regular bold                 the TrueType files the engine embeds
//   "only" slipId                       print this slip alone (a slip selected in the tree)
//   "entry" kind type name              a form (kind 0) or slip (kind 1) type present
//   "field" name number title show codeTable section total
//                                       the entry's fields shown, in the paper form's order
//   "code" table code name              the named codes of each table the fields use
// Credentials (the return's password, access codes) are never written, described or not.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class FamilyTaxData;

// The hand-off file beside a return file.
QString printTitlesPath(const QString &returnFile);

// The text for both persons of the return; onlySlipId is the id of the slip printed alone, or 0.
QByteArray printTitlesText(const FamilyTaxData &family, int onlySlipId = 0);

// Writes the hand-off beside the return file; false when it could not be written. For the
// developers' generators, whose output folder is their own; a print uses PrintTitlesFile.
bool writePrintTitles(const FamilyTaxData &family, const QString &returnFile, int onlySlipId = 0);

// The hand-off of one print, in a folder of its own made new (0700) inside the program's
// private folder: nothing that stands beside the return (a link someone planted at its name, a
// name at the length limit) can redirect or stop it, and its name never lands on an existing
// one. The folder and file are removed when the object goes; a print killed before that leaves
// its folder, which the next print removes (its name holds the process id that made it).
// Removes from the folder the PDFs being written that prints killed before their end left
// (".qvprint-<process id>-....part", whose process is gone); every other file stays.
void removeDeadPrintParts(const QString &pdfFolder);

class PrintTitlesFile
{
public:
    explicit PrintTitlesFile(const QString &privateFolder);
    ~PrintTitlesFile();
    PrintTitlesFile(const PrintTitlesFile &) = delete;
    PrintTitlesFile &operator=(const PrintTitlesFile &) = delete;

    // Writes the text as the file's whole content; false when it could not be.
    bool write(const QByteArray &text);
    // The file's path; empty until write succeeded.
    QString path() const { return m_written ? m_path : QString(); }
    // Where the file is made, also before it is: for a message that it could not be.
    QString plannedPath() const { return m_path; }
    // Removes the file and its folder now (the engine has read it).
    void remove();

private:
    QString m_folder;
    QString m_path;
    bool m_written = false;
};

// The folder of the engine's TrueType fonts (Debian's fonts-dejavu-core); settable for tests.
QString printFontFolder();
void setPrintFontFolder(const QString &folder);
// The regular and bold font files in that folder.
QStringList printFontFiles();
// The first font file that is missing or not a regular file; empty when all are there.
QString missingPrintFont();
