// A save that never ends, for the batch tests: the program's start-up under the program's own
// name (so its saves keep their records where the program keeps them), then a save over the
// file named first that writes the given number of bytes, says "saving" and waits to be killed.
#include "app/TabWndApp.h"
#include "ordane/SafeFileWriter.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char **argv)
{
    std::unique_ptr<TabWndApp> app(TabWndApp::createInstance(argc, argv));
    if (argc < 3)
        return 2;
    QCoreApplication::setApplicationName(QStringLiteral("quorvandelle"));
    if (app->startUp() != StartUpResult::Done)
        return 3;
    SafeFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes(QByteArray(argv[2]).toInt(), 'r');
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 4;
    std::puts("saving");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
