// The pages of the form base, the generic page every form has unless it makes its own, and of
// the summary, the Result page.
#include "marrow/CTaxData_Form.h"
#include "marrow/FormTables.h"
#include "marrow/TaxData_T1KSNew.h"
#include "pages/GenericTaxPage.h"
#include "pages/ResultSummaryPage.h"

void CTaxData_Form::createPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    const QString title = m_kind == KindSlip     ? slipTitle(m_code)
                          : m_kind == KindWizard ? taxWizardName(m_code)
                                                 : formName(m_code);
    auto *page = new GenericTaxPage(this, parent, title.isEmpty() ? tr("General") : title);
    // Made when the page is first shown, after it takes its style sheets: a row made before
    // would be styled twice, and a table in it measured again for each change of style.
    page->setDeferredRows([page]() {
        page->addAllFields();
        page->finishRows();
    });
    pages.append(page);
}

void TaxData_T1KSNew::createPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new ResultSummaryPage(this, parent));
}
