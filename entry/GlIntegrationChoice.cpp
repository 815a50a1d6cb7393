// GlIntegrationChoice: QT_XCB_GL_INTEGRATION for the application's start.
#include "entry/GlIntegrationChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
const char kVariable[] = "QT_XCB_GL_INTEGRATION";
} // namespace

GlIntegrationChoice::GlIntegrationChoice()
{
    // Set, even to an empty text, it is the person's: Qt reads what the person wrote.
    if (qEnvironmentVariableIsSet(kVariable))
        return;
    m_madeHere = qputenv(kVariable, QByteArrayLiteral("none"));
}

GlIntegrationChoice::~GlIntegrationChoice()
{
    release();
}

void GlIntegrationChoice::release()
{
    if (!m_madeHere)
        return;
    qunsetenv(kVariable);
    m_madeHere = false;
}
