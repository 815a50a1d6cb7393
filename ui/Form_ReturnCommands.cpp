// Form_Return: the commands on the forms, slips and notes of the person on screen — sharing,
// adding, removing, ordering, the slip summary, province, de-coupling, planning, the optimiser
// and validation.
#include "ui/Form_Return.h"
#include "ui_Form_Return.h"

#include "app/MessageHelpers.h"
#include "app/TabWndApp.h"
#include "app/WaitCursor.h"
#include "calc/ValidationMsgGroup.h"
#include "marrow/FederalForms.h"
#include "marrow/FederalSchedules.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_TaxNote.h"
#include "marrow/TypeCodes.h"
#include "model/DataDlgChangeProv.h"
#include "model/DataShareAmtDlg.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/ReturnFile.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/DlgMsgWithLink.h"
#include "ordane/SafeFileWriter.h"
#include "pages/BaseTaxPage.h"
#include "ui/AddTaxFormDlg.h"
#include "ui/AddableForms.h"
#include "ui/DlgChangeFormOrder.h"
#include "ui/DlgValidationMsgs.h"
#include "ui/FolderView.h"
#include "ui/NeighbourServices.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <QUrl>

namespace {

// The return model's keys read here.
constexpr int kKeyReFileFlag = 2;
// Both keys are read through the family's getIntByKey/getTextByKey: kKeyReFileFlag by
// validateReturn, to pass the re-file mark on to the warnings check, and kKeyPersonName by
// showSlipSummary, to put the person's name in its dialog.
constexpr int kKeyPersonName = 17;

// Shown after both shareForm and shareSlip succeed; each passes it through tr() at the point of
// use, so the text is translated when shown, not here.
const char kSharedNotice[] = "Tax form/slip is shared to spouse's return, make sure shared tax "
                             "forms are claimed properly.";

// The selected tree entry of one kind, or null (nothing, or another kind, is selected).
TaxDataEntryStru *selectedOfKind(FolderView *tree, int wanted)
{
    // selectedEntry fills kind, type and id whatever is selected; starting kind at KindNone lets
    // the comparison below return null when the tree has no selection.
    int kind = FolderView::KindNone;
    int type = 0;
    int id = 0;
    void *entry = tree->selectedEntry(kind, type, id);
    return kind == wanted ? static_cast<TaxDataEntryStru *>(entry) : nullptr;
}

// One person's review messages and the name of the tab, freed when the command ends.
struct PersonMessages
{
    // The groups are owned here and freed in the destructor, so every early return of
    // validateReturn still frees them.
    std::list<ValidationMsgGroup *> groups;
    CString name;
    PersonMessages() = default;
    // Copying is refused because each copy's destructor would free the same groups a second time.
    PersonMessages(const PersonMessages &) = delete;
    PersonMessages &operator=(const PersonMessages &) = delete;
    ~PersonMessages() { freeValidationMsgGroups(groups); }
};

} // namespace

// ---- sharing with the spouse

void Form_Return::shareForm()
{
    // Every check below returns before the family is changed, so a refused share leaves both
    // returns as they were.
    if (!m_family)
        return;
    if (!m_family->isCoupled()) {
        showInformation(
            tr("Sharing tax form/slip can only be processed in a coupled return file."));
        return;
    }
    TaxDataEntryStru *entry = selectedOfKind(ui->treeFolderView, FolderView::KindForm);
    if (!entry || !entry->data)
        return;
    if (!IsFormSharable(entry->data->getType())) {
        showInformation(tr("This tax form cannot be shared."));
        return;
    }
    // A positive linkedId marks a form already twinned into the spouse's return; sharing again
    // would make a second twin.
    if (entry->linkedId > 0) {
        showInformation(tr("This tax form is already shared."));
        return;
    }
    // Sharing puts a twin into the spouse's return, which keeps the same bound as an add.
    IndividualTaxData *partner = m_family->getPartnerData();
    // The bound is checked against the spouse's form count, since that is the list the twin joins;
    // with no partner data the check is skipped.
    if (partner && !roomToAdd(partner->m_formList.size(), kMaxFormsAdded, tr("forms")))
        return;
    CTaxData_Form *form = entry->data;
    m_family->shareForm(form, 0);
    // The recalculation runs before the captions and result labels are refreshed, so they show the
    // amounts after sharing.
    m_family->Recalculate(0, form);
    refreshTreeCaptions(true, false);
    updateResultLabels();
    showInformation(tr(kSharedNotice), this);
}

void Form_Return::unshareForm()
{
    unshareSelected(FolderView::KindForm);
}

void Form_Return::shareSlip()
{
    if (!m_family)
        return;
    if (!m_family->isCoupled()) {
        showInformation(tr("Sharing tax form/slip can only be done in a coupled return file."));
        return;
    }
    TaxDataEntryStru *entry = selectedOfKind(ui->treeFolderView, FolderView::KindSlip);
    if (!entry || !entry->data)
        return;
    // Both refusals, a slip type that cannot be shared and a slip already linked, give the same
    // message.
    if (!IsSlipSharable(entry->data->getType()) || entry->linkedId > 0) {
        showInformation(tr("This tax slip cannot be shared."));
        return;
    }
    IndividualTaxData *partner = m_family->getPartnerData();
    if (partner && !roomToAdd(partner->m_slipList.size(), kMaxSlipsPerPerson, tr("slips")))
        return;
    CTaxData_Form *slip = entry->data;
    m_family->shareSlip(slip, 0);
    // The changed count decides only whether the form captions are refreshed; the slip captions
    // always are, because the shared slip changes its own caption.
    const int changed = m_family->Recalculate(1, slip);
    refreshTreeCaptions(changed != 0, true);
    updateResultLabels();
    showInformation(tr(kSharedNotice));
}

void Form_Return::unshareSlip()
{
    unshareSelected(FolderView::KindSlip);
}

void Form_Return::unshareSelected(int kind)
{
    const bool slip = kind == FolderView::KindSlip;
    if (!m_family)
        return;
    if (!m_family->isCoupled()) {
        // The slip's command says why; the form's is offered only in a coupled return.
        if (slip)
            showInformation(tr("Sharing tax form/slip can only be done in a coupled return file."));
        return;
    }
    TaxDataEntryStru *entry = selectedOfKind(ui->treeFolderView, kind);
    if (!entry || !entry->data)
        return;
    CTaxData_Form *item = entry->data;
    // Only an item the family reports as shared is unshared; for any other the command ends
    // silently.
    if (!(slip ? m_family->isSlipShared(item) : m_family->isFormShared(item)))
        return;
    if (slip)
        m_family->unshareSlip(item);
    else
        m_family->unshareForm(item);
    m_family->Recalculate(slip ? 1 : 0, item);
    // Form captions are not refreshed for either kind; slip captions only when a slip was
    // unshared.
    refreshTreeCaptions(false, slip);
    updateResultLabels();
    showInformation(slip ? tr("Tax slip is unshared from spouse's return.")
                         : tr("Tax form is unshared from spouse's return."));
}

// ---- adding

bool Form_Return::roomToAdd(int held, int most, const QString &what)
{
    // Strictly less than: with most 50, held 49 may add one more and held 50 may not.
    if (held < most)
        return true;
    // Past the bound the return would save and never open again.
    showInformation(tr("A person's return holds at most %1 %2; no more can be added.")
                        .arg(QLocale(QLocale::English).toString(most), what),
                    this);
    return false;
}

void Form_Return::addSlip(int slipCode)
{
    if (!m_family)
        return;
    IndividualTaxData *person = m_family->getCurrentPersonData();
    // The bound is checked before anything is made, so a refused add leaves the return unchanged.
    if (person && !roomToAdd(person->m_slipList.size(), kMaxSlipsPerPerson, tr("slips")))
        return;
    // A code without a slip class makes nothing; selecting would then fall on another item.
    TaxDataEntryStru *entry = m_family->addSlip(slipCode, 0, 0);
    if (!entry)
        return;
    // The slip section is rebuilt before selecting, because the new entry's id is not in the tree
    // until then.
    ui->treeFolderView->populateSlips();
    ui->treeFolderView->selectEntry(FolderView::KindSlip, entry->id);
}

void Form_Return::addNote()
{
    if (!m_family)
        return;
    IndividualTaxData *person = m_family->getCurrentPersonData();
    if (person && !roomToAdd(person->m_noteList.size(), kMaxNotesPerPerson, tr("notes")))
        return;
    // When the family makes no note, the tree is left as it was.
    if (!m_family->addNote(0))
        return;
    ui->treeFolderView->populateNotes();
    // Selects the note entry with id 0 once the notes section is rebuilt.
    ui->treeFolderView->selectEntry(FolderView::KindNote, 0);
}

void Form_Return::addTaxForm()
{
    if (!m_family)
        return;
    QList<int> provinces;
    m_family->getLoadedProvinces(provinces);
    QList<int> offered;
    // The dialog offers only the form types collected for the provinces loaded in this return.
    collectAddableForms(provinces, offered);
    int type = 0;
    {
        // The dialog is scoped so that it is gone before any message below is shown.
        AddTaxFormDlg dialog(offered, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        type = dialog.selectedFormType();
    }
    // A type of 0 means the dialog was accepted with nothing chosen.
    if (type == 0)
        return;
    // Only form types that may appear more than once get past an existing form of the same type.
    if (!IsMultipleForm(type) && m_family->hasForm(type)) {
        showInformation(tr("This tax form already exists in the tax return."), this);
        return;
    }
    IndividualTaxData *person = m_family->getCurrentPersonData();
    if (person && !roomToAdd(person->m_formList.size(), kMaxFormsAdded, tr("forms")))
        return;
    if (!m_family->addForm(type, 0, true, 0, true)) {
        showInformation(tr("Add form failed!"), this);
        return;
    }
    // Runs the editor's recalculation handler with no form or field, the same path an edited field
    // takes, so totals and labels follow the new form.
    onSignalCalc(nullptr, nullptr);
    refreshTreeCaptions(true, false);
}

// ---- removing and ordering

void Form_Return::removeSelectedItem()
{
    if (!m_family)
        return;
    FolderView *tree = ui->treeFolderView;
    int kind = FolderView::KindNone;
    int type = 0;
    int id = 0;
    // type and id are filled but not used here; kind alone picks the branch below.
    void *selected = tree->selectedEntry(kind, type, id);
    if (kind == FolderView::KindNone)
        return;
    IndividualTaxData *person = m_family->getCurrentPersonData();

    // The object goes only after its pages are closed and the editor lets go of it, so that
    // nothing on screen reads a freed form.
    auto closePages = [this]() {
        clearFormTabs();
        m_currentForm = nullptr;
    };

    if (kind == FolderView::KindForm) {
        auto *entry = static_cast<TaxDataEntryStru *>(selected);
        CTaxData_Form *form = entry ? entry->data : nullptr;
        if (!form || !person)
            return;
        // A form is kept when the person's data needs its type or the form itself is marked
        // required.
        if (person->isFormNeeded(entry->type) || form->isRequired()) {
            showInformation(tr("This tax form can NOT be removed, because it's mandatory or "
                               "necessary for other tax slips/forms."),
                            this);
            return;
        }
        // Unsharing happens before the removal and only after the person agrees; declining leaves
        // the form in both returns.
        if (m_family->isFormShared(form)) {
            if (!askQuestion(tr("The tax form is shared with spouse's tax return. Do you want to "
                                "un-share it and continue removing the tax form?"),
                             this))
                return;
            m_family->unshareForm(form);
        }
        // Pages close and the form is freed only when the tree item was really removed, so a
        // failed removal leaves the form open on screen.
        if (tree->removeSelectedTreeItem()) {
            closePages();
            m_family->removeForm(form, true);
        }
    } else if (kind == FolderView::KindSlip) {
        auto *entry = static_cast<TaxDataEntryStru *>(selected);
        CTaxData_Form *slip = entry ? entry->data : nullptr;
        if (!slip)
            return;
        if (m_family->isSlipShared(slip)) {
            if (!askQuestion(tr("The tax slip is shared with spouse's tax return. Do you want to "
                                "un-share it and continue removing the tax slip?")))
                return;
            m_family->unshareSlip(slip);
        }
        if (tree->removeSelectedTreeItem()) {
            closePages();
            m_family->removeSlip(slip);
        }
    } else if (kind == FolderView::KindNote) {
        auto *entry = static_cast<TaxNoteEntryStru *>(selected);
        TaxData_TaxNote *note = entry ? entry->data : nullptr;
        if (note && tree->removeSelectedTreeItem()) {
            closePages();
            m_family->removeNote(note);
        }
    } else if (kind != FolderView::KindResult) {
        // A result entry falls through to the recalculation below with nothing removed; any other
        // kind ends here.
        return;
    }

    // -1 with no form recalculates after any of the three removals; the counts of changes choose
    // which captions are rebuilt.
    const int changed = m_family->Recalculate(-1, nullptr);
    refreshTreeCaptions(kind == FolderView::KindForm || changed != 0, kind == FolderView::KindSlip);
    updateResultLabels();
}

void Form_Return::changeFormOrder()
{
    if (!m_family)
        return;
    // The dialog reorders the current person's forms; only an accepted dialog rebuilds the form
    // captions.
    DlgChangeFormOrder dialog(m_family->getCurrentPersonData(), this);
    if (dialog.exec() == QDialog::Accepted)
        refreshTreeCaptions(true, false);
}

// ---- slip summary

QString Form_Return::slipSummaryPath()
{
    TabWndApp *app = appInstance();
    // With no application instance the folder is empty and the path starts with the separator
    // alone.
    const QString folder = app ? QString(app->config.RetPath) : QString();
    // With RetPath "C:/Returns" and a default file name "<name>", this gives
    // "C:/Returns\<name>_SlipSummary.html" on Windows, since QDir::separator() is native.
    return folder + QDir::separator() + QString(m_family->getPersonDefaultFileName()) +
           QStringLiteral("_SlipSummary.html");
}

void Form_Return::showSlipSummary()
{
    if (!m_family)
        return;
    const QString path = slipSummaryPath();
    bool written = false;
    {
        // The wait cursor covers only building and writing the page; it is restored before any
        // message or dialog appears.
        WaitCursorScope wait;
        QString html;
        QTextStream out(&html);
        out << "<html><head><title>Slip Summary</title></head><body>";
        m_family->writeSlipSummary(out);
        out << "</body></html>";
        out.flush();
        // The whole page is built in memory first, then written in one call, as UTF-8.
        written = writeFileSafely(path, html.toUtf8());
    }
    if (!written) {
        // A link to a file that is not there would only open an error page.
        showInformation(
            tr("The slip summary file cannot be written: ") + QDir::toNativeSeparators(path), this);
        return;
    }
    // The name of the person whose summary was written goes in the dialog beside the link.
    CString name;
    m_family->getTextByKey(kKeyPersonName, name);
    DlgMsgWithLink dialog(tr("Tax Slips Summary"), this);
    dialog.setMsg1(tr("click this link to view the tax slips summary for"));
    dialog.setMsg2(name);
    dialog.setLink(QUrl::fromLocalFile(path).toString());
    dialog.exec();
}

// ---- province, de-coupling, planning and the optimiser

void Form_Return::changeProvince()
{
    if (!m_family || !m_family->getCurrentPersonData())
        return;
    NeighbourServices &services = neighbourServices();
    // The province dialog is reached through the neighbour services; when the entry is not set,
    // the command is reported as not available in this build.
    if (!services.changeProvince) {
        showNotAvailable(tr("Change Tax Province"), this);
        return;
    }
    DataDlgChangeProv answers;
    // Only a result of 1 goes on; any other leaves the return unchanged.
    if (services.changeProvince(this, answers) != 1)
        return;
    const int oldProvince = m_family->getCurrentPersonData()->m_province;
    const int newProvince = answers.fld_NewTaxProv.value();
    if (oldProvince == newProvince) {
        showInformation(tr("Tax return province is not changed!"), this);
        return;
    }
    // The old province's forms go away with its plug-in: nothing on screen may still show one.
    int kind = FolderView::KindNone;
    int type = 0;
    int id = 0;
    // The selection is noted before the tabs are cleared so that the same kind and id can be
    // selected again after the rebuild.
    ui->treeFolderView->selectedEntry(kind, type, id);
    clearFormTabs();
    m_currentForm = nullptr;
    m_family->changeProvince(oldProvince, newProvince,
                             answers.fld_ChgBoth.value() == DataDlgChangeProv::ChangeBothPersons);
    m_family->Recalculate(0, nullptr);
    refreshTreeCaptions(true, true);
    // The refund beside the tree and in the status bar are the new province's at once.
    updateResultLabels();
    // Clearing first makes selecting the same entry again a real change of selection, so its pages
    // are opened anew.
    ui->treeFolderView->clearSelection();
    ui->treeFolderView->selectEntry(kind, id);
    showInformation(tr("Tax return file is changed to the new province, you need to save file the "
                       "confirm the changes."),
                    this);
}

void Form_Return::decoupleReturn()
{
    if (!m_family || !m_family->isCoupled())
        return;
    NeighbourServices &services = neighbourServices();
    if (!services.decoupleReturn) {
        showNotAvailable(tr("De-Couple Return"), this);
        return;
    }
    // The dialog may free the forms on screen, so the pages let go of them first.
    int kind = FolderView::KindNone;
    int type = 0;
    int id = 0;
    FolderView *tree = ui->treeFolderView;
    // The selection is noted so that a cancelled dialog can select it again below.
    tree->selectedEntry(kind, type, id);
    clearFormTabs();
    m_currentForm = nullptr;
    // Any result but 1 means nothing was de-coupled; the pages are reopened by selecting the entry
    // again.
    if (services.decoupleReturn(this) != 1) {
        tree->clearSelection();
        tree->selectEntry(kind, id);
        return;
    }
    WaitCursorScope wait;
    // m_switching stays set while the person list, the tree and the T1 are rebuilt, and is cleared
    // at the end.
    m_switching = true;
    m_family->Recalculate(-1, nullptr);
    clearFormTabs();
    // The person list and the tree are rebuilt from scratch, since the return no longer has two
    // persons.
    m_family->fillPersonComboBox(ui->comboBox, false);
    tree->buildSections(m_family);
    tree->selectEntry(FolderView::KindForm, 0);
    if (CTaxData_Form *t1 = m_family->getForm(FormType::T1, false))
        openForm(0, t1);
    // A null file path leaves the de-coupled return with no file name, like one never saved.
    setFilePath(nullptr);
    m_switching = false;
}

void Form_Return::taxPlanning()
{
    if (!m_family)
        return;
    NeighbourServices &services = neighbourServices();
    if (!services.taxPlanning) {
        showNotAvailable(tr("Tax Planning"), this);
        return;
    }
    // The planning service works on a copy, so nothing it does reaches the open return.
    FamilyTaxData copy(m_family->routingFlag());
    copy = *m_family;
    services.taxPlanning(copy, this);
    // The copy's data is freed before the copy goes out of scope.
    copy.freeAllData();
}

void Form_Return::optimizeReturn()
{
    if (!m_family)
        return;
    if (!m_family->isCoupled()) {
        showInformation(tr("Right now, optimize function is only targeted coupled tax return for "
                           "married/common-law tax returns."));
        return;
    }
    // The forms looked up here are T1032 with false and Schedule 9 with true as the last argument;
    // the T1032s may be null, and so do not exist for one or both persons.
    IndividualTaxData *taxpayer = m_family->taxpayer();
    IndividualTaxData *spouse = m_family->spouse();
    auto *t1032Taxpayer =
        dynamic_cast<TaxData_T1032_New *>(taxpayer->getForm(FormType::T1032, 0, false));
    auto *t1032Spouse =
        dynamic_cast<TaxData_T1032_New *>(spouse->getForm(FormType::T1032, 0, false));
    // Checked before anything is added: a refused command leaves the return as it was.
    if (t1032Taxpayer && t1032Spouse && t1032Taxpayer->transferer.value() != 0 &&
        t1032Spouse->transferer.value() != 0) {
        showInformation(tr("Please answer who is the pension transferer in form T1032 first."));
        return;
    }
    NeighbourServices &services = neighbourServices();
    if (!services.shareAmounts || !services.optimizeReturn) {
        showNotAvailable(tr("Optimize"), this);
        return;
    }

    DataShareAmtDlg amounts;
    auto *sch9Taxpayer = dynamic_cast<TaxData_Sch9 *>(taxpayer->getForm(FormType::SCH9, 0, true));
    auto *sch9Spouse = dynamic_cast<TaxData_Sch9 *>(spouse->getForm(FormType::SCH9, 0, true));
    if (sch9Taxpayer)
        amounts.fld_Donation_1_Claimed = sch9Taxpayer->totalDonations();
    if (sch9Spouse)
        amounts.fld_Donation_2_Claimed = sch9Spouse->totalDonations();
    // The source is the person whose transferer value is 0, the taxpayer first; its maximum and
    // elected amount go into both pension fields.
    TaxData_T1032_New *source = nullptr;
    if (t1032Taxpayer && t1032Taxpayer->transferer.value() == 0)
        source = t1032Taxpayer;
    else if (t1032Spouse && t1032Spouse->transferer.value() == 0)
        source = t1032Spouse;
    // The most the pensioner's election can split, as the calculation bounds it.
    if (source) {
        amounts.fld_Pension_1 = source->maxSplit.value();
        amounts.fld_Pension_2 = source->maxSplit.value();
        amounts.fld_Pension_1_Claimed = source->electedAmount.value();
        amounts.fld_Pension_2_Claimed = source->electedAmount.value();
    }
    // Only a return that had both halves of the election before the wizard takes the split.
    const bool bothElections = t1032Taxpayer && t1032Spouse;
    // The wizard's answers come back in amounts; any result but 1 leaves the return unchanged.
    if (services.shareAmounts(this, amounts) != 1)
        return;

    // The optimiser reports the split through this value; it runs on a copy of the return.
    double split = 0;
    int code = 0;
    {
        FamilyTaxData copy(m_family->routingFlag());
        copy = *m_family;
        code = services.optimizeReturn(copy, amounts, this, split);
        copy.freeAllData();
    }
    // "No Change and Close" leaves the open return as it was.
    if (code != 1 || !bothElections)
        return;
    WaitCursorScope wait;
    // Both pointers are non-null here because bothElections was checked; each T1032 gets the
    // election and the same split amount.
    for (TaxData_T1032_New *t1032 : {t1032Taxpayer, t1032Spouse}) {
        t1032->election = true;
        t1032->electedAmount = split;
    }
    m_family->Recalculate(-1, nullptr);
    refreshPages();
    updateResultLabels();
}

// ---- validation and the re-file mark

int Form_Return::validateReturn(Edition edition, bool offerWarnings, bool askBeforeErrors)
{
    if (!m_family)
        return 0;
    // On a coupled return both lists are filled; otherwise only the first is.
    PersonMessages first;
    PersonMessages second;
    const bool coupled = m_family->isCoupled();
    // The flag flips between the two calls below, so one list holds the person on screen and the
    // other the partner.
    const bool spouseOnScreen = m_family->getCurrentPersonIndex() == PersonSpouse;
    int count = 0;
    if (coupled) {
        count =
            m_family->collectCheckMessages(edition, first.groups, first.name, spouseOnScreen, true);
        count += m_family->collectCheckMessages(edition, second.groups, second.name,
                                                !spouseOnScreen, false);
    } else {
        count = m_family->collectCheckMessages(edition, first.groups, first.name, false, false);
    }

    // A passing return gives 0 even when the warnings were viewed.
    if (count == 0) {
        if (offerWarnings &&
            askQuestion(tr("This tax return passes validation check, there are no errors "
                           "found.\n\nDo you want to view the warning message?"))) {
            int reFile = 0;
            // The re-file mark is read as 0 when the key is absent, so the warnings check runs as
            // a first filing.
            m_family->getIntByKey(kKeyReFileFlag, reFile);
            m_family->preCheckReturn(Edition::NetFile, reFile != 0, mainWindowWidget());
        }
        return 0;
    }
    // When the person declines, the count is still returned, so callers can tell a failing return
    // from a passing one.
    if (askBeforeErrors &&
        !askQuestion(tr("This return contains validation errors. Do you want to view the "
                        "validation errors?")))
        return count;
    // The dialog shows the first person's messages, and the second's only for a coupled return.
    DlgValidationMsgs dialog(this);
    dialog.showMessages(first.name, first.groups, coupled, second.name, second.groups);
    dialog.resize(750, 650);
    dialog.exec();
    return count;
}

void Form_Return::unsetReFile()
{
    // Same not-available fallback as the other neighbour services.
    NeighbourServices &services = neighbourServices();
    if (!services.clearReFileFlag) {
        showNotAvailable(tr("Un-set Return for ReFile"), this);
        return;
    }
    // The pages are refreshed after the service ran, so they show the return as it left it.
    services.clearReFileFlag(this);
    refreshPages();
}
