// The one way XML from outside is parsed: a check of the bytes and of the shape first, then
// TinyXML.
#include "ordane/XmlParse.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <tinyxml.h>

namespace {

// Texts up to this size are parsed where the caller is: at most a few milliseconds.
constexpr int kDirectParseBytes = 64 * 1024;

// How TinyXML reads characters: a text starts Unknown and, like Legacy, is read a byte at a
// time; a byte-order mark, or a declaration at the top that names UTF-8 or no encoding, makes
// it read UTF-8, where a lead byte takes the bytes after it along unseen.
enum class ReadMode
{
    Unknown,
    Utf8,
    Legacy
};

// TinyXML's step over one character in UTF-8 mode, by its first byte.
int utf8Step(unsigned char lead)
{
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 1;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate,
// nothing above U+10FFFF.
bool isWellFormedUtf8(const char *text, int size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    int i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int n = utf8Step(c);
        if (n == 1 || i + n > size)
            return false;
        // The second byte's range is narrower after E0, ED, F0 and F4.
        const unsigned char second = s[i + 1];
        const unsigned char low = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
        if (second < low || second > high)
            return false;
        for (int k = 2; k < n; ++k) {
            if ((s[i + k] & 0xc0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

// TinyXML's own tests, with the same C library calls, so the process's locale agrees too.
bool isWhite(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    // A letter to TinyXML is an ASCII letter or any byte from 127 (DEL) up.
    const auto u = static_cast<unsigned char>(c);
    return (u < 127 ? std::isalpha(u) != 0 : true) || c == '_';
}

bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u < 127 ? std::isalnum(u) != 0 : true) || c == '_' || c == '-' || c == '.' || c == ':';
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The deepest element, the most attributes on one element and the nodes that TinyXML would
// build from a text, found by reading it as TinyXML does without building anything: the same
// tokens, the same steps over characters (a whole multi-byte character in UTF-8 mode, a whole
// character reference however far its ";" is), the same points where it stops. Nothing is
// recursive, so any depth is counted. Reading ends once a count passes its limit, and before
// anything is read as UTF-8 that is not well-formed UTF-8.
class ShapeScan
{
public:
    ShapeScan(const QByteArray &text, int depthLimit, int attributeLimit, int nodeLimit)
        : m_text(text.constData()), m_size(int(qstrnlen(text.constData(), uint(text.size())))),
          m_depthLimit(depthLimit), m_attributeLimit(attributeLimit), m_nodeLimit(nodeLimit)
    {
        // TinyXML reads up to the first zero byte; in well-formed UTF-8 no step crosses it.
        // Nothing at or past m_size is read, so the text need not end in a zero byte.
    }

    XmlShape run();

private:
    char at(int i) const { return i < m_size ? m_text[i] : '\0'; }
    bool startsWith(int i, const char *what) const;
    bool startsWithNoCase(int i, const char *what) const;
    bool enterUtf8();
    int skipWhite(int i) const;
    int charEnd(int i, QByteArray *value) const;
    int entityEnd(int i, QByteArray *value) const;
    void appendReference(unsigned long code, QByteArray *value) const;
    int readText(int i, char end, bool condense, QByteArray *value, bool *notBlank = nullptr) const;
    int attributeEnd(int i, QByteArray *value) const;
    int declarationEnd(int i, QByteArray *encoding) const;
    int skipPast(int from, const char *end) const;

    const char *m_text;
    int m_size;
    int m_depthLimit;
    int m_attributeLimit;
    int m_nodeLimit;
    ReadMode m_mode = ReadMode::Unknown;
    XmlShape m_shape;
};

bool ShapeScan::startsWith(int i, const char *what) const
{
    for (int k = 0; what[k]; ++k) {
        if (at(i + k) != what[k])
            return false;
    }
    return true;
}

bool ShapeScan::startsWithNoCase(int i, const char *what) const
{
    for (int k = 0; what[k]; ++k) {
        if (at(i + k) == '\0' || asciiLower(at(i + k)) != asciiLower(what[k]))
            return false;
    }
    return true;
}

bool ShapeScan::enterUtf8()
{
    m_mode = ReadMode::Utf8;
    if (isWellFormedUtf8(m_text, m_size))
        return true;
    m_shape.malformedUtf8 = true;
    return false;
}

int ShapeScan::skipWhite(int i) const
{
    while (i < m_size) {
        // In UTF-8 mode TinyXML also steps over byte-order marks and U+FFFE, U+FFFF.
        if (m_mode == ReadMode::Utf8 && static_cast<unsigned char>(at(i)) == 0xef &&
            ((static_cast<unsigned char>(at(i + 1)) == 0xbb &&
              static_cast<unsigned char>(at(i + 2)) == 0xbf) ||
             (static_cast<unsigned char>(at(i + 1)) == 0xbf &&
              (static_cast<unsigned char>(at(i + 2)) & 0xfe) == 0xbe))) {
            i += 3;
            continue;
        }
        if (!isWhite(at(i)))
            break;
        ++i;
    }
    return i;
}

int ShapeScan::skipPast(int from, const char *end) const
{
    int i = from;
    while (i < m_size && !startsWith(i, end))
        ++i;
    return i < m_size ? i + int(qstrlen(end)) : m_size;
}

// Where TinyXML's read of one character of text or of an attribute value ends; -1 where the
// read fails. value, when given, gets the bytes TinyXML keeps of the character.
int ShapeScan::charEnd(int i, QByteArray *value) const
{
    const int step = m_mode == ReadMode::Utf8 ? utf8Step(static_cast<unsigned char>(at(i))) : 1;
    if (step == 1 && at(i) == '&')
        return entityEnd(i, value);
    if (value)
        value->append(m_text + i, qMin(step, m_size - i));
    return i + step;
}

// TinyXML's bytes of a character reference: the code in UTF-8 in UTF-8 mode (nothing from
// U+200000 up), otherwise its low byte.
void ShapeScan::appendReference(unsigned long code, QByteArray *value) const
{
    if (m_mode != ReadMode::Utf8 || code < 0x80) {
        value->append(char(code));
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : code < 0x200000 ? 4 : 0;
    static const unsigned char firstMark[5] = {0x00, 0x00, 0xc0, 0xe0, 0xf0};
    char bytes[4];
    for (int k = length - 1; k > 0; --k) {
        bytes[k] = char((code | 0x80) & 0xbf);
        code >>= 6;
    }
    if (length > 0) {
        bytes[0] = char(code | firstMark[length]);
        value->append(bytes, length);
    }
}

int ShapeScan::entityEnd(int i, QByteArray *value) const
{
    if (at(i + 1) == '#' && at(i + 2)) {
        // A character reference runs to the next ";", and is taken when the characters back
        // from there to its last "x" (or "#") are digits: whatever lies before them is passed
        // over, tags and quotes included.
        const bool hex = at(i + 2) == 'x';
        if (hex && !at(i + 3))
            return -1;
        int semicolon = i + (hex ? 3 : 2);
        while (semicolon < m_size && at(semicolon) != ';')
            ++semicolon;
        if (semicolon >= m_size)
            return -1;
        unsigned long code = 0;
        unsigned mult = 1;
        for (int k = semicolon - 1; at(k) != (hex ? 'x' : '#'); --k) {
            const char c = at(k);
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = unsigned(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = unsigned(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = unsigned(c - 'A' + 10);
            else
                return -1;
            // In 32 bits, as the parser multiplies: a long reference wraps there alike.
            code += static_cast<unsigned long>(mult * digit);
            mult *= hex ? 16 : 10;
        }
        if (value)
            appendReference(code, value);
        return semicolon + 1;
    }
    static const struct
    {
        const char *name;
        char c;
    } entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto &entity : entities) {
        if (startsWith(i, entity.name)) {
            if (value)
                value->append(entity.c);
            return i + int(qstrlen(entity.name));
        }
    }
    // An "&" that starts no reference TinyXML steps over and keeps nothing of: an encoding
    // of "&" is an empty one, which reads UTF-8.
    return i + 1;
}

// TinyXML's read of text up to the end character, past which it returns; -1 where the read
// fails or nothing follows. Element text is read with its blanks condensed. notBlank, when
// given, is set once a character kept is not a blank: TinyXML keeps a text node only then,
// also one whose read failed.
int ShapeScan::readText(int i, char end, bool condense, QByteArray *value, bool *notBlank) const
{
    if (condense) {
        i = skipWhite(i);
        if (i >= m_size)
            return -1;
    }
    QByteArray kept;
    kept.reserve(8);
    while (i < m_size && at(i) != end) {
        if (condense && isWhite(at(i))) {
            ++i;
        } else if (notBlank && !*notBlank) {
            // A reference may stand for a blank, or for nothing.
            kept.resize(0);
            if ((i = charEnd(i, &kept)) < 0)
                return -1;
            *notBlank = std::any_of(kept.cbegin(), kept.cend(), [](char c) { return !isWhite(c); });
        } else if ((i = charEnd(i, value)) < 0) {
            return -1;
        }
    }
    return i + 1 < m_size ? i + 1 : -1;
}

// TinyXML's read of one attribute: name, "=", a value quoted or not; -1 where it fails.
int ShapeScan::attributeEnd(int i, QByteArray *value) const
{
    i = skipWhite(i);
    if (!isNameStart(at(i)))
        return -1;
    while (i < m_size && isNameChar(at(i)))
        ++i;
    i = skipWhite(i);
    if (at(i) != '=')
        return -1;
    i = skipWhite(i + 1);
    if (i >= m_size)
        return -1;
    const char quote = at(i);
    if (quote == '"' || quote == '\'')
        return readText(i + 1, quote, false, value);
    for (; i < m_size && !isWhite(at(i)) && at(i) != '/' && at(i) != '>'; ++i) {
        if (at(i) == '"' || at(i) == '\'')
            return -1;
        if (value)
            value->append(at(i));
    }
    return i;
}

// TinyXML's read of a declaration: its version, encoding and standalone values are attributes
// (so a quoted ">" does not end it), anything else is passed over up to a blank or ">".
// encoding gets the last encoding value. -1 where the read fails.
int ShapeScan::declarationEnd(int i, QByteArray *encoding) const
{
    i += 5;
    while (i < m_size) {
        if (at(i) == '>')
            return i + 1;
        i = skipWhite(i);
        if (i >= m_size)
            return -1;
        if (startsWithNoCase(i, "encoding")) {
            encoding->clear();
            i = attributeEnd(i, encoding);
        } else if (startsWithNoCase(i, "version") || startsWithNoCase(i, "standalone")) {
            i = attributeEnd(i, nullptr);
        } else {
            while (i < m_size && at(i) != '>' && !isWhite(at(i)))
                ++i;
        }
        if (i < 0)
            return -1;
    }
    return -1;
}

XmlShape ShapeScan::run()
{
    if (static_cast<unsigned char>(at(0)) == 0xef && static_cast<unsigned char>(at(1)) == 0xbb &&
        static_cast<unsigned char>(at(2)) == 0xbf && !enterUtf8())
        return m_shape;
    // The open elements, each as the start and length of its name.
    std::vector<std::pair<int, int>> open;
    int i = skipWhite(0);
    while (i < m_size) {
        if (open.empty()) {
            // Anything but a tag at the top ends TinyXML's reading.
            if (at(i) != '<')
                break;
        } else if (at(i) != '<') {
            // Element text: TinyXML returns to the "<" that ends it, and keeps a node of it
            // unless it is blank.
            bool notBlank = false;
            i = readText(i, '<', true, nullptr, &notBlank);
            if (notBlank && ++m_shape.nodes > m_nodeLimit)
                return m_shape;
            if (i < 0)
                break;
            i = skipWhite(i - 1);
            continue;
        } else if (startsWith(i, "</")) {
            // Only its own end tag closes an element.
            const auto name = open.back();
            // The text need not end in a zero byte: nothing past its size is read.
            if (i + 2 + name.second > m_size ||
                std::memcmp(m_text + i + 2, m_text + name.first, size_t(name.second)) != 0)
                break;
            const int close = skipWhite(i + 2 + name.second);
            if (at(close) != '>')
                break;
            open.pop_back();
            i = skipWhite(close + 1);
            continue;
        }
        // Whatever starts here, TinyXML builds a node of it and keeps it, also where its read
        // fails: a declaration, a comment, CDATA, an element, or anything else up to ">".
        if (++m_shape.nodes > m_nodeLimit)
            return m_shape;
        if (startsWithNoCase(i, "<?xml")) {
            QByteArray encoding;
            i = declarationEnd(i, &encoding);
            if (i >= 0 && open.empty() && m_mode == ReadMode::Unknown) {
                // TinyXML takes the encoding as a C string: up to a zero character.
                encoding.truncate(int(qstrnlen(encoding.constData(), uint(encoding.size()))));
                const bool utf8 = encoding.isEmpty() || encoding.toLower().startsWith("utf-8") ||
                                  encoding.toLower().startsWith("utf8");
                if (!utf8)
                    m_mode = ReadMode::Legacy;
                else if (!enterUtf8())
                    return m_shape;
            }
        } else if (startsWith(i, "<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (startsWith(i, "<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
            if (i >= m_size)
                i = -1;
        } else if (!startsWith(i, "<!") && isNameStart(at(i + 1))) {
            // An element: TinyXML keeps it in the tree from here on, whatever follows.
            const int depth = int(open.size()) + 1;
            if (depth > m_shape.depth) {
                m_shape.depth = depth;
                if (depth > m_depthLimit)
                    return m_shape;
            }
            i = skipWhite(i + 1);
            const int nameStart = i;
            if (!isNameStart(at(i)))
                break;
            while (i < m_size && isNameChar(at(i)))
                ++i;
            const int nameLength = i - nameStart;
            int attributes = 0;
            bool opened = false;
            for (;;) {
                i = skipWhite(i);
                if (i >= m_size) {
                    i = -1;
                    break;
                }
                if (at(i) == '/') {
                    i = at(i + 1) == '>' ? i + 2 : -1;
                    break;
                }
                if (at(i) == '>') {
                    ++i;
                    opened = true;
                    break;
                }
                i = attributeEnd(i, nullptr);
                if (i < 0 || i >= m_size) {
                    i = -1;
                    break;
                }
                if (++attributes > m_shape.attributes) {
                    m_shape.attributes = attributes;
                    if (attributes > m_attributeLimit)
                        return m_shape;
                }
            }
            if (opened)
                open.emplace_back(nameStart, nameLength);
        } else {
            // "<!...", "<?..." and a "<" before no name: TinyXML reads them up to ">".
            i = skipPast(i + 1, ">");
        }
        if (i < 0)
            break;
        i = skipWhite(i);
    }
    return m_shape;
}

// TinyXML's parse of the padded text, on a worker when this is the application's main thread
// and the text is long: the main thread runs its events meanwhile (no user input), so the
// window paints; the parse itself is bounded by the checks before it.
void runParse(TiXmlDocument &doc, const QByteArray &padded)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (padded.size() <= kDirectParseBytes || !app || QThread::currentThread() != app->thread()) {
        doc.Parse(padded.constData());
        return;
    }
    QEventLoop loop;
    std::unique_ptr<QThread> worker(
        QThread::create([&doc, &padded] { doc.Parse(padded.constData()); }));
    // Queued to this thread: a parse that ends before the loop runs still ends it.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

} // namespace

XmlShape xmlShape(const QByteArray &text, int depthLimit, int attributeLimit, int nodeLimit)
{
    return ShapeScan(text, depthLimit, attributeLimit, nodeLimit).run();
}

int xmlNestingDepth(const QByteArray &text, int limit)
{
    return qMin(xmlShape(text, limit, INT_MAX).depth, limit + 1);
}

int xmlMostAttributes(const QByteArray &text, int limit)
{
    return qMin(xmlShape(text, INT_MAX, limit).attributes, limit + 1);
}

bool parseXmlDocument(TiXmlDocument &doc, const QByteArray &text, QString *error)
{
    doc.Clear();
    QString why;
    if (text.size() > kMaxXmlBytes) {
        why = QStringLiteral("The XML is longer than %1 bytes.").arg(kMaxXmlBytes);
    } else {
        const XmlShape shape = xmlShape(text, kMaxXmlDepth, kMaxXmlAttributes, kMaxXmlNodes);
        if (shape.malformedUtf8)
            why = QStringLiteral("The XML is read as UTF-8 but is not well-formed UTF-8.");
        else if (shape.depth > kMaxXmlDepth)
            why = QStringLiteral("The XML is nested deeper than %1 elements.").arg(kMaxXmlDepth);
        else if (shape.attributes > kMaxXmlAttributes)
            why = QStringLiteral("An element of the XML has more than %1 attributes.")
                      .arg(kMaxXmlAttributes);
        else if (shape.nodes > kMaxXmlNodes)
            why = QStringLiteral("The XML holds more than %1 parts (elements, texts, comments and "
                                 "other markup).")
                      .arg(kMaxXmlNodes);
    }
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    // The zero bytes after the text end TinyXML's read wherever it stops.
    QByteArray padded = text;
    padded.append(4, '\0');
    runParse(doc, padded);
    if (doc.Error()) {
        if (error)
            *error = QStringLiteral("The XML does not parse: %1 (row %2, column %3).")
                         .arg(QString::fromUtf8(doc.ErrorDesc()))
                         .arg(doc.ErrorRow())
                         .arg(doc.ErrorCol());
        return false;
    }
    return true;
}
