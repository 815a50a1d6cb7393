// Reading XML from outside: a filing reply of a few dozen namespaces, 2 MiB replies of small
// elements and of elements at the attribute bound, and the refusal of one element of 200,000
// attributes and of replies that hide their nesting or their attributes behind lead bytes of
// UTF-8, each through parseXmlDocument as the program calls it on its main thread.
#include <QtTest>

#include <tinyxml.h>

#include "ordane/XmlParse.h"

class BenchXmlParse : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

namespace {

constexpr int kReplyBytes = 2 * 1024 * 1024;

QByteArray filingReply()
{
    QByteArray envelope = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/"
                          "envelope/\"";
    for (int i = 0; i < 35; ++i)
        envelope += " xmlns:ns" + QByteArray::number(i) +
                    "=\"urn:quorvandelle:bench:" + QByteArray::number(i) + '"';
    QByteArray body;
    for (int i = 0; i < 40; ++i)
        body += "<ns1:Message code=\"" + QByteArray::number(i) +
                "\" lang=\"en\"><ns1:Text>Line of the reply</ns1:Text></ns1:Message>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + envelope + "><soapenv:Body>" + body +
           "</soapenv:Body></soapenv:Envelope>";
}

// Elements of count attributes each, with names of the same length, up to 2 MiB.
QByteArray elementsOf(int count)
{
    QByteArray element = "<e";
    for (int i = 0; i < count; ++i)
        element += " a" + QByteArray::number(1000 + i) + "=''";
    element += "/>";
    QByteArray text = "<r>";
    while (text.size() + element.size() < kReplyBytes - 4)
        text += element;
    return text + "</r>";
}

} // namespace

void BenchXmlParse::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");
    QTest::newRow("filing reply, 36 namespaces") << filingReply() << true;
    QTest::newRow("2 MiB of elements of 2 attributes") << elementsOf(2) << true;
    QTest::newRow("2 MiB of elements of 128 attributes") << elementsOf(kMaxXmlAttributes) << true;
    QByteArray one = "<e";
    for (int i = 0; one.size() < kReplyBytes; ++i)
        one += " a" + QByteArray::number(i, 36) + "=''";
    QTest::newRow("one element of 200,000 and more attributes, refused") << one + "/>" << false;
    const QByteArray declaration = "<?xml version=\"1.0\"?>";
    QTest::newRow("100,000 quotes behind lead bytes, refused")
        << declaration + QByteArray("<r a=\"\xc2\"XY\"><r>").repeated(100000) << false;
    QTest::newRow("a comment behind a lead byte, 100,000 levels, refused")
        << declaration + "<r>\xc2<!--" + QByteArray("<r>").repeated(100000) << false;
    QTest::newRow("100,000 end tags behind lead bytes, refused")
        << declaration + QByteArray("<r>\xc2</r>").repeated(100000) << false;
    QByteArray bomb = declaration + "<r Q0=\"\xc2\"XY\"";
    for (int i = 0; bomb.size() < 2000000; ++i)
        bomb += " a" + QByteArray::number(i, 36) + "=\"\"";
    QTest::newRow("2 MB of attributes behind a lead byte, refused") << bomb + " />" << false;
}

void BenchXmlParse::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);
    QBENCHMARK
    {
        TiXmlDocument doc;
        QString why;
        if (parseXmlDocument(doc, text, &why) != parses)
            QFAIL(qPrintable(why));
    }
}

QTEST_GUILESS_MAIN(BenchXmlParse)
#include "bench_XmlParse.moc"
