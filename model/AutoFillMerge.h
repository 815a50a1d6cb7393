// The merge of downloaded Auto-fill data: the hook through which the download supplies it.
//
// FamilyTaxData::applyAutoFillData hands the downloaded record of one person to
// IndividualTaxData::mergeDownloadedTaxData, which belongs to the download subsystem; it
// installs the merge at start-up (entry). Until then nothing is merged and the result is
// Merged.
#pragma once

class DataAFR;
class IndividualTaxData;
class TDDTaxDataOnePerson;

// What a merge did, as a number.
enum class AutoFillMergeResult : int
{
    Merged = 0,
    // The record would take the person past the slips or forms a return file holds; nothing
    // was changed.
    TooManyEntries = 1,
};

// Merges the record into the person as the options select; an AutoFillMergeResult.
using AutoFillMerge = int (*)(IndividualTaxData &person, TDDTaxDataOnePerson *data,
                              DataAFR *options);

// Null puts back the default (merges nothing).
void setAutoFillMerge(AutoFillMerge merge);
AutoFillMerge autoFillMerge();
