// Who carries a barcode archive, how many statement blocks it holds, and their order.
#include "efile/BarcodeArchiveSource.h"

#include "efile/ReturnFilingWriter.h"

#include "marrow/BusinessForms.h"
#include "marrow/CheckSIN.h"
#include "marrow/FederalForms.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/IndividualTaxData.h"
#include "ordane/BarcodeItems.h"

bool ReturnFilingWriter::isBarcodeEligible() const
{
    const TaxData_T1New *t1 = t1Form();
    if (!t1 || t1->sin.IsEmptyIfRemoveBlank())
        return false;
    const QString sin = t1->sin.value();
    if (sin == QLatin1String("000000000") || !CheckSIN(QString::fromUtf8(sin.toUtf8())))
        return false;
    if (sin.startsWith(QLatin1Char('0')))
        return false;
    return !t1->IsEmmigrant() && !t1->IsImmigrant();
}

int ReturnFilingWriter::countBarcodeSFDForms() const
{
    const TaxData_T1New *t1 = t1Form();
    if (!t1 || t1->IsBankrupt())
        return 0;
    int count = 0;
    for (const TaxDataEntryStru *entry : m_person->m_formList) {
        if (entry->type == FormType::T1163 || entry->type == FormType::T1273)
            continue;
        if (entry->type == FormType::T5013) {
            if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(entry->data))
                count += t5013->GetCountOfBarcodeSFDForms();
        } else if (IsSFDForm(entry->type)) {
            ++count;
        }
    }
    count -= m_person->getFormCount(FormType::T777S);
    return qMax(0, count);
}

namespace {

// Writes the form's block through the writer's member for its class; false when the form is
// of another class.
template <typename Form>
bool writeBlockAs(const ReturnFilingWriter &writer, CTaxData_Form &form,
                  void (ReturnFilingWriter::*write)(Form &, CMemoryBlock &, int) const,
                  CMemoryBlock &block, int blockNumber)
{
    auto *typed = dynamic_cast<Form *>(&form);
    if (!typed)
        return false;
    (writer.*write)(*typed, block, blockNumber);
    return true;
}

// One statement's block for a row of the archive's order; false when the form is not of the
// row's class.
bool writeStatementBlock(const ReturnFilingWriter &writer, int row, CTaxData_Form &form,
                         CMemoryBlock &block, int blockNumber)
{
    switch (row) {
    case FormType::T776:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeT776BarcodeBlock, block,
                            blockNumber);
    case FormType::T2042:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeT2042BarcodeBlock, block,
                            blockNumber);
    case FormType::T2121:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeT2121BarcodeBlock, block,
                            blockNumber);
    case FormType::T2125:
    case FormType::T2125C:
        if (auto *t2125 = dynamic_cast<TaxData_T2125_New *>(&form)) {
            writer.writeT2125BarcodeBlock(row, *t2125, block, blockNumber);
            return true;
        }
        return false;
    case FormType::T777:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeT777BarcodeBlock, block,
                            blockNumber);
    case FormType::TL2:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeTL2BarcodeBlock, block,
                            blockNumber);
    case FormType::T2091:
        return writeBlockAs(writer, form, &ReturnFilingWriter::writeT2091BarcodeBlock, block,
                            blockNumber);
    default:
        return false;
    }
}

} // namespace

void ReturnFilingWriter::writeBarcodeStatementBlocks(std::vector<QByteArray> &blocks) const
{
    // The rows of the archive's order; the last takes both T2091 types, in list order.
    const int order[] = {FormType::T776,  FormType::T2042,  FormType::T2121,
                         FormType::T2125, FormType::T2125C, FormType::T5013,
                         FormType::T777,  FormType::TL2,    FormType::T2091};
    if (!m_person)
        return;
    int blockNumber = 0;
    CMemoryBlock block;
    for (int row : order) {
        for (TaxDataEntryStru *entry : m_person->m_formList) {
            const bool inRow = row == FormType::T2091 ? entry->type == FormType::T2091 ||
                                                            entry->type == FormType::T2091WS
                                                      : entry->type == row;
            if (!inRow || !entry->data)
                continue;
            if (row == FormType::T5013) {
                if (auto *t5013 = dynamic_cast<CTaxData_T5013 *>(entry->data))
                    writeT5013BarcodeBlocks(*t5013, blocks, blockNumber);
                continue;
            }
            block.Init();
            if (!writeStatementBlock(*this, row, *entry->data, block, blockNumber + 1))
                continue; // another class than the row's: passed over
            ++blockNumber;
            blocks.push_back(block.bytes());
        }
    }
}

bool makeBarcodeArchiveBlocks(const IndividualTaxData &constPerson, BarcodeArchiveBlocks &blocks)
{
    // The writers read the person through the form layer's non-const members; in the value-map
    // kind the line records leave every form as it was (two saves give the same bytes).
    const ReturnFilingWriter writer(const_cast<IndividualTaxData &>(constPerson));
    if (!writer.isBarcodeEligible())
        return false;
    CMemoryBlock t1Block;
    writer.writeT1BarcodeBlock(t1Block);
    blocks.t1Block = t1Block.bytes();
    const int count = writer.countBarcodeSFDForms();
    if (count == 1 || count == 2)
        writer.writeBarcodeStatementBlocks(blocks.sfdBlocks);
    return true;
}

void installBarcodeArchiveSource()
{
    setBarcodeArchiveSource(makeBarcodeArchiveBlocks);
}
