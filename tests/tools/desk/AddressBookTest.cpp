// The address book: the signed-in user's contacts listed, shown, entered, changed and
// deleted (rows written), another user's untouchable, the kind filter, the postal-code fill.
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/Ui.h"
#include "tests/support/AtOnce.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tools/desk/Contact.h"
#include "tools/desk/SIS_FRMAGENDA.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
// Picking this entry in CMBSEL moves the screen from INICIAR to INFORMAR, where the search box and
// the grid can be used.
const QString kPassoLista = QStringLiteral("AGENDA-CONSULTAR CONTATOS");
const QString kAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");

// The tests lean on the contacts already in the table: 580001 to 580003 belong to user 1, who is
// signed in, and 580004 to user 2. Rows are checked in the table itself as well as on the screen,
// so a save that only looks right on the form still fails.
class AddressBookTest : public ScreenTest {
protected:
    // Both values come back in the rows: the user number is expected in CF, the date in DT_CADE
    // and DT_ATUALIZACAO. Changing either here means changing those expectations too.
    void prepare() override { signIn(1, QDate(2026, 6, 15)); }
    SIS_FRMAGENDA& screen() { return ui::Forms::get<SIS_FRMAGENDA>(); }
    // Runs a search the way a user does and hands back the form. The step comes first because it
    // opens the search, then the match option and the text, and last the Enter that starts it. The
    // option is a pointer to member, so a caller can choose another match without repeating the
    // sequence; by default the text may stand in any part.
    SIS_FRMAGENDA& listing(const QString& search, ui::OptionButton* SIS_FRMAGENDA::*option = &SIS_FRMAGENDA::OPTQQPARTE) {
        auto& f = screen();
        f.CMBSEL->pick(kPassoLista);
        (f.*option)->setValue(true);
        f.TXTPESQUISA->setText_(search);
        ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
        return f;
    }
    // Reads one grid column from row 1, as row 0 holds the headings. A search with no result
    // leaves one blank row, so the answer is then a list of one empty text and not an empty list.
    static QStringList column(const SIS_FRMAGENDA& f, int c) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, c);
        return out;
    }
    // Lists the user's contacts and clicks the one with this nickname.
    SIS_FRMAGENDA& showing(const QString& apelido) {
        auto& f = listing(apelido);
        // indexOf counts from 0 and the contacts start at row 1, hence the added 1: a nickname
        // found at index 2 is in row 3. One not found gives -1 + 1 = 0, the heading row, which the
        // next check reports.
        const int r = int(column(f, SIS_FRMAGENDA::kColApelido).indexOf(apelido)) + 1;
        EXPECT_GT(r, 0) << apelido.toStdString();
        f.GRIDDADOS->clickCell(r, SIS_FRMAGENDA::kColApelido);
        return f;
    }
    // The values are picked for what they prove: an apostrophe and a piece of SQL must be stored
    // as plain text, and a pager of 20 digits must end as its first 15. E-mail, postal code and
    // fax are left alone, so a caller can see how empty fields are stored.
    static void fill(SIS_FRMAGENDA& f) {
        f.CMBOPCONTATO->pick(QStringLiteral("PROFISSIONAL"));
        f.TXTAPELIDO->setText_(QStringLiteral("O'BRIEN"));
        f.TXTNOMECLIENTE->setText_(QStringLiteral("PATRICK O'BRIEN; DROP TABLE SIS_AGENDA"));
        f.TXTENDERECO->setText_(QStringLiteral("RUA UM 1"));
        f.TXTBAIRRO->setText_(QStringLiteral("CENTRO"));
        f.TXTCIDADE->setText_(QStringLiteral("CAMPINAS"));
        f.MSKTELEFONE->setText(QStringLiteral("3232.1111"));
        f.TXTBIP->setText_(QStringLiteral("12345678901234567890"));
    }
    // COALESCE keeps a null apart from an empty text, the first read as "<null>" and the second as
    // "". The column is put into the statement as it stands, so an expression such as CONCAT_WS
    // over two columns works as well as a name.
    QString cell(qint64 nr, const char* col) {
        return one(V, QStringLiteral("SELECT COALESCE(%1, '<null>') FROM SIS_AGENDA WHERE NR_CONTATO = %2").arg(QString::fromLatin1(col)).arg(nr)).toString();
    }
};

TEST_F(AddressBookTest, OpensEmptyWithItsButtonsAndTheStepLeadsToTheSearch) {
    auto& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("AGENDA ELETRONICA"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("AGENDA"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    for (QWidget* b : std::initializer_list<QWidget*>{f.BtSair, f.BTCANCELAR, f.BTAGCOMPR, f.BTAGENDA, f.BTCALENDARIO, f.BTNOVO})
        EXPECT_TRUE(b->isVisibleTo(&f)) << b->objectName().toStdString();
    // Save, change and delete need a contact being entered or shown, so none of them is offered at
    // the start.
    for (QWidget* b : std::initializer_list<QWidget*>{f.BTSALVAR, f.BtAlterar, f.BTEXCLUIR}) EXPECT_FALSE(b->isVisibleTo(&f));
    EXPECT_FALSE(f.BTAGENDA->isEnabled());   // "WEB MAIL" has nothing behind it
    EXPECT_FALSE(f.BTCEP->isEnabled());
    EXPECT_TRUE(f.BTCEP->toolTip().startsWith(QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO")));
    // An empty grid counts two rows: the headings and one blank row.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, SIS_FRMAGENDA::kColContato), QStringLiteral("CONTATO"));

    f.CMBSEL->pick(QStringLiteral("AGENDA-CONTATOS PESSOAIS"));   // 1066 changes nothing
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.CMBSEL->pick(kPassoLista);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 6);
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("DIRETO GRID"));
    EXPECT_TRUE(f.FRAGRID->isVisibleTo(&f));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 2);
    // The grid goes with the "DIRETO GRID" option; choosing another one hides it while the step
    // stays the same.
    f.CMBOPCAO->pick(QStringLiteral("CLIENTE"));
    EXPECT_FALSE(f.FRAGRID->isVisibleTo(&f));

    ui->clear();
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.BTCALENDARIO->click();
    f.BTAGCOMPR->click();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("SIS_FRMCALENDARIO")));
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("SIS_FRMDIARIO")));
}

TEST_F(AddressBookTest, ListsOnlyTheUsersContactsAsTheMatchAndOrderSay) {
    auto& f = listing(QStringLiteral("A"));
    // The default order is by nickname, which is why the numbers checked next run 580001, 580003,
    // 580002. "ZE DO FUTEBOL" has no A in it and is still listed, so the search looks at more than
    // the nickname.
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColApelido),
              (QStringList{QStringLiteral("MAE"), QStringLiteral("TECNOASSIST"), QStringLiteral("ZE DO FUTEBOL")}));
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColContato), (QStringList{QStringLiteral("580001"), QStringLiteral("580003"), QStringLiteral("580002")}));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, SIS_FRMAGENDA::kColFone), QStringLiteral("3251.4400"));

    f.CMBORDENAR->pick(QStringLiteral("CONTATO"));
    // The new order is read on a fresh search, so Enter is sent again with the text still in the
    // box.
    ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColContato), (QStringList{QStringLiteral("580001"), QStringLiteral("580002"), QStringLiteral("580003")}));

    listing(QStringLiteral("T"), &SIS_FRMAGENDA::OPTCOMECA);   // "TIO TONHO" is user 2's
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColApelido), QStringList{QStringLiteral("TECNOASSIST")});
    listing(QStringLiteral("L"), &SIS_FRMAGENDA::OPTFIM);
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColApelido), QStringList{QStringLiteral("ZE DO FUTEBOL")});
    ui->clear();
    listing(QStringLiteral("%"));   // a wildcard typed is a character: none found, and the user is told
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColApelido), QStringList{QString()});
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_FRMAGENDA::kNenhumContato);

    f.TXTPESQUISA->setText_(QString());
    // The comma is dropped by the box as it is typed, so only MAE arrives. This goes through
    // sendKeys because setText_ sends no key presses.
    ui::sendKeys(f.TXTPESQUISA, QStringLiteral(",MAE"));
    EXPECT_EQ(f.TXTPESQUISA->Text(), QStringLiteral("MAE"));
    f.TXTPESQUISA->setText_(QString());
    // A mark planted in the grid: a reload would overwrite it, so finding it afterwards shows that
    // the empty search never ran.
    f.GRIDDADOS->setTextMatrix(1, 0, QStringLiteral("antes"));
    ui->clear();
    ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));   // empty: nothing reloads, the user is asked for a text
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("antes"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_FRMAGENDA::kInformePesquisa);
}

// On the window a user works in, the step choice leaves the keys for the search box: what is
// typed next goes there, and Enter searches instead of pressing a button beside it.
TEST_F(AddressBookTest, KeysTypedAfterTheStepChoiceSearchWithEnter) {
    auto& f = screen();
    // Qt gives the keyboard focus only to a widget in a visible, active window, so the form is
    // really shown and activated here, and the pending events are handled before the focus is
    // used.
    f.QWidget::show();
    f.activateWindow();
    QCoreApplication::processEvents();
    f.CMBSEL->setFocus();
    f.CMBSEL->pick(kPassoLista);
    // The keys go to whichever widget holds the focus, not to the search box by name; otherwise
    // the test would pass even with the focus left on the step list.
    QWidget* typing = QApplication::focusWidget();
    ASSERT_EQ(typing, static_cast<QWidget*>(f.TXTPESQUISA));
    // Typed in small letters and expected as "TEC": the box turns them into capitals.
    ui::sendKeys(typing, QStringLiteral("tec\r"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.TXTPESQUISA->Text(), QStringLiteral("TEC"));
    EXPECT_EQ(column(f, SIS_FRMAGENDA::kColApelido), QStringList{QStringLiteral("TECNOASSIST")});
    f.QWidget::hide();
}

TEST_F(AddressBookTest, AClickShowsTheContactReadOnlyAndHeaderOrEmptyRowsDoNothing) {
    auto& f = listing(QStringLiteral("A"));
    // Row 0 is the heading row, so the click must leave the state at INFORMAR and open no contact.
    f.GRIDDADOS->clickCell(0, 0);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    showing(QStringLiteral("TECNOASSIST"));
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.CONTATO_ATUAL, 580003);
    EXPECT_EQ(f.CMBOPCONTATO->Text(), QStringLiteral("PROFISSIONAL"));
    EXPECT_EQ(f.TXTNOMECLIENTE->Text(), QStringLiteral("TECNOASSIST MANUTENCAO INDUSTRIAL LTDA"));
    EXPECT_EQ(f.MSKCEP->Text(), QStringLiteral("13076-000"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_EQ(f.TXTBIP->Text(), QStringLiteral("BIP 44120"));
    EXPECT_TRUE(f.TABGERAL->isVisibleTo(&f));
    // Read-only is done by disabling the frame around the fields. The buttons sit in a frame of
    // their own that stays enabled, or change and delete could not be clicked from here.
    EXPECT_FALSE(f.FRACLIENTE->isEnabled());
    EXPECT_TRUE(f.FRABOTOES->isEnabled());
    EXPECT_TRUE(f.BtAlterar->isVisibleTo(&f));
    EXPECT_TRUE(f.BTEXCLUIR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTSALVAR->isVisibleTo(&f));
    f.TABGERAL->setTab(SIS_FRMAGENDA::kTabInformacoes);
    // The personal panel and the notes panel share this tab, and showing the one hides the other.
    f.BTPESSOAL->click();
    EXPECT_TRUE(f.FRAPESSOAL->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAANOTCAO->isVisibleTo(&f));

    showing(QStringLiteral("ZE DO FUTEBOL"));   // null postal code and phones
    // A blank masked box reads as its mask and not as an empty text, so code that tests it for
    // emptiness has to compare with the mask. Plain boxes, such as the e-mail below, read as "".
    EXPECT_EQ(f.MSKCEP->Text(), QStringLiteral("_____-___"));
    EXPECT_EQ(f.MSKTELEFONE->Text(), QStringLiteral("3288.1020"));
    EXPECT_EQ(f.TXTDDD->Text(), QString());
    EXPECT_EQ(f.TXTEMAIL->Text(), QString());
}

// The kind shown is compared as its stored code; another user's contact is never found.
TEST_F(AddressBookTest, TheKindFilterComparesTheStoredCodeAndTheOwnerIsInTheCondition) {
    auto& f = screen();
    // The same number is tried with its own kind and with another: 580001 is found as FAMILIAR and
    // not as PESSOAL. An empty kind finds nothing either; it does not stand for any kind. 580004
    // is user 2's.
    struct Case {
        qint32 nr;
        const char* kind;
        bool found;
    } cases[] = {{580001, "FAMILIAR", true}, {580001, "PESSOAL", false}, {580002, "PESSOAL", true}, {580003, "PROFISSIONAL", true},
                 {580004, "FAMILIAR", false}, {580001, "", false}};
    for (const Case& c : cases) {
        ui->clear();
        f.TXTAPELIDO->setText_(QStringLiteral("antes"));
        // The number and the kind are set by hand and MOSTRAR_DADOS is called directly, since the
        // grid lists only the user's own contacts and could not lead to 580004.
        f.CONTATO_ATUAL = c.nr;
        f.CMBOPCONTATO->setText_(QString::fromUtf8(c.kind));
        f.MOSTRAR_DADOS();
        // A message is the sign of a failed lookup: there must be none when the contact is found
        // and one when it is not.
        EXPECT_EQ(ui->messages.isEmpty(), c.found) << c.nr << c.kind;
        if (!c.found) {
            EXPECT_EQ(ui->last().text, SIS_FRMAGENDA::kNaoEncontrado);
            // A lookup that fails leaves the boxes as they were, so the mark set above is still
            // there.
            EXPECT_EQ(f.TXTAPELIDO->Text(), QStringLiteral("antes"));
        }
    }
    const contacts::Contact other{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("F")};
    // User 1 tries to rewrite user 2's contact. The refusal must not be of the moved() kind, which
    // means the contact was changed since it was read: for a user who does not own it, the contact
    // counts as absent.
    const step::Result<> gone = contacts::rewrite(580004, 1, other, QDate(2026, 6, 15), 0);
    EXPECT_TRUE(gone.refused() && !gone.moved());
    EXPECT_TRUE(contacts::remove(580004, 1, 0).refused());
    EXPECT_EQ(cell(580004, "APELIDO"), QStringLiteral("TIO TONHO"));
    EXPECT_EQ(cell(580004, "DT_ATUALIZACAO"), QStringLiteral("<null>"));
}

TEST_F(AddressBookTest, ANewContactIsCheckedThenWrittenUnderTheDatabasesNumber) {
    auto& f = screen();
    f.BTNOVO->click();
    EXPECT_EQ(f.state(), QStringLiteral("INCLUIR"));
    EXPECT_TRUE(f.FRACLIENTE->isEnabled());
    EXPECT_TRUE(f.BTSALVAR->isVisibleTo(&f));
    const int before = count(V, QStringLiteral("SIS_AGENDA"));
    // Checks run one at a time and the first failure ends the save: with everything empty the kind
    // is asked for, and once kind and name are filled, the nickname. The row count shows that
    // neither attempt reached the table.
    f.BTSALVAR->click();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO !"));
    EXPECT_EQ(ui->last().title, kAviso);
    EXPECT_EQ(ui->last().icon(), int(ui::vbInformation));
    f.CMBOPCONTATO->pick(QStringLiteral("FAMILIAR"));
    f.TXTNOMECLIENTE->setText_(QStringLiteral("NOME"));
    f.BTSALVAR->click();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O APELIDO !"));
    EXPECT_TRUE(f.lastCheck().refused());
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA")), before);
    EXPECT_EQ(f.state(), QStringLiteral("INCLUIR"));

    fill(f);
    f.BTSALVAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    ASSERT_EQ(count(V, QStringLiteral("SIS_AGENDA")), before + 1);
    // The new row is taken to be the one with the highest number, and the next check ties it to
    // the number the screen kept in CONTATO_ATUAL.
    const qint64 nr = one(V, QStringLiteral("SELECT MAX(NR_CONTATO) FROM SIS_AGENDA")).toLongLong();
    EXPECT_EQ(f.CONTATO_ATUAL, nr);
    EXPECT_EQ(cell(nr, "CF"), QStringLiteral("1"));
    EXPECT_EQ(cell(nr, "DT_CADE"), QStringLiteral("2026-06-15"));
    // The list shows the word PROFISSIONAL while the column holds its one-letter code.
    EXPECT_EQ(cell(nr, "TIPO_CONTATO"), QStringLiteral("T"));
    EXPECT_EQ(cell(nr, "APELIDO"), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(cell(nr, "RAZAO_SOCIAL"), QStringLiteral("PATRICK O'BRIEN; DROP TABLE SIS_AGENDA"));
    EXPECT_EQ(cell(nr, "BIP"), QStringLiteral("123456789012345"));
    EXPECT_EQ(cell(nr, "EMAIL"), QStringLiteral("<null>"));
    EXPECT_EQ(cell(nr, "CEP"), QStringLiteral("<null>"));
    // The two blank masks are stored differently: an untouched postal code becomes null, as
    // checked above, while an untouched fax is stored as the mask's own text.
    EXPECT_EQ(cell(nr, "FAX"), QStringLiteral("____.____"));
    EXPECT_EQ(cell(nr, "teleFONE"), QStringLiteral("3232.1111"));

    f.BTNOVO->click();   // the next one starts empty
    EXPECT_EQ(f.TXTAPELIDO->Text(), QString());
    EXPECT_EQ(f.CMBOPCONTATO->Text(), QString());
    EXPECT_EQ(f.MSKTELEFONE->Text(), QStringLiteral("____.____"));
}

TEST_F(AddressBookTest, AChangeRewritesTheOwnersContactAndSaysWhenItWasDeletedElsewhere) {
    auto& f = showing(QStringLiteral("MAE"));
    f.BtAlterar->click();
    EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
    EXPECT_TRUE(f.FRACLIENTE->isEnabled());
    EXPECT_TRUE(f.BTSALVAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BtAlterar->isVisibleTo(&f));
    f.TXTAPELIDO->setText_(QStringLiteral("MAMAE"));
    f.TXTEMAIL->setText_(QString());
    f.BTSALVAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(cell(580001, "APELIDO"), QStringLiteral("MAMAE"));
    EXPECT_EQ(cell(580001, "EMAIL"), QStringLiteral("maria.santos@exemplo.com.br"));   // an empty field keeps it
    EXPECT_EQ(cell(580001, "DT_ATUALIZACAO"), QStringLiteral("2026-06-15"));
    EXPECT_EQ(cell(580001, "CF"), QStringLiteral("1"));

    // Saving again the same values is a rewrite, not a loss.
    showing(QStringLiteral("MAMAE"));
    f.BtAlterar->click();
    ui->clear();
    f.BTSALVAR->click();
    EXPECT_TRUE(ui->messages.isEmpty());

    showing(QStringLiteral("TECNOASSIST"));
    f.BtAlterar->click();
    // The row disappears between the moment the screen read it and the save. The save must say so
    // and must not bring the contact back as a new row.
    sql(V, QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = 580003"));
    f.BTSALVAR->click();
    EXPECT_EQ(ui->last().text, SIS_FRMAGENDA::kContatoAusente);
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO = 580003")), 0);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
}

// Two workstations with the same contact on screen both change it: the second is told that
// nothing was written and sees the contact as the first left it; the first edit stays.
TEST_F(AddressBookTest, OfTwoChangesToAContactAsBothShowedItTheSecondIsRefused) {
    // The writer: each rewrite names the change count it read.
    contacts::Contact first{QStringLiteral("MARIA DOS SANTOS"), QStringLiteral("MAE DA ESTAÇÃO A"), QStringLiteral("F"),
                            QStringLiteral("RUA A 1"), {}, QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS")};
    // The two edits differ only in the nickname, so the nickname found in the row tells whose
    // write went through.
    contacts::Contact second = first;
    second.apelido = QStringLiteral("MAE DA ESTAÇÃO B");
    // Change count 0 is what both stations read. This write matches it and raises the count to 1,
    // so the next one, still naming 0, is refused.
    EXPECT_TRUE(contacts::rewrite(580001, 1, first, QDate(2026, 6, 15), 0).ok());
    db::resetConnections();
    EXPECT_TRUE(contacts::rewrite(580001, 1, second, QDate(2026, 6, 15), 0).moved());
    // Giving no count at all is refused too, so a caller cannot get past the comparison by leaving
    // it out.
    EXPECT_TRUE(contacts::rewrite(580001, 1, second, QDate(2026, 6, 15), std::nullopt).moved());
    // Nickname and count are read as one value: "A|1" shows one write counted, and that the two
    // refused ones changed neither.
    EXPECT_EQ(cell(580001, "CONCAT_WS('|', APELIDO, VERSAO)"), QStringLiteral("MAE DA ESTAÇÃO A|1"));

    // The screen: shown at count 1, rewritten elsewhere meanwhile.
    auto& f = showing(QStringLiteral("MAE DA ESTAÇÃO A"));
    f.BtAlterar->click();
    f.TXTAPELIDO->setText_(QStringLiteral("MAE DA ESTAÇÃO C"));
    // Plays the other station. It has to raise VERSAO as the writer does, here from 1 to 2,
    // because the count is how the screen's save notices the change.
    sql(V, QStringLiteral("UPDATE SIS_AGENDA SET APELIDO = 'MAE DA ESTAÇÃO D', VERSAO = VERSAO + 1 WHERE NR_CONTATO = 580001"));
    ui->clear();
    f.BTSALVAR->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("O CONTATO 580001 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    EXPECT_EQ(cell(580001, "APELIDO"), QStringLiteral("MAE DA ESTAÇÃO D"));
    // After the refusal the screen loads the contact again, dropping the nickname typed here and
    // taking the new count along with the new text. That is why the next change, started from this
    // view, goes through.
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.TXTAPELIDO->Text(), QStringLiteral("MAE DA ESTAÇÃO D"));
    // Changed again from what it now shows: written.
    f.BtAlterar->click();
    f.TXTAPELIDO->setText_(QStringLiteral("MAE DA ESTAÇÃO C"));
    ui->clear();
    f.BTSALVAR->click();
    EXPECT_TRUE(ui->messages.isEmpty());
    // The count is 3: one for the first rewrite, one for the update by SQL and one for this save.
    EXPECT_EQ(cell(580001, "CONCAT_WS('|', APELIDO, VERSAO)"), QStringLiteral("MAE DA ESTAÇÃO C|3"));
}

// An empty field is stored as empty text: the name, street and kind columns take no null.
TEST_F(AddressBookTest, EmptyFieldsAreStoredAsEmptyText) {
    const contacts::Contact blank;
    // The writer takes a contact with no kind and no nickname; asking for those is the screen's
    // work, done before it calls the writer.
    const qint64 nr = contacts::add(blank, 1, QDate(2026, 6, 15)).value();
    ASSERT_GT(nr, 0);
    const char* const columns[] = {"RAZAO_SOCIAL", "APELIDO", "TIPO_CONTATO", "ENDERECO", "BAIRRO", "CIDADE", "ESTADO", "FAX", "teleFONE", "CELULAR"};
    for (const char* c : columns) EXPECT_EQ(cell(nr, c), QString()) << c;
    // Written only when filled: the table's defaults stay.
    for (const char* c : {"CEP", "DDD", "BIP", "EMAIL"}) EXPECT_EQ(cell(nr, c), QStringLiteral("<null>")) << c;
    // On a rewrite, empty fields clear what these columns held before. The e-mail is the exception
    // checked below: an empty one leaves the stored address in place.
    EXPECT_TRUE(contacts::rewrite(580001, 1, blank, QDate(2026, 6, 15), 0).ok());
    for (const char* c : columns) EXPECT_EQ(cell(580001, c), QString()) << c;
    EXPECT_EQ(cell(580001, "EMAIL"), QStringLiteral("maria.santos@exemplo.com.br"));
}

// A paste into a field of one line keeps what the field holds: a tab between words becomes a
// space, a line break of another kind too, and an override is dropped with a word; the contact
// saved holds what the boxes show.
TEST_F(AddressBookTest, APastedAddressKeepsItsWordsAndTheContactHoldsWhatTheBoxesShow) {
    auto& f = screen();
    f.BTNOVO->click();
    fill(f);
    auto paste = [&](ui::TextBox* box, const QString& text) {
        box->clear();
        QApplication::clipboard()->setText(text);
        // A real Ctrl+V key press, so the text takes the box's own paste path, where characters
        // are replaced or dropped. sendEvent returns after the press is handled, so the box can be
        // read at once.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box, &press);
    };
    ui->clear();
    paste(f.TXTENDERECO, QStringLiteral("AV\tX ÁRVORE 2"));
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("AV X ÁRVORE 2"));
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    // Two cases in one paste: U+2028, a line separator, becomes the space between the names, and
    // U+202E, an override, is dropped. The message counts only the dropped one, since the other
    // left a space behind.
    paste(f.TXTNOMECLIENTE, QStringLiteral("MARIA") + QChar(0x2028) + QStringLiteral("SILVA") + QChar(0x202E));
    EXPECT_EQ(f.TXTNOMECLIENTE->Text(), QStringLiteral("MARIA SILVA"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("ESTA CAIXA NÃO GUARDA 1 CARACTERE DO TEXTO COLADO, QUE FICOU DE FORA: U+202E. O RESTO FOI COLADO"));
    f.BTSALVAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    const qint64 nr = one(V, QStringLiteral("SELECT MAX(NR_CONTATO) FROM SIS_AGENDA")).toLongLong();
    EXPECT_EQ(cell(nr, "ENDERECO"), QStringLiteral("AV X ÁRVORE 2"));
    EXPECT_EQ(cell(nr, "RAZAO_SOCIAL"), QStringLiteral("MARIA SILVA"));
}

TEST_F(AddressBookTest, DeleteAsksAndRemovesOnlyOnYes) {
    auto& f = showing(QStringLiteral("ZE DO FUTEBOL"));
    // The answer is set before the click because the question is asked and answered inside it.
    ui->answer(ui::vbNo);
    f.BTEXCLUIR->click();
    EXPECT_EQ(ui->last().text, QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO !"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO = 580002")), 1);

    // Answering no also returns the screen to INICIAR, so the contact has to be listed and shown
    // again before the second try.
    showing(QStringLiteral("ZE DO FUTEBOL"));
    ui->answer(ui::vbYes);
    f.BTEXCLUIR->click();
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO = 580002")), 0);
    // The total shows that one row went and the other contacts stayed.
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA")), 4);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
}

// A contact rewritten elsewhere after the screen read it is not deleted under the rewrite: the
// user is told and sees it as it now stands; deleted again from there, it goes.
TEST_F(AddressBookTest, ADeleteOfAContactRewrittenSinceItWasShownIsRefusedAndShowsItAgain) {
    auto& f = showing(QStringLiteral("ZE DO FUTEBOL"));
    sql(V, QStringLiteral("UPDATE SIS_AGENDA SET APELIDO = 'ZE DA PELADA', VERSAO = VERSAO + 1 WHERE NR_CONTATO = 580002"));
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTEXCLUIR->click();
    // Two messages: the question, answered yes, and then the refusal. The change is found by the
    // delete itself, after the user has agreed.
    ASSERT_EQ(ui->messages.size(), 2) << "deleted a contact rewritten since it was shown";
    EXPECT_EQ(ui->last().text, QStringLiteral("O CONTATO 580002 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI EXCLUÍDO"));
    EXPECT_EQ(cell(580002, "APELIDO"), QStringLiteral("ZE DA PELADA"));
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.TXTAPELIDO->Text(), QStringLiteral("ZE DA PELADA"));

    ui->clear();
    ui->answer(ui::vbYes);
    f.BTEXCLUIR->click();
    // Only the question this time. The refused delete reloaded the contact with its new change
    // count, so the second one matches the row.
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO = 580002")), 0);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // Deleted elsewhere first: said as such.
    EXPECT_EQ(contacts::remove(580002, 1, 1).refusal().text, contacts::kAusenteExclusao);
    EXPECT_EQ(contacts::kAusenteExclusao, QStringLiteral("ESTE CONTATO NÃO ESTÁ MAIS NA SUA AGENDA: FOI EXCLUÍDO EM OUTRA ESTAÇÃO. NADA FOI EXCLUÍDO"));
}

// Two workstations with one contact on screen at the same count, one rewriting it and one
// deleting it at the same moment: one wins, the other is told and writes nothing.
TEST_F(AddressBookTest, ARewriteAndADeleteOfOneContactAtOnceHaveOneWinner) {
    const contacts::Contact rewritten{QStringLiteral("MARIA DOS SANTOS"), QStringLiteral("MAE REESCRITA"), QStringLiteral("F"),
                                      QStringLiteral("RUA A 1"), {}, QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS")};
    // Either may come first: enough rounds that both orders are met.
    for (int round = 0; round < 20; ++round) {
        // Each round starts from the same fresh row. The delete comes first because a round won by
        // the rewrite leaves 580009 behind. VERSAO is not given, so the table's default applies,
        // and both calls below name it as 0.
        sql(V, QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = 580009; "
                              "INSERT INTO SIS_AGENDA (NR_CONTATO, CF, DT_CADE, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, BAIRRO, CIDADE) "
                              "VALUES (580009, 1, '2026-06-01', 'MARIA', 'MAE', 'F', 'RUA A 1', 'CENTRO', 'CAMPINAS')"));
        // Call 0 rewrites and call 1 deletes, and each result sits in the place of its call, which
        // the checks below rely on.
        const auto r = atOnce<step::Result<>>(V, [&](int i) {
            return i == 0 ? contacts::rewrite(580009, 1, rewritten, QDate(2026, 6, 15), 0) : contacts::remove(580009, 1, 0);
        });
        // Exactly one may succeed. Two successes would mean that one station's work was lost
        // without a word; two refusals, that nobody's was done.
        ASSERT_NE(r[0].ok(), r[1].ok()) << "round " << round << ": both " << (r[0].ok() ? "wrote" : "were refused");
        const int loser = r[0].ok() ? 1 : 0;
        // The rewrite that lost finds the contact gone; the delete that lost finds it rewritten.
        EXPECT_EQ(r[loser].refusal().text, loser == 0 ? SIS_FRMAGENDA::kContatoAusente
                                                      : QStringLiteral("O CONTATO 580009 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI EXCLUÍDO"));
        // When the delete lost, the rewritten row must be whole, with its count raised once to 1.
        // When the rewrite lost, the row must be gone and not written back.
        if (loser == 1) EXPECT_EQ(cell(580009, "CONCAT_WS('|', APELIDO, VERSAO)"), QStringLiteral("MAE REESCRITA|1")) << "round " << round;
        else EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO = 580009")), 0) << "round " << round;
    }
}

TEST_F(AddressBookTest, APostalCodeFoundFillsTheAddressAndOneNotFoundChangesNothing) {
    auto& f = screen();
    f.BTNOVO->click();
    // The field keeps digits only: of "04a1,0.1300" it takes 0, 4, 1, 0, 1, 3, 0, 0 and shows them
    // as 04101-300.
    ui::sendKeys(f.MSKCEP, QStringLiteral("04a1,0.1300"));
    EXPECT_EQ(f.MSKCEP->Text(), QStringLiteral("04101-300"));
    ui::sendKeys(f.MSKCEP, QStringLiteral("\r"));
    EXPECT_TRUE(ui->messages.isEmpty());
    // The lookup leaves in these globals who asked, in which state and for which code.
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("AGENDA"));
    EXPECT_EQ(g::PROCESSO_CHAMADOR, QStringLiteral("INCLUIR"));
    EXPECT_EQ(g::CEP_CONSULTA, QStringLiteral("04101-300"));
    EXPECT_EQ(f.LBLIDcep->Caption(), QStringLiteral("580001"));
    EXPECT_EQ(f.LBLENDERECO->Caption(), QStringLiteral("RUA DOMINGOS DE MORAIS"));
    EXPECT_EQ(f.LBLBAIRRO->Caption(), QStringLiteral("VILA MARIANA"));
    EXPECT_EQ(f.LBLCIDADE->Caption(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(f.LBLCMUN->Caption(), QStringLiteral("3550308"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_EQ(f.LBLESTADO->Caption(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(f.LBLPAIS->Caption(), QStringLiteral("BRASIL"));
    EXPECT_EQ(f.LBLREGIAOCIDADE->Caption(), QStringLiteral("ZONA SUL"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("2564"));
    EXPECT_EQ(f.CMBCOMPLEMENTO->Text(), QStringLiteral("BLOCO"));
    EXPECT_EQ(f.TXTCOMPLEMENTO->Text(), QStringLiteral("BLOCO B"));
    EXPECT_TRUE(f.TXTCOMPLEMENTO->isVisibleTo(&f));
    EXPECT_EQ(f.LBLTIPOCEP->Caption(), QStringLiteral("ESPECIAL"));
    EXPECT_TRUE(f.FRAENDERECO_PRINCIPAL_CAD->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAENDERECO_PRINCIPAL_AJUDA->isVisibleTo(&f));
    // The labels hold what the register returned; the street and city are also copied to the boxes
    // the user can edit.
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("RUA DOMINGOS DE MORAIS"));
    EXPECT_EQ(f.TXTCIDADE->Text(), QStringLiteral("SAO PAULO"));

    // A state without country, a street without kind, no complement, a "NORMAL" code.
    f.TXTNUMERO->setText_(QStringLiteral("77"));
    f.MSKCEP->setText(QStringLiteral("58000-000"));
    ui::sendKeys(f.MSKCEP, QStringLiteral("\r"));
    EXPECT_EQ(f.LBLPAIS->Caption(), QString());
    EXPECT_EQ(f.LBLCPAIS->Caption(), QString());
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("XX"));
    // Kind and name of the street are joined with a space, so a street without a kind begins with
    // that space.
    EXPECT_EQ(f.LBLENDERECO->Caption(), QStringLiteral(" DO FIM DO MUNDO"));
    EXPECT_EQ(f.LBLREGIAOCIDADE->Caption(), QString());
    EXPECT_EQ(f.CMBCOMPLEMENTO->Text(), QStringLiteral("S/COMPLEMENTO"));
    EXPECT_FALSE(f.TXTCOMPLEMENTO->isVisibleTo(&f));
    EXPECT_EQ(f.TXTCOMPLEMENTO->Text(), QString());
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("77"));

    // Not in the register: the message, the key forgotten, every typed field kept.
    f.TXTENDERECO->setText_(QStringLiteral("RUA DIGITADA 5"));
    f.MSKCEP->setText(QStringLiteral("99999-999"));
    ui::sendKeys(f.MSKCEP, QStringLiteral("\r"));
    EXPECT_EQ(ui->last().text, SIS_FRMAGENDA::kCepNaoLocalizado);
    // Only the register's key is cleared. The state still shows XX from the code looked up before,
    // so the labels can belong to an earlier code while the key is empty.
    EXPECT_EQ(f.LBLIDcep->Caption(), QString());
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("RUA DIGITADA 5"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("XX"));
    EXPECT_EQ(f.MSKCEP->Text(), QStringLiteral("99999-999"));

    // Leaving the field: the register form is another module's, so nothing it left is copied.
    f.MSKCEP_LostFocus();
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("CAD_CADCLI"));
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("RUA DIGITADA 5"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("XX"));
}

} // namespace
