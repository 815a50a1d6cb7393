// CJavaPrintEngine: loading the JVM library, creating the machine and running a print job.
#include "print/CJavaPrintEngine.h"

#include "app/TabWndApp.h"
#include "ordane/Diagnostics.h"
#include "ordane/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace {
// Built during static initialisation, before main; destroyed at exit.
CJavaPrintEngine s_engine;

const char kPrintClass[] = "a/b/g6";
const char kClassPathOption[] = "-Djava.class.path=";
// Keeps SIGINT, SIGTERM and SIGHUP with the program after the machine is created.
char kReduceSignals[] = "-Xrs";
// The machine ends with the process, never shut down, so it could not remove its monitoring
// file under /tmp: it makes none.
char kNoPerfData[] = "-XX:-UsePerfData";
const char kFontCacheOption[] = "-Dpdfbox.fontcache=";
const char kSharedArchiveOption[] = "-XX:SharedArchiveFile=";
// An archive made for another JDK or jar is passed over; the machine says so on the error
// output unless told not to, and a person who set another JDK would read that after each start.
char kQuietArchive[] = "-Xlog:cds=off";
// The machine fitted to its work: a few prints of a few dozen pages, each a short burst in a
// process a person works in. Left to its defaults it sizes itself for a server (a heap of a
// quarter of the memory, a collector with threads and tables of its own, two compilers) and
// its start was most of a first print, its memory twice the program's.
// - One small collector: the collector that needs no threads or tables of its own.
// - A heap that starts at what a print of an ordinary return uses and grows only for a larger
//   one (no fixed ceiling: a return of thousands of slips still prints), and gives back what a
//   large print took once it is collected.
// - The quick compiler only: the optimising one pays off in long runs, never in a print.
// - The shared class archive where there is one, which spares reading, checking and loading
//   the classes it holds: the one the build makes of a print's classes beside the engine's
//   jar ("mr.jsa" beside "mr.jar"), else the JDK's own; an archive the machine finds made for
//   another JDK or jar it passes over, and the machine starts as before.
char kSmallCollector[] = "-XX:+UseSerialGC";
char kStartHeap[] = "-Xms16m";
char kMinHeapFree[] = "-XX:MinHeapFreeRatio=10";
char kMaxHeapFree[] = "-XX:MaxHeapFreeRatio=30";
char kQuickCompilerOnly[] = "-XX:TieredStopAtLevel=1";
char kSharedClasses[] = "-Xshare:auto";

// Copies prefix and value, ended, into a buffer of kOptionBufferSize; false, with nothing
// copied, when they would not fit.
bool fillOption(char *buffer, const char *prefix, const QByteArray &value)
{
    const size_t length = std::strlen(prefix);
    if (length + size_t(value.size()) + 1 > size_t(CJavaPrintEngine::kOptionBufferSize))
        return false;
    std::memcpy(buffer, prefix, length);
    std::memcpy(buffer + length, value.constData(), size_t(value.size()));
    buffer[length + size_t(value.size())] = '\0';
    return true;
}

// The class archive the build makes beside a class path of one jar, empty when there is none.
QByteArray sharedArchiveFor(const QString &classPath)
{
    if (!classPath.endsWith(QLatin1String(".jar")) || classPath.contains(QLatin1Char(':')))
        return QByteArray();
    const QString archive = classPath.left(classPath.size() - 4) + QStringLiteral(".jsa");
    return QFileInfo(archive).isFile() ? QFile::encodeName(archive) : QByteArray();
}

// PDFBox's font cache folder, in the user's own cache ($XDG_CACHE_HOME or ~/.cache) and made
// private: a fixed name in a shared folder would belong to whoever made it first.
QByteArray fontCacheFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/quorvandelle/pdfbox");
    return makePrivateFolder(folder) ? folder.toUtf8() : QByteArray();
}

using GetDefaultInitArgs = jint(JNICALL *)(void *);
using CreateJavaVm = jint(JNICALL *)(JavaVM **, void **, void *);

// The calls every job checks first, with their codes.
struct Required
{
    const char *name;
    const char *signature;
    int code;
};
const Required kLoadChecks[] = {
    {"<init>", "()V", CJavaPrintEngine::NoConstructor},
    {"do", "(Ljava/lang/String;)V", CJavaPrintEngine::NoPdfPathMethod},
    {"if", "(Ljava/lang/String;)V", CJavaPrintEngine::NoXmlPathMethod},
    {"a", "(Ljava/lang/String;)V", CJavaPrintEngine::NoOutputFolderMethod},
};

// Pops the job's local frame however the job ends.
class LocalFrame
{
public:
    explicit LocalFrame(JNIEnv *env) : m_env(env), m_pushed(env->PushLocalFrame(32) == 0) {}
    ~LocalFrame()
    {
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return m_pushed; }

private:
    JNIEnv *m_env;
    bool m_pushed;
};
} // namespace

CJavaPrintEngine &CJavaPrintEngine::instance()
{
    return s_engine;
}

CJavaPrintEngine::CJavaPrintEngine() = default;

CJavaPrintEngine::~CJavaPrintEngine()
{
    // A live machine still runs code of the library: it stays mapped until the process ends
    // (QLibrary's destructor does not unload).
    if (m_library && !m_vm)
        m_library->unload();
}

int CJavaPrintEngine::load()
{
    if (m_loaded)
        return 0;
    if (const TabWndApp *app = appInstance()) {
        m_pdfPath = app->config.PDFPATH;
        m_xmlPath = app->config.XMLPATH;
        m_classPath = app->config.JAVACLASSPATH;
    }
    // A process can create one machine: one kept from a failed class check is checked again.
    if (!m_vm) {
        CString path;
        if (const int code = locateJvmLibrary(path))
            return code;
        m_library = std::make_unique<QLibrary>(path);
    }
    const int code = createVM();
    if (code == 0)
        m_loaded = true;
    return code;
}

int CJavaPrintEngine::createVM()
{
    if (m_vm)
        return checkPrintClass();
    auto getDefaultArgs =
        reinterpret_cast<GetDefaultInitArgs>(m_library->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultArgs) {
        std::fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n",
                   stderr);
        return NoInitArgsEntry;
    }
    auto createJavaVm = reinterpret_cast<CreateJavaVm>(m_library->resolve("JNI_CreateJavaVM"));
    if (!createJavaVm) {
        std::fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return NoCreateVmEntry;
    }
    m_vmArgs = JavaVMInitArgs{};
    m_vmArgs.version = JNI_VERSION_1_2;
    if (getDefaultArgs(&m_vmArgs) != 0)
        return InitArgsFailed;

    // Cut, the class path would name another jar or folder: refused instead.
    if (!fillOption(m_classPathOption, kClassPathOption, m_classPath.toUtf8()))
        return ClassPathTooLong;

    m_options[0] = JavaVMOption{m_classPathOption, nullptr};
    m_options[1] = JavaVMOption{kReduceSignals, nullptr};
    m_options[2] = JavaVMOption{kNoPerfData, nullptr};
    m_vmArgs.nOptions = 3;
    for (char *fitted : {kSmallCollector, kStartHeap, kMinHeapFree, kMaxHeapFree,
                         kQuickCompilerOnly, kSharedClasses})
        m_options[m_vmArgs.nOptions++] = JavaVMOption{fitted, nullptr};
    // Without a folder, or with one too long for the buffer, the engine finds the same folder.
    const QByteArray fontCache = fontCacheFolder();
    if (!fontCache.isEmpty() && fillOption(m_fontCacheOption, kFontCacheOption, fontCache))
        m_options[m_vmArgs.nOptions++] = JavaVMOption{m_fontCacheOption, nullptr};
    const QByteArray archive = sharedArchiveFor(m_classPath);
    if (!archive.isEmpty() && fillOption(m_sharedArchiveOption, kSharedArchiveOption, archive)) {
        m_options[m_vmArgs.nOptions++] = JavaVMOption{m_sharedArchiveOption, nullptr};
        m_options[m_vmArgs.nOptions++] = JavaVMOption{kQuietArchive, nullptr};
    }
    m_vmArgs.version = JNI_VERSION_1_2;
    m_vmArgs.options = m_options;
    m_vmArgs.ignoreUnrecognized = JNI_FALSE;
    JavaVM *vm = nullptr;
    JNIEnv *env = nullptr;
    if (createJavaVm(&vm, reinterpret_cast<void **>(&env), &m_vmArgs) != 0)
        return CreateVmFailed;
    m_vm = vm;
    m_env = env;
    return checkPrintClass();
}

int CJavaPrintEngine::checkPrintClass()
{
    LocalFrame frame(m_env);
    if (!frame.pushed()) {
        takeException();
        return EngineException;
    }
    jclass cls = m_env->FindClass(kPrintClass);
    if (!cls) {
        takeException();
        return NoPrintClass;
    }
    for (const Required &r : kLoadChecks) {
        if (!method(cls, r.name, r.signature))
            return r.code;
    }
    method(cls, "for", "(Ljava/lang/String;)I");
    method(cls, "a", "(III)I");
    return 0;
}

bool CJavaPrintEngine::takeException()
{
    if (!m_env->ExceptionCheck())
        return false;
    m_env->ExceptionDescribe(); // logs to the standard error stream, and clears
    m_env->ExceptionClear();
    return true;
}

jmethodID CJavaPrintEngine::method(jclass cls, const char *name, const char *signature)
{
    jmethodID id = m_env->GetMethodID(cls, name, signature);
    if (!id)
        m_env->ExceptionClear(); // NoSuchMethodError: the caller reports the step
    return id;
}

jstring CJavaPrintEngine::newString(const CString &text)
{
    jstring s = m_env->NewString(reinterpret_cast<const jchar *>(text.utf16()), text.size());
    if (takeException())
        return nullptr;
    return s;
}

int CJavaPrintEngine::runPrintJob(const CString &returnFile, bool spouse, int printMode,
                                  int category, int entryId, int optionFlags,
                                  const CString &outputFolder, CString &pdfName,
                                  const CString &titlesFile)
{
    if (!m_env)
        return NoPrintClass;
    LocalFrame frame(m_env);
    if (!frame.pushed()) {
        takeException();
        return EngineException;
    }
    const int result = runJob(returnFile, spouse, printMode, category, entryId, optionFlags,
                              outputFolder, pdfName, titlesFile);
    // The engine keeps the mode of a PDF it writes over: the printed return is private too.
    if (result == 0 && !pdfName.isEmpty())
        makeFilePrivate(pdfName);
    return result;
}

int CJavaPrintEngine::runJob(const CString &returnFile, bool spouse, int printMode, int category,
                             int entryId, int optionFlags, const CString &outputFolder,
                             CString &pdfName, const CString &titlesFile)
{
    JNIEnv *env = m_env;
    jclass cls = env->FindClass(kPrintClass);
    if (!cls) {
        takeException();
        return NoPrintClass;
    }
    jmethodID ids[4] = {};
    for (int i = 0; i < 4; ++i) {
        ids[i] = method(cls, kLoadChecks[i].name, kLoadChecks[i].signature);
        if (!ids[i])
            return kLoadChecks[i].code;
    }
    const jmethodID construct = ids[0], setPdfPath = ids[1], setXmlPath = ids[2],
                    setOutputFolder = ids[3];
    const jmethodID getPdfName = method(cls, "a", "()Ljava/lang/String;");
    const jmethodID setFlags = method(cls, "if", "(I)V");
    if (!setFlags)
        return NoFlagsMethod;
    const jmethodID readFile = method(cls, "for", "(Ljava/lang/String;)I");
    if (!readFile)
        return NoReadMethod;
    const jmethodID writePdf = method(cls, "a", "(III)I");
    if (!writePdf)
        return NoWriteMethod;

    jobject job = env->NewObject(cls, construct);
    if (takeException() || !job)
        return ObjectNotCreated;
    const jmethodID doStep = method(cls, "do", "()V");
    if (!doStep)
        return NoDoStep;

    // From UTF-16, not NewStringUTF: that takes Java's modified UTF-8, which a path with a
    // character beyond the 16-bit range (or a NUL) in standard UTF-8 is not.
    jstring pdfPath = newString(m_pdfPath);
    if (!pdfPath)
        return PdfPathNotMade;
    if (!callVoid(job, setPdfPath, pdfPath))
        return EngineException;
    jstring xmlPath = newString(m_xmlPath);
    if (!xmlPath)
        return XmlPathNotMade;
    if (!callVoid(job, setXmlPath, xmlPath))
        return EngineException;

    CString folder = outputFolder;
    if (folder.isEmpty() && appInstance())
        folder = appInstance()->config.RetPdfPath;
    jstring folderText = newString(folder);
    if (!folderText || !callVoid(job, setOutputFolder, folderText) ||
        !callVoid(job, setFlags, jint(optionFlags)) || !callVoid(job, doStep))
        return EngineException;

    // The steps without arguments; "new" only when page headers are off, the print mode only
    // when it is not the normal print.
    const bool headers = !appInstance() || appInstance()->config.PrintHeader;
    const struct
    {
        const char *name;
        int code;
        bool wanted;
    } steps[] = {{"int", NoIntStep, true}, {"new", NoNewStep, !headers}, {"for", NoForStep, true}};
    for (const auto &step : steps) {
        if (!step.wanted)
            continue;
        const jmethodID id = method(cls, step.name, "()V");
        if (!id)
            return step.code;
        if (!callVoid(job, id))
            return EngineException;
    }
    if (printMode != 0) {
        const jmethodID setMode = method(cls, "a", "(I)V");
        if (!setMode)
            return NoPrintModeMethod;
        if (!callVoid(job, setMode, jint(printMode)))
            return EngineException;
    }

    // An engine without the step (a stand-in) needs no hand-off.
    const jmethodID setTitles =
        titlesFile.isEmpty() ? nullptr : method(cls, "titlesFile", "(Ljava/lang/String;)V");
    if (setTitles) {
        jstring titles = newString(titlesFile);
        if (!titles || !callVoid(job, setTitles, titles))
            return EngineException;
    }
    jstring file = newString(returnFile);
    if (!file)
        return ReturnPathNotMade;
    const jint read = env->CallIntMethod(job, readFile, file);
    if (takeException())
        return EngineException;
    qCInfo(lcDiagnostics, "read data: %d", int(read));
    if (read != 0 && read != 5166 && read != 5167)
        return ReadRefused;

    const jint written =
        env->CallIntMethod(job, writePdf, jint(spouse ? 1 : 0), jint(category), jint(entryId));
    if (takeException())
        return EngineException;
    qCInfo(lcDiagnostics, "write data: %d", int(written));
    if (written != 0)
        return WriteFailed;

    if (getPdfName) {
        auto name = static_cast<jstring>(env->CallObjectMethod(job, getPdfName));
        if (takeException())
            return EngineException;
        if (name) {
            const jsize length = env->GetStringLength(name);
            const jchar *chars = env->GetStringChars(name, nullptr);
            if (takeException() || !chars)
                return EngineException;
            pdfName = QString(reinterpret_cast<const QChar *>(chars), length);
            env->ReleaseStringChars(name, chars);
        }
    }
    return 0;
}

void CJavaPrintEngine::unload()
{
    if (m_vm)
        m_vm->DestroyJavaVM();
    if (m_library)
        m_library->unload();
    m_library.reset();
    m_vm = nullptr;
    m_env = nullptr;
    m_loaded = false;
}
