/*
 * Runs the branch chooser from the caller's side, against seeded databases. Small host forms carry
 * the labels that the chooser reads when it opens and writes back when it closes. A test first
 * queues an action with whileShown, then calls pickHeadOffice, which fills the host's labels and
 * opens the chooser. The queued action checks the chooser and presses confirm or cancel, and the
 * test then reads the host's labels to see what came back. The action has to be queued before the
 * opening, because the checks that follow pickHeadOffice expect the chooser to be gone already.
 */
#include "common/Globals.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

#include <QAccessible>
#include <QCoreApplication>
#include <functional>

using namespace testing_support;

namespace {

// The party members the opening screens carry, under their own names.
class HostBase : public ui::Form {
public:
    explicit HostBase(const QString& title) : m_title(title) {
        // Each label gets the same text as object name and as key in the hash, so a search of the
        // form's children and the get and set helpers reach the same widget.
        for (const char* n : {"LBLCRS", "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", "LBLIDcRS", "LBLRAZAOSOCIAL", "LBLTIPOCST_RS", "LBLESPECIE"})
            labels[QString::fromLatin1(n)] = new ui::Label(QString::fromLatin1(n), this, QString(), false);
        CMBRAZAOSOCIAL = new ui::ComboBox(QStringLiteral("CMBRAZAOSOCIAL"), this);
        LBLFORMULARIO = new ui::Label(QStringLiteral("LBLFORMULARIO"), this, title, false);
        LBLPROCESSO = new ui::Label(QStringLiteral("LBLPROCESSO"), this, QStringLiteral("INFORMAR"), false);
    }
    // What the screen's party handler does for a head office.
    void pickHeadOffice(const QString& crs, const QString& name, const QString& idtrs) {
        CMBRAZAOSOCIAL->AddItem(name);
        CMBRAZAOSOCIAL->setText_(name);
        set("LBLCRS", crs); set("LBLCMZ", crs); set("LBLMATRIZ", name); set("LBLIDtRS", idtrs); set("LBLIDcRS", QStringLiteral("3"));
        set("LBLRAZAOSOCIAL", name);
        set("LBLTIPOCST_RS", QStringLiteral("ANTERIOR"));
        // The title goes to the label at each pick, not just at construction, so a test can change
        // m_title between two picks and open the chooser as a different caller.
        LBLFORMULARIO->setCaption(m_title);
        chooser::open(*this);
    }
    // The name must be one of those the constructor created: for a missing key QHash yields a null
    // pointer, and the caption call would go through it. The same holds for get.
    void set(const char* n, const QString& v) { labels[QString::fromLatin1(n)]->setCaption(v); }
    QString get(const char* n) const { return labels[QString::fromLatin1(n)]->Caption(); }
    QHash<QString, ui::Label*> labels;
    ui::ComboBox* CMBRAZAOSOCIAL;
    ui::Label* LBLFORMULARIO;
    ui::Label* LBLPROCESSO;
    QString m_title;
};

// The host classes differ mainly in their title, which selects the rows the chooser applies.
// Q_OBJECT gives each one a meta-object of its own, and since it is used in a .cpp, the file has
// to include its own moc output at the end.
class VIZOR_FRMPSS_RMR : public HostBase {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMR() : HostBase(QStringLiteral("RMR RECBTO")) {}
};
class VIZOR_FRMGERENCIAFISCAL : public HostBase {
    Q_OBJECT
public:
    VIZOR_FRMGERENCIAFISCAL() : HostBase(QStringLiteral("GERENCIA FISCAL")) {}
};
class MORVAN_FRMVELDO_ORDEMSERVICO : public HostBase {
    Q_OBJECT
public:
    MORVAN_FRMVELDO_ORDEMSERVICO() : HostBase(QStringLiteral("VELDO-OS")) {
        delete labels.take(QStringLiteral("LBLRAZAOSOCIAL"));   // this screen has none
        // Keeps the key in the hash, so pickHeadOffice can still call set on it, but the label has
        // another object name and no parent. A search of this form's children for LBLRAZAOSOCIAL
        // therefore finds nothing.
        labels[QStringLiteral("LBLRAZAOSOCIAL")] = new ui::Label(QStringLiteral("SEM_RAZAO"), nullptr);
    }
};
class MORVAN_FRMANALISEFALHA : public HostBase {
    Q_OBJECT
public:
    MORVAN_FRMANALISEFALHA() : HostBase(QStringLiteral("ANALISE FALHA")) {}
};

// A caller whose title, RCFI, stands in none of the three tables; TablesHoldEveryCallerTitle
// checks that, and CallerWithoutRowsGetsNothingAndKeepsItsPick depends on it.
class SIS_FRMRCFI : public HostBase {
    Q_OBJECT
public:
    SIS_FRMRCFI() : HostBase(QStringLiteral("RCFI")) {}
};

// Seeds one procedure row and a small register of customers and suppliers before each test, so
// codes such as 5002 or 7001 in the expectations can be traced back to SetUp.
class ChooserTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // The chooser shows this row: its name is expected in LBLSELECAO and its PRC, 1840, in
        // LBLPRC and in the error log.
        sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
            "INSERT INTO vantoris_doc_ast_procedimento (PRC, CFS, NOME_PROCEDIMENTO, SIT_REG) VALUES (1840, 184, 'SELECIONE A MATRIZ OU FILIAL', 'E')"));
        // CMZ ties a branch to its head office: 5001 to 5003 point at 5000, which points at
        // itself. Branch 5003 has no NOME_FILIAL and must stay out of the list, and FILIAL D'OESTE
        // carries a quote so that a lookup by name is tried with one.
        sql(QStringLiteral("VANTORIS"), QStringLiteral(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL) VALUES"
            " (5000, 1, 3, 5000, 'ALFA COMERCIO LTDA', NULL),"
            " (5001, 1, 4, 5000, 'ALFA COMERCIO LTDA', 'FILIAL SUL'),"
            " (5002, 1, 4, 5000, 'ALFA COMERCIO LTDA', 'FILIAL D''OESTE'),"
            " (5003, 1, 4, 5000, 'ALFA COMERCIO LTDA', NULL),"
            " (5100, 1, 3, 5100, 'BETA SA', NULL),"
            " (5101, 1, 4, 5100, 'BETA SA', 'FILIAL NORTE');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL) VALUES"
            " (7000, 4, 3, 7000, 'FORNECEDOR GAMA', NULL), (7001, 4, 4, 7000, 'FORNECEDOR GAMA', 'GAMA CAMPINAS')"));
    }
    // Runs the chooser's part while it is on the screen.
    void whileShown(std::function<void(SIS_SUBFRMFILIAL&)> act) {
        // The cast holds because the handler is registered under the chooser's own form name. The
        // tests call this again ahead of each opening, as every showing needs its own action.
        ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [act = std::move(act)](ui::Form* f) { act(*static_cast<SIS_SUBFRMFILIAL*>(f)); });
    }
    // Keeps the rows in their list order, so a comparison with a QStringList checks the sorting as
    // well as the content.
    static QStringList list(const ui::ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out;
    }
};

TEST_F(ChooserTest, TablesHoldEveryCallerTitle) {
    // The row counts pin the size of the three tables; adding or dropping a caller's row means
    // changing the matching number here.
    EXPECT_EQ(chooser::setupRowCount(), 85);
    EXPECT_EQ(chooser::handBackRowCount(), 82);
    EXPECT_EQ(chooser::cancelRowCount(), 71);
    EXPECT_TRUE(chooser::hasHandBackRow(QStringLiteral("PESQUISA CENTRAL VENDAS")));
    EXPECT_TRUE(chooser::hasCancelRow(QStringLiteral("DETALHE NFSe TERCEIRO")));
    for (const char* t : {"RCFI", "CSTA RELESTOQUE"}) {
        EXPECT_FALSE(chooser::hasSetupRow(QString::fromLatin1(t)));
        EXPECT_FALSE(chooser::hasHandBackRow(QString::fromLatin1(t)));
        EXPECT_FALSE(chooser::hasCancelRow(QString::fromLatin1(t)));
    }
}

TEST_F(ChooserTest, ReceiptProtocolPicksABranchThenAllBranches) {
    auto& host = ui::Forms::get<VIZOR_FRMPSS_RMR>();
    // The label and the global get different values on purpose. PROCESSO_ANTERIOR is later
    // expected to be INFORMAR, which shows that the label's PESQUISAR was not passed on.
    host.LBLPROCESSO->setCaption(QStringLiteral("PESQUISAR"));
    g::PROCESSO_CHAMADOR = QStringLiteral("INFORMAR");
    whileShown([this](SIS_SUBFRMFILIAL& c) {
        EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("SUBRAZAOFILIAL"));
        EXPECT_EQ(c.LBLOUTROFORM->Caption(), QStringLiteral("RMR RECBTO"));
        EXPECT_EQ(c.LBLSELECAO->Caption(), QStringLiteral("SELECIONE A MATRIZ OU FILIAL"));
        EXPECT_EQ(c.LBLPRC->Caption(), QStringLiteral("1840"));
        EXPECT_EQ(c.LBLCMZ->Caption(), QStringLiteral("5000"));
        EXPECT_EQ(c.LBLMATRIZ->Caption(), QStringLiteral("ALFA COMERCIO LTDA"));
        EXPECT_TRUE(c.OPTFILIAL->Value());
        EXPECT_TRUE(c.OPTMATRIZFILIAL->isVisibleTo(&c));
        // Two names out of four rows: the head office 5000 is not a branch and 5003 has no name.
        // They come sorted, since 5001, FILIAL SUL, was inserted before 5002.
        EXPECT_EQ(list(c.CMBRAZAO), (QStringList{QStringLiteral("FILIAL D'OESTE"), QStringLiteral("FILIAL SUL")}));
        // Confirmation is hidden until a choice has produced a code; picking the branch below
        // fills LBLCRS with 5002 and brings the button up.
        EXPECT_FALSE(c.BtConfirma->isVisibleTo(&c));
        EXPECT_TRUE(c.BtCancela->isVisibleTo(&c));
        c.CMBRAZAO->pick(QStringLiteral("FILIAL D'OESTE"));
        EXPECT_EQ(c.LBLCRS->Caption(), QStringLiteral("5002"));
        EXPECT_TRUE(c.BtConfirma->isVisibleTo(&c));
        c.BtConfirma->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_EQ(g::PROCESSO_ANTERIOR, QStringLiteral("INFORMAR"));   // the receipt protocol does not pass its state
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_SUBFRMFILIAL>());
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5002"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("FILIAL"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("FILIAL D'OESTE"));

    whileShown([](SIS_SUBFRMFILIAL& c) {
        // The second opening takes the other path: all branches at once, so the list is disabled
        // and no single name is picked.
        c.OPTMATRIZFILIAL->click();
        EXPECT_EQ(c.FRAFILIAL->Caption(), QStringLiteral("MATRIZ E SUAS FILIAIS"));
        EXPECT_FALSE(c.CMBRAZAO->isEnabled());
        c.BtConfirma->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    // The combined choice has no code of its own. The head office's 5000 goes back, and
    // LBLTIPOCST_RS together with the suffix on the name tells it apart from the head office
    // alone.
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("MATRIZ + FILIAL"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA - MATRIZ E FILIAIS"));
}

// The chooser works on what its caller handed over when it opened it, never on what the
// caller's labels say by then.
TEST_F(ChooserTest, TheCallersValuesComeFromWhatItHandedOver) {
    // pickHeadOffice is not used here, so the title and the state INFORMAR are still those the
    // HostBase constructor wrote.
    auto& host = ui::Forms::get<VIZOR_FRMPSS_RMR>();
    host.set("LBLCMZ", QStringLiteral("5100"));
    host.set("LBLMATRIZ", QStringLiteral("BETA SA"));
    host.set("LBLIDtRS", QStringLiteral("1"));
    // From here on h holds the caller's values by itself; the label changes further down must not
    // reach it.
    const viewer::HandOver h = chooser::handOverFrom(host);
    EXPECT_EQ(h.caller, QStringLiteral("RMR RECBTO"));
    // The key comes back typed: the caption "5100" is read as the number 5100 and the party type
    // "1" as 1.
    const chooser::CallerKey k = viewer::readKey<chooser::CallerKey>(h.key);
    EXPECT_EQ(k.headOffice, 5100);
    EXPECT_EQ(k.headOfficeName, QStringLiteral("BETA SA"));
    EXPECT_EQ(k.partyType, 1);
    EXPECT_EQ(k.state, QStringLiteral("INFORMAR"));
    // The caller's labels change after it handed them over.
    host.set("LBLCMZ", QStringLiteral("5000"));
    host.set("LBLMATRIZ", QStringLiteral("ALFA COMERCIO LTDA"));
    // Guards against an empty pass: if the chooser never opened, the checks inside the action
    // would not run and nothing would fail.
    bool shown = false;
    whileShown([&](SIS_SUBFRMFILIAL& c) {
        shown = true;
        EXPECT_EQ(c.LBLCMZ->Caption(), QStringLiteral("5100"));
        EXPECT_EQ(c.LBLMATRIZ->Caption(), QStringLiteral("BETA SA"));
        // BETA SA has one branch and ALFA COMERCIO LTDA has two listed ones, so the content shows
        // which head office the list was loaded for.
        EXPECT_EQ(list(c.CMBRAZAO), QStringList{QStringLiteral("FILIAL NORTE")});
        c.BtCancela->click();
    });
    // Opens through the registry with the earlier h instead of calling chooser::open, which takes
    // the host itself and would start from the changed labels.
    viewer::registry::open(QStringLiteral("SIS_SUBFRMFILIAL"), h, ui::Form::vbModal);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_SUBFRMFILIAL>());
}

TEST_F(ChooserTest, FiscalConsoleHeadOfficeConfirmThenCancel) {
    auto& host = ui::Forms::get<VIZOR_FRMGERENCIAFISCAL>();
    host.LBLPROCESSO->setCaption(QStringLiteral("PESQUISAR"));
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [](ui::Form* c) {
        EXPECT_EQ(g::PROCESSO_ANTERIOR, QStringLiteral("PESQUISAR"));   // the fiscal console passes its state
        // Calls the handler directly, while the later cancel in this test goes through the
        // button's click; both ways have to close the chooser.
        static_cast<SIS_SUBFRMFILIAL*>(c)->BtCancela_Click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    whileShown([](SIS_SUBFRMFILIAL& c) {
        // isHidden asks about the option's own flag, not about whether its parents are on the
        // screen.
        EXPECT_FALSE(c.OPTMATRIZFILIAL->isHidden());   // the row leaves the option as designed
        c.OPTMATRIZ->click();
        EXPECT_EQ(c.CMBRAZAO->Text(), QStringLiteral("ALFA COMERCIO LTDA - MATRIZ"));
        EXPECT_EQ(c.LBLCRS->Caption(), QStringLiteral("5000"));
        // Back to one branch: list reloaded, code emptied, confirmation hidden.
        c.OPTFILIAL->click();
        EXPECT_TRUE(c.CMBRAZAO->isEnabled());
        // The head office's 5000 must not survive the return to a single branch. Otherwise
        // confirming without a new pick would hand back the head office as if it were a branch.
        EXPECT_TRUE(c.LBLCRS->Caption().isEmpty());
        EXPECT_FALSE(c.BtConfirma->isVisibleTo(&c));
        EXPECT_EQ(c.CMBRAZAO->ListCount(), 2);
        // The head office has to be chosen again, because going back to one branch emptied the
        // code and hid the confirmation.
        c.OPTMATRIZ->click();
        c.BtConfirma->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("MATRIZ"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA - MATRIZ"));

    whileShown([](SIS_SUBFRMFILIAL& c) { c.BtCancela->click(); });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_SUBFRMFILIAL>());
    EXPECT_TRUE(host.CMBRAZAOSOCIAL->Text().isEmpty());
    // For this caller cancelling empties the pick: the combo text and these four labels. The kind
    // and the two type codes checked below keep what pickHeadOffice wrote.
    for (const char* n : {"LBLMATRIZ", "LBLRAZAOSOCIAL", "LBLCRS", "LBLCMZ"}) EXPECT_TRUE(host.get(n).isEmpty()) << n;
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("ANTERIOR"));
    EXPECT_EQ(host.get("LBLIDtRS"), QStringLiteral("1"));
    EXPECT_EQ(host.get("LBLIDcRS"), QStringLiteral("3"));
}

// What a screen reader presses does what a click does: the head office is chosen and confirmed.
// Cancelling leaves the failure analysis with the customer it had picked.
TEST_F(ChooserTest, FailureAnalysisConfirmsTheHeadOfficeAndKeepsItsPickOnCancel) {
    auto& host = ui::Forms::get<MORVAN_FRMANALISEFALHA>();
    // Finds the widget's accessible interface and runs the named action on it, then processes
    // pending events so that their effects are in place before the next check.
    auto act = [](QWidget* w, const QString& action) {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
    };
    whileShown([act](SIS_SUBFRMFILIAL& c) {
        // The qualified name picks QWidget's own show, even where a form class declares a show of
        // its own.
        c.QWidget::show();
        act(c.OPTMATRIZ, QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(c.CMBRAZAO->Text(), QStringLiteral("ALFA COMERCIO LTDA - MATRIZ"));
        // An ASSERT returns from the lambda, so the press below is not tried on a button that is
        // not there to be pressed.
        ASSERT_TRUE(c.BtConfirma->isVisibleTo(&c));
        act(c.BtConfirma, QAccessibleActionInterface::pressAction());
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_SUBFRMFILIAL>());
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("MATRIZ"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA - MATRIZ"));

    whileShown([](SIS_SUBFRMFILIAL& c) { c.BtCancela->click(); });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_SUBFRMFILIAL>());
    // Unlike the fiscal console, this caller gets nothing cleared on cancel: the combo and the
    // labels still hold the picked customer.
    EXPECT_EQ(host.CMBRAZAOSOCIAL->Text(), QStringLiteral("ALFA COMERCIO LTDA"));
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLCMZ"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLMATRIZ"), QStringLiteral("ALFA COMERCIO LTDA"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA"));
}

TEST_F(ChooserTest, ServiceOrderWorkstationGetsTheNameInItsList) {
    auto& host = ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>();
    whileShown([](SIS_SUBFRMFILIAL& c) {
        EXPECT_TRUE(c.LBLMATRIZ->Caption().isEmpty());   // this row copies no head-office name
        c.OPTMATRIZ->click();
        // The text is the head-office name plus " - MATRIZ". The name is empty for this caller, so
        // the suffix remains alone, leading space included, while the code 5000 is still found.
        EXPECT_EQ(c.CMBRAZAO->Text(), QStringLiteral(" - MATRIZ"));
        EXPECT_EQ(c.LBLCRS->Caption(), QStringLiteral("5000"));
        c.BtConfirma->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    // This screen has no LBLRAZAOSOCIAL, so the chosen name comes back in the combo, where it
    // replaces the name pickHeadOffice had set.
    EXPECT_EQ(host.CMBRAZAOSOCIAL->Text(), QStringLiteral(" - MATRIZ"));
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("MATRIZ"));

    whileShown([](SIS_SUBFRMFILIAL& c) {
        // A branch is picked before cancelling to show that a choice already made is dropped and
        // does not reach the host.
        c.CMBRAZAO->pick(QStringLiteral("FILIAL SUL"));
        c.BtCancela->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_TRUE(host.CMBRAZAOSOCIAL->Text().isEmpty());
    // LBLRAZAOSOCIAL is left out of this loop because the host has no such child label.
    for (const char* n : {"LBLMATRIZ", "LBLCRS", "LBLCMZ"}) EXPECT_TRUE(host.get(n).isEmpty()) << n;
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("ANTERIOR"));
}

TEST_F(ChooserTest, CallerWithoutRowsGetsNothingAndKeepsItsPick) {
    auto& host = ui::Forms::get<SIS_FRMRCFI>();
    whileShown([](SIS_SUBFRMFILIAL& c) {
        // Without a setup row nothing is copied from the caller: no party type and no head office,
        // hence an empty list and, below, an empty code.
        EXPECT_EQ(c.CMBRAZAO->ListCount(), 0);
        EXPECT_TRUE(c.LBLIDtRS->Caption().isEmpty());
        c.OPTMATRIZ->click();
        EXPECT_EQ(c.CMBRAZAO->Text(), QStringLiteral(" - MATRIZ"));
        EXPECT_TRUE(c.LBLCRS->Caption().isEmpty());
        c.BtConfirma->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    whileShown([](SIS_SUBFRMFILIAL& c) { c.BtCancela->click(); });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    // These are the values pickHeadOffice wrote. With no cancel row for the title, nothing is
    // cleared, and the last check shows that the user gets no message either.
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA"));
    EXPECT_EQ(host.get("LBLTIPOCST_RS"), QStringLiteral("ANTERIOR"));
    EXPECT_EQ(host.CMBRAZAOSOCIAL->Text(), QStringLiteral("ALFA COMERCIO LTDA"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(ChooserTest, TitlesCompareExactly) {
    auto& host = ui::Forms::get<VIZOR_FRMPSS_RMR>();
    // One trailing space is enough to miss the row. The new title takes effect at the next
    // pickHeadOffice, which copies it into LBLFORMULARIO.
    host.m_title = QStringLiteral("RMR RECBTO ");
    whileShown([](SIS_SUBFRMFILIAL& c) {
        EXPECT_TRUE(c.LBLCMZ->Caption().isEmpty());
        EXPECT_EQ(c.CMBRAZAO->ListCount(), 0);
        c.BtCancela->click();
    });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_EQ(host.get("LBLCRS"), QStringLiteral("5000"));   // cancel matched nothing
    // Letter case counts too: the lower-case title finds no cancel row, so the name stays.
    host.m_title = QStringLiteral("rmr recbto");
    whileShown([](SIS_SUBFRMFILIAL& c) { c.BtCancela->click(); });
    host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    EXPECT_EQ(host.get("LBLRAZAOSOCIAL"), QStringLiteral("ALFA COMERCIO LTDA"));
}

TEST_F(ChooserTest, SuppliersAndUnknownPartyKindsAndMissingHeadOffice) {
    auto& host = ui::Forms::get<VIZOR_FRMGERENCIAFISCAL>();
    whileShown([](SIS_SUBFRMFILIAL& c) {
        // Party type 4 reads the supplier register, where 7000 has the single branch 7001; type 1
        // in the other tests reads the customers.
        EXPECT_EQ(c.CMBRAZAO->ListCount(), 1);
        c.CMBRAZAO->pick(QStringLiteral("GAMA CAMPINAS"));
        EXPECT_EQ(c.LBLCRS->Caption(), QStringLiteral("7001"));
        // The name exists in the seeded data, but under customer 5000. The lookup stays within
        // this supplier's branches and reports one record not found.
        c.CMBRAZAO->pick(QStringLiteral("FILIAL SUL"));   // a customer's branch is not this supplier's
        c.BtCancela->click();
    });
    host.pickHeadOffice(QStringLiteral("7000"), QStringLiteral("FORNECEDOR GAMA"), QStringLiteral("4"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("REGISTRO NÃO LOCALIZADO !"));
    EXPECT_EQ(ui->last().style, ui::vbOKOnly);

    // A party kind with no register table: told, nothing breaks.
    ui->messages.clear();
    // Type 7 has no register to read, so the list stays empty, no code is found and confirmation
    // stays hidden.
    whileShown([](SIS_SUBFRMFILIAL& c) {
        EXPECT_EQ(c.CMBRAZAO->ListCount(), 0);
        c.OPTMATRIZFILIAL->click();
        EXPECT_FALSE(c.BtConfirma->isVisibleTo(&c));
        EXPECT_TRUE(c.LBLCRS->Caption().isEmpty());
        c.BtCancela->click();
    });
    host.pickHeadOffice(QStringLiteral("9000"), QStringLiteral("ORGAO PUBLICO"), QStringLiteral("7"));
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text, SIS_SUBFRMFILIAL::kTipoSemCadastro);
    // The missing register is told to the user as a message and is not handled as a fatal error,
    // unlike the failing query in AFailingListIsReportedUnderItsProcedure.
    EXPECT_FALSE(ui->ended);

    // A head office without a code under "MATRIZ E FILIAIS".
    ui->messages.clear();
    whileShown([](SIS_SUBFRMFILIAL& c) {
        c.OPTMATRIZFILIAL->click();
        EXPECT_FALSE(c.BtConfirma->isVisibleTo(&c));
        c.BtCancela->click();
    });
    // The empty QString goes into both LBLCRS and LBLCMZ, so the chooser has a head-office name
    // but no code to hand back for the combined choice.
    host.pickHeadOffice(QString(), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_SUBFRMFILIAL::kMatrizAusente);
}

TEST_F(ChooserTest, AFailingListIsReportedUnderItsProcedure) {
    auto& host = ui::Forms::get<VIZOR_FRMPSS_RMR>();
    // The table is dropped before the chooser opens, so loading the branch list fails. The error
    // ends the program, which the test sees as ProgramEnded coming out of pickHeadOffice.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("DROP TABLE sis_rs_cliente"));
    EXPECT_THROW(host.pickHeadOffice(QStringLiteral("5000"), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("1")), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("S-0184-00004"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("CARREGAR_COMBO"));
    // Counts exactly one log row: the failure is stored once, under the PRC seeded in SetUp.
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = 'S-0184-00004' AND PRC = '1840'")), 1);
}

} // namespace

#include "ChooserTest.moc"
