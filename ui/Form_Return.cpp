// Form_Return: construction, file identity, person switch, recalculation, saving and events.
#include "ui/Form_Return.h"
#include "ui_Form_Return.h"

#include "app/MessageHelpers.h"
#include "app/TabWndApp.h"
#include "app/WaitCursor.h"
#include "marrow/BusinessForms.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1New.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/ReturnFile.h"
#include "model/TaxDataEntryStru.h"
#include "ordane/MyEvent.h"
#include "ordane/SafeFileWriter.h"
#include "pages/BaseTaxPage.h"
#include "pages/ScrollTaxForm.h"
#include "ui/ActionShowReturn.h"
#include "ui/EditorRules.h"
#include "ui/NeighbourServices.h"
#include "ui/TreeViewDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString separatorText()
{
    TabWndApp *app = appInstance();
    return app && !app->separator.isEmpty() ? app->separator : QString(QDir::separator());
}

} // namespace

Form_Return::Form_Return(const QFileInfo *file, FamilyTaxData *family, QWidget *parent,
                         int returnNumber, int fontSize)
    : QWidget(parent), ui(new Ui::Form_Return), m_fontSize(fontSize), m_returnNumber(returnNumber),
      m_family(family)
{
    WaitCursorScope wait;
    ui->setupUi(this);
    ui->tabForm->setUsesScrollButtons(true);
    ui->tabForm->setElideMode(Qt::ElideRight);
    connect(ui->tabForm, &QTabWidget::currentChanged, this, &Form_Return::syncPageAt);

    m_label = QStringLiteral("Return %1").arg(returnNumber);
    m_showAction = new ActionShowReturn(this, QString(), this);
    m_showAction->setObjectName(m_label);
    setFilePath(file);
    if (file) {
        QString path;
        fullFilePath(path);
        stampFile(path);
    }
    // The forms panel comes hidden from the form, so the splitter does not style it with the
    // plain style while taking it in: each widget in it is styled once, here, with its sheets.
    applyBackgroundColor();
    ui->frame->ensurePolished();
    ui->frame->show();

    if (m_family) {
        bool spouseLast = false;
        int kind = 0;
        int id = 0;
        m_family->personalSettings().getLastView(spouseLast, kind, id);
        m_family->fillPersonComboBox(ui->comboBox, m_family->isCoupled() && spouseLast);
    }
    ui->treeFolderView->buildSections(m_family);
    ui->treeFolderView->setItemDelegate(new TreeViewDelegate(this));
    ui->treeFolderView->selectEntry(0, 0);
    if (m_family) {
        TaxDataEntryStru *t1 = m_family->findFormEntry(FormType::T1, 0, false);
        if (t1 && t1->data)
            openForm(0, t1->data);
        m_snapshot = new FamilyTaxData(m_family->routingFlag());
        *m_snapshot = *m_family;
    }
    updateRecentFileRecord();
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
}

Form_Return::~Form_Return()
{
    // The tabs go after this object's own members: their removal must not reach it.
    disconnect(ui->tabForm, nullptr, this, nullptr);
    for (FamilyTaxData *family : {m_family, m_snapshot}) {
        if (family) {
            family->freeAllData();
            delete family;
        }
    }
    m_family = m_snapshot = nullptr;
    // The pages belong to their tabs, which go with the editor.
    m_pages.clear();
    delete m_showAction;
}

ActionShowReturn *Form_Return::showAction() const
{
    return m_showAction;
}

void Form_Return::setTreeMenuFiller(std::function<void(int kind, QMenu *menu)> filler)
{
    ui->treeFolderView->setMenuFiller(std::move(filler));
}

FolderView *Form_Return::folderView() const
{
    return ui->treeFolderView;
}

QTabWidget *Form_Return::tabWidget() const
{
    return ui->tabForm;
}

QSplitter *Form_Return::splitter() const
{
    return ui->splitter;
}

// ---- identity

void Form_Return::setFilePath(const QFileInfo *file)
{
    if (file) {
        m_folder = QDir::toNativeSeparators(file->absolutePath());
        m_fileName = file->fileName();
    } else {
        m_folder.clear();
        m_fileName.clear();
    }
    if (m_showAction)
        m_showAction->setText(m_label + QStringLiteral(" - ") + displayName());
}

QString Form_Return::displayName() const
{
    if (!hasFileName())
        return tr("Untitled (unsaved)");
    return m_folder + QDir::separator() + m_fileName;
}

void Form_Return::fullFilePath(QString &path) const
{
    path = m_folder + separatorText() + m_fileName;
}

bool Form_Return::hasFileName() const
{
    return !m_folder.isEmpty() && !m_fileName.isEmpty();
}

RecentFileRecord Form_Return::updateRecentFileRecord()
{
    TabWndApp *app = appInstance();
    if (!m_family || !hasFileName() || !app)
        return RecentFileRecord::NotRecorded;
    CString taxpayer;
    CString spouse;
    m_family->getPersonNames(taxpayer, spouse);
    QString path;
    fullFilePath(path);
    app->recordRecentReturn(taxpayer, spouse, CString(path));
    return RecentFileRecord::Recorded;
}

bool Form_Return::isModified() const
{
    return m_family && m_snapshot && m_family->isDifferent(*m_snapshot);
}

bool Form_Return::getFieldText(int key, CString &text)
{
    return m_family && m_family->getTextByKey(key, text);
}

// ---- person selector

void Form_Return::on_comboBox_currentIndexChanged(int)
{
    if (m_switching || !m_family)
        return;
    const int oldIndex = m_family->getCurrentPersonIndex();
    const int newIndex = ui->comboBox->currentData().toInt();
    if (oldIndex == newIndex)
        return;
    WaitCursorScope wait;
    int kind = 0;
    int type = 0;
    int id = 0;
    FolderView *tree = ui->treeFolderView;
    tree->selectedEntry(kind, type, id);
    m_family->personalSettings().setPersonView(oldIndex == PersonSpouse, kind, id);
    m_family->setCurrentPersonIndex(newIndex);
    if (m_family->getCurrentPersonIndex() == oldIndex)
        return;
    m_switching = true;
    tree->clearSlipItems();
    tree->clearFormItems();
    tree->clearNoteItems();
    clearFormTabs();
    m_currentForm = nullptr;
    tree->populateAll();
    m_switching = false;
    m_family->personalSettings().getPersonView(newIndex == PersonSpouse, kind, id);
    tree->selectEntry(kind, id);
    emit statusTextChanged(m_family->getPersonIncomeSummary());
}

// ---- recalculation

void Form_Return::onSignalCalc(CTaxData_Form *form, CField *)
{
    if (!m_family)
        return;
    const int before = m_family->getFormCount(0);
    const int changed = m_family->Recalculate(form ? form->getKind() : -1, form);
    const int after = m_family->getFormCount(0);
    for (BaseTaxPage *page : qAsConst(m_pages))
        page->refresh();
    refreshTreeCaptions(after != before || changed != 0, false);
    updateResultLabels();
}

void Form_Return::commitCurrentPage()
{
    if (m_pages.isEmpty())
        return;
    auto *scroll = qobject_cast<ScrollTaxForm *>(ui->tabForm->currentWidget());
    if (!scroll)
        return;
    auto *page = qobject_cast<BaseTaxPage *>(scroll->getCtntWgt());
    if (!page)
        return;
    page->commit();
    onSignalCalc(m_currentForm, nullptr);
}

void Form_Return::refreshTreeCaptions(bool forms, bool slips)
{
    FolderView *tree = ui->treeFolderView;
    if (forms)
        tree->populateForms();
    else
        tree->refreshFormCaptions();
    if (slips)
        tree->populateSlips();
    else
        tree->refreshSlipCaptions();
}

void Form_Return::updateResultLabels()
{
    QString summary;
    updateResultLabels(summary);
}

void Form_Return::updateResultLabels(QString &summary)
{
    CString taxpayer;
    CString spouse;
    CString familyLine;
    if (m_family) {
        summary = m_family->getPersonIncomeSummary();
        m_family->getBalanceTexts(taxpayer, spouse, familyLine);
    }
    emit statusTextChanged(summary);
    ui->lblResultLine1->setText(taxpayer);
    ui->lblResultLine2->setText(spouse);
    ui->lblResultLine3->setText(familyLine);
}

// ---- saving and closing

int Form_Return::saveToFile(QString &path, bool backupAllowed)
{
    return save(path, backupAllowed, true);
}

int Form_Return::save(QString &path, bool backupAllowed, bool mayCancel)
{
    WaitCursorScope wait;
    if (m_family) {
        int kind = 0;
        int type = 0;
        int id = 0;
        ui->treeFolderView->selectedEntry(kind, type, id);
        m_family->personalSettings().setPersonView(
            m_family->getCurrentPersonIndex() == PersonSpouse, kind, id);
    }
    fullFilePath(path);
    const int result = m_family ? writeReturn(path, backupAllowed, mayCancel)
                                : resultNumber(ReturnFileResult::WriteFailed);
    saveSplitterSizes();
    return result;
}

int Form_Return::saveAfterFiling(bool backupAllowed)
{
    QString path;
    return save(path, backupAllowed, false);
}

void Form_Return::stampFile(const QString &path)
{
    m_stampedPath = path;
    m_fileStamp = FileStamp::of(path);
}

int Form_Return::writeReturn(const QString &path, bool backupAllowed, bool mayCancel)
{
    TabWndApp *app = appInstance();
    ReturnSaveRequest request;
    // The version on disk this save may replace: the one this window read or last wrote, or,
    // once the person has answered about it, the one another window or program wrote. Another
    // file (Save As, a ReFile copy) chosen as new has nothing of this window's to compare.
    request.agreed = m_fileStamp;
    request.checkStamp = path == m_stampedPath;
    if (backupAllowed && app && app->config.SaveBackup)
        request.backupPath = backupPathFor(QFileInfo(path), separatorText());
    // The window is drawn while one of the user's other saves of the file ends; nothing the
    // person types reaches it meanwhile.
    request.betweenTries = [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The copy's name as the question gave it, so their file is kept where the person was told.
    QString copyPath;
    const bool keepOpened = m_keepOpenedFile && path == m_stampedPath;
    if (keepOpened) {
        copyPath = otherCopyPathFor(QFileInfo(path), separatorText());
        request.theirsCopyPath = copyPath;
    }
    for (;;) {
        const ReturnSaveOutcome outcome = saveReturnGuarded(*m_family, path, AppEdition, request);
        if (outcome.step == ReturnSaveStep::Saved) {
            if (!outcome.problem.isEmpty())
                showInformation(
                    tr("The return was saved to %1, but the file could not be locked against "
                       "another window's or program's save at the same moment, because %2. It "
                       "was checked for changes before it was replaced.")
                        .arg(QDir::toNativeSeparators(path), outcome.problem),
                    this);
            if (keepOpened && !request.theirsCopyPath.isEmpty())
                showInformation(tr("The return file as it was opened, with its texts whole, was "
                                   "kept as %1.")
                                    .arg(QDir::toNativeSeparators(copyPath)),
                                this);
            m_keepOpenedFile = false;
            m_stampedPath = path;
            m_fileStamp = outcome.written;
            // A return whose forms changed since the last snapshot needs a whole new copy, or
            // it would still count as modified after the save.
            if (!m_snapshot->assignValuesFrom(*m_family))
                *m_snapshot = *m_family;
            updateRecentFileRecord();
            return 0;
        }
        if (outcome.step != ReturnSaveStep::ChangedOnDisk)
            return reportUnsaved(outcome, path, copyPath);
        // The person is asked with the lock let go, so that no other save waits on the answer;
        // the file is checked again under the lock once answered.
        copyPath = otherCopyPathFor(QFileInfo(path), separatorText());
        const int answer = askAboutChangedFile(path, copyPath, mayCancel);
        if (answer == QMessageBox::Yes) {
            request.theirsCopyPath.clear();
        } else if (answer == QMessageBox::No || !mayCancel) {
            // A box closed without an answer cancels where that may be; after a filing their
            // file is kept, which loses nothing.
            request.theirsCopyPath = copyPath;
        } else {
            return resultNumber(ReturnFileResult::SaveCancelled);
        }
        request.agreed = outcome.onDisk;
    }
}

int Form_Return::reportUnsaved(const ReturnSaveOutcome &outcome, const QString &path,
                               const QString &copyPath)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QString text;
    int result = resultNumber(ReturnFileResult::WriteFailed);
    switch (outcome.step) {
    case ReturnSaveStep::LockBusy:
        text = tr("The return file %1 is being saved by another window or program; this return "
                  "was not saved. Save it again in a moment.")
                   .arg(shownPath);
        break;
    case ReturnSaveStep::CopyFailed:
        text = tr("The other copy of the return file could not be kept as %1; this return was "
                  "not saved.")
                   .arg(QDir::toNativeSeparators(copyPath));
        break;
    case ReturnSaveStep::TooLarge:
        result = resultNumber(ReturnFileResult::TooLarge);
        text = tr("The return file could not be saved to %1. It holds more forms, slips or notes "
                  "than a return file can hold; the file as last saved is unchanged.")
                   .arg(shownPath);
        break;
    default:
        // Otherwise the user would believe the return was saved.
        text = tr("The return file could not be saved to %1: %2.")
                   .arg(shownPath, saveFailureCause(outcome.error));
        break;
    }
    showInformation(text, this);
    return result;
}

int Form_Return::askAboutChangedFile(const QString &path, const QString &copyPath, bool mayCancel)
{
    const QString keepMine = tr("'Yes' to keep mine: this return replaces it");
    const QString keepTheirs = tr("'No' to keep theirs as a copy, %1, and save this return")
                                   .arg(QDir::toNativeSeparators(copyPath));
    const QString question =
        tr("The return file %1 was changed by another window or program since this window "
           "opened or last saved it.\n\n")
            .arg(QDir::toNativeSeparators(path)) +
        (mayCancel ? tr("%1, %2, or 'Cancel' saving").arg(keepMine, keepTheirs)
                   : tr("%1, or %2").arg(keepMine, keepTheirs));
    return askQuestionButtons(question, this,
                              mayCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                        : QMessageBox::Yes | QMessageBox::No);
}

bool Form_Return::confirmClose(QString &path)
{
    if (!hasFileName()) {
        if (!askQuestion(tr("You haven't save this return file, confirm 'Yes' to discard this "
                            "return file?"),
                         nullptr))
            return false;
        clearFormTabs();
        return true;
    }
    if (isModified()) {
        const int answer = askQuestionButtons(
            tr("Do you want to save changed data to return file before closing?\n\n'Yes' to "
               "save it, 'No' to discard changes, or 'Cancel' closing"),
            this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        // A save that failed keeps the return open, or its changes would be lost.
        if (answer == QMessageBox::Yes && saveToFile(path, true) != 0)
            return false;
        clearFormTabs();
        return true;
    }
    clearFormTabs();
    return true;
}

// ---- events

bool Form_Return::event(QEvent *event)
{
    switch (int(event->type())) {
    case MyEvent::RefreshPages:
        refreshPages();
        return true;
    case MyEvent::GotoForm:
        if (auto *forward = dynamic_cast<EventForwardEdit *>(event))
            askGotoForm(forward->formType());
        return true;
    case MyEvent::T183SendForSignature:
        requestSignature(FormType::T183, tr("Send T183 for E-Signature"));
        return true;
    case MyEvent::RC71SendForSignature:
        requestSignature(FormType::RC71, tr("Send RC71 for E-Signature"));
        return true;
    case MyEvent::T183SignatureStatus:
        requestSignatureStatus(FormType::T183);
        return true;
    case MyEvent::RC71SignatureStatus:
        requestSignatureStatus(FormType::RC71);
        return true;
    case MyEvent::CopyAddressToT2125:
        copyAddressToBusinessForm(FormType::T2125, m_currentForm);
        refreshPages();
        return true;
    case MyEvent::CopyPreparerToBoth:
        if (m_family)
            m_family->fillPreparerInfo();
        refreshPages();
        return true;
    case MyEvent::CopyAddressToSpouse:
        if (m_family && m_family->syncSpouseMailingAddress())
            showInformation(tr("Mailing address is copied into spouse's return!"), this);
        return true;
    default:
        return QWidget::event(event);
    }
}

void Form_Return::requestSignature(int formType, const QString &command)
{
    NeighbourServices &services = neighbourServices();
    if (services.sendFormForSignature)
        services.sendFormForSignature(this, formType);
    else
        showNotAvailable(command, this);
}

void Form_Return::requestSignatureStatus(int formType)
{
    NeighbourServices &services = neighbourServices();
    if (services.querySignatureStatus)
        services.querySignatureStatus(this, formType);
    else
        showNotAvailable(tr("E-signature status"), this);
}

void Form_Return::askGotoForm(int formType)
{
    const FormInfoRow *row = formInfo(formType);
    const QString name = row && row->name ? QString::fromLatin1(row->name) : QString();
    if (askQuestion(tr("Do you want to go to form [%1]").arg(name), this))
        gotoForm(formType);
}

AddressCopy Form_Return::copyAddressToBusinessForm(int, CTaxData_Form *form)
{
    if (!form)
        return AddressCopy::NoForm;
    auto *t1 =
        m_family ? dynamic_cast<TaxData_T1New *>(m_family->getForm(FormType::T1, false)) : nullptr;
    if (!t1)
        return AddressCopy::NoT1;
    auto *business = dynamic_cast<TaxData_T2125_New *>(form);
    if (!business)
        return AddressCopy::NotBusinessForm;
    business->businessAddress = t1->GetFullAddressWithoutPostcode(11);
    business->businessCity = t1->city.value();
    business->businessProvince = t1->mailingProvince.value();
    business->businessPostalCode = t1->postalCode.value();
    return AddressCopy::Copied;
}

void Form_Return::gotoForm(int formType)
{
    if (formType == 0 || !m_family)
        return;
    WaitCursorScope wait;
    const int provincial = m_family->getLinkedProvincialFormType(formType);
    if (provincial != 0 && !m_family->findFormEntry(provincial, 0, true))
        return;
    TaxDataEntryStru *entry = m_family->findFormEntry(formType, 0, true);
    if (!entry)
        return;
    refreshTreeCaptions(true, false);
    ui->treeFolderView->selectEntry(0, entry->id);
}
