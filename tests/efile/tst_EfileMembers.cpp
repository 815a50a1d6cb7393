// The members of the filing library's writer and checks of the return, and those it defines for
// the editor (declared under "Defined in qv_efile" in ui/Form_Return.h). This binary links
// qv_efile and what it links, not the program's entry.
#include <QtTest>

#include "LinkedMembers.h"
#include "efile/ReturnFilingChecks.h"
#include "efile/ReturnFilingWriter.h"
#include "ui/Form_Return.h"

class TestEfileMembers : public QObject
{
    Q_OBJECT
private slots:
    void writerMembers();
    void checksMembers();
    void editorMembers();
};

void TestEfileMembers::writerMembers()
{
    // The T1 return XML, the line records, the envelope's header values and the T1135.
    QVERIFY(isDefined(&ReturnFilingWriter::generateReturnXml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeReturnPart1Xml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeSpouseDataXml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeMailingAddressXml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeDeceasedPartXml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeBankruptcyPartXml));
    QVERIFY(isDefined(&ReturnFilingWriter::generateNetfileRecords));
    QVERIFY(isDefined(&ReturnFilingWriter::makeSFDRecordsXml));
    QVERIFY(isDefined(&ReturnFilingWriter::makeSFDWrapperXml));
    QVERIFY(isDefined(&ReturnFilingWriter::fillNetfileHeaderValues));
    QVERIFY(isDefined(&ReturnFilingWriter::fillEfileHeaderValues));
    QVERIFY(isDefined(&ReturnFilingWriter::generateT1135Xml));
    // The barcode archive's blocks.
    QVERIFY(isDefined(&ReturnFilingWriter::isBarcodeEligible));
    QVERIFY(isDefined(&ReturnFilingWriter::countBarcodeSFDForms));
    QVERIFY(isDefined(&ReturnFilingWriter::fillT1BarcodeFixedData));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT1BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::fillSFDBarcodeFixedData));
    QVERIFY(isDefined(&ReturnFilingWriter::writeBarcodeStatementBlocks));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT776BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT2042BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT2121BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT2125BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT777BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeTL2BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT2091BarcodeBlock));
    QVERIFY(isDefined(&ReturnFilingWriter::writeT5013BarcodeBlocks));
}

void TestEfileMembers::checksMembers()
{
    QVERIFY(isDefined(&ReturnFilingChecks::checkNetfileEligibility));
    QVERIFY(isDefined(&ReturnFilingChecks::checkReFileBankruptcy));
    QVERIFY(isDefined(&ReturnFilingChecks::checkReFileRestrictions));
    QVERIFY(isDefined(&ReturnFilingChecks::checkT1135));
    QVERIFY(isDefined(&ReturnFilingChecks::prepareReFile));
    QVERIFY(isDefined(&ReturnFilingChecks::clearReFileFlag));
}

void TestEfileMembers::editorMembers()
{
    QVERIFY(isDefined(&Form_Return::setReFile));
    QVERIFY(isDefined(&Form_Return::checkReFileAllowed));
    QVERIFY(isDefined(&Form_Return::internetFiling));
    QVERIFY(isDefined(&Form_Return::validateT1135));
    QVERIFY(isDefined(&Form_Return::fileT1135Online));
}

QTEST_APPLESS_MAIN(TestEfileMembers)
#include "tst_EfileMembers.moc"
