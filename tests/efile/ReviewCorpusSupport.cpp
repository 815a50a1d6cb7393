#include "ReviewCorpusSupport.h"
#include "efile/ReturnFilingWriter.h"

void ReviewCorpusFixture::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_plugins = std::make_unique<PluginFolder>();
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::ON));
    QVERIFY(m_plugins->linkRealPlugin(ProvinceCode::QC));
    m_presenter = std::make_unique<ScriptedPresenter>();
    TabWndApp *app = appInstance();
    app->openDatabase(m_dir->path());
    QSqlQuery("delete from tb_history").exec();
    QSqlQuery("delete from tb_taxpayers").exec();
    app->config.SaveBackup = 0;
    app->config.FilingReport = false;
    // Testing mode keeps a copy of the XML the command made in the run folder while the
    // submission dialog is up; it also skips the season's first day, which test_efile_netfile
    // covers.
    app->config.MODEDEBUG = true;
    // The warnings before filing are shown and gone through, as a person who reads them does.
    app->config.NoWarningMsg = false;
    app->runPath = runPath();
    QVERIFY(QDir().mkpath(runPath()));
    setNow(QDateTime(QDate(2026, 3, 16), QTime(10, 15)));
    installFilingServices(neighbourServices());
}

void ReviewCorpusFixture::cleanup()
{
    delete MainWindow::instance(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    neighbourServices() = NeighbourServices();
    appInstance()->config.MODEDEBUG = false;
    setNow();
    m_presenter.reset();
    m_plugins.reset();
    m_dir.reset();
}

// ---- typing into the pages

void amount(CTaxData_Form *form, const char *name, double value)
{
    if (auto *field = typedField<CFloatField>(form, name))
        field->setValue(value);
}

void text(CTaxData_Form *form, const char *name, const QString &value)
{
    if (auto *field = typedField<CStringField>(form, name))
        field->setValue(value);
}

void choose(CTaxData_Form *form, const char *name, int code)
{
    if (auto *field = typedField<CIntField>(form, name))
        field->setValue(code);
}

void day(CTaxData_Form *form, const char *name, const QDate &value)
{
    if (auto *field = typedField<CDateField>(form, name))
        field->setDate(value);
}

void tick(CTaxData_Form *form, const char *name)
{
    if (auto *field = typedField<CBoolField>(form, name))
        field->setValue(true);
}

void tableRow(CTaxData_Form *form, const char *name, int row, const QList<double> &cells)
{
    auto *table = typedField<CTableField>(form, name);
    if (!table)
        return;
    for (int column = 0; column < cells.size(); ++column) {
        if (table->columnType(column) == FieldType::Int)
            table->intAt(row, column).setValue(int(cells[column]));
        else
            table->amountAt(row, column).setValue(cells[column]);
    }
}

void tableCells(CTaxData_Form *form, const char *name, int row, const QVariantList &cells)
{
    auto *table = typedField<CTableField>(form, name);
    if (!table)
        return;
    for (int column = 0; column < cells.size(); ++column) {
        const QVariant &cell = cells[column];
        if (!cell.isValid())
            continue;
        switch (table->columnType(column)) {
        case FieldType::String:
            table->textAt(row, column) = cell.toString();
            break;
        case FieldType::Date:
            table->dateAt(row, column) = cell.toDate();
            break;
        case FieldType::Int:
            table->intAt(row, column).setValue(cell.toInt());
            break;
        default:
            table->amountAt(row, column).setValue(cell.toDouble());
            break;
        }
    }
}

// ---- the person's road through the program

const Address kMontreal{"4410 rue Saint-Denis", "Montreal", ProvinceCode::QC, "H2J 2L1"};

std::unique_ptr<FamilyTaxData> newReturn(DataNewReturnBasic &answers)
{
    auto family = std::make_unique<FamilyTaxData>(0);
    family->createFromNewReturnWizard(answers);
    family->Recalculate(0, nullptr);
    return family;
}

void answerFor(DataNewReturnBasic &answers, const Person &person, int province, int status)
{
    answers.fld_FirstName = person.first;
    answers.fld_LastName = person.last;
    answers.fld_sin = person.sin;
    answers.fld_dob.setDate(person.born);
    answers.fld_TaxPronv = province;
    answers.fld_MaritalStatus = status;
}

std::unique_ptr<FamilyTaxData> singleReturn(const Person &person, int province)
{
    DataNewReturnBasic answers;
    answerFor(answers, person, province, MaritalStatus::Single);
    return newReturn(answers);
}

// A married couple whose returns are prepared together.
static std::unique_ptr<FamilyTaxData> coupledReturn(const Person &taxpayer, const Person &spouse,
                                                    int province)
{
    DataNewReturnBasic answers;
    answerFor(answers, taxpayer, province, MaritalStatus::Married);
    answers.fld_FirstNameSpouse = spouse.first;
    answers.fld_LastNameSpouse = spouse.last;
    answers.fld_sinSpouse = spouse.sin;
    answers.fld_dobSpouse.setDate(spouse.born);
    answers.fld_TaxPronvSpouse = province;
    answers.fld_Coupled = true;
    return newReturn(answers);
}

void identify(FamilyTaxData &family, const Address &address, const char *email)
{
    CTaxData_Form *t1 = family.getForm(FormType::T1, false);
    choose(t1, "language", 0);
    choose(t1, "citizen", 0);
    choose(t1, "elecanauth", 0);
    text(t1, "street", address.street);
    text(t1, "city", address.city);
    choose(t1, "mailingProvince", address.province);
    text(t1, "postalCode", address.postalCode);
    text(t1, "email", email);
    choose(t1, "foreignPropertyAnswer", 1);
    choose(t1, "principalResidenceAnswer", 0);
}

std::unique_ptr<FamilyTaxData> singleAt(const Person &person, const Address &address,
                                        const char *email)
{
    auto family = singleReturn(person, address.province);
    identify(*family, address, email);
    return family;
}

// A couple living at the address; the taxpayer, on screen, identified on the T1.
static std::unique_ptr<FamilyTaxData> coupleAt(const Person &taxpayer, const Person &spouse,
                                               const Address &address, const char *email)
{
    auto family = coupledReturn(taxpayer, spouse, address.province);
    identify(*family, address, email);
    return family;
}

CTaxData_Form *addSlip(FamilyTaxData &family, int code, const char *payer)
{
    TaxDataEntryStru *entry = family.addSlip(code, 0, 0);
    CTaxData_Form *slip = entry ? entry->data : nullptr;
    text(slip, "description", payer);
    return slip;
}

CTaxData_Form *addT4(FamilyTaxData &family, const char *employer, int province, double income,
                     double pensionContributions, double eiPremiums, double taxDeducted)
{
    CTaxData_Form *t4 = addSlip(family, SlipType::T4, employer);
    choose(t4, "provinceOfEmployment", province);
    amount(t4, "box14", income);
    amount(t4, province == ProvinceCode::QC ? "box17" : "box16", pensionContributions);
    amount(t4, "box18", eiPremiums);
    amount(t4, "box22", taxDeducted);
    amount(t4, "box24", qMin(income, 65700.0));
    amount(t4, "box26", income);
    return t4;
}

void addLakeshoreT4(FamilyTaxData &family, double taxDeducted)
{
    addT4(family, "Lakeshore Logistics Inc.", ProvinceCode::ON, 60200.00, 3373.65, 987.28,
          taxDeducted);
}

void addBenefit(FamilyTaxData &family, int code, const char *payer, double amountPaid)
{
    const bool oas = code == SlipType::T4AOAS;
    CTaxData_Form *slip = addSlip(family, code, payer);
    amount(slip, oas ? "box18" : "box14", amountPaid);
    amount(slip, oas ? "box19" : "box20", amountPaid);
}

CTaxData_Form *form(FamilyTaxData &family, int type)
{
    if (CTaxData_Form *existing = family.getForm(type, false))
        return existing;
    TaxDataEntryStru *entry = family.addForm(type, 0, true, 0, true);
    family.Recalculate(-1, nullptr);
    return entry ? entry->data : nullptr;
}

void onScreen(FamilyTaxData &family, PersonIndex person)
{
    family.setCurrentPersonIndex(person);
}

CTaxData_Form *dependantsPage(FamilyTaxData &family)
{
    IndividualTaxData *person = family.getCurrentPersonData();
    return person ? person->findWizardData(WizardType::Dependants, false) : nullptr;
}

void pageChanged(FamilyTaxData &family, CTaxData_Form *page)
{
    if (page)
        family.Recalculate(page->getKind(), page);
}

constexpr int kAnotherRelative = 5;

constexpr int kInfirmLivedWithYou = 1;

// ---- the corpus

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithDonation()
{
    auto family = singleAt({"Olivia", "Chen", "046454286", QDate(1985, 4, 12)}, kToronto,
                           "olivia.chen@example.org");
    addLakeshoreT4(*family, 9000.00);
    amount(form(*family, FormType::SCH9), "donations", 500.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// Olivia's nephew Eli, 15, infirm and living with her, on the dependants page (another
// relative: no child of hers).
static std::unique_ptr<FamilyTaxData> ontarioEmployeeWithAnInfirmNephew()
{
    auto family = ontarioEmployeeWithDonation();
    CTaxData_Form *dependants = dependantsPage(*family);
    tableCells(dependants, "dependants", 0,
               {"Eli", "Moreau", QDate(2010, 6, 1), kAnotherRelative, 0.0, kInfirmLivedWithYou});
    pageChanged(*family, dependants);
    return family;
}

// Olivia came to Canada on 1 March 2025 and deducts 4,000 of FHSA contributions.
static std::unique_ptr<FamilyTaxData> ontarioNewcomerDeductingFhsaContributions()
{
    auto family = ontarioEmployeeWithDonation();
    day(family->getForm(FormType::T1, false), "entryDate", QDate(2025, 3, 1));
    amount(form(*family, FormType::SCH15), "fhsaContributions", 4000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

static std::unique_ptr<FamilyTaxData> ontarioEmployeeWithRrspMedicalDonation()
{
    auto family = singleAt({"Daniel", "Okafor", "130692544", QDate(1978, 9, 3)}, kToronto,
                           "d.okafor@example.org");
    CTaxData_Form *t4 = addT4(*family, "Northbridge Engineering Ltd.", ProvinceCode::ON, 75000.00,
                              4034.10, 1077.48, 14000.00);
    amount(t4, "box16A", 148.00);
    CTaxData_Form *sch7 = form(*family, FormType::SCH7);
    amount(sch7, "rrspDeductionLimit", 18000.00);
    amount(sch7, "contribJanToMar", 1875.00);
    amount(sch7, "contribMarToDec", 6200.00);
    amount(family->getForm(FormType::T1, false), "medSelfAmount", 3200.00);
    amount(form(*family, FormType::SCH9), "donations", 1200.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> quebecSeniorsTransferringAgeAndPension()
{
    auto family = coupleAt({"Jean", "Gagnon", "200332245", QDate(1953, 5, 20)},
                           {"Louise", "Gagnon", "213758584", QDate(1955, 8, 14)}, kMontreal,
                           "jean.gagnon@example.org");
    CTaxData_Form *pension =
        addSlip(*family, SlipType::T4A, "Regime de retraite des employes municipaux");
    amount(pension, "box16", 45000.00);
    amount(pension, "box22", 5200.00);
    addBenefit(*family, SlipType::T4AOAS, "Old Age Security", 8800.00);
    onScreen(*family, PersonSpouse);
    identify(*family, kMontreal, "louise.gagnon@example.org");
    CTaxData_Form *spousePension =
        addSlip(*family, SlipType::T4A, "Caisse de retraite des enseignants");
    amount(spousePension, "box16", 7400.00);
    amount(spousePension, "box22", 300.00);
    addBenefit(*family, SlipType::T4AOAS, "Old Age Security", 8800.00);
    onScreen(*family, PersonTaxpayer);
    family->Recalculate(-1, nullptr);
    return family;
}

static std::unique_ptr<FamilyTaxData> ontarioCoupleTransferringTuition()
{
    auto family = coupleAt({"Priya", "Natarajan", "242792877", QDate(1990, 2, 8)},
                           {"Arjun", "Natarajan", "382357416", QDate(2001, 11, 30)}, kToronto,
                           "priya.n@example.org");
    addT4(*family, "Meridian Health Network", ProvinceCode::ON, 70200.00, 3968.65, 1077.48,
          12500.00);
    onScreen(*family, PersonSpouse);
    identify(*family, kToronto, "arjun.n@example.org");
    addT4(*family, "Campus Bookstore", ProvinceCode::ON, 18000.00, 862.75, 295.20, 900.00);
    CTaxData_Form *t2202 = addSlip(*family, SlipType::T2202, "University of Toronto");
    text(t2202, "box10", "Master of Engineering");
    // One session: no part-time month, eight full-time months, 9,000 of fees.
    tableRow(t2202, "periods", 0, {0, 8, 9000.00});
    family->Recalculate(-1, nullptr);
    amount(form(*family, FormType::SCH11), "transferToSpouse", 5000.00);
    onScreen(*family, PersonTaxpayer);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioSelfEmployed()
{
    auto family = singleAt({"Marco", "Rossi", "385945266", QDate(1982, 7, 19)}, kToronto,
                           "marco@rossidesign.example");
    CTaxData_Form *t2125 = form(*family, FormType::T2125);
    text(t2125, "ownerName", "Marco Rossi");
    text(t2125, "businessName", "Rossi Design Studio");
    text(t2125, "businessAddress", "220 Queen St W");
    text(t2125, "businessCity", "Toronto");
    choose(t2125, "businessProvince", ProvinceCode::ON);
    text(t2125, "businessPostalCode", "M5V 1Z9");
    text(t2125, "mainProduct", "Graphic design");
    text(t2125, "mainActivity", "541430");
    amount(t2125, "grossIncome", 90000.00);
    amount(t2125, "expenses", 25000.00);
    // The contributions on self-employment are worked out on Schedule 8, which the person adds.
    form(*family, FormType::SCH8);
    amount(family->getForm(FormType::T1, false), "taxInstalmentsPaid", 12000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithForeignIncome()
{
    auto family = singleAt({"Helen", "Whitfield", "367496577", QDate(1970, 1, 25)}, kToronto,
                           "helen.whitfield@example.org");
    CTaxData_Form *t4 = addT4(*family, "Bay Street Capital Partners", ProvinceCode::ON, 150000.00,
                              4034.10, 1077.48, 42000.00);
    amount(t4, "box16A", 396.00);
    CTaxData_Form *t5 = addSlip(*family, SlipType::T5, "Harbourfront Securities");
    amount(t5, "box15", 4000.00);
    amount(t5, "box16", 600.00);
    family->Recalculate(-1, nullptr);
    text(form(*family, FormType::T2209), "country", "United States");
    // The minimum tax form is added by the person.
    form(*family, FormType::T691);
    family->Recalculate(-1, nullptr);
    return family;
}

static std::unique_ptr<FamilyTaxData> ontarioStudent()
{
    auto family = singleAt({"Emma", "Tremblay", "472323096", QDate(2004, 3, 9)}, kToronto,
                           "emma.tremblay@example.org");
    addT4(*family, "Riverside Cafe", ProvinceCode::ON, 24000.00, 1219.75, 393.60, 1000.00);
    CTaxData_Form *t2202 = addSlip(*family, SlipType::T2202, "Toronto Metropolitan University");
    text(t2202, "box10", "Bachelor of Commerce");
    tableRow(t2202, "periods", 0, {0, 8, 7000.00});
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioPensionSplit()
{
    auto family = coupleAt({"George", "Kowalski", "467334348", QDate(1955, 6, 1)},
                           {"Anna", "Kowalski", "485355309", QDate(1957, 10, 12)}, kToronto,
                           "george.kowalski@example.org");
    CTaxData_Form *pension = addSlip(*family, SlipType::T4A, "Ontario Teachers' Pension Plan");
    amount(pension, "box16", 60000.00);
    amount(pension, "box22", 9000.00);
    addBenefit(*family, SlipType::T4AOAS, "Old Age Security", 8800.00);
    addBenefit(*family, SlipType::T4AP, "Canada Pension Plan", 9000.00);
    // The joint election, typed on each spouse's own copy of the form.
    CTaxData_Form *election = form(*family, FormType::T1032);
    choose(election, "transferer", 0);
    tick(election, "election");
    amount(election, "electedAmount", 21000.00);
    onScreen(*family, PersonSpouse);
    identify(*family, kToronto, "anna.kowalski@example.org");
    addBenefit(*family, SlipType::T4AOAS, "Old Age Security", 8800.00);
    addBenefit(*family, SlipType::T4AP, "Canada Pension Plan", 5100.00);
    CTaxData_Form *spouseElection = form(*family, FormType::T1032);
    choose(spouseElection, "transferer", 1);
    tick(spouseElection, "election");
    amount(spouseElection, "electedAmount", 21000.00);
    onScreen(*family, PersonTaxpayer);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> quebecEmployee()
{
    auto family = singleAt({"Sophie", "Lavoie", "504310145", QDate(1988, 12, 2)}, kMontreal,
                           "sophie.lavoie@example.org");
    CTaxData_Form *t4 =
        addT4(*family, "Groupe Boreal inc.", ProvinceCode::QC, 55000.00, 3296.00, 720.50, 5000.00);
    amount(t4, "box55", 271.70);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> haddadFamily(const QVariant &claimant)
{
    auto family = coupleAt({"Samira", "Haddad", "177087863", QDate(1986, 3, 14)},
                           {"Omar", "Haddad", "446699886", QDate(1984, 9, 2)}, kToronto,
                           "samira.haddad@example.org");
    addT4(*family, "Meridian Health Network", ProvinceCode::ON, 70200.00, 3968.65, 1077.48,
          12500.00);
    CTaxData_Form *dependants = dependantsPage(*family);
    QVariantList lina{"Lina", "Haddad", QDate(2015, 5, 20), kDaughter, 0.0, kInfirmLivedWithYou};
    while (lina.size() < kDependantClaimant)
        lina.append(QVariant());
    lina.append(claimant);
    tableCells(dependants, "dependants", 0, lina);
    pageChanged(*family, dependants);
    onScreen(*family, PersonSpouse);
    identify(*family, kToronto, "omar.haddad@example.org");
    addT4(*family, "Harbourfront Transit", ProvinceCode::ON, 48100.00, 2653.70, 788.84, 6500.00);
    onScreen(*family, PersonTaxpayer);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioCoupleWithAnInfirmChild()
{
    return haddadFamily(kClaimedByYourSpouse);
}

// Kevin (T4 in Ontario) and Mai (T4 9,000) each add Schedule 6, as the review before filing
// suggests; on Mai's schedule they answer that Kevin claims the basic benefit. Mai's answer on
// Schedule 5 to "You claim the amount for your spouse" is the one given (the new return
// answers Yes for both).
static std::unique_ptr<FamilyTaxData> tranFamily(const T4Boxes &kevin, int maiClaimsSpouseAmount)
{
    auto family = coupleAt({"Kevin", "Tran", "295248603", QDate(1992, 1, 17)},
                           {"Mai", "Tran", "513212688", QDate(1994, 6, 23)}, kToronto,
                           "kevin.tran@example.org");
    addT4(*family, "Kensington Market Grocers", ProvinceCode::ON, kevin.income,
          kevin.pensionContributions, kevin.eiPremiums, kevin.taxDeducted);
    choose(form(*family, FormType::SCH6), "basicBenefitAnswer", 0);
    onScreen(*family, PersonSpouse);
    identify(*family, kToronto, "mai.tran@example.org");
    addT4(*family, "Queen West Laundry", ProvinceCode::ON, 9000.00, 327.25, 147.60, 100.00);
    choose(form(*family, FormType::SCH6), "basicBenefitAnswer", 1);
    choose(form(*family, FormType::SCH5), "spouseClaim", maiClaimsSpouseAmount);
    onScreen(*family, PersonTaxpayer);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioLowIncomeCoupleWithSchedule6()
{
    return tranFamily({17000.00, 803.25, 278.80, 300.00}, kYes);
}

std::unique_ptr<FamilyTaxData> ontarioLowIncomeCoupleClaimingTheSpouseAmountOnce()
{
    return tranFamily({14000.00, 624.75, 229.60, 200.00}, kNo);
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithT1212AndShareSale()
{
    auto family = singleAt({"Laura", "Bennett", "292343332", QDate(1975, 10, 8)}, kToronto,
                           "laura.bennett@example.org");
    addLakeshoreT4(*family, 9500.00);
    CTaxData_Form *sch3 = form(*family, FormType::SCH3);
    // 100 shares sold for 12,000, bought for 8,000: the gain of 4,000 typed beside the share
    // table, on the section's line 13200.
    amount(sch3, "13100", 4000.00);
    CTaxData_Form *t1212 = form(*family, FormType::T1212);
    amount(t1212, "carryAmount", 3000.00);
    amount(t1212, "65210", 3000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> quebecEmployeeExemptFromEi()
{
    auto family = singleAt({"Chloe", "Bergeron", "193409562", QDate(1980, 2, 11)}, kMontreal,
                           "chloe.bergeron@example.org");
    CTaxData_Form *t4 =
        addT4(*family, "Bergeron Conseil inc.", ProvinceCode::QC, 55000.00, 3296.00, 0.00, 5000.00);
    tick(t4, "eiExempt");
    amount(t4, "box55", 271.70);
    family->Recalculate(-1, nullptr);
    amount(form(*family, FormType::SCH13), "54493", 55000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioMarriedPersonWithEligibleDependant()
{
    DataNewReturnBasic answers;
    answerFor(answers, {"Nadia", "Rahman", "780953584", QDate(1983, 7, 29)}, ProvinceCode::ON,
              MaritalStatus::Married);
    auto family = newReturn(answers);
    identify(*family, kToronto, "nadia.rahman@example.org");
    addLakeshoreT4(*family, 9000.00);
    CTaxData_Form *dependants = dependantsPage(*family);
    tableCells(dependants, "dependants", 0, {"Yusuf", "Rahman", QDate(2016, 11, 4), kSon, 0.0});
    pageChanged(*family, dependants);
    CTaxData_Form *sch5 = form(*family, FormType::SCH5);
    choose(sch5, "eligibleDependants", 1);
    choose(sch5, "topCheckbox", 1);
    family->Recalculate(-1, nullptr);
    return family;
}

// A T4 of 30,000 in Ontario from which nothing but income tax was deducted (4,500), and a
// T4A with 10,000 of registered disability savings plan income (box 131).
static std::unique_ptr<FamilyTaxData> ontarioEmployeeWithRdspIncome()
{
    auto family = singleAt({"Aiko", "Martin", "537487530", QDate(1990, 5, 17)}, kToronto,
                           "aiko.martin@example.org");
    CTaxData_Form *t4 = addSlip(*family, SlipType::T4, "Harbourfront Books");
    choose(t4, "provinceOfEmployment", ProvinceCode::ON);
    amount(t4, "box14", 30000.00);
    amount(t4, "box22", 4500.00);
    CTaxData_Form *t4a = addSlip(*family, SlipType::T4A, "Maple Trust Company");
    amount(t4a, "box131", 10000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// A T4A with 10,000 of registered disability savings plan income (box 131), 500 of income tax
// deducted, and no other income.
static std::unique_ptr<FamilyTaxData> ontarioRdspIncomeAlone()
{
    auto family = singleAt({"Ravi", "Shah", "324667161", QDate(1996, 10, 3)}, kToronto,
                           "ravi.shah@example.org");
    CTaxData_Form *t4a = addSlip(*family, SlipType::T4A, "Maple Trust Company");
    amount(t4a, "box131", 10000.00);
    amount(t4a, "box22", 500.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// ---- returns that try each line of their records on its own

std::unique_ptr<FamilyTaxData> ontarioEmployeeWhoMoved()
{
    auto family = singleAt({"Liam", "Bouchard", "046454286", QDate(1986, 8, 21)}, kToronto,
                           "liam.bouchard@example.org");
    addT4(*family, "Northbridge Engineering Ltd.", ProvinceCode::ON, 75000.00, 4034.10, 1077.48,
          14000.00);
    CTaxData_Form *t1m = form(*family, FormType::T1M);
    text(t1m, "newAddress", "85 Harbord St, Toronto");
    amount(t1m, "incomeAtNewLocation", 75000.00);
    amount(t1m, "amount1", 3000.00);
    CTaxData_Form *t777 = form(*family, FormType::T777);
    text(t777, "employerName", "Northbridge Engineering Ltd.");
    amount(t777, "expenses", 2000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithDeferredBenefits()
{
    auto family = singleAt({"Nadia", "Haddad", "130692544", QDate(1975, 1, 30)}, kToronto,
                           "nadia.haddad@example.org");
    addLakeshoreT4(*family, 9000.00);
    CTaxData_Form *t1212 = form(*family, FormType::T1212);
    amount(t1212, "carryAmount", 10000.00);
    amount(t1212, "65210", 4000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// ---- the answers that clear a check

// A second infirm child, Adam, 12, whom the dependants page gives to the person named.
static void secondInfirmChild(FamilyTaxData &family, int claimant)
{
    CTaxData_Form *dependants = dependantsPage(family);
    QVariantList adam{"Adam", "Haddad", QDate(2013, 8, 3), kSon, 0.0, kInfirmLivedWithYou};
    while (adam.size() < kDependantClaimant)
        adam.append(QVariant());
    adam.append(claimant);
    tableCells(dependants, "dependants", 1, adam);
    pageChanged(family, dependants);
}

void adamClaimedBySamira(FamilyTaxData &family)
{
    secondInfirmChild(family, 0);
}

void adamClaimedByOmar(FamilyTaxData &family)
{
    secondInfirmChild(family, kClaimedByYourSpouse);
}

void typeAnswer(FamilyTaxData &family, const TypedAnswer &answer)
{
    const PersonIndex shown = family.getCurrentPersonIndex();
    onScreen(family, answer.person);
    CTaxData_Form *page = form(family, answer.form);
    CField *field = page ? page->findField(answer.field) : nullptr;
    if (dynamic_cast<CIntField *>(field))
        choose(page, answer.field, int(answer.value));
    else if (dynamic_cast<CBoolField *>(field))
        tick(page, answer.field);
    else
        amount(page, answer.field, answer.value);
    onScreen(family, shown);
}

void childCareOnBothReturns(FamilyTaxData &family)
{
    typeAnswer(family, {PersonTaxpayer, FormType::T778, "amount", 2000.00});
    typeAnswer(family, {PersonSpouse, FormType::T778, "amount", 2000.00});
}

void residencySchedule(FamilyTaxData &family)
{
    form(family, FormType::T1248SCHD);
}

void factualResident(FamilyTaxData &family)
{
    choose(form(family, FormType::T1248SCHD), "residencyStatus", 1);
}

std::unique_ptr<FamilyTaxData> ontarioEighteenYearOldEmployee()
{
    auto family =
        singleReturn({"Ethan", "Morrison", "512345679", QDate(2007, 3, 15)}, ProvinceCode::ON);
    identify(*family, kToronto, "ethan.morrison@example.org");
    addT4(*family, "Harbourfront Grocers Ltd.", ProvinceCode::ON, 9000.00, 327.25, 147.60, 0.00);
    family->Recalculate(-1, nullptr);
    return family;
}

void workersBenefitClaimed(FamilyTaxData &family)
{
    form(family, FormType::SCH6);
}

void daughterLivedWithHim(FamilyTaxData &family)
{
    CTaxData_Form *dependants = dependantsPage(family);
    tableCells(dependants, "dependants", 0, {"Mia", "Morrison", QDate(2024, 5, 1), kDaughter, 0.0});
    pageChanged(family, dependants);
}

void rentalLossFromTheAllowance(FamilyTaxData &family)
{
    CTaxData_Form *t776 = form(family, FormType::T776);
    text(t776, "propertyAddress", "12 Queens Quay W, Unit 1404, Toronto");
    amount(t776, "grossRents", 12000.00);
    amount(t776, "expenses", 10000.00);
    amount(t776, "capitalCostAllowance", 3000.00);
}

void employmentExpensesFormLeftEmpty(FamilyTaxData &family)
{
    text(form(family, FormType::T777), "employerName", "Lakeshore Logistics Inc.");
}

void ownSinForTheDependant(FamilyTaxData &family)
{
    text(form(family, FormType::SCH5), "55295", "780953584");
}

void dependantsOwnSin(FamilyTaxData &family)
{
    text(form(family, FormType::SCH5), "55295", "130692544");
}

void homeBuyersAmountOnBothReturns(FamilyTaxData &family)
{
    typeAnswer(family, {PersonTaxpayer, FormType::T1, "31270", 10000.00});
    typeAnswer(family, {PersonSpouse, FormType::T1, "31270", 10000.00});
}

void cpt20BesideAnElectionToStopPayingOn(FamilyTaxData &family, int cppForm)
{
    amount(form(family, FormType::CPT20), "line16", 10000.00);
    CTaxData_Form *election = form(family, cppForm);
    tick(election, "electionFlag");
    amount(election, "50372", 3);
}

void revocationCoveringTheElectedEarningsOn(FamilyTaxData &family, int cppForm)
{
    CTaxData_Form *election = form(family, cppForm);
    amount(election, "50372", 0);
    amount(election, "50374", 3);
    amount(election, "electionAmount", 10000.00);
}

void cpt20BesideAnElectionToStopPaying(FamilyTaxData &family)
{
    cpt20BesideAnElectionToStopPayingOn(family, FormType::RC381);
}

void revocationCoveringTheElectedEarnings(FamilyTaxData &family)
{
    revocationCoveringTheElectedEarningsOn(family, FormType::RC381);
}

// ---- reading the return back

QStringList reviewTexts(FamilyTaxData &family)
{
    const bool coupled = family.isCoupled();
    const bool spouseOnScreen = family.getCurrentPersonIndex() == PersonSpouse;
    QStringList texts;
    const auto collect = [&](bool forSpouse, bool withCouple) {
        std::list<ValidationMsgGroup *> groups;
        CString name;
        family.collectCheckMessages(kNetfileEdition, groups, name, forSpouse, withCouple);
        for (const ValidationMsgGroup *group : groups) {
            for (const CString &message : group->m_msgs)
                texts.append(QString(name) + ": " + QString(message));
        }
        freeValidationMsgGroups(groups);
    };
    if (coupled) {
        collect(spouseOnScreen, true);
        collect(!spouseOnScreen, false);
    } else {
        collect(false, false);
    }
    return texts;
}

static CTaxData_Form *t1Named(FamilyTaxData &family, const QString &firstName)
{
    for (IndividualTaxData *person : {family.taxpayer(), family.spouse()}) {
        CTaxData_Form *t1 = person->getForm(FormType::T1, 0, false);
        auto *first = t1 ? dynamic_cast<CStringField *>(t1->findField("firstName")) : nullptr;
        if (first && QString(first->value()) == firstName)
            return t1;
    }
    return nullptr;
}

QStringList linesHeld(FamilyTaxData &family, const QStringList &rows)
{
    QStringList held;
    for (const QString &row : rows) {
        const QStringList parts = row.split(' ');
        CTaxData_Form *t1 = t1Named(family, parts.value(0));
        auto *line =
            t1 ? dynamic_cast<CFloatField *>(t1->findField(parts.value(1).toLatin1())) : nullptr;
        QString amountText = QStringLiteral("no such line");
        if (line)
            amountText = QString::number(qAbs(line->value()) < 0.005 ? 0.0 : line->value(), 'f', 2);
        held.append(parts.value(0) + ' ' + parts.value(1) + ' ' + amountText);
    }
    return held;
}

QString textOf(CTaxData_Form *t1, const char *name)
{
    auto *field = t1 ? dynamic_cast<CStringField *>(t1->findField(name)) : nullptr;
    return field ? QString(field->value()) : QString();
}

// ---- the line records, read back and added up as the paper return adds them

LineRecords xmlLineRecords(IndividualTaxData &person)
{
    QString xml;
    ReturnFilingWriter(person).generateReturnXml(xml, kNetfileEdition);
    xml.remove(QRegularExpression("<sfd:SelectedFinancialData>.*?</sfd:SelectedFinancialData>",
                                  QRegularExpression::DotMatchesEverythingOption));
    LineRecords records;
    QRegularExpressionMatchIterator it =
        QRegularExpression("<t1:L(\\d+)>([^<]*)</t1:L\\1>").globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        records.append({m.captured(1).toInt(), m.captured(2).toDouble()});
    }
    return records;
}

QMap<int, double> valueMap(IndividualTaxData &person)
{
    const NetfileCodeMap codes = barcodeValueMap([&person](NetfileGenObjParamStru &param) {
        ReturnFilingWriter(person).generateNetfileRecords(Edition::NetFile, param);
    });
    QMap<int, double> values;
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it)
        values.insert(it.key(), it.value().tag == NetfileTaggedValue::Integer
                                    ? double(it.value().integer)
                                    : it.value().amount);
    return values;
}

// Each code written more than once, with its values.
static QStringList writtenTwice(const LineRecords &records)
{
    QMap<int, QStringList> values;
    for (const auto &record : records)
        values[record.first].append(QString::number(record.second, 'f', 2));
    QStringList twice;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.value().size() > 1)
            twice.append(QStringLiteral("L%1 written %2 times (%3)")
                             .arg(it.key())
                             .arg(it.value().size())
                             .arg(it.value().join(", ")));
    }
    return twice;
}

// The lines of the 2025 T1 each total adds or takes off (the return's Steps 2 to 6): income
// (15000), the deductions to net income (23400, then 23500 to 23600), the deductions to taxable
// income (26000), the credit amounts (33500), the credits (35000: 33800, the donations credit
// 34900 and the top-up credit 34990), the total payable (43500) and the total credits (48200).
const int kIncomeLines[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100,
                            12200, 12500, 12600, 12700, 12800, 12900, 12905, 12906, 13000, 13010,
                            13500, 13700, 13900, 14100, 14300, 14400, 14500, 14600};

const int kNetIncomeDeductions[] = {20700, 20800, 20805, 21000, 21200, 21300, 21400,
                                    21500, 21700, 21900, 22000, 22100, 22200, 22215,
                                    22300, 22400, 22900, 23100, 23200, 23210};

const int kTaxableIncomeDeductions[] = {24400, 24900, 24901, 25000, 25100,
                                        25200, 25300, 25400, 25500, 25600};

const int kCreditAmounts[] = {30000, 30100, 30300, 30400, 30425, 30450, 30500, 30800, 31000, 31200,
                              31205, 31210, 31215, 31217, 31220, 31240, 31260, 31270, 31285, 31300,
                              31350, 31400, 31600, 31800, 31900, 32300, 32400, 32600, 33200};

const int kCredits[] = {33800, 34900, 34990};

const int kPayable[] = {42000, 42100, 42120, 42200, 42800};

const int kTotalCredits[] = {43700, 44000, 44800, 45000, 45200, 45300, 45350, 45355, 45400,
                             45600, 45700, 46900, 47555, 47556, 47557, 47600, 47900};

LineTotal totalTaking(int line)
{
    const auto in = [line](const auto &codes) {
        return std::find(std::begin(codes), std::end(codes), line) != std::end(codes);
    };
    if (in(kIncomeLines))
        return {15000, 1};
    if (in(kNetIncomeDeductions))
        return {23600, -1};
    if (in(kTaxableIncomeDeductions))
        return {26000, -1};
    if (in(kCreditAmounts))
        return {33500, 1};
    if (in(kCredits))
        return {35000, 1};
    if (in(kPayable))
        return {43500, 1};
    if (in(kTotalCredits))
        return {48200, 1};
    return {0, 0};
}

// The net lines of the self-employment pairs and the capital gains, which the records carry as
// 1.00 where the return has 0: a 1.00 there adds nothing. The gross lines of the pairs (12599,
// 13499, 13699, 13899, 14099, 14299), the supporting codes (67xxx, 68xxx) and the indicators
// are no lines of these totals and are not added.
const int kOneInPlaceOfZero[] = {12600, 12700, 13500, 13700, 13900, 14100, 14300};

// What the records' own lines do not add up to: for each total, the total the records state and
// the sum of the lines they carry, to the cent.
static QStringList notAddingUp(const QMap<int, double> &lines)
{
    const auto line = [&lines](int code) {
        const double value = lines.value(code);
        if (qAbs(value - 1.0) < 0.001 &&
            std::find(std::begin(kOneInPlaceOfZero), std::end(kOneInPlaceOfZero), code) !=
                std::end(kOneInPlaceOfZero))
            return 0.0;
        return value;
    };
    const auto sum = [&line](const auto &codes) {
        double total = 0;
        for (int code : codes)
            total += line(code);
        return total;
    };
    QStringList faults;
    const auto check = [&](int code, double worked, const char *how) {
        if (qAbs(line(code) - worked) >= 0.005)
            faults.append(QStringLiteral("L%1 states %2, its lines (%3) come to %4")
                              .arg(code)
                              .arg(line(code), 0, 'f', 2)
                              .arg(QLatin1String(how))
                              .arg(worked, 0, 'f', 2));
    };
    check(15000, sum(kIncomeLines), "income lines");
    check(23600, line(15000) - sum(kNetIncomeDeductions) - line(23500),
          "15000 less the deductions and 23500");
    check(26000, std::max(0.0, line(23600) - sum(kTaxableIncomeDeductions)),
          "23600 less the deductions");
    check(33500, sum(kCreditAmounts), "credit amounts");
    check(35000, sum(kCredits), "33800, 34900 and 34990");
    check(43500, sum(kPayable), "42000 to 42800");
    // Line 43800, the tax a Quebec resident transfers to Quebec, comes off line 43700.
    check(48200, sum(kTotalCredits) - line(43800), "43700 less 43800, to 47900");
    const double difference = line(43500) - line(48200);
    check(48500, std::max(0.0, difference), "43500 less 48200");
    check(48400, std::max(0.0, -difference), "48200 less 43500");
    return faults;
}

// The totals a return states, and the lines beside them that no total adds (the commissions
// included on line 10100, 10120, the exempt income of emergency services volunteers, 10105, and
// the pension adjustment, 20600), each as the person's T1 holds it under the line's code.
static QStringList notAsTheReturnHolds(const QMap<int, double> &lines, CTaxData_Form *t1)
{
    QStringList faults;
    for (int code :
         {10105, 10120, 15000, 20600, 23600, 26000, 33500, 35000, 43500, 48200, 48400, 48500}) {
        const double held = sentLineAmount(*t1, code);
        if (qAbs(held - lines.value(code)) >= 0.005)
            faults.append(QStringLiteral("L%1 states %2, the return holds %3")
                              .arg(code)
                              .arg(lines.value(code), 0, 'f', 2)
                              .arg(held, 0, 'f', 2));
    }
    return faults;
}

// Schedule 3's lines of gains by section of the 2025 schedule (qualified small business
// corporation shares 10700, qualified farm or fishing property 11000, shares and fund units
// 13200, real estate and other property 13800, bonds 15300) and by slip (17400, and the T3
// slips' on 17600 and their gains eligible for the deduction on 10700), which its total 19700
// adds.
const int kScheduleThreeGains[] = {10700, 11000, 13200, 13800, 15300, 17400, 17600};

// What Schedule 3's records do not add up to: its total (19700) against its lines. The reserves
// of a T2017 and the gains of a T1170 reach the total on no line the return files yet: a return
// holding either form is not added up here.
static QStringList scheduleThreeNotAddingUp(const QMap<int, double> &lines,
                                            const IndividualTaxData &person)
{
    if (!lines.contains(19700) || person.hasForm(FormType::T2017) ||
        person.hasForm(FormType::T1170))
        return {};
    double sum = 0;
    for (int code : kScheduleThreeGains)
        sum += lines.value(code);
    if (qAbs(lines.value(19700) - sum) < 0.005)
        return {};
    return {QStringLiteral("L19700 states %1, Schedule 3's lines come to %2")
                .arg(lines.value(19700), 0, 'f', 2)
                .arg(sum, 0, 'f', 2)};
}

QStringList lineRecordFaults(IndividualTaxData &person)
{
    CTaxData_Form *t1 = person.getForm(FormType::T1, 0, false);
    if (!t1)
        return {QStringLiteral("no T1")};
    const LineRecords records = xmlLineRecords(person);
    QMap<int, double> xmlLines;
    for (const auto &record : records)
        xmlLines.insert(record.first, record.second);
    QStringList faults;
    for (const QString &fault : writtenTwice(records) + notAddingUp(xmlLines) +
                                    scheduleThreeNotAddingUp(xmlLines, person) +
                                    notAsTheReturnHolds(xmlLines, t1))
        faults.append("XML: " + fault);
    const QMap<int, double> map = valueMap(person);
    for (const QString &fault :
         notAddingUp(map) + scheduleThreeNotAddingUp(map, person) + notAsTheReturnHolds(map, t1))
        faults.append("value map: " + fault);
    return faults;
}

QStringList recordsFor(IndividualTaxData &person, const QList<int> &codes)
{
    LineRecords records = xmlLineRecords(person);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList shown;
    for (const auto &record : records) {
        if (codes.contains(record.first))
            shown.append(QStringLiteral("L%1 %2").arg(record.first).arg(record.second, 0, 'f', 2));
    }
    return shown;
}

std::unique_ptr<FamilyTaxData> employeeReturn(bool withSpouse)
{
    DataNewReturnBasic answers;
    answerFor(answers, {"Olivia", "Chen", "046454286", QDate(1985, 4, 12)}, ProvinceCode::ON,
              withSpouse ? MaritalStatus::Married : MaritalStatus::Single);
    auto family = newReturn(answers);
    addLakeshoreT4(*family, 9000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithRentalAndOtherIncome()
{
    auto family = singleAt({"Ines", "Ferreira", "046454286", QDate(1979, 6, 14)}, kToronto,
                           "ines.ferreira@example.org");
    addLakeshoreT4(*family, 9000.00);
    CTaxData_Form *t776 = form(*family, FormType::T776);
    text(t776, "propertyAddress", "12 Bay St, Unit 1204, Toronto");
    amount(t776, "grossRents", 12000.00);
    amount(t776, "otherRelatedIncome", 1000.00);
    amount(t776, "expenses", 3000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithTrustGains()
{
    auto family = ontarioEmployeeWithDonation();
    CTaxData_Form *t3 = addSlip(*family, SlipType::T3, "Maple Leaf Growth Fund");
    amount(t3, "box21", 1000.00);
    amount(t3, "box30", 400.00);
    family->Recalculate(-1, nullptr);
    amount(form(*family, FormType::T936), "68080", 150.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithTwoShareRows()
{
    auto family = ontarioEmployeeWithDonation();
    CTaxData_Form *sch3 = form(*family, FormType::SCH3);
    tableCells(sch3, "equityEntries", 0,
               {100.0, QString("Maple Leaf Bank common"), 4000.0, 6000.0});
    tableCells(sch3, "equityEntries", 1, {50.0, QString("Prairie Rail class A"), 1000.0, 2500.0});
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithEligibleTrustGains()
{
    auto family = ontarioEmployeeWithDonation();
    CTaxData_Form *t3 = addSlip(*family, SlipType::T3, "Maple Leaf Growth Fund");
    amount(t3, "box21", 3000.00);
    amount(t3, "box30", 1000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> ontarioEmployeeWithPensionAdjustment()
{
    auto family = singleAt({"Maya", "Singh", "323624718", QDate(1983, 2, 11)}, kToronto,
                           "maya.singh@example.org");
    CTaxData_Form *t4 = addT4(*family, "Lakeshore Logistics Inc.", ProvinceCode::ON, 60200.00,
                              3373.65, 987.28, 9000.00);
    amount(t4, "box52", 4000.00);
    amount(t4, "box87", 1000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

// Maya's return: the Lakeshore T4 of 60,200 in Ontario, tax deducted 9,000.
static std::unique_ptr<FamilyTaxData> mayaWithLakeshoreT4(CTaxData_Form **t4 = nullptr)
{
    auto family = singleAt({"Maya", "Singh", "323624718", QDate(1983, 2, 11)}, kToronto,
                           "maya.singh@example.org");
    CTaxData_Form *slip = addT4(*family, "Lakeshore Logistics Inc.", ProvinceCode::ON, 60200.00,
                                3373.65, 987.28, 9000.00);
    if (t4)
        *t4 = slip;
    return family;
}

// Maya's return with one amount in one box of a slip of the payer given (the T4 itself for a
// T4 box).
static std::unique_ptr<FamilyTaxData> mayaWithSlipAmount(int slipType, const char *payer,
                                                         const char *box, double value)
{
    CTaxData_Form *t4 = nullptr;
    auto family = mayaWithLakeshoreT4(&t4);
    CTaxData_Form *slip = slipType == SlipType::T4 ? t4 : addSlip(*family, slipType, payer);
    amount(slip, box, value);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> employeeWithCommissions()
{
    return mayaWithSlipAmount(SlipType::T4, nullptr, "box42", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithForcesDeduction()
{
    return mayaWithSlipAmount(SlipType::T4, nullptr, "amtH", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithCovidRepayment()
{
    return mayaWithSlipAmount(SlipType::T4A, "Canada Revenue Agency", "box201", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithPostdoctoralFellowship()
{
    return mayaWithSlipAmount(SlipType::T4A, "University of Toronto", "box210", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithSegregatedFundLoss()
{
    return mayaWithSlipAmount(SlipType::T3, "Lakeshore Life Segregated Fund", "amtF", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithTrustTaxCredit()
{
    return mayaWithSlipAmount(SlipType::T3, "Maple Leaf Growth Fund", "box38", 1000.00);
}

std::unique_ptr<FamilyTaxData> employeeWithChildCareBenefit()
{
    return mayaWithSlipAmount(SlipType::RC62, "Canada Revenue Agency", "box10", 1000.00);
}

std::unique_ptr<FamilyTaxData> commuterWithUnitedStatesPlan()
{
    auto family = mayaWithLakeshoreT4();
    amount(form(*family, FormType::SCH7), "rrspDeductionLimit", 10000.00);
    amount(form(*family, FormType::RC268), "contributions", 1000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> employeeWithTuitionCarriedForward()
{
    auto family = mayaWithLakeshoreT4();
    amount(family->getForm(FormType::T1, false), "fedTuitionCarryForward", 1000.00);
    family->Recalculate(-1, nullptr);
    return family;
}

std::unique_ptr<FamilyTaxData> employeeWithRrspRepayments()
{
    auto family = mayaWithLakeshoreT4();
    CTaxData_Form *sch7 = form(*family, FormType::SCH7);
    amount(sch7, "rrspDeductionLimit", 10000.00);
    amount(sch7, "contribMarToDec", 5000.00);
    amount(sch7, "hbpRepayment", 1000.00);
    amount(sch7, "llpRepayment", 500.00);
    amount(sch7, "24620", 1500.00);
    family->Recalculate(-1, nullptr);
    return family;
}

void corpusRows()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QStringList>("lines");

    // T4 60,200: CPP (60,200 - 3,500) x 5.95% = 3,373.65, of which the first additional
    // 3,373.65 / 5.95 = 567.00 (line 22215) and the base 2,806.65 (line 30800); EI 60,200 x
    // 1.64% = 987.28. Net and taxable income 60,200 - 567.00 = 59,633.00.
    // Federal: amounts 16,129 + 2,806.65 + 987.28 + Canada employment 1,471 = 21,393.93, at
    // 14.5% = 3,102.12; donation 500: 200 x 14.5% + 300 x 29% = 116.00 (34900); 35000 =
    // 3,218.12. Tax 8,319.375 + (59,633 - 57,375) x 20.5% = 8,782.27; 42000 = 5,564.15.
    // Ontario: tax 2,670.743 + (59,633 - 52,886) x 9.15% = 3,288.09; credits (12,747 +
    // 2,806.65 + 987.28) x 5.05% = 835.32, donation 200 x 5.05% + 300 x 11.16% = 43.58;
    // 3,288.09 - 878.90 = 2,409.19, no surtax (below 5,710), no reduction (2 x 294 below the
    // tax), LIFT 875 less 5% x (59,633 - 32,500) = nil; health premium at 48,600 to 72,000 600:
    // 42800 = 3,009.19. 43500 = 8,573.34; tax deducted 9,000: refund 426.66.
    QTest::newRow("Ontario employee with a donation")
        << Builder(ontarioEmployeeWithDonation)
        << QStringList{"Olivia 15000 60200.00", "Olivia 23600 59633.00", "Olivia 26000 59633.00",
                       "Olivia 34900 116.00",   "Olivia 35000 3218.12",  "Olivia 42000 5564.15",
                       "Olivia 42800 3009.19",  "Olivia 43500 8573.34",  "Olivia 43700 9000.00",
                       "Olivia 48400 426.66",   "Olivia 48500 0.00"};

    // As the first row, with her nephew Eli, 15 and infirm, on the dependants page: line 30500
    // is for the person's or the spouse's children, so it stays 0.00 and nothing else moves
    // (Ontario: her tax 2,409.19 is above any reduction, 2 x (294 + 544) = 1,676 at most).
    // Refund 426.66 as above.
    QTest::newRow("Ontario employee with an infirm nephew of 15")
        << Builder(ontarioEmployeeWithAnInfirmNephew)
        << QStringList{"Olivia 23600 59633.00", "Olivia 30500 0.00",    "Olivia 35000 3218.12",
                       "Olivia 42000 5564.15",  "Olivia 42800 3009.19", "Olivia 43500 8573.34",
                       "Olivia 48400 426.66"};

    // As the first row, for a newcomer who came to Canada on 1 March 2025 (306 days of 365:
    // March 31, April 30, May 31, June 30, July 31, August 31, September 30, October 31,
    // November 30, December 31) and deducts 4,000 of FHSA contributions (line 20805, within the
    // year's 8,000 of room). Net and taxable income 60,200 - 567.00 - 4,000 = 55,633.00.
    // Federal: basic personal amount 16,129 x 306 / 365 = 13,521.85; CPP 2,806.65, EI 987.28
    // and the Canada employment amount 1,471 claimed whole: 18,786.78 x 14.5% = 2,724.08;
    // donation 116.00 (claimed whole); 35000 = 2,840.08. Tax 55,633 x 14.5% = 8,066.785 ->
    // 8,066.79; 42000 = 5,226.71.
    // Ontario: tax 2,670.743 + (55,633 - 52,886) x 9.15% = 2,922.09; basic personal amount
    // 12,747 x 306 / 365 = 10,686.53; credits (10,686.53 + 2,806.65 + 987.28 = 14,480.46) x
    // 5.05% = 731.26, donation 43.58; 2,922.09 - 774.84 = 2,147.25; no surtax (below 5,710), no
    // reduction (588 is below the tax), LIFT 875 less 5% x (55,633 - 32,500) = nil; health
    // premium at 48,600 to 72,000 600: 42800 = 2,747.25. 43500 = 7,973.96; tax deducted
    // 9,000: refund 1,026.04.
    QTest::newRow("newcomer in March deducting FHSA contributions")
        << Builder(ontarioNewcomerDeductingFhsaContributions)
        << QStringList{"Olivia 20805 4000.00",  "Olivia 23600 55633.00", "Olivia 26000 55633.00",
                       "Olivia 30000 13521.85", "Olivia 35000 2840.08",  "Olivia 42000 5226.71",
                       "Olivia 42800 2747.25",  "Olivia 43500 7973.96",  "Olivia 43700 9000.00",
                       "Olivia 48400 1026.04",  "Olivia 48500 0.00"};

    // T4 75,000: CPP at the maximum 4,034.10 (first additional 678.00, base 3,356.10) and CPP2
    // (75,000 - 71,300) x 4% = 148.00; line 22215 678.00 + 148.00 = 826.00; EI at the maximum
    // 1,077.48. RRSP: the 6,200 contributed from March 4, 2025 on, within the limit of 18,000
    // (line 20800); the 1,875 of January 1 to March 3, 2025 are the 2024 contribution year's
    // (deducted on the 2024 return, or among the unused contributions of the notice of
    // assessment, here none), not deducted again. Net and taxable income 75,000 - 6,200 - 826
    // = 67,974.00.
    // Medical 3,200 less the lesser of 2,834 and 3% x 67,974 = 2,039.22: 1,160.78 (33200).
    // Federal: 16,129 + 3,356.10 + 1,077.48 + 1,471 + 1,160.78 = 23,194.36, at 14.5% =
    // 3,363.18; donation 1,200: 29.00 + 1,000 x 29% = 319.00; 35000 = 3,682.18. Tax 8,319.375
    // + (67,974 - 57,375) x 20.5% = 8,319.375 + 2,172.795 = 10,492.17; 42000 = 6,809.99.
    // Ontario: tax 2,670.743 + (67,974 - 52,886) x 9.15% = 2,670.743 + 1,380.552 = 4,051.295,
    // to the cent 4,051.30; medical 3,200 less the lesser of 2,885 and 2,039.22 = 1,160.78;
    // (12,747 + 3,356.10 + 1,077.48 + 1,160.78) = 18,341.36 x 5.05% = 926.24; donation 10.10 +
    // 1,000 x 11.16% = 121.70; 4,051.30 - 1,047.94 = 3,003.36; no surtax (below 5,710), no
    // reduction (588 is below the tax), LIFT 875 less 5% x (67,974 - 32,500) = nil; health
    // premium at 48,600 to 72,000 600: 42800 = 3,603.36.
    // 43500 = 6,809.99 + 3,603.36 = 10,413.35; tax deducted 14,000: refund 3,586.65.
    QTest::newRow("RRSP, medical expenses and a donation")
        << Builder(ontarioEmployeeWithRrspMedicalDonation)
        << QStringList{"Daniel 15000 75000.00", "Daniel 20800 6200.00", "Daniel 23600 67974.00",
                       "Daniel 26000 67974.00", "Daniel 33200 1160.78", "Daniel 34900 319.00",
                       "Daniel 35000 3682.18",  "Daniel 42000 6809.99", "Daniel 42800 3603.36",
                       "Daniel 43500 10413.35", "Daniel 48400 3586.65", "Daniel 48500 0.00"};

    // Residents of Quebec: no provincial tax on the federal return (42800 = 0); 16.5% of the
    // basic federal tax comes back on line 44000.
    // Louise, 70: pension 7,400 and OAS 8,800, net and taxable income 16,200.00. Tax 16,200 x
    // 14.5% = 2,349.00 under her credits (16,129 + age 9,028 + pension 2,000) x 14.5% =
    // 3,937.77: no tax; refund of the 300.00 deducted.
    // Schedule 2 of Jean (the schedule's lines, e.g. the copy at
    // https://eachtax.com/secure/form_show.php?FORM=schedule2): Louise's age amount 9,028 and
    // pension amount 2,000 = 11,028; her taxable income 16,200 less her basic personal amount
    // 16,129 (she has no contributions nor employment amount) = 71 she needs; 11,028 - 71 =
    // 10,957 on line 32600.
    // Jean, 72: pension 45,000 and OAS 8,800, net and taxable income 53,800.00. Age amount 9,028
    // - 15% x (53,800 - 45,522) = 7,786.30; Louise's net income is above 16,129: no spouse
    // amount. 16,129 + 7,786.30 + pension 2,000 + 10,957 = 36,872.30, at 14.5% = 5,346.48. Tax
    // 53,800 x 14.5% = 7,801.00; basic federal tax 2,454.52 (42000); abatement 16.5% = 405.00.
    // Refund 5,200 + 405.00 - 2,454.52 = 3,150.48.
    QTest::newRow("Quebec seniors, age and pension amounts transferred")
        << Builder(quebecSeniorsTransferringAgeAndPension)
        << QStringList{"Jean 15000 53800.00",   "Jean 26000 53800.00",   "Jean 30100 7786.30",
                       "Jean 31400 2000.00",    "Jean 32600 10957.00",   "Jean 35000 5346.48",
                       "Jean 42000 2454.52",    "Jean 42800 0.00",       "Jean 44000 405.00",
                       "Jean 43700 5200.00",    "Jean 48400 3150.48",    "Jean 48500 0.00",
                       "Louise 15000 16200.00", "Louise 26000 16200.00", "Louise 42000 0.00",
                       "Louise 43700 300.00",   "Louise 48400 300.00",   "Louise 48500 0.00"};

    // Arjun, student: T4 18,000, CPP (18,000 - 3,500) x 5.95% = 862.75 (first additional
    // 145.00, base 717.75), EI 295.20; net and taxable income 17,855.00. His amounts before
    // tuition 16,129 + 717.75 + 295.20 + 1,471 = 18,612.95 leave no tax, so his Schedule 11
    // claims none of the 9,000 of fees (32300 = 0) and he designates 5,000 to Priya (at most
    // 5,000 less what he claims); 4,000 carried forward. Ontario: tax 901.68 less credits
    // (12,747 + 717.75 + 295.20) x 5.05% = 694.88 leaves 206.80, all taken by the reduction
    // (2 x 294); taxable income below 20,000: no health premium; refund of the 900.00 deducted.
    // Priya: T4 70,200, CPP (70,200 - 3,500) x 5.95% = 3,968.65 (first additional 667.00, base
    // 3,301.65), EI 1,077.48; net and taxable income 69,533.00. Schedule 2: tuition designated
    // 5,000 less Arjun's taxable income above his amounts (none) = 5,000 (32600).
    // Federal: 16,129 + 3,301.65 + 1,077.48 + 1,471 + 5,000 = 26,979.13, at 14.5% = 3,911.97.
    // Tax 8,319.375 + (69,533 - 57,375) x 20.5% = 10,811.77; 42000 = 6,899.80.
    // Ontario has no tuition amount, so nothing is transferred there: tax 2,670.743 + (69,533 -
    // 52,886) x 9.15% = 4,193.94; credits (12,747 + 3,301.65 + 1,077.48) x 5.05% = 864.87;
    // 3,329.07, no surtax, reduction or LIFT; health premium 600: 42800 = 3,929.07.
    // 43500 = 10,828.87; tax deducted 12,500: refund 1,671.13.
    QTest::newRow("couple transferring tuition")
        << Builder(ontarioCoupleTransferringTuition)
        << QStringList{"Priya 15000 70200.00", "Priya 23600 69533.00", "Priya 26000 69533.00",
                       "Priya 32600 5000.00",  "Priya 35000 3911.97",  "Priya 42000 6899.80",
                       "Priya 42800 3929.07",  "Priya 43500 10828.87", "Priya 43700 12500.00",
                       "Priya 48400 1671.13",  "Priya 48500 0.00",     "Arjun 15000 18000.00",
                       "Arjun 26000 17855.00", "Arjun 32300 0.00",     "Arjun 42000 0.00",
                       "Arjun 42800 0.00",     "Arjun 48400 900.00",   "Arjun 48500 0.00"};

    // T2125: 90,000 less 25,000 of expenses = 65,000 (13500). Schedule 8 on (65,000 - 3,500):
    // base 9.9% = 6,088.50 and first additional 2% = 1,230.00, payable 7,318.50 (42100); line
    // 31000 half the base 3,044.25; line 22200 the other half and the first additional
    // 4,274.25. Net and taxable income 60,725.75.
    // Federal: (16,129 + 3,044.25) x 14.5% = 2,780.12 (no Canada employment amount); tax
    // 8,319.375 + (60,725.75 - 57,375) x 20.5% = 9,006.28; 42000 = 6,226.16.
    // Ontario: tax 2,670.743 + (60,725.75 - 52,886) x 9.15% = 3,388.08; credits (12,747 +
    // 3,044.25) x 5.05% = 797.46; 2,590.62; no surtax or reduction; no employment income, no
    // LIFT; health premium 600: 42800 = 3,190.62.
    // 43500 = 6,226.16 + 7,318.50 + 3,190.62 = 16,735.28; instalments 12,000: balance owing
    // 4,735.28.
    QTest::newRow("self-employed with Schedule 8")
        << Builder(ontarioSelfEmployed)
        << QStringList{"Marco 13500 65000.00", "Marco 15000 65000.00", "Marco 22200 4274.25",
                       "Marco 23600 60725.75", "Marco 31000 3044.25",  "Marco 35000 2780.12",
                       "Marco 42000 6226.16",  "Marco 42100 7318.50",  "Marco 42800 3190.62",
                       "Marco 43500 16735.28", "Marco 48400 0.00",     "Marco 48500 4735.28"};

    // T4 150,000: CPP 4,034.10 and CPP2 396.00 (line 22215 678.00 + 396.00 = 1,074.00), EI
    // 1,077.48. T5 foreign income 4,000 (12100) with 600 of foreign tax, exactly 15% of it:
    // nothing above 15% to deduct on line 23200. Net and taxable income 154,000 - 1,074 =
    // 152,926.00, below the minimum tax exemption of 177,882.
    // Federal: (16,129 + 3,356.10 + 1,077.48 + 1,471) x 14.5% = 3,194.87; tax 8,319.375 +
    // 11,761.875 + (152,926 - 114,750) x 26% = 30,007.01; basic federal tax 26,812.14. Foreign
    // tax credit (T2209): the lesser of 600 and 4,000 / 152,926 x 26,812.14 = 701.31: 600.00;
    // 40600 = 26,212.14 = 42000.
    // Ontario: tax 2,670.743 + 52,889 x 9.15% + 44,225 x 11.16% + (152,926 - 150,000) x 12.16%
    // = 12,801.40; credits (12,747 + 3,356.10 + 1,077.48) x 5.05% = 867.62; 11,933.78; surtax
    // 20% x (11,933.78 - 5,710) + 36% x (11,933.78 - 7,307) = 2,910.40; the foreign tax is all
    // credited federally (no T2036 credit); health premium above 72,600 750: 42800 = 15,594.18.
    // 43500 = 41,806.32; tax deducted 42,000: refund 193.68.
    QTest::newRow("foreign income with foreign tax, T2209 and T691")
        << Builder(ontarioEmployeeWithForeignIncome)
        << QStringList{"Helen 12100 4000.00",   "Helen 15000 154000.00", "Helen 23200 0.00",
                       "Helen 26000 152926.00", "Helen 35000 3194.87",   "Helen 40600 26212.14",
                       "Helen 42000 26212.14",  "Helen 42800 15594.18",  "Helen 43500 41806.32",
                       "Helen 48400 193.68",    "Helen 48500 0.00"};

    // T4 24,000: CPP (24,000 - 3,500) x 5.95% = 1,219.75 (first additional 205.00, base
    // 1,014.75), EI 393.60; net and taxable income 23,795.00.
    // Schedule 11: fees 7,000; taxable income 23,795 less the amounts before tuition (16,129 +
    // 1,014.75 + 393.60 + 1,471 = 19,008.35) = 4,786.65 claimed (32300), 2,213.35 carried
    // forward. Federal: 23,795.00 x 14.5% = 3,450.28 of tax and of credits: 42000 = 0.
    // Ontario (no tuition amount): tax 23,795 x 5.05% = 1,201.65; credits (12,747 + 1,014.75 +
    // 393.60) x 5.05% = 714.85; 486.80; reduction 2 x 294 - 486.80 = 101.20, leaves 385.60;
    // LIFT the lesser of 875 and 24,000 x 5.05%, nothing taken off below 32,500: 875 takes it
    // to 0; health premium 6% x (23,795 - 20,000) = 227.70: 42800 = 227.70.
    // Tax deducted 1,000: refund 772.30.
    QTest::newRow("student with tuition")
        << Builder(ontarioStudent)
        << QStringList{"Emma 15000 24000.00", "Emma 26000 23795.00", "Emma 32300 4786.65",
                       "Emma 35000 3450.28",  "Emma 42000 0.00",     "Emma 42800 227.70",
                       "Emma 43500 227.70",   "Emma 48400 772.30",   "Emma 48500 0.00"};

    // George, 70, splits 21,000 of his 60,000 registered pension with Anna, 68 (T1032; at most
    // half of it). The tax deducted on the eligible pension moves in the same proportion
    // (https://www.cra-arc.gc.ca/tx/ndvdls/tpcs/pnsn-splt/txddctd-eng.html): 9,000 x 21,000 /
    // 60,000 = 3,150.00 to Anna, 5,850.00 stays with George.
    // George: 60,000 + OAS 8,800 + CPP 9,000 = 77,800 (15000), less 21,000 (21000): 56,800.00.
    // Federal: age 9,028 - 15% x (56,800 - 45,522) = 7,336.30; pension amount 2,000 (39,000
    // still eligible); (16,129 + 7,336.30 + 2,000) x 14.5% = 3,692.47; tax 56,800 x 14.5% =
    // 8,236.00; 42000 = 4,543.53. Ontario: tax 2,670.743 + (56,800 - 52,886) x 9.15% =
    // 3,028.87; age 6,223 - 15% x (56,800 - 46,330) = 4,652.50; (12,747 + 4,652.50 + pension
    // 1,762) x 5.05% = 967.66; 2,061.21, no surtax or reduction; health premium 600: 42800 =
    // 2,661.21. 43500 = 7,204.74; 5,850 deducted: balance owing 1,354.74.
    // Anna: OAS 8,800 + CPP 5,100 + split 21,000 (11600) = 34,900.00. Federal: (16,129 + age
    // 9,028 + pension 2,000 on the split received) x 14.5% = 3,937.77; tax 5,060.50; 42000 =
    // 1,122.73. Ontario: tax 1,762.45; (12,747 + 6,223 + 1,762) x 5.05% = 1,046.97; 715.48, no
    // reduction; health premium at 25,000 to 36,000 300: 42800 = 1,015.48. 43500 = 2,138.21;
    // 3,150 deducted: refund 1,011.79.
    QTest::newRow("pension split between spouses")
        << Builder(ontarioPensionSplit)
        << QStringList{"George 15000 77800.00", "George 21000 21000.00", "George 26000 56800.00",
                       "George 31400 2000.00",  "George 42000 4543.53",  "George 42800 2661.21",
                       "George 43500 7204.74",  "George 43700 5850.00",  "George 48400 0.00",
                       "George 48500 1354.74",  "Anna 11600 21000.00",   "Anna 26000 34900.00",
                       "Anna 31400 2000.00",    "Anna 42000 1122.73",    "Anna 42800 1015.48",
                       "Anna 43500 2138.21",    "Anna 43700 3150.00",    "Anna 48400 1011.79",
                       "Anna 48500 0.00"};

    // T4 55,000 in Quebec: QPP (55,000 - 3,500) x 6.4% = 3,296.00, first additional 3,296.00 /
    // 6.4 = 515.00 (22215) and base 2,781.00 (30800); EI at the Quebec rate 55,000 x 1.31% =
    // 720.50; PPIP 55,000 x 0.494% = 271.70 (31205). Net and taxable income 54,485.00.
    // Federal: (16,129 + 2,781.00 + 720.50 + 271.70 + 1,471) x 14.5% = 3,099.11; tax 54,485 x
    // 14.5% = 7,900.33; basic federal tax 4,801.22 (42000); abatement 16.5% = 792.20 (44000);
    // no provincial tax on this return. Tax deducted 5,000: refund 5,000 + 792.20 - 4,801.22 =
    // 990.98.
    QTest::newRow("Quebec employee")
        << Builder(quebecEmployee)
        << QStringList{"Sophie 15000 55000.00", "Sophie 22215 515.00",  "Sophie 26000 54485.00",
                       "Sophie 31205 271.70",   "Sophie 35000 3099.11", "Sophie 42000 4801.22",
                       "Sophie 42800 0.00",     "Sophie 44000 792.20",  "Sophie 43700 5000.00",
                       "Sophie 48400 990.98",   "Sophie 48500 0.00"};

    // Omar claims the caregiver amount for Lina (line 30500, 2,687), as the dependants page
    // says; Samira's return leaves her out. Lina, 10, counts in Samira's Ontario tax reduction
    // (the spouse with the higher net income claims the children), which her tax exceeds.
    // Samira: T4 70,200, CPP (70,200 - 3,500) x 5.95% = 3,968.65 (first additional 667.00,
    // base 3,301.65), EI 70,200 x 1.64% = 1,077.48; net and taxable income 69,533.00.
    // Federal: (16,129 + 3,301.65 + 1,077.48 + 1,471) x 14.5% = 21,979.13 x 14.5% = 3,186.97;
    // tax 8,319.375 + (69,533 - 57,375) x 20.5% = 10,811.77; 42000 = 7,624.80.
    // Ontario: tax 2,670.743 + (69,533 - 52,886) x 9.15% = 4,193.94; credits (12,747 +
    // 3,301.65 + 1,077.48) x 5.05% = 864.87; 3,329.07, above the reduction 2 x (294 + 544) =
    // 1,676: none; no surtax or LIFT; health premium 600: 42800 = 3,929.07.
    // 43500 = 11,553.87; tax deducted 12,500: refund 946.13.
    // Omar: T4 48,100, CPP (48,100 - 3,500) x 5.95% = 2,653.70 (first additional 446.00, base
    // 2,207.70), EI 48,100 x 1.64% = 788.84; net and taxable income 47,654.00.
    // Federal: (16,129 + 2,207.70 + 788.84 + 1,471 + 2,687) x 14.5% = 23,283.54 x 14.5% =
    // 3,376.11; tax 47,654 x 14.5% = 6,909.83; 42000 = 3,533.72.
    // Ontario: tax 47,654 x 5.05% = 2,406.53; credits (12,747 + 2,207.70 + 788.84) x 5.05% =
    // 795.05; 1,611.48; reduction 2 x 294 (no children: Samira counts them) below the tax;
    // LIFT 875 less 5% x (47,654 + 69,533 - 65,000) = nil; health premium 300 + 6% x (47,654 -
    // 36,000), at most 450: 42800 = 2,061.48.
    // 43500 = 5,595.20; tax deducted 6,500: refund 904.80.
    QTest::newRow("couple with an infirm child")
        << Builder(ontarioCoupleWithAnInfirmChild)
        << QStringList{"Samira 15000 70200.00", "Samira 23600 69533.00", "Samira 30500 0.00",
                       "Samira 35000 3186.97",  "Samira 42000 7624.80",  "Samira 42800 3929.07",
                       "Samira 43500 11553.87", "Samira 43700 12500.00", "Samira 48400 946.13",
                       "Samira 48500 0.00",     "Omar 15000 48100.00",   "Omar 22215 446.00",
                       "Omar 26000 47654.00",   "Omar 30500 2687.00",    "Omar 35000 3376.11",
                       "Omar 42000 3533.72",    "Omar 42800 2061.48",    "Omar 43500 5595.20",
                       "Omar 43700 6500.00",    "Omar 48400 904.80",     "Omar 48500 0.00"};

    // The basic Canada workers benefit is the family's and Kevin claims it (Schedule 6, Step
    // 2): family working income 17,000 + 9,000 = 26,000; 27% x (26,000 - 3,000) = 6,210, at
    // most the family maximum 2,813; adjusted family net income 16,865 + 8,945 = 25,810, below
    // 30,639: nothing off. Kevin 45300 = 2,813.00; Mai, who does not claim it and has no
    // disability supplement, 0.
    // Kevin: T4 17,000, CPP (17,000 - 3,500) x 5.95% = 803.25 (first additional 135.00, base
    // 668.25), EI 17,000 x 1.64% = 278.80; net income 16,865.00. Spouse amount 16,129 - 8,945 =
    // 7,184.00 (30300). Federal tax 16,865 x 14.5% = 2,445.43, below the credits (16,129 +
    // 7,184 + 668.25 + 278.80 + 1,471) x 14.5%: 42000 = 0. Ontario: tax 16,865 x 5.05% =
    // 851.68 less credits of at least (12,747 + 668.25 + 278.80) x 5.05% = 691.55 leaves at
    // most 160.13, all taken by the reduction 2 x 294; taxable income below 20,000: no health
    // premium; 42800 = 0. Refund 2,813.00 + the 300.00 deducted = 3,113.00.
    // Mai: T4 9,000, CPP (9,000 - 3,500) x 5.95% = 327.25 (first additional 55.00), EI 147.60;
    // net income 8,945.00; no spouse amount (Kevin's net income is above 16,129); no federal
    // or Ontario tax (credits above it); refund of the 100.00 deducted.
    QTest::newRow("low-income couple, both with Schedule 6")
        << Builder(ontarioLowIncomeCoupleWithSchedule6)
        << QStringList{"Kevin 15000 17000.00", "Kevin 23600 16865.00", "Kevin 30300 7184.00",
                       "Kevin 42000 0.00",     "Kevin 42800 0.00",     "Kevin 45300 2813.00",
                       "Kevin 43700 300.00",   "Kevin 48400 3113.00",  "Kevin 48500 0.00",
                       "Mai 15000 9000.00",    "Mai 23600 8945.00",    "Mai 30300 0.00",
                       "Mai 42000 0.00",       "Mai 42800 0.00",       "Mai 45300 0.00",
                       "Mai 43700 100.00",     "Mai 48400 100.00",     "Mai 48500 0.00"};

    // As the couple above with Kevin's T4 at 14,000: CPP (14,000 - 3,500) x 5.95% = 624.75
    // (first additional 10,500 x 1% = 105.00, base 519.75), EI 14,000 x 1.64% = 229.60; net
    // income 13,895.00. Mai's net income 8,945.00 as above.
    // Both net incomes are below the basic personal amount 16,129, so each could claim the
    // spouse amount for the other; only one of a couple may, and Mai answers No on Schedule 5.
    // Kevin 30300 = 16,129 - 8,945 = 7,184.00; Mai 30300 = 0.
    // Kevin: federal tax 13,895 x 14.5% = 2,014.78, below the credits (16,129 + 7,184 + 519.75
    // + 229.60 + 1,471) x 14.5%: 42000 = 0. Ontario tax 13,895 x 5.05% = 701.70, below the
    // credits (12,747 + 519.75 + 229.60) x 5.05% = 681.57 plus the spouse amount's: at most
    // 20.13, all taken by the reduction 2 x 294; taxable income below 20,000: no health premium;
    // 42800 = 0.
    // Workers benefit, Kevin's: family working income 14,000 + 9,000 = 23,000; 27% x (23,000 -
    // 3,000) = 5,400, at most 2,813; adjusted family net income 13,895 + 8,945 = 22,840, below
    // 30,639: 45300 = 2,813.00. Refund 2,813.00 + 200.00 deducted = 3,013.00.
    // Mai: no federal or Ontario tax, no basic benefit (Kevin claims it): refund of the 100.00
    // deducted.
    QTest::newRow("low-income couple, spouse amount claimed once")
        << Builder(ontarioLowIncomeCoupleClaimingTheSpouseAmountOnce)
        << QStringList{"Kevin 15000 14000.00", "Kevin 23600 13895.00", "Kevin 30300 7184.00",
                       "Kevin 42000 0.00",     "Kevin 42800 0.00",     "Kevin 45300 2813.00",
                       "Kevin 43700 200.00",   "Kevin 48400 3013.00",  "Kevin 48500 0.00",
                       "Mai 15000 9000.00",    "Mai 23600 8945.00",    "Mai 30300 0.00",
                       "Mai 42000 0.00",       "Mai 42800 0.00",       "Mai 45300 0.00",
                       "Mai 43700 100.00",     "Mai 48400 100.00",     "Mai 48500 0.00"};

    // T4 60,200 as in the first row (CPP 3,373.65 with 567.00 first additional, EI 987.28).
    // T1212: the 3,000 of benefits that can no longer be deferred (65210) go into employment
    // income, 10100 = 63,200, and half of them, 1,500, is deducted on line 24900. Schedule 3:
    // shares sold for 12,000, bought for 8,000: gain 4,000 typed beside the share table (line
    // 13200), taxable half 2,000 (12700). Total
    // income 65,200; net and taxable income 65,200 - 567 - 1,500 = 63,133.00.
    // Federal: 21,393.93 x 14.5% = 3,102.12; tax 8,319.375 + (63,133 - 57,375) x 20.5% =
    // 9,499.77; 42000 = 6,397.65.
    // Ontario: tax 2,670.743 + (63,133 - 52,886) x 9.15% = 3,608.34; credits 835.32; 2,773.02,
    // no surtax, reduction or LIFT; health premium 600: 42800 = 3,373.02.
    // 43500 = 9,770.67; tax deducted 9,500: balance owing 270.67.
    QTest::newRow("T1212 with a share sale")
        << Builder(ontarioEmployeeWithT1212AndShareSale)
        << QStringList{"Laura 10100 63200.00", "Laura 12700 2000.00",  "Laura 15000 65200.00",
                       "Laura 24900 1500.00",  "Laura 26000 63133.00", "Laura 35000 3102.12",
                       "Laura 42000 6397.65",  "Laura 42800 3373.02",  "Laura 43500 9770.67",
                       "Laura 43700 9500.00",  "Laura 48400 0.00",     "Laura 48500 270.67"};

    // As the Quebec employee above, without EI (box 28: exempt): QPP 3,296.00 (first
    // additional 515.00, base 2,781.00), PPIP 271.70 (31205), no EI on the slip (31200); net and
    // taxable income 54,485.00. She controls more than 40% of her employer, so her box 14 is
    // eligible earnings of Schedule 13 (line 54493): the schedule counts it on its line 4, and
    // with no insurable earnings (line 54780: box 24 blank on an EI-exempt slip) the premium is
    // 55,000 x 1.31% (Quebec rate) = 720.50 (31217 and 42120).
    // Federal: (16,129 + 2,781.00 + 271.70 + 720.50 + 1,471) x 14.5% = 21,373.20 x 14.5% =
    // 3,099.11; tax 54,485 x 14.5% = 7,900.33; basic federal tax 4,801.22 (42000); abatement
    // 16.5% = 792.20 (44000). 43500 = 4,801.22 + 720.50 = 5,521.72. Tax deducted 5,000: refund
    // 5,000 + 792.20 - 5,521.72 = 270.48.
    QTest::newRow("Quebec T4 exempt from EI with PPIP")
        << Builder(quebecEmployeeExemptFromEi)
        << QStringList{"Chloe 15000 55000.00", "Chloe 22215 515.00",  "Chloe 26000 54485.00",
                       "Chloe 31200 0.00",     "Chloe 31205 271.70",  "Chloe 31217 720.50",
                       "Chloe 35000 3099.11",  "Chloe 42000 4801.22", "Chloe 42800 0.00",
                       "Chloe 44000 792.20",   "Chloe 43700 5000.00", "Chloe 48400 270.48",
                       "Chloe 48500 0.00"};

    // Married, but she did not live with or support her spouse: Schedule 5 gives the amount for
    // an eligible dependant for her son Yusuf, 9 (line 30400: 16,129 less his net income 0), in
    // place of the spouse amount. T4 60,200 as in the first row; net and taxable income
    // 59,633.00.
    // Federal: (21,393.93 + 16,129) x 14.5% = 37,522.93 x 14.5% = 5,440.82; tax 8,782.27;
    // 42000 = 3,341.45.
    // Ontario: eligible dependant amount 10,823 (net income 0, below 1,082); credits (12,747 +
    // 10,823 + 2,806.65 + 987.28) x 5.05% = 27,363.93 x 5.05% = 1,381.88; tax 3,288.09 less
    // credits 1,906.21, above the reduction 2 x (294 + 544): none; no surtax or LIFT; health
    // premium 600: 42800 = 2,506.21.
    // 43500 = 5,847.66; tax deducted 9,000: refund 3,152.34.
    QTest::newRow("married person claiming an eligible dependant")
        << Builder(ontarioMarriedPersonWithEligibleDependant)
        << QStringList{"Nadia 15000 60200.00", "Nadia 23600 59633.00", "Nadia 30300 0.00",
                       "Nadia 30400 16129.00", "Nadia 35000 5440.82",  "Nadia 42000 3341.45",
                       "Nadia 42800 2506.21",  "Nadia 43500 5847.66",  "Nadia 43700 9000.00",
                       "Nadia 48400 3152.34",  "Nadia 48500 0.00"};

    // T4 30,000 (no CPP or EI deducted) and T4A box 131 10,000, the RDSP income of line 12500:
    // total, net and taxable income 40,000.00.
    // Federal: (16,129 + Canada employment 1,471) x 14.5% = 17,600 x 14.5% = 2,552.00; tax
    // 40,000 x 14.5% = 5,800.00; 42000 = 3,248.00.
    // Ontario: tax 40,000 x 5.05% = 2,020.00, credits 12,747 x 5.05% = 643.72: 1,376.28; no
    // surtax (below 5,710), no reduction (2 x 294 below the tax). ON428-A: line 3 employment
    // income 30,000 x 5.05% = 1,515.00, at most 875 (line 5); adjusted net income 40,000 less
    // line 11 (the RDSP income of line 12500, 10,000) = 30,000.00, below 32,500: no reduction,
    // LIFT 875.00 (with line 11 left out it would be 875 - 5% x 7,500 = 500.00). 1,376.28 -
    // 875.00 = 501.28; health premium 300 + 6% x 4,000, at most 450: 450. 42800 = 951.28.
    // 43500 = 4,199.28; tax deducted 4,500: refund 300.72.
    QTest::newRow("Ontario employee with RDSP income")
        << Builder(ontarioEmployeeWithRdspIncome)
        << QStringList{"Aiko 10100 30000.00", "Aiko 12500 10000.00", "Aiko 15000 40000.00",
                       "Aiko 23600 40000.00", "Aiko 26000 40000.00", "Aiko 35000 2552.00",
                       "Aiko 42000 3248.00",  "Aiko 42800 951.28",   "Aiko 43500 4199.28",
                       "Aiko 43700 4500.00",  "Aiko 48400 300.72",   "Aiko 48500 0.00"};

    // T4A box 131 10,000 alone: line 12500 and total income 10,000.00. Federal tax 10,000 x
    // 14.5% = 1,450.00 under the credit 16,129 x 14.5% = 2,338.71: none. Ontario 10,000 x 5.05%
    // = 505.00 under 643.72: none; no health premium below 20,000. Refund of the 500.00
    // deducted.
    QTest::newRow("RDSP income alone")
        << Builder(ontarioRdspIncomeAlone)
        << QStringList{"Ravi 12500 10000.00", "Ravi 15000 10000.00", "Ravi 23600 10000.00",
                       "Ravi 26000 10000.00", "Ravi 42000 0.00",     "Ravi 42800 0.00",
                       "Ravi 43700 500.00",   "Ravi 48400 500.00",   "Ravi 48500 0.00"};
}
