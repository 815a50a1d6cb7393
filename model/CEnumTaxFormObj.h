// The visitor bases of a person's walks over forms, slips, notes and wizard data.
#pragma once

struct TaxDataEntryStru;
struct TaxNoteEntryStru;
struct TaxWizardEntryStru;

// Each keeps the count of entries its default visit saw; a visit returning false stops the
// walks of forms, slips and notes. A concrete visitor may be deleted through its base.
class CEnumTaxFormObj
{
public:
    virtual ~CEnumTaxFormObj() = default;
    virtual bool visit(TaxDataEntryStru *entry, void *param);
    virtual bool begin(void *param);
    virtual bool end(void *param);

    int m_count = 0;
};

class CEnumTaxSlipObj
{
public:
    virtual ~CEnumTaxSlipObj() = default;
    virtual bool visit(TaxDataEntryStru *entry, void *param);
    virtual bool begin(void *param);
    virtual bool end(void *param);

    int m_count = 0;
};

class CEnumTaxNoteObj
{
public:
    virtual ~CEnumTaxNoteObj() = default;
    virtual bool visit(TaxNoteEntryStru *entry, void *param);

    int m_count = 0;
};

class CEnumTaxWizardObj
{
public:
    virtual ~CEnumTaxWizardObj() = default;
    virtual bool visit(TaxWizardEntryStru *entry, void *param);

    int m_count = 0;
};
