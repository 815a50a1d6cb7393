// ReturnFilingWriter: the bytes filing makes of a person's return. The return holds the data;
// its formats live here: the T1 return XML and its pieces, the line records, the filing
// envelope's header values, the T1135 statement and the blocks of the barcode archive.
#pragma once

#include "efile/FilingPerson.h"
#include "efile/T1135XmlResult.h"
#include "ordane/CString.h"
#include "ordane/Edition.h"
#include "ordane/TemplateEngine.h"

#include <QByteArray>
#include <QString>
#include <vector>

class CMemoryBlock;
class CTaxData_T5013;
class SFDBarcodeFixedData;
class T1ReturnBarcodeFixedData;
class TaxData_T1New;
class TaxData_T2042New;
class TaxData_T2091;
class TaxData_T2121New;
class TaxData_T2125_New;
class TaxData_T776New;
class TaxData_T777New;
class TaxData_TL2_New;
struct NetfileGenObjParamStru;

class ReturnFilingWriter : private FilingPerson
{
public:
    // Writes the person's return, or that of the person on screen (nothing when no one is
    // shown). The writer reads the return through the model's members, which are not const;
    // only the line records in XML write into it (markSchedule8).
    using FilingPerson::FilingPerson;

    // The T1 return XML and its pieces for the edition, appended to out.
    void generateReturnXml(QString &out, Edition edition) const;
    void makeReturnPart1Xml(QString &out, Edition edition) const;
    void makeSpouseDataXml(QString &out) const;
    void makeMailingAddressXml(QString &out) const;
    void makeDeceasedPartXml(QString &out) const;
    void makeBankruptcyPartXml(QString &out) const;
    // The line records, in the parameter record's kind (in XML they also mark Schedule 8 on
    // the T1); the statements' financial-data records and the T2091 records, each giving the
    // number of records written.
    void generateNetfileRecords(Edition edition, NetfileGenObjParamStru &param) const;
    int makeSFDRecordsXml(Edition edition, NetfileGenObjParamStru &param) const;
    int makeSFDWrapperXml(Edition edition, NetfileGenObjParamStru &param) const;
    // The filing envelope's header values.
    void fillNetfileHeaderValues(TemplateValues &values, int agreement, CString &email,
                                 double &balance, int testCase) const;
    void fillEfileHeaderValues(TemplateValues &values, int esign) const;
    // The T1135 statement on its own: made, no T1135, or a template failed.
    T1135XmlResult generateT1135Xml(QString &out) const;

    // The barcode archive's blocks: who is eligible, the statement count, the T1 record and
    // block, and the statement blocks in the archive's order. They change nothing in the
    // return.
    bool isBarcodeEligible() const;
    int countBarcodeSFDForms() const;
    void fillT1BarcodeFixedData(T1ReturnBarcodeFixedData &record) const;
    void writeT1BarcodeBlock(CMemoryBlock &block) const;
    void fillSFDBarcodeFixedData(SFDBarcodeFixedData &record) const;
    void writeBarcodeStatementBlocks(std::vector<QByteArray> &blocks) const;
    void writeT776BarcodeBlock(TaxData_T776New &form, CMemoryBlock &block, int blockNumber) const;
    void writeT2042BarcodeBlock(TaxData_T2042New &form, CMemoryBlock &block, int blockNumber) const;
    void writeT2121BarcodeBlock(TaxData_T2121New &form, CMemoryBlock &block, int blockNumber) const;
    void writeT2125BarcodeBlock(int type, TaxData_T2125_New &form, CMemoryBlock &block,
                                int blockNumber) const;
    void writeT777BarcodeBlock(TaxData_T777New &form, CMemoryBlock &block, int blockNumber) const;
    void writeTL2BarcodeBlock(TaxData_TL2_New &form, CMemoryBlock &block, int blockNumber) const;
    void writeT2091BarcodeBlock(TaxData_T2091 &form, CMemoryBlock &block, int blockNumber) const;
    // Appends a block per active part, numbering on from the counter.
    void writeT5013BarcodeBlocks(CTaxData_T5013 &form, std::vector<QByteArray> &blocks,
                                 int &counter) const;

private:
    // The one write filing makes into the return: the T1 keeps, saved with it, whether the
    // last return XML carried the Schedule 8 indicators (8) or not (-1). Only the XML kind
    // marks it: the value map serves the barcode archive of a save, which must leave the return
    // as it is.
    static void markSchedule8(TaxData_T1New &t1, bool indicatorsWritten);
};
