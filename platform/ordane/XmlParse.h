// The one way XML from outside (service replies, stored downloads) is parsed.
#pragma once

#include "ordane/FileHelpers.h"

#include <QByteArray>
#include <QString>

#include <climits>

class TiXmlDocument;

// TinyXML parses nested elements recursively: a few hundred KB of nesting overflow the stack.
constexpr int kMaxXmlDepth = 256;
// TinyXML checks each attribute of an element against every one before it, so its work grows
// with the square of an element's attributes: one element of 267,916 attributes (a reply of
// 2 MiB) kept it busy for minutes. The services' messages carry a handful on an element (13 at
// most in the envelopes the program sends, namespace declarations included); at 128 the
// checks of a whole 2 MiB reply cost about as much as reading its elements.
constexpr int kMaxXmlAttributes = 128;
// TinyXML builds a node of some hundred bytes for every element, text, comment, CDATA section,
// declaration and other markup (even "<>"), and links it in one by one: 16 MiB of "<a/>" took
// 9.5 s and 959 MB, 16 MiB of "<>" 10.9 s and 944 MB. The replies the program takes are 2 MiB
// at most (QWebClient::DefaultMaxReplyBytes), and the stored downloads are those replies; 2 MiB
// of the smallest element that carries a character ("<a>1</a>", 8 bytes, an element and its
// text) are 524,288 nodes.
constexpr int kMaxXmlNodes = 524288;

// The longest text the program reads from a file (kMaxTextFileBytes): a saved reply read in
// the download's offline mode. The web client's replies (QWebClient::DefaultMaxReplyBytes)
// and the downloads stored from them are shorter.
constexpr int kMaxXmlBytes = int(kMaxTextFileBytes);

// What TinyXML would build from a text, read without building it: its deepest element (an
// element empty or not counts one level), the most attributes on one element and its nodes,
// each at most its limit + 1; and whether reading stopped before a part that TinyXML would read
// as UTF-8 (after a byte-order mark, or after a declaration of UTF-8 or of no encoding) that is
// not well-formed UTF-8.
struct XmlShape
{
    int depth = 0;
    int attributes = 0;
    // Every node TinyXML keeps in its tree (the document itself and attributes not counted):
    // elements, texts that are not blank, CDATA sections, comments, declarations and any other
    // markup it reads up to ">".
    int nodes = 0;
    bool malformedUtf8 = false;
};
QV_FORMS_EXPORT XmlShape xmlShape(const QByteArray &text, int depthLimit, int attributeLimit,
                                  int nodeLimit = INT_MAX);

// The depth of xmlShape; stops counting once limit is passed and returns limit + 1.
QV_FORMS_EXPORT int xmlNestingDepth(const QByteArray &text, int limit = kMaxXmlDepth);
// The attributes of xmlShape; stops counting once limit is passed and returns limit + 1.
QV_FORMS_EXPORT int xmlMostAttributes(const QByteArray &text, int limit = kMaxXmlAttributes);

// Parses text into doc. Refuses, before TinyXML sees it, text longer than kMaxXmlBytes, text
// that xmlShape finds not well-formed UTF-8 where TinyXML would read UTF-8, nested deeper than
// kMaxXmlDepth elements, with an element of more than kMaxXmlAttributes attributes, or with
// more than kMaxXmlNodes nodes. False,
// with the reason in error when given, on any failure. On the application's main thread a long
// text is parsed on a worker while this thread waits in an event loop that takes no user
// input, so the window still paints while a large reply is read.
QV_FORMS_EXPORT bool parseXmlDocument(TiXmlDocument &doc, const QByteArray &text,
                                      QString *error = nullptr);
