// A fuzz target's entry without libFuzzer: each file named, or each file of a folder named, in
// name order, goes to the target once. A fault the target finds stops the run as it would stop
// the fuzzer; an argument that names nothing readable fails the run.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Not every target has one.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir dir(path);
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else {
            files << path;
        }
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::printf("%s (%d bytes)\n", qPrintable(path), int(bytes.size()));
        std::fflush(stdout);
        // Exactly the file's bytes, without the zero a QByteArray keeps after them, as libFuzzer
        // hands them over: under the sanitizers a read past the end is caught here too.
        const std::unique_ptr<uint8_t[]> data(new uint8_t[size_t(bytes.size())]);
        std::memcpy(data.get(), bytes.constData(), size_t(bytes.size()));
        LLVMFuzzerTestOneInput(data.get(), size_t(bytes.size()));
        ++replayed;
    }
    std::printf("%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
