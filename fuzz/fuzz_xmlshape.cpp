// The check before TinyXML against TinyXML itself under libFuzzer: on any text the check lets
// through, TinyXML's tree is no deeper, no element of it has more attributes and it holds no
// more nodes than the check found; where TinyXML reads the text without error, the two agree
// exactly.
#include "ordane/XmlParse.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <tinyxml.h>
#include <vector>

namespace {

struct TreeShape
{
    int depth = 0;
    int attributes = 0;
    int nodes = 0;
};

// Walked without recursion: a tree the check let through too deep must fail here, not crash.
TreeShape treeShape(const TiXmlDocument &doc)
{
    TreeShape shape;
    std::vector<std::pair<const TiXmlNode *, int>> todo;
    for (const TiXmlNode *child = doc.FirstChild(); child; child = child->NextSibling())
        todo.emplace_back(child, 1);
    while (!todo.empty()) {
        const auto [node, depth] = todo.back();
        todo.pop_back();
        ++shape.nodes;
        const TiXmlElement *element = node->ToElement();
        if (!element)
            continue;
        shape.depth = std::max(shape.depth, depth);
        int attributes = 0;
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            ++attributes;
        shape.attributes = std::max(shape.attributes, attributes);
        for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling())
            todo.emplace_back(child, depth + 1);
    }
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const XmlShape checked = xmlShape(text, kMaxXmlDepth, kMaxXmlAttributes);
    if (checked.malformedUtf8 || checked.depth > kMaxXmlDepth ||
        checked.attributes > kMaxXmlAttributes)
        return 0; // refused: TinyXML never sees it
    // The program parses the text with zero bytes after it.
    QByteArray padded(reinterpret_cast<const char *>(data), int(size));
    padded.append(4, '\0');
    TiXmlDocument doc;
    doc.Parse(padded.constData());
    const TreeShape tree = treeShape(doc);
    if (tree.depth > checked.depth || tree.attributes > checked.attributes ||
        tree.nodes > checked.nodes)
        __builtin_trap();
    if (!doc.Error() && (tree.depth != checked.depth || tree.attributes != checked.attributes ||
                         tree.nodes != checked.nodes))
        __builtin_trap();
    return 0;
}
