// Outside XML: the depth check before TinyXML, the parse helper, the handle and the readers.
#include <QtTest>

#include <tinyxml.h>

#include "ordane/MyTiXmlHandle.h"
#include "ordane/XmlParse.h"

class TestXmlReading : public QObject
{
    Q_OBJECT
private slots:
    void nestingDepth_data();
    void nestingDepth();
    void mostAttributes_data();
    void mostAttributes();
    void parse_data();
    void parse();
    void elementStartAgreesWithTinyXml();
    void shapeAgreesWithTinyXml_data();
    void shapeAgreesWithTinyXml();
    void longParseLetsTheLoopRun();
    void handle();
    void prefixedChild_data();
    void prefixedChild();
    void childText();
    void childBool_data();
    void childBool();
    void childInt_data();
    void childInt();
};

namespace {
QByteArray nested(int depth, const QByteArray &open = "<a>", const QByteArray &close = "</a>")
{
    return open.repeated(depth) + close.repeated(depth);
}

// One element with count attributes of distinct names.
QByteArray manyAttributes(int count)
{
    QByteArray text = "<e";
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i, 36) + "=''";
    return text + "/>";
}

// A reply of the filing service's form whose envelope declares 36 namespaces and whose
// elements carry further attributes.
QByteArray replyWithManyAttributes()
{
    QByteArray envelope = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                          "envelope/\"";
    for (int i = 0; i < 35; ++i)
        envelope += " xmlns:ns" + QByteArray::number(i) +
                    "=\"urn:quorvandelle:test:" + QByteArray::number(i) + '"';
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + envelope +
           "><soapenv:Body><ns1:Result code=\"0\" lang=\"en\" when=\"2026-03-03\">"
           "<ns1:Text>Accepted</ns1:Text></ns1:Result></soapenv:Body></soapenv:Envelope>";
}
} // namespace

void TestXmlReading::nestingDepth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one") << QByteArray("<?xml version=\"1.0\"?><a>x</a>") << 1;
    QTest::newRow("siblings") << QByteArray("<r><a/><b></b><c x='1'/></r>") << 2;
    QTest::newRow("256") << nested(256) << 256;
    QTest::newRow("257 stops at limit + 1") << nested(257) << 257;
    QTest::newRow("100000 stops at limit + 1") << nested(100000) << 257;
    QTest::newRow("unclosed opens count") << QByteArray("<a><b><c>") << 3;
    QTest::newRow("comment hides nothing") << QByteArray("<a><!-- <b><c> --></a>") << 1;
    QTest::newRow("cdata hides nothing") << QByteArray("<a><![CDATA[<b><c>]]></a>") << 1;
    // A quoted "/>" must not make the tag look empty, or nesting would hide behind it.
    QTest::newRow("quoted slash") << nested(300, "<a x=\"/>\">", "</a>") << 257;
    QTest::newRow("quoted close tag") << QByteArray("<a x='</a>'><b></b></a>") << 2;
    // An empty element is a level of TinyXML's tree like any other.
    QTest::newRow("self-closing with blank") << QByteArray("<r><a /><a /></r>") << 2;
    QTest::newRow("prefixed") << QByteArray("<S:E><S:B><ns2:R/></S:B></S:E>") << 3;
    QTest::newRow("text with lone <") << QByteArray("<a>1 < 2</a>") << 1;
    // TinyXML takes a character reference up to its ";", over whatever lies before its digits.
    QTest::newRow("end tags inside references") << QByteArray("<r>&#</r>#;").repeated(300) << 257;
    // A declaration's quoted values may hold ">".
    QTest::newRow("end tags inside declarations")
        << QByteArray("<r><?xml version=\"></r>\"?>").repeated(300) << 257;
    // Read as UTF-8, a lead byte takes the "<" after it along: counted as TinyXML nests.
    QTest::newRow("well-formed UTF-8 inside")
        << "<?xml version=\"1.0\"?>" + QByteArray("<r>caf\xc3\xa9 \xf0\x9f\x98\x80<r>").repeated(3)
        << 6;
}

void TestXmlReading::nestingDepth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QCOMPARE(xmlNestingDepth(text), depth);
}

void TestXmlReading::mostAttributes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("attributes");
    QTest::newRow("none") << QByteArray("<r><a/>text = 1</r>") << 0;
    QTest::newRow("per element, not added up")
        << QByteArray("<r a='1'><b c='1' d=\"2\"/><e f='3'></e></r>") << 2;
    QTest::newRow("quoted = counts nothing") << QByteArray("<a x='a=b=c' y=\"=\"/>") << 2;
    QTest::newRow("end tag and comment count nothing")
        << QByteArray("<a></a x='1' y='2' z='3'><!-- <b p='1' q='2'/> -->") << 0;
    QTest::newRow("namespaced reply") << replyWithManyAttributes() << 36;
    QTest::newRow("at the limit") << manyAttributes(128) << 128;
    QTest::newRow("one over stops at limit + 1") << manyAttributes(129) << 129;
    QTest::newRow("200,000 stop at limit + 1") << manyAttributes(200000) << 129;
    // Values without quotes end at a blank, "/" or ">", so a second "=" is part of one.
    QTest::newRow("unquoted values") << QByteArray("<r a=b=c d=1/>") << 2;
    QByteArray hidden = "<e z=\"&#x\"x;\"";
    for (int i = 0; i < 200; ++i)
        hidden += " a" + QByteArray::number(i, 36) + "=''";
    QTest::newRow("quote inside a reference") << hidden + "/>" << 129;
}

void TestXmlReading::mostAttributes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, attributes);
    QCOMPARE(xmlMostAttributes(text), attributes);
}

void TestXmlReading::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QString>("error");
    const QByteArray good = "<?xml version=\"1.0\"?><root><a>1</a></root>";
    QTest::newRow("good") << good << true << QString();
    QTest::newRow("deepest allowed") << nested(256) << true << QString();
    QTest::newRow("one too deep") << nested(257) << false
                                  << QString("The XML is nested deeper than 256 elements.");
    // 100,000 levels would overflow TinyXML's recursion; refused before it starts.
    QTest::newRow("100000 nested")
        << nested(100000) << false << QString("The XML is nested deeper than 256 elements.");
    QTest::newRow("truncated") << good.left(good.size() - 5) << false << QString("*");
    QTest::newRow("empty") << QByteArray() << false << QString("*");
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 151 + 7) & 0xff);
    QTest::newRow("binary") << binary << false << QString("*");
    // A lead byte of a four-byte character as the last byte of the text.
    QTest::newRow("cut multi-byte character") << QByteArray("<a b=\"\xf0") << false << QString("*");
    QTest::newRow("1 MB of text") << QByteArray(1 << 20, 'x') << false << QString("*");
    QTest::newRow("1 MB inside an element")
        << "<a>" + QByteArray(1 << 20, 'x') + "</a>" << true << QString();
    QTest::newRow("a reply of 36 namespaces") << replyWithManyAttributes() << true << QString();
    QTest::newRow("attributes at the limit") << manyAttributes(128) << true << QString();
    const QString tooMany = "An element of the XML has more than 128 attributes.";
    QTest::newRow("one attribute too many") << manyAttributes(129) << false << tooMany;
    // TinyXML would check each against all before it, for minutes; refused before it starts.
    QTest::newRow("200,000 attributes") << manyAttributes(200000) << false << tooMany;
    // TinyXML takes a byte from 127 up as a letter: 40,000 levels of it overflowed the stack,
    // 252,372 attributes on it took minutes.
    const QByteArray declaration = "<?xml version=\"1.0\"?>";
    QTest::newRow("40,000 nested 0x7F elements")
        << declaration + QByteArray("<\x7f>").repeated(40000) << false
        << QString("The XML is nested deeper than 256 elements.");
    QByteArray wide = declaration + "<\x7f";
    for (int i = 0; i < 252372; ++i)
        wide += " a" + QByteArray::number(i, 36) + "=''";
    QTest::newRow("252,372 attributes on a 0x7F element") << wide + "/>" << false << tooMany;
    // Once a declaration names UTF-8, or no encoding, TinyXML steps over the bytes after a lead
    // byte unseen: a quote, a comment's start or an end tag behind one hid 100,000 levels
    // (a stack overflow) or 2 MB of attributes (minutes of work). Such text is not UTF-8.
    const QString notUtf8 = "The XML is read as UTF-8 but is not well-formed UTF-8.";
    QTest::newRow("100,000 quotes behind lead bytes")
        << declaration + QByteArray("<r a=\"\xc2\"XY\"><r>").repeated(100000) << false << notUtf8;
    QTest::newRow("a comment behind a lead byte, 100,000 levels")
        << declaration + "<r>\xc2<!--" + QByteArray("<r>").repeated(100000) << false << notUtf8;
    QTest::newRow("100,000 end tags behind lead bytes")
        << declaration + QByteArray("<r>\xc2</r>").repeated(100000) << false << notUtf8;
    QByteArray bomb = declaration + "<r Q0=\"\xc2\"XY\"";
    for (int i = 0; bomb.size() < 2000000; ++i)
        bomb += " a" + QByteArray::number(i, 36) + "=\"\"";
    QTest::newRow("2 MB of attributes behind a lead byte") << bomb + " />" << false << notUtf8;
    // Lead bytes of two, three and four bytes, at both ends of their ranges.
    for (const int lead : {0xc2, 0xdf, 0xe0, 0xef, 0xf0, 0xf4}) {
        const QByteArray byte(1, char(lead));
        QTest::newRow(qPrintable(QString("lead byte 0x%1 in text").arg(lead, 0, 16)))
            << declaration + "<r>" + byte + "</r>" << false << notUtf8;
        QTest::newRow(qPrintable(QString("lead byte 0x%1 in a value").arg(lead, 0, 16)))
            << declaration + "<r a=\"" + byte + "\"/>" << false << notUtf8;
    }
    QTest::newRow("declared UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><r>caf\xe9</r>") << false
        << notUtf8;
    QTest::newRow("byte-order mark")
        << QByteArray("\xef\xbb\xbf<r>caf\xe9</r>") << false << notUtf8;
    QTest::newRow("overlong form") << declaration + "<r>\xc0\xbc</r>" << false << notUtf8;
    QTest::newRow("surrogate") << declaration + "<r>\xed\xa0\x80</r>" << false << notUtf8;
    QTest::newRow("UTF-8 named by a reference")
        << QByteArray("<?xml encoding=\"&#85;TF-8\"?><r>\xc2</r><r></r></r>") << false << notUtf8;
    // An "&" that starts no reference is dropped: the encoding is empty, which is UTF-8.
    QTest::newRow("UTF-8 named by a lone &")
        << QByteArray("<?xml encoding=\"&\"?><r>\xc2</r><r></r></r>") << false << notUtf8;
    QTest::newRow("declaration after the first element")
        << QByteArray("<a/><?xml version=\"1.0\"?><r>\xc2</r><r></r></r>") << false << notUtf8;
    QTest::newRow("well-formed UTF-8")
        << declaration + "<r a=\"\xe2\x82\xac\">caf\xc3\xa9 \xf0\x9f\x98\x80</r>" << true
        << QString();
    // Read a byte at a time, Latin-1 is what it always was.
    QTest::newRow("declared Latin-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xe9\">caf\xe9</r>")
        << true << QString();
    QTest::newRow("no declaration") << QByteArray("<r a=\"\xe9\">caf\xe9</r>") << true << QString();
    const QString tooDeep = "The XML is nested deeper than 256 elements.";
    QTest::newRow("end tags inside references")
        << QByteArray("<r>&#</r>#;").repeated(100000) << false << tooDeep;
    QTest::newRow("end tags inside declarations")
        << QByteArray("<r><?xml version=\"></r>\"?>").repeated(100000) << false << tooDeep;
    QTest::newRow("one byte too long")
        << "<r>" + QByteArray(kMaxXmlBytes - 6, 'x') + "</r>" << false
        << QString("The XML is longer than 16777216 bytes.");
    QTest::newRow("longest") << "<r>" + QByteArray(kMaxXmlBytes - 7, 'x') + "</r>" << true
                             << QString();
    // TinyXML links in a node for each element, text, comment, CDATA section, declaration and
    // other markup: 16 MiB of them took seconds and a gigabyte.
    const QString tooManyNodes = "The XML holds more than 524288 parts (elements, texts, "
                                 "comments and other markup).";
    QTest::newRow("elements at the limit")
        << "<r>" + QByteArray("<a/>").repeated(524287) + "</r>" << true << QString();
    QTest::newRow("one element too many")
        << "<r>" + QByteArray("<a/>").repeated(524288) + "</r>" << false << tooManyNodes;
    QTest::newRow("elements and their texts at the limit")
        << "<r>" + QByteArray("<a>1</a>").repeated(262143) + "<a/></r>" << true << QString();
    QTest::newRow("one text too many")
        << "<r>" + QByteArray("<a>1</a>").repeated(262144) + "</r>" << false << tooManyNodes;
    QTest::newRow("16 MiB of empty elements")
        << "<r>" + QByteArray("<a/>").repeated(kMaxXmlBytes / 4 - 2) + "</r>" << false
        << tooManyNodes;
    QTest::newRow("2 MiB of <>") << "<r>" + QByteArray("<>").repeated(1048572) + "</r>" << false
                                 << tooManyNodes;
    QTest::newRow("16 MiB of <>") << "<r>" + QByteArray("<>").repeated(kMaxXmlBytes / 2 - 4) +
                                         "</r>"
                                  << false << tooManyNodes;
    QTest::newRow("16 MiB of <> at the top")
        << QByteArray("<>").repeated(kMaxXmlBytes / 2) << false << tooManyNodes;
    QTest::newRow("16 MiB of comments")
        << "<r>" + QByteArray("<!---->").repeated(kMaxXmlBytes / 7 - 2) + "</r>" << false
        << tooManyNodes;
    QTest::newRow("16 MiB of CDATA")
        << "<r>" + QByteArray("<![CDATA[]]>").repeated(kMaxXmlBytes / 12 - 1) + "</r>" << false
        << tooManyNodes;
    QTest::newRow("16 MiB of declarations")
        << "<r>" + QByteArray("<?xml?>").repeated(kMaxXmlBytes / 7 - 2) + "</r>" << false
        << tooManyNodes;
    QTest::newRow("16 MiB of unknown markup")
        << "<r>" + QByteArray("<!x>").repeated(kMaxXmlBytes / 4 - 2) + "</r>" << false
        << tooManyNodes;
    QTest::newRow("16 MiB of texts between comments")
        << "<r>" + QByteArray("x<!---->").repeated(kMaxXmlBytes / 8 - 1) + "</r>" << false
        << tooManyNodes;
    // Blank texts TinyXML drops: only the elements count.
    QTest::newRow("blank texts between elements at the limit")
        << "<r>" + QByteArray("<a/> &#32; ").repeated(524287) + "</r>" << true << QString();
}

void TestXmlReading::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);
    QFETCH(QString, error);
    TiXmlDocument doc;
    QString why = "unset";
    QCOMPARE(parseXmlDocument(doc, text, &why), parses);
    if (parses) {
        QCOMPARE(why, QString("unset"));
        QVERIFY(doc.RootElement());
    } else if (error == "*") {
        QVERIFY2(why.startsWith("The XML does not parse: "), qPrintable(why));
    } else {
        QCOMPARE(why, error);
        QVERIFY(!doc.RootElement()); // TinyXML never saw it
    }
}

void TestXmlReading::elementStartAgreesWithTinyXml()
{
    // Every byte after "<": where TinyXML starts an element there, the pre-scan counts its
    // nesting and its attributes, and parseXmlDocument refuses too deep or too wide a shape of
    // it before TinyXML sees it; where TinyXML does not, the pre-scan counts nothing.
    const QString tooDeep = "The XML is nested deeper than 256 elements.";
    const QString tooWide = "An element of the XML has more than 128 attributes.";
    QStringList disagreements;
    int elements = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray open = QByteArray(1, '<') + char(byte);
        TiXmlDocument small;
        // Zero bytes after the text keep TinyXML's step over a multi-byte character inside.
        const QByteArray text = "<?xml version=\"1.0\"?><r>" + open + "></r>" + QByteArray(4, '\0');
        small.Parse(text.constData());
        const bool element = small.RootElement() && small.RootElement()->FirstChildElement();
        elements += element ? 1 : 0;
        const int depth = xmlNestingDepth("<r>" + open + ">");
        const int attributes = xmlMostAttributes(open + " a='1' b='2'>");
        TiXmlDocument deep;
        QString deepWhy;
        const bool deepParses = parseXmlDocument(deep, (open + ">").repeated(300), &deepWhy);
        TiXmlDocument wide;
        QString wideWhy;
        const QByteArray wideText = open + manyAttributes(129).mid(2);
        const bool wideParses = parseXmlDocument(wide, wideText, &wideWhy);
        const bool agrees =
            element
                ? depth == 2 && attributes == 2 && !deepParses && deepWhy == tooDeep &&
                      !deep.FirstChild() && !wideParses && wideWhy == tooWide && !wide.FirstChild()
                : depth == 1 && attributes == 0 && deepWhy != tooDeep && wideWhy != tooWide;
        if (!agrees)
            disagreements << QString("0x%1 (TinyXML element: %2, depth %3, attributes %4, %5, %6)")
                                 .arg(byte, 2, 16, QChar('0'))
                                 .arg(element)
                                 .arg(depth)
                                 .arg(attributes)
                                 .arg(deepWhy, wideWhy);
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join("\n")));
    // "_", 52 ASCII letters and 0x7F to 0xFF.
    QCOMPARE(elements, 1 + 52 + 129);
}

namespace {
// The deepest element and the most attributes on one element of TinyXML's tree.
void treeShape(const TiXmlNode *node, int depth, int &deepest, int &widest)
{
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling()) {
        const TiXmlElement *element = child->ToElement();
        if (!element)
            continue;
        deepest = qMax(deepest, depth + 1);
        int attributes = 0;
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            ++attributes;
        widest = qMax(widest, attributes);
        treeShape(child, depth + 1, deepest, widest);
    }
}

// Every node of TinyXML's tree under node.
int nodesUnder(const TiXmlNode *node)
{
    int nodes = 0;
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling())
        nodes += 1 + nodesUnder(child);
    return nodes;
}
} // namespace

void TestXmlReading::shapeAgreesWithTinyXml_data()
{
    // The depth, the most attributes and the nodes of TinyXML's tree, worked out by hand; the
    // scan and TinyXML itself must each give them.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<int>("nodes");
    const QByteArray utf8 = "<?xml version=\"1.0\"?>";
    QTest::newRow("reply") << QByteArray("<E a='1'><B><R x='1' y='2'/></B></E>") << 3 << 2 << 3;
    // r, the text of a zero character, r, the same text, r.
    QTest::newRow("references over end tags")
        << QByteArray("<r>&#</r>#;<r>&#</r>#;<r/></r></r>") << 3 << 0 << 5;
    QTest::newRow("reference over a quote")
        << QByteArray("<r a=\"&#x\"x;\" b='1'/>") << 1 << 2 << 1;
    // r, the declaration, r.
    QTest::newRow("declaration over an end tag")
        << QByteArray("<r><?xml version=\"></r>\"?><r/></r>") << 2 << 0 << 3;
    // r and its text; the second r after the end.
    QTest::newRow("a byte at a time without a declaration")
        << QByteArray("<r>\xc2</r><r a=\"\xe0\"/>") << 1 << 1 << 3;
    QTest::newRow("declared Latin-1")
        << QByteArray("<?xml version='1' encoding='latin1'?><r>\xc2</r><r/>") << 1 << 0 << 4;
    QTest::newRow("whole characters")
        << utf8 + "<r>\xc3\xa9<r a='\xe2\x82\xac'/></r>" << 2 << 1 << 4;
    QTest::newRow("text at the top ends it") << QByteArray("<a/>x<r><r/></r>") << 1 << 0 << 1;
    QTest::newRow("unquoted values") << QByteArray("<r a=b=c d=1/>") << 1 << 2 << 1;
    // r, a, and the "<c>" that follows the wrong end tag is never read.
    QTest::newRow("wrong end tag ends it")
        << QByteArray("<r><a></b><c><d/></c></a></r>") << 2 << 0 << 2;
    QTest::newRow("declaration without =")
        << QByteArray("<?xml encoding ?><r><r/></r>") << 0 << 0 << 1;
    // r, the CDATA text, the comment, c.
    QTest::newRow("cdata and comments")
        << QByteArray("<r><![CDATA[<a>]]><!--<b>--><c/></r>") << 2 << 0 << 4;
    // Each is a node of its own: the declaration, the comment, the document type, r, "<>",
    // the CDATA text, the comment, the processing instruction, "< >", and the text "t".
    QTest::newRow("markup of every kind")
        << utf8 + "<!--c--><!DOCTYPE r><r><><![CDATA[x]]><!--y--><?pi?>< >t</r>" << 1 << 0 << 10;
    QTest::newRow("<> at the top") << QByteArray("<><><r><></r><>") << 1 << 0 << 5;
    // A blank text, and texts of references that stand for blanks, are dropped.
    QTest::newRow("blank texts") << QByteArray("<r> <a/> &#32; <b/>&#10;&#x9;<c/>\n</r>") << 2 << 0
                                 << 4;
    // A reference past what UTF-8 writes stands for nothing; outside UTF-8 it is its low
    // byte, a blank for U+0120.
    QTest::newRow("a reference to nothing in UTF-8")
        << utf8 + "<r>&#x200000;<a/>&#x10000;</r>" << 2 << 0 << 4;
    QTest::newRow("a reference to a blank byte")
        << QByteArray("<r>&#x120;<a/>&#x141;</r>") << 2 << 0 << 3;
    QTest::newRow("a lone ampersand keeps nothing")
        << QByteArray("<r> & <a/>&amp;</r>") << 2 << 0 << 3;
    // A text that runs to the end is kept although its read failed; a blank one is not.
    QTest::newRow("a text cut off at the end") << QByteArray("<r>abc") << 1 << 0 << 2;
    QTest::newRow("a blank text cut off at the end") << QByteArray("<r><a/>&#32;") << 2 << 0 << 2;
    QTest::newRow("a comment without its end") << QByteArray("<r><a/><!--<b/>") << 2 << 0 << 3;
}

void TestXmlReading::shapeAgreesWithTinyXml()
{
    QFETCH(QByteArray, text);
    TiXmlDocument doc;
    doc.Parse((text + QByteArray(4, '\0')).constData());
    int deepest = 0;
    int widest = 0;
    treeShape(&doc, 0, deepest, widest);
    QTEST(deepest, "depth");
    QTEST(widest, "attributes");
    QTEST(nodesUnder(&doc), "nodes");
    QTEST(xmlNestingDepth(text, 1000), "depth");
    QTEST(xmlMostAttributes(text, 1000), "attributes");
    QTEST(xmlShape(text, 1000, 1000).nodes, "nodes");
}

void TestXmlReading::longParseLetsTheLoopRun()
{
    // A long reply read on the main thread: its events still run while TinyXML works, so a
    // window would paint. A timer of this thread counts the turns of its loop.
    QByteArray text = "<r>";
    while (text.size() < 2 * 1024 * 1024)
        text += "<e a='1' b='2'>x</e>";
    text += "</r>";
    int turns = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start(0);
    TiXmlDocument doc;
    QString why;
    QVERIFY2(parseXmlDocument(doc, text, &why), qPrintable(why));
    ticker.stop();
    QVERIFY(turns > 0);
    QCOMPARE(QByteArray(doc.RootElement()->FirstChildElement()->GetText()), QByteArray("x"));
    // A short text is parsed at once, without a loop.
    turns = 0;
    ticker.start(0);
    QVERIFY(parseXmlDocument(doc, "<r><e/></r>"));
    ticker.stop();
    QCOMPARE(turns, 0);
}

void TestXmlReading::handle()
{
    TiXmlDocument doc;
    QVERIFY(parseXmlDocument(doc, "<E><B><R><Code>0</Code></R></B></E>"));
    const MyTiXmlHandle root(doc.RootElement());
    QCOMPARE(QByteArray(root.FirstChildElement().FirstChildElement().ToElement()->Value()),
             QByteArray("R"));
    QCOMPARE(getElementSubEleStringText(
                 root.FirstChildElement("B").FirstChildElement("R").ToElement(), "Code"),
             CString("0"));
    // A missing step gives empty handles to the end of the chain.
    const MyTiXmlHandle missing =
        root.FirstChildElement("X").FirstChildElement().FirstChildElement("R", "ns");
    QVERIFY(missing.isNull());
    QVERIFY(!missing.ToElement());
    QVERIFY(!missing.ToNode());
    QVERIFY(MyTiXmlHandle().FirstChildElement(nullptr).isNull());
}

void TestXmlReading::prefixedChild_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("found");
    QTest::newRow("ns") << QByteArray("<ns:Resp>1</ns:Resp>") << QByteArray("ns:Resp");
    QTest::newRow("ns2") << QByteArray("<ns2:Resp>1</ns2:Resp>") << QByteArray("ns2:Resp");
    QTest::newRow("ns10") << QByteArray("<ns10:Resp>1</ns10:Resp>") << QByteArray("ns10:Resp");
    QTest::newRow("unprefixed") << QByteArray("<Resp>1</Resp>") << QByteArray("Resp");
    QTest::newRow("after another")
        << QByteArray("<ns2:Other/><ns3:Resp/>") << QByteArray("ns3:Resp");
    QTest::newRow("other prefix") << QByteArray("<tns:Resp/>") << QByteArray();
    QTest::newRow("letters after prefix") << QByteArray("<nsx:Resp/>") << QByteArray();
    QTest::newRow("longer name") << QByteArray("<ns:RespX/>") << QByteArray();
    QTest::newRow("name as prefix") << QByteArray("<ns:Resp:x/>") << QByteArray();
}

void TestXmlReading::prefixedChild()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, found);
    TiXmlDocument doc;
    QVERIFY(parseXmlDocument(doc, "<Body>" + body + "</Body>"));
    const MyTiXmlHandle child = MyTiXmlHandle(doc.RootElement()).FirstChildElement("Resp", "ns");
    QCOMPARE(child.ToElement() ? QByteArray(child.ToElement()->Value()) : QByteArray(), found);
}

void TestXmlReading::childText()
{
    TiXmlDocument doc;
    QVERIFY(parseXmlDocument(doc, "<r><a k=\"v\">caf\xc3\xa9 &amp; co</a><e/><e>2</e></r>"));
    const TiXmlElement *r = doc.RootElement();
    QCOMPARE(getElementSubEleStringText(r, "a"), CString(QString::fromUtf8("café & co")));
    QCOMPARE(getElementSubEleStringText(r, "e"), CString()); // the first "e" has no text
    QCOMPARE(getElementSubEleStringText(r, "none"), CString());
    QCOMPARE(getElementSubEleStringText(nullptr, "a"), CString());
    QCOMPARE(getElementSubEleStringAttribute(r, "a", "k"), CString("v"));
    QCOMPARE(getElementSubEleStringAttribute(r, "a", "z"), CString());
    QCOMPARE(getElementSubEleStringAttribute(r, "none", "k"), CString());
    QCOMPARE(getElementSubEleStringAttribute(nullptr, "a", "k"), CString());
}

void TestXmlReading::childBool_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << QByteArray("<f>true</f>") << false << true;
    QTest::newRow("TRUE") << QByteArray("<f>TRUE</f>") << false << true;
    QTest::newRow("1") << QByteArray("<f>1</f>") << false << true;
    QTest::newRow("Y") << QByteArray("<f>Y</f>") << false << true;
    QTest::newRow("y") << QByteArray("<f>y</f>") << false << true;
    QTest::newRow("Yes blanks") << QByteArray("<f> Yes </f>") << false << true;
    QTest::newRow("false") << QByteArray("<f>false</f>") << true << false;
    QTest::newRow("0") << QByteArray("<f>0</f>") << true << false;
    QTest::newRow("N") << QByteArray("<f>N</f>") << true << false;
    QTest::newRow("2") << QByteArray("<f>2</f>") << true << false;
    QTest::newRow("yess") << QByteArray("<f>yess</f>") << true << false;
    QTest::newRow("empty, default true") << QByteArray("<f/>") << true << true;
    QTest::newRow("missing, default true") << QByteArray() << true << true;
    QTest::newRow("missing, default false") << QByteArray() << false << false;
}

void TestXmlReading::childBool()
{
    QFETCH(QByteArray, child);
    QFETCH(bool, defaultValue);
    QFETCH(bool, value);
    TiXmlDocument doc;
    QVERIFY(parseXmlDocument(doc, "<r>" + child + "</r>"));
    QCOMPARE(getElementSubEleStringAsBool(doc.RootElement(), "f", defaultValue), value);
}

void TestXmlReading::childInt_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << QByteArray("<n>42</n>") << 42;
    QTest::newRow("negative, blanks") << QByteArray("<n> -7 </n>") << -7;
    QTest::newRow("decimal") << QByteArray("<n>20.9</n>") << -1;
    QTest::newRow("text") << QByteArray("<n>abc</n>") << -1;
    QTest::newRow("too large") << QByteArray("<n>99999999999</n>") << -1;
    QTest::newRow("missing") << QByteArray() << -1;
}

void TestXmlReading::childInt()
{
    QFETCH(QByteArray, child);
    QFETCH(int, value);
    TiXmlDocument doc;
    QVERIFY(parseXmlDocument(doc, "<r>" + child + "</r>"));
    QCOMPARE(getElementSubEleStringAsInt(doc.RootElement(), "n", -1), value);
}

QTEST_GUILESS_MAIN(TestXmlReading)
#include "tst_XmlReading.moc"
