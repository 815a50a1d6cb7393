// MainWindow: the slots of the editor's commands on forms, slips and notes; each commits the
// page on screen (which recalculates) and hands the command to the editor shown.
#include "ui/MainWindow.h"

#include "app/TabWndApp.h"
#include "ui/Form_Return.h"

void MainWindow::addSlip(int slipCode)
{
    if (Form_Return *editor = committedEditor())
        editor->addSlip(slipCode);
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->addTaxForm();
}

void MainWindow::on_actionValidate_Return_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->validateReturn(AppEdition, true, false);
}

void MainWindow::onAdd_a_tax_note()
{
    if (Form_Return *editor = committedEditor())
        editor->addNote();
}

void MainWindow::onSlipSummary()
{
    if (Form_Return *editor = committedEditor())
        editor->showSlipSummary();
}

void MainWindow::on_actionRemove_Selected_Slip_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->removeSelectedItem();
}

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->removeSelectedItem();
}

void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->shareForm();
}

void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->unshareForm();
}

void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->shareSlip();
}

void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->unshareSlip();
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->changeFormOrder();
}

void MainWindow::on_actionChange_Tax_Province_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->changeProvince();
}

void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    Form_Return *editor = committedEditor();
    if (!editor)
        return;
    editor->decoupleReturn();
    // The title names the return's file, which de-coupling forgets.
    updateTitleAndActions();
}

void MainWindow::on_actionTax_Planning_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->taxPlanning();
}

void MainWindow::on_actionOptimize_triggered()
{
    if (Form_Return *editor = committedEditor())
        editor->optimizeReturn();
}

void MainWindow::on_actionUn_set_Return_for_ReFile_triggered()
{
    Form_Return *editor = committedEditor();
    if (!editor)
        return;
    editor->unsetReFile();
    // As after setting the mark: the result lines follow the return's new state.
    updateTitleAndActions();
}
