// The read-only RMX query: a typed number, the protocol's fields, its stage strip and its items.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "panels/StageStrip.h"
#include "base/RuntimeError.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>

using namespace testing_support;

namespace {

using Query = VIZOR_FRMPSS_RMX_DETALHE;
const QString V = QStringLiteral("VANTORIS");

// Dates in the expected texts count from the scripted today, so they do not depend on the clock of
// the machine running the test.
QString day(int offset = 0) { return ui::ScriptedUi::today().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }

// Fixture for the query screen. The tests drive it through key presses and button clicks and read
// the result from labels, grid cells and the colours of the strip.
class RmxQueryTest : public ScreenTest {
protected:
    // An arbitrary caller, set before each test, so that a screen behaving differently by context
    // would show up.
    void prepare() override { g::CONTEXTO_CHAMADOR = QStringLiteral("QUALQUER UM"); }
    Query& query() { return ui::Forms::get<Query>(); }
    // Types the number followed by Enter, which starts the search, and returns the same form for
    // the checks.
    Query& shown(const QString& rmx) {
        Query& q = query();
        ui::sendKeys(q.TXTNUMERO, rmx + QStringLiteral("\r"));
        return q;
    }
    static qint64 colour(const Query& q, const QString& box) {
        // The window colour of the box is converted to BGR order, the form in which the stagestrip
        // constants are compared.
        return ui::toBgr(q.FRASTATUS_VANTORIS->findChild<ui::Label*>(box)->palette().color(QPalette::Window));
    }
    static qreal size(const Query& q, const QString& label) { return q.FRASTATUS_VANTORIS->findChild<ui::Label*>(label)->font().pointSizeF(); }
};

// A label name the query does not have is a run-time error; asking twice finds the same label.
TEST_F(RmxQueryTest, AnUnknownLabelNameIsAnError) {
    Query& q = query();
    EXPECT_EQ(q.L(QStringLiteral("LBLCNOP")), q.L(QStringLiteral("LBLCNOP")));
    EXPECT_THROW(q.cap(QStringLiteral("LBLNAOEXISTE")), ui::RuntimeError);
}

TEST_F(RmxQueryTest, OpensEmptyFromTheLauncherWhateverTheContext) {
    auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    // The checks sit inside the show handler and would pass unnoticed if the form never opened;
    // this flag proves that the handler ran.
    bool seen = false;
    ui->onShow(QStringLiteral("VIZOR_FRMPSS_RMX_DETALHE"), [&](ui::Form* f) {
        auto& q = *static_cast<Query*>(f);
        seen = true;
        EXPECT_EQ(q.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(q.LBLPRC->Caption(), QStringLiteral("55601"));
        EXPECT_EQ(q.LBLSELECAO->Caption(), QStringLiteral("CONSULTAR PROTOCOLO RMX"));
        EXPECT_EQ(q.LBLPKE->Caption(), QStringLiteral("5320"));
        EXPECT_EQ(q.CMBSEL->Text(), QStringLiteral("RMX-CONSULTAR PROTOCOLO"));
        EXPECT_FALSE(q.CMBSEL->isEnabled());
        EXPECT_TRUE(q.FRACONTROLE->isVisibleTo(&q));
        EXPECT_FALSE(q.TABGERAL->isVisibleTo(&q));
        EXPECT_FALSE(q.BTCANCELAR->isVisibleTo(&q));
        EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CSTAR RMX"));
        EXPECT_EQ(q.windowTitle(), QStringLiteral("CONSULTAR PROTOCOLO - RMX"));
        // The handler leaves through the form's own exit button, once its opening state has been
        // checked.
        q.BtSair->click();
    });
    launcher.click(QStringLiteral("BTOSPRE"));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(launcher.isHidden());
}

TEST_F(RmxQueryTest, ANumberShowsTheProtocolItsPartyDocumentAndItemsEachOnce) {
    Query& q = shown(QStringLiteral("280001"));
    // A search that reports something stops the test here with the message text, before the field
    // checks produce failures that are harder to read.
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    EXPECT_EQ(q.state(), QStringLiteral("SEL"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLRMX")), QStringLiteral("280001"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("280001"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLTIPO_RMX")), QStringLiteral("RMX-SERVIÇO"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLTIPORS")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLRAZAOSOCIAL")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(q.cap(QStringLiteral("LBLIBM")), QStringLiteral("S"));
    // The invoice number is padded to nine digits and followed by its date: 28001 becomes
    // 000028001.
    EXPECT_EQ(q.cap(QStringLiteral("LBLNOTAFISCAL")), QStringLiteral("000028001-") + day());
    EXPECT_EQ(q.cap(QStringLiteral("LBLSTATUS")), QStringLiteral("501-RMX NA EXPEDIÇÃO"));
    EXPECT_EQ(q.LBLSPK->Caption(), QStringLiteral("501"));
    EXPECT_EQ(q.TABGERAL->Tab(), 0);
    for (int i = 0; i < q.TABGERAL->Tabs(); ++i) EXPECT_TRUE(q.TABGERAL->TabVisible(i)) << i;
    EXPECT_TRUE(q.BTCANCELAR->isVisibleTo(&q));
    EXPECT_FALSE(q.BTAJUDA->isEnabled());
    // Items: two units of a product with two customer part numbers, each listed once.
    ASSERT_EQ(q.GRIDPEDIDO->Rows(), 3);
    ASSERT_EQ(q.GRIDPEDIDO->Cols(), 24);
    auto cell = [&](int r, int c) { return q.GRIDPEDIDO->TextMatrix(r, c); };
    EXPECT_EQ(cell(0, 23), QStringLiteral("IDpRMX"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("PN-NB100"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("NOTEBOOK NB-100"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("P280011"));
    EXPECT_EQ(cell(1, 7), QStringLiteral("SEPARADO/CONFERIDO"));
    // The two units differ in separation state, so this cell also shows that values of one row are
    // not repeated in the other.
    EXPECT_EQ(cell(2, 7), QStringLiteral("AGUARDA SEPARAR"));
    EXPECT_EQ(cell(1, 10), QStringLiteral("SN-NB-280011"));
    EXPECT_EQ(cell(1, 12), QStringLiteral("P280011"));   // the unit's own order as its third reference
    EXPECT_EQ(cell(2, 12), QString());                   // none
    EXPECT_EQ(cell(1, 14), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(cell(1, 15), day());
    EXPECT_EQ(cell(1, 16), QStringLiteral("09:50:00"));
    EXPECT_EQ(cell(1, 17), QStringLiteral("1 / RESERVA PARA EXPEDIÇÃO"));
    EXPECT_EQ(cell(1, 18), QStringLiteral("1 / RESERVA DO CLIENTE"));
    EXPECT_EQ(cell(1, 20), QStringLiteral("LCR-28011"));
    EXPECT_EQ(cell(1, 21), QStringLiteral("1 / DEVOLUÇÃO DE CONSERTO"));
    // The second unit has no such entry; its cell stays empty and does not take the first unit's
    // text.
    EXPECT_EQ(cell(2, 17), QString());
    // The strip: at 501, a status without a rule of its own, every stage ahead.
    EXPECT_EQ(colour(q, QStringLiteral("LBLMS_EXPEDICAO")), stagestrip::kAhead);
    EXPECT_EQ(q.FRASTATUS_VANTORIS->findChild<ui::Label*>(QStringLiteral("LBLSTATUSPARADO"))->Caption(), QString());

    // Another protocol after "Cancelar": nothing of the first stays.
    q.BTCANCELAR->click();
    EXPECT_EQ(q.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(q.TXTNUMERO->text(), QString());
    EXPECT_FALSE(q.TABGERAL->isVisibleTo(&q));
    // Protocol 280006 shows neither party nor document, so any text left in these labels would
    // come from 280001.
    ui::sendKeys(q.TXTNUMERO, QStringLiteral("280006\r"));
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    for (const char* label : {"LBLNR_FISCAL", "LBLTIPORS", "LBLRAZAOSOCIAL", "LBLNOTAFISCAL", "LBLIBM", "LBLCRS"})
        EXPECT_EQ(q.cap(QString::fromLatin1(label)), QString()) << label;
    EXPECT_EQ(q.cap(QStringLiteral("LBLSTATUS")), QStringLiteral("472-RMX RECUSADO"));
    EXPECT_EQ(q.GRIDPEDIDO->Rows(), 2);
}

// Runs each status through MOSTRAR_STATUS and checks the eight boxes and the position text, then
// the font sizes. A single form is used throughout, so what one status leaves behind is there for
// the next.
TEST_F(RmxQueryTest, TheStripPaintsEachExpeditionStageFromTheStatus) {
    Query& q = query();
    // Listed in the order of the stages; the letters of a case are matched to these boxes by
    // index.
    const QStringList boxes{"LBLMS_EMBALAGEM_EMBALAR", "LBLMS_EMBALAGEM_ENVIARRME", "LBLMS_EXPEDICAO", "LBLMS_NF_EMISSAO",
                            "LBLMS_NF_REGISTRO", "LBLMS_NF_LIBERAR", "LBLMS_CTRLSAIDA_COL_ENTREGA", "LBLMS_NF_CTRLSAIDA"};
    struct Case {
        const char* spk;
        const char* letters;
        const char* position;
    };
    // A stands for done, L for current and E for ahead. For 516, AAAAALEE means five boxes done,
    // the sixth (LBLMS_NF_LIBERAR) current and two ahead. Status numbers do not rise along the
    // strip: 615 and 592 come before 516. With 990 everything is done, while 1 and an empty status
    // leave everything ahead.
    const Case cases[] = {
        {"454", "LEEEEEEE", "EMBALAGEM EMBALANDO"}, {"499", "ALEEEEEE", "ENVIAR EXPEDIÇÃO"},  {"510", "AALEEEEE", "SEPARAR PRENOTA"},
        {"516", "AAAAALEE", "LIBERAR NFe"},          {"521", "AAAAAAAL", "CTRL SAIDA-ENTREGAR "}, {"592", "AAAALEEE", "REGISTRAR NFe"},
        {"615", "AAALEEEE", "EMITIR NFe RETORNO"},   {"990", "AAAAAAAA", "ENECERRADO"},        {"1", "EEEEEEEE", ""},
        {"", "EEEEEEEE", ""},
    };
    for (const Case& c : cases) {
        // MOSTRAR_STATUS takes the status from this caption, so setting it is enough and no
        // protocol has to be loaded.
        q.LBLSPK->setCaption(QString::fromLatin1(c.spk));
        q.MOSTRAR_STATUS();
        for (int i = 0; i < 8; ++i) {
            const char l = c.letters[i];
            const qint64 want = l == 'A' ? stagestrip::kDone : l == 'L' ? stagestrip::kCurrent : stagestrip::kAhead;
            EXPECT_EQ(colour(q, boxes[i]), want) << c.spk << " box " << i;
        }
        EXPECT_EQ(q.FRASTATUS_VANTORIS->findChild<ui::Label*>(QStringLiteral("LBLSTATUSPARADO"))->Caption(), QString::fromUtf8(c.position)) << c.spk;
        // These two boxes keep their drawn colour whatever the status is.
        EXPECT_EQ(colour(q, QStringLiteral("LBLMS_EMBALAGEM_RME")), stagestrip::kDrawn);
        EXPECT_EQ(colour(q, QStringLiteral("Label1")), stagestrip::kDrawn);
    }
    EXPECT_FALSE(ui->ended);
    // Long texts take the smaller type; the position text keeps it once reduced.
    auto* status = q.FRASTATUS_VANTORIS->findChild<ui::Label*>(QStringLiteral("LBLSTATUS"));
    // 54 characters is the last length shown at 10 points; with 55 the type drops to 8.
    status->setCaption(QString(54, QLatin1Char('X')));
    q.MOSTRAR_STATUS();
    EXPECT_EQ(size(q, QStringLiteral("LBLSTATUS")), 10);
    status->setCaption(QString(55, QLatin1Char('X')));
    q.MOSTRAR_STATUS();
    EXPECT_EQ(size(q, QStringLiteral("LBLSTATUS")), 8);
    q.LBLSPK->setCaption(QStringLiteral("521"));   // 20 characters: unchanged
    q.MOSTRAR_STATUS();
    // This holds because no position text in the table above exceeds 20 characters. The reduction
    // is not undone, so a longer one such as that of 451 in the table would make this check fail.
    EXPECT_DOUBLE_EQ(size(q, QStringLiteral("LBLSTATUSPARADO")), 9.75);
    q.LBLSPK->setCaption(QStringLiteral("451"));   // "EMBALAGEM RECEBER RME ", 22 characters
    q.MOSTRAR_STATUS();
    EXPECT_EQ(size(q, QStringLiteral("LBLSTATUSPARADO")), 8);
    q.LBLSPK->setCaption(QStringLiteral("454"));
    q.MOSTRAR_STATUS();
    // The text of 454 has 19 characters and would fit at the larger size, but the type stays at 8
    // after 451 reduced it.
    EXPECT_EQ(size(q, QStringLiteral("LBLSTATUSPARADO")), 8);
}

TEST_F(RmxQueryTest, OnlyDigitsReachTheNumberAndARefusedOneIsEmptiedForTheNext) {
    Query& q = query();
    ui::sendKeys(q.TXTNUMERO, QStringLiteral("\r"));   // empty: nothing
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(q.state(), QStringLiteral("INICIAR"));
    // Letters, comma and point are dropped one by one, which leaves 2, 8, 0 and 9 in the field.
    ui::sendKeys(q.TXTNUMERO, QStringLiteral("2a8,0.X9"));
    EXPECT_EQ(q.TXTNUMERO->text(), QStringLiteral("2809"));
    ui::sendKeys(q.TXTNUMERO, QStringLiteral("\r"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("RMX NÃO LOCALIZADO")));
    // The field is emptied after the refusal, so the next number can be typed without deleting the
    // old one.
    EXPECT_EQ(q.TXTNUMERO->text(), QString());
    EXPECT_TRUE(q.FRACONTROLE->isVisibleTo(&q));
    EXPECT_FALSE(q.TABGERAL->isVisibleTo(&q));
    // setText bypasses the key filter, as pasting would. The first text has the letter O in place
    // of a zero. The second is 2^32 + 1, which would wrap round to 1 in a 32-bit number; it has to
    // be refused, not searched as another protocol.
    for (const QString& pasted : {QStringLiteral("28O001"), QStringLiteral("4294967297")}) {
        // Cleared on each pass, so the single message counted below belongs to this number.
        ui->clear();
        q.TXTNUMERO->setText(pasted);
        ui::sendKeys(q.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_EQ(ui->messages.size(), 1) << pasted.toStdString();
        EXPECT_FALSE(q.TABGERAL->isVisibleTo(&q));
    }
    // An annulled protocol is not found.
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET SIT_REG = 'X' WHERE RMX = 280002"));
    ui->clear();
    ui::sendKeys(q.TXTNUMERO, QStringLiteral("280002\r"));
    EXPECT_EQ(ui->messages.size(), 1);
    // A number that is not found is an ordinary answer and must not end the program.
    EXPECT_FALSE(ui->ended);
}

} // namespace
