// The human-resources desk: its lists, the employee of the signed-in user, the date field and
// the check of a justification, which nothing stores.
#include "common/Globals.h"
#include "platform/Ui.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/desk/ADM_FRMRH_CENTRAL.h"
#include "tools/desk/Justification.h"

using namespace testing_support;

namespace {

// Works the human-resources desk through its justification button, lists and date box, and also
// calls the hrdesk check directly with entries of its own. justifying() loads the form and clicks
// it into the state JUSTIFICAR, where the lists and the date box are used. The sign-in date, 15
// June 2026, is the day against which dates count as past or future. BtConcluir runs the check and
// shows one message: the first refusal, or the notice that nothing was stored.
const QString V = QStringLiteral("VANTORIS");
const QString kAusente = QStringLiteral("Informação Obrigatoria Ausente !! ");

class HrDeskTest : public ScreenTest {
protected:
    // The user name is set on what signIn returns, and the issuer line is expected to begin with
    // it.
    void prepare() override { signIn(1, QDate(2026, 6, 15)).userName = QStringLiteral("TESTE DA QUALIDADE"); }
    ADM_FRMRH_CENTRAL& justifying() {
        auto& f = ui::Forms::get<ADM_FRMRH_CENTRAL>();
        f.BTJUSTIFICATIVA->click();
        return f;
    }
};

TEST_F(HrDeskTest, OpensOnTheResultTabAndJustifyingShowsTheIssuerAndTheEmployee) {
    auto& f = ui::Forms::get<ADM_FRMRH_CENTRAL>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RH"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("20801"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("CENTRAL ATENDIMENTO RH"));
    EXPECT_EQ(f.TABGERAL->Tab(), ADM_FRMRH_CENTRAL::kTabResultado);
    EXPECT_TRUE(f.BTJUSTIFICATIVA->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));

    f.BTJUSTIFICATIVA->click();
    EXPECT_EQ(f.state(), QStringLiteral("JUSTIFICAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), ADM_FRMRH_CENTRAL::kTabJustificativa);
    EXPECT_EQ(f.LBLnJRH->Caption(), QStringLiteral("Novo"));
    // Only the start is compared; what follows the date is left open.
    EXPECT_TRUE(f.LBLFC_DT_HR_EM->Caption().startsWith(QStringLiteral("TESTE DA QUALIDADE - 15/06/2026 - ")));
    EXPECT_EQ(f.LBLCF->Caption(), QStringLiteral("1001"));
    EXPECT_EQ(f.LBLFUNCIONARIO->Caption(), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(items(f.CMBTIPO_JUSTIFICATIVA), (QStringList{QStringLiteral("ATRASO"), QStringLiteral("FALTA"), QStringLiteral("OUTROS")}));
    EXPECT_EQ(items(f.CMBCOMPROVANTE), (QStringList{QStringLiteral("SIM"), QStringLiteral("NÃO")}));
    // The button to conclude stays hidden until a type is chosen, as the next test shows.
    EXPECT_FALSE(f.BtConcluir->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
}

TEST_F(HrDeskTest, TheTypeFillsItsMotivesAndTheFixedMotiveSetsItsCode) {
    auto& f = justifying();
    f.CMBTIPO_JUSTIFICATIVA->pick(QStringLiteral("FALTA"));
    EXPECT_EQ(f.LBLIDtJRH->Caption(), QStringLiteral("1"));
    EXPECT_EQ(items(f.CMBMOTIVO), (QStringList{QStringLiteral("CONSULTA MEDICA COM ATESTADO"), QStringLiteral("DOENCA EM FAMILIA")}));
    EXPECT_TRUE(f.BtConcluir->isVisibleTo(&f));
    // Text typed beforehand shows that choosing a motive replaces it rather than adding to it.
    ui::sendKeys(f.TXTJUSTIFICATIVA, QStringLiteral("texto"));
    f.CMBMOTIVO->pick(QStringLiteral("DOENCA EM FAMILIA"));
    EXPECT_EQ(f.LBLMotJRH->Caption(), QStringLiteral("12"));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), QStringLiteral("DOENCA EM FAMILIA"));

    // OUTROS has one fixed motive: it is filled in with its code 31 without a pick, the list is
    // locked, and the text left by the previous motive is emptied.
    f.CMBTIPO_JUSTIFICATIVA->pick(QStringLiteral("OUTROS"));
    EXPECT_TRUE(f.TXTJUSTIFICATIVA->Text().isEmpty());
    EXPECT_EQ(f.CMBMOTIVO->Text(), QStringLiteral("OUTROS"));
    EXPECT_FALSE(f.CMBMOTIVO->isEnabled());
    EXPECT_EQ(f.LBLMotJRH->Caption(), QStringLiteral("31"));
}

TEST_F(HrDeskTest, TheDateTakesDigitsOnlyAndAnImpossibleOrFutureDateIsRefusedAndEmptiedForTypingAgain) {
    auto& f = justifying();
    // The letter, the comma and the point are dropped, so 1 and 0 fill the two day places and the
    // rest of the mask stays.
    ui::sendKeys(f.MSKDT_OJRH, QStringLiteral("1a,.0"));
    EXPECT_EQ(f.MSKDT_OJRH->Text(), QStringLiteral("10/__/____"));
    struct Case { const char* date; const char* message; };
    // 16/06/2026 is just one day ahead, while 15/06/2026, the working day itself, is accepted.
    // 01/01/2027 is a future date too, yet it gets the message about the year, so the year is
    // judged before the whole date. 29/02/2024 passes because 2024 is a leap year.
    const Case cases[] = {
        {"31/02/2026", "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"},
        {"16/06/2026", "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA"},
        {"01/01/2027", "O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO"},
        {"01/01/1999", "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"},
        {"15/06/2026", nullptr},
        {"29/02/2024", nullptr},
    };
    for (const Case& c : cases) {
        f.MSKDT_OJRH->setText(QString::fromLatin1(c.date));
        f.CMBCOMPROVANTE->setFocus();   // where the user went
        // Clearing comes after the focus change, so that a message the change itself might cause
        // is not counted for the call below.
        ui->clear();
        f.MSKDT_OJRH_LostFocus();
        if (c.message) {
            ASSERT_EQ(ui->messages.size(), 1) << c.date;
            // The messages carry accents and are read as UTF-8; the dates are plain digits and
            // slashes.
            EXPECT_EQ(ui->last().text, QString::fromUtf8(c.message)) << c.date;
            EXPECT_EQ(f.MSKDT_OJRH->Text(), ADM_FRMRH_CENTRAL::kMascara) << c.date;
            // Emptied, the box is where the next key goes.
            EXPECT_EQ(f.focusWidget(), f.MSKDT_OJRH->line()) << c.date;
        } else {
            // An accepted date leaves the focus where the user put it. The cast gives both sides
            // of the comparison the same pointer type.
            EXPECT_EQ(f.focusWidget(), static_cast<QWidget*>(f.CMBCOMPROVANTE)) << c.date;
            EXPECT_TRUE(ui->messages.isEmpty()) << c.date;
            EXPECT_EQ(f.MSKDT_OJRH->Text(), QString::fromLatin1(c.date));
        }
    }
    // A mask with nothing typed counts as no date yet: leaving the box says nothing, and only the
    // check at the end refuses it.
    f.MSKDT_OJRH->setText(ADM_FRMRH_CENTRAL::kMascara);
    ui->clear();
    f.MSKDT_OJRH_LostFocus();
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(HrDeskTest, TheCheckRefusesTheFirstMissingOrWrongEntry) {
    // One entry with the field expected to be refused, or no field when it passes, and the start
    // of the message.
    struct Case {
        hrdesk::Entry entry;
        std::optional<hrdesk::Field> field;
        const char* startsWith;
    };
    const QString empty = ADM_FRMRH_CENTRAL::kMascara;
    // The entry holds the type, its code, the date, the motive and its code. Type is judged before
    // date and date before motive. A text without its code is refused like a missing one, as with
    // ATRASO and no code or TRANSITO and no code.
    const Case cases[] = {
        {{{}, {}, QStringLiteral("10/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, hrdesk::Field::Type, "Informação"},
        {{QStringLiteral("ATRASO"), {}, QStringLiteral("10/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, hrdesk::Field::Type, "Informação"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), empty, QStringLiteral("TRANSITO"), QStringLiteral("21")}, hrdesk::Field::Date, "Informação"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("32/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, hrdesk::Field::Date, "O DIA"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("20/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, hrdesk::Field::Date, "O DATA"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("10/06/2026"), {}, {}}, hrdesk::Field::Motive, "Informação"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("10/06/2026"), QStringLiteral("TRANSITO"), {}}, hrdesk::Field::Motive, "Informação"},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("10/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, std::nullopt, ""},
        {{QStringLiteral("ATRASO"), QStringLiteral("2"), QStringLiteral("15/06/2026"), QStringLiteral("TRANSITO"), QStringLiteral("21")}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<hrdesk::Field> f = hrdesk::wrongField(c.entry);
        ASSERT_EQ(f, c.field) << c.entry.date.toStdString();
        // Without a wrong field there is nothing to build a refusal from, and the optional must
        // not be read.
        if (!f) continue;
        const rules::Refusal r = hrdesk::refusalOf(c.entry, *f);
        EXPECT_TRUE(r.text.startsWith(QString::fromUtf8(c.startsWith))) << r.text.toStdString();
    }
    // Entries 2 and 5 are the ones lacking the date and the motive. Both messages begin alike, so
    // the field's name is what tells them apart. Reordering the table means changing these
    // indexes.
    EXPECT_TRUE(hrdesk::refusalOf(cases[2].entry, hrdesk::Field::Date).text.contains(QStringLiteral("Data da Ocorrencia")));
    EXPECT_TRUE(hrdesk::refusalOf(cases[5].entry, hrdesk::Field::Motive).text.contains(QStringLiteral("Motivo da Justificativa")));
}

TEST_F(HrDeskTest, ConcluirSaysNothingIsStoredAndKeepsTheEntries) {
    auto& f = justifying();
    // Date and motive are both missing at this point, and only the date is reported.
    f.CMBTIPO_JUSTIFICATIVA->pick(QStringLiteral("ATRASO"));
    ui->clear();
    f.BtConcluir->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Data da Ocorrencia")));
    EXPECT_TRUE(f.lastCheck().refused());

    f.MSKDT_OJRH->setText(QStringLiteral("10/06/2026"));
    ui->clear();
    f.BtConcluir->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Motivo da Justificativa")));
    // A refusal over the motive must leave its list open, or the user could not complete the
    // entry.
    EXPECT_TRUE(f.CMBMOTIVO->isEnabled());

    // This completes the entry, and the chosen motive also fills the text box, which is compared
    // below.
    f.CMBMOTIVO->pick(QStringLiteral("TRANSITO"));
    ui->clear();
    f.BtConcluir->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, hrdesk::kNaoGravada);
    EXPECT_EQ(f.state(), QStringLiteral("JUSTIFICAR"));
    EXPECT_EQ(f.CMBMOTIVO->Text(), QStringLiteral("TRANSITO"));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), QStringLiteral("TRANSITO"));

    // A new justification starts without the codes of the last one.
    f.BTCANCELAR->click();
    f.BTJUSTIFICATIVA->click();
    EXPECT_TRUE(f.LBLIDtJRH->Caption().isEmpty());
    EXPECT_TRUE(f.LBLMotJRH->Caption().isEmpty());
    EXPECT_EQ(f.CMBMOTIVO->ListCount(), 0);
}

TEST_F(HrDeskTest, AUserWithoutAnActiveUserRowKeepsTheEmployeeLabels) {
    // The row is made inactive before the form is loaded. Both labels staying empty shows that
    // they depend on this row, not on the name given at sign-in.
    sql(V, QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = 1"));
    auto& f = justifying();
    EXPECT_TRUE(f.LBLCF->Caption().isEmpty());
    EXPECT_TRUE(f.LBLFUNCIONARIO->Caption().isEmpty());
}

} // namespace
