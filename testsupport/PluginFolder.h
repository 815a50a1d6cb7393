// PluginFolder: a test's own plug-in folder of links to the real or the test plug-ins, with the
// digest table of what it holds.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <functional>

struct TestPluginRecorder;

class PluginFolder
{
public:
    // Makes the folder and points the plug-in manager at it; the destructor points it back.
    // The folder's digest table starts as the build's table of the real plug-ins.
    PluginFolder();
    ~PluginFolder();

    QString path() const { return m_dir.path(); }
    // The full path the manager loads for the province.
    QString pluginPath(int province) const;
    // Links the real plug-in of the province under its own name, or under the name of the
    // province given as under (a plug-in installed in another's place).
    bool linkRealPlugin(int province, int under = 0);
    // Links the test plug-in built for the province and hands it the recorder; builtFor names
    // the test plug-in of another province to link under this one's name, listed as this
    // one's (a table that vouches for the wrong file).
    bool linkTestPlugin(int province, TestPluginRecorder *recorder, int builtFor = 0);
    // Copies the real plug-in of the province under its own name with its bytes changed (cut
    // short, a range zeroed).
    bool copyRealPlugin(int province, const std::function<void(QByteArray &)> &change);
    // Copies the real plug-in of the province under its own name, cut to its first bytes (a
    // copy stopped short).
    bool copyCutRealPlugin(int province, qint64 bytes);
    // Copies the real plug-in of the province under its own name, of its own size but damaged
    // inside: the first bytes (at most 64 KiB) of its dynamic section or of its code zeroed, or
    // with oneByte the first byte of the part changed.
    enum class Part
    {
        DynamicSection,
        Code
    };
    bool copyDamagedRealPlugin(int province, Part part, bool oneByte = false);
    // Links a library without the plug-in export under the province's name.
    bool linkNoExportLibrary(int province);
    // Rewrites the folder's digest table with the given rows (file name, SHA-256).
    bool writeDigestTable(const QMap<QString, QByteArray> &rows);
    const QMap<QString, QByteArray> &digestRows() const { return m_rows; }

private:
    bool link(const QString &target, int province);
    // Lists the file name of the province with the digest the build recorded for builtName.
    bool listAs(int province, const QMap<QString, QByteArray> &built, const QString &builtName);

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_testDigests;
    QMap<QString, QByteArray> m_rows;
    QList<int> m_recorded; // the provinces whose recorder slot this folder set
};
