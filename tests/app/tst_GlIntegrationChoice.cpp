// The GL integration the program starts with: none unless the person chose one, and the
// person's environment as it was once the application has started.
#include <QtTest>

#include "entry/GlIntegrationChoice.h"

namespace {
const char kVariable[] = "QT_XCB_GL_INTEGRATION";
} // namespace

class TestGlIntegrationChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void releasedOnEnd();
};

void TestGlIntegrationChoice::choice_data()
{
    QTest::addColumn<bool>("personSet");
    QTest::addColumn<QByteArray>("personValue");
    QTest::addColumn<QByteArray>("duringStart");
    QTest::addColumn<bool>("madeHere");
    QTest::newRow("not set") << false << QByteArray() << QByteArray("none") << true;
    QTest::newRow("GLX asked") << true << QByteArray("xcb_glx") << QByteArray("xcb_glx") << false;
    QTest::newRow("EGL asked") << true << QByteArray("xcb_egl") << QByteArray("xcb_egl") << false;
    QTest::newRow("none asked") << true << QByteArray("none") << QByteArray("none") << false;
    QTest::newRow("set empty") << true << QByteArray("") << QByteArray("") << false;
}

void TestGlIntegrationChoice::choice()
{
    QFETCH(bool, personSet);
    QFETCH(QByteArray, personValue);
    QFETCH(QByteArray, duringStart);
    QFETCH(bool, madeHere);
    qunsetenv(kVariable);
    if (personSet)
        qputenv(kVariable, personValue);
    GlIntegrationChoice choice;
    QCOMPARE(choice.madeHere(), madeHere);
    QVERIFY(qEnvironmentVariableIsSet(kVariable));
    QCOMPARE(qgetenv(kVariable), duringStart);
    choice.release();
    QCOMPARE(choice.madeHere(), false);
    // The person's environment again: their own setting, or none at all.
    QCOMPARE(qEnvironmentVariableIsSet(kVariable), personSet);
    QCOMPARE(qgetenv(kVariable), personValue);
    choice.release();
    QCOMPARE(qEnvironmentVariableIsSet(kVariable), personSet);
    qunsetenv(kVariable);
}

void TestGlIntegrationChoice::releasedOnEnd()
{
    qunsetenv(kVariable);
    {
        GlIntegrationChoice choice;
        QCOMPARE(qgetenv(kVariable), QByteArray("none"));
    }
    QVERIFY(!qEnvironmentVariableIsSet(kVariable));
}

QTEST_APPLESS_MAIN(TestGlIntegrationChoice)
#include "tst_GlIntegrationChoice.moc"
