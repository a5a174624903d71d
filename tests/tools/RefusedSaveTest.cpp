// A save its writer refuses (a control character that reached a box past its filters, a text
// longer than its column), or whose connection is lost, shows why and leaves the entry on screen
// as the user typed it, its save button still there, a character refused selected in its box, which
// has the focus; the same entry (mended) is stored by the next save. A record changed by another
// station since it was shown is shown again as it now stands.
#include "common/Globals.h"
#include "db/Sql.h"
#include "forms/DocLookups.h"
#include "forms/ErrorReporter.h"
#include "platform/Ui.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ServerControl.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tests/tools/desk/AgendaEntry.h"
#include "tools/desk/SIS_FRMAGENDA.h"
#include "tools/mail/Message.h"
#include "tools/mail/SIS_FRMCORREIO.h"
#include "tools/support/SIS_FRMBREQ.h"
#include "tools/support/SIS_FRMRCFI.h"
#include "tools/tasks/SIS_FRMGERSERV.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <ostream>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS"), D = QStringLiteral("VANTORIS_DOC");
// A line separator, as an input method can put it in a box.
const QString kSeparador = QString(QChar(0x2028));
// An escape, set past the filters of a box of many lines (which turns a line separator into a
// line break).
const QString kEscape = QString(QChar(0x1B));

struct Entry {
    const char* name;
    qint64 user;                                         // who types it
    std::function<void(const QString& bad)> type;        // opens the screen and types the entry, one field holding `bad`
    std::function<void(const QString& good)> mend;       // that field typed again
    std::function<void()> save;
    std::function<bool()> entering;                      // the entry and its save button are on screen
    std::function<QStringList()> shown;                  // what the entry's controls hold
    QString bad, good;
    const char* refusal;                                 // the writer's box
    const char* db;
    const char* table;
    const char* column;                                  // where the mended field is stored
    bool adds = true;                                    // the save adds a row (else it rewrites one)
};

template <class F>
F& form() {
    return ui::Forms::get<F>();
}
template <class F, class B>
bool onScreen(B* F::*save) {
    F& f = form<F>();
    return shownOn(f, f.*save);
}

// The address book: a new contact, and a contact of the demo changed (changeMothersContact).
using Agenda = SIS_FRMAGENDA;
void newContact(const QString& name) {
    Agenda& f = form<Agenda>();
    f.BTNOVO->click();
    f.CMBOPCONTATO->pick(QStringLiteral("PROFISSIONAL"));
    f.TXTAPELIDO->setText_(QStringLiteral("CARLOS"));
    f.TXTNOMECLIENTE->setText_(name);
    f.TXTENDERECO->setText_(QStringLiteral("RUA UM 1"));
    f.TXTBAIRRO->setText_(QStringLiteral("CENTRO"));
    f.TXTCIDADE->setText_(QStringLiteral("CAMPINAS"));
    f.MSKTELEFONE->setText(QStringLiteral("3232.1111"));
    f.TXTEMAIL->setText_(QStringLiteral("carlos@exemplo.com.br"));
}

// The mail: a message from the writer himself, and one from a new contact.
using Correio = SIS_FRMCORREIO;
void composing(const QString& kind) {
    Correio& f = form<Correio>();
    f.CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
    f.CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
    f.CMBTIPO_REMETENTE->pick(kind);
}
void message(const QString& subject) {
    composing(mail::kRemetenteUsuario);
    Correio& f = form<Correio>();
    f.CMBSTATUS_MSG->pick(QStringLiteral("3-SUPER URGENTE"));
    f.TXTASSUNTOPRI->setText_(subject);
    f.TXTASSUNTO->setText_(QStringLiteral("CONFERIR O LOTE\nANTES DAS 10H"));
}
// A subject typed key by key (an input method's joiner among its keys).
void typedMessage(const QString& subject) {
    message(QString());
    ui::sendKeys(form<Correio>().TXTASSUNTOPRI, subject);
}
void fromNewContact(const QString& name) {
    composing(mail::kRemetenteContato);
    Correio& f = form<Correio>();
    f.TXTCONTATO->setMaxLength(1000);   // past the box's own room, as a program could set it
    f.TXTCONTATO->setText_(name);
    f.MSKTEL->setText(QStringLiteral("3232.9999"));
    f.TXTEMAIL->setText_(QStringLiteral("carlos@exemplo.com.br"));
    f.TXTASSUNTOPRI->setText_(QStringLiteral("ORÇAMENTO"));
    f.TXTASSUNTO->setText_(QStringLiteral("LIGAR"));
}
QStringList correioShown() {
    const Correio& f = form<Correio>();
    return {f.CMBDESTINATARIO->Text(), f.CMBTIPO_REMETENTE->Text(), f.CMBSTATUS_MSG->Text(), f.TXTCONTATO->Text(), f.MSKTEL->Text(),
            f.TXTEMAIL->Text(),        f.TXTASSUNTOPRI->Text(),     f.TXTASSUNTO->Text()};
}

// The service tasks: a task for the other employee.
using Gerserv = SIS_FRMGERSERV;
void task(const QString& text) {
    Gerserv& f = form<Gerserv>();
    f.BTANOTAR_Click();
    f.CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
    f.CMBTIPOSERVICO->pick(QStringLiteral("INTERNO"));
    f.CMBACAO->pick(QStringLiteral("SERVIÇO INTERNO"));
    f.CMBTAREFA->pick(QStringLiteral("CONFERIR LOTE DE INSPECAO"));
    f.OPTSTATUSU->setValue(true);
    f.TXTASSUNTO->setText_(text);
}
QStringList gerservShown() {
    const Gerserv& f = form<Gerserv>();
    return {f.CMBDESTINATARIO->Text(), f.CMBTIPOSERVICO->Text(), f.CMBACAO->Text(), f.CMBTAREFA->Text(),
            f.OPTSTATUSU->Value() ? QStringLiteral("URGENTE") : QString(), f.TXTASSUNTO->Text()};
}

// The failure report: a report of a step.
using Rcfi = SIS_FRMRCFI;
void report(const QString& title) {
    Rcfi& f = form<Rcfi>();
    f.BTSOLICITAR_Click();
    f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
    f.CMBDOC_AST->pick(QStringLiteral("SISTEMA"));
    f.CMBDOC_TOPICO->pick(QStringLiteral("ACESSO AO SISTEMA"));
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("ACESSO AO SISTEMA VANTORIS - TESSIRONDO"));
    f.CMBPROCESSOS->pick(QStringLiteral("ACESSO-IDENTIFICAR O USUARIO"));
    f.OPTPRI_ALTA->click();
    f.TXTTITULO_RCFI->setText_(title);
    f.TXTDETALHE_RCFI->setText_(QStringLiteral("Ao identificar o usuário\na tela fechou"));
}
QStringList rcfiShown() {
    const Rcfi& f = form<Rcfi>();
    return {f.CMBTIPO_RCFI->Text(),  f.CMBDOC_AST->Text(),    f.CMBDOC_TOPICO->Text(),  f.CMBDOC_PROCEDIMENTO->Text(),
            f.CMBPROCESSOS->Text(), f.OPTPRI_ALTA->Value() ? QStringLiteral("ALTA") : QString(), f.TXTTITULO_RCFI->Text(),
            f.TXTDETALHE_RCFI->Text()};
}

// The support console: a correction filed from an error of the register.
using Breq = SIS_FRMBREQ;
void correction(const QString& title) {
    Breq& f = form<Breq>();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5454));
    f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
    f.BTPESQUISAR_Click();
    for (int r = 1; r < f.GRIDERRO->Rows(); ++r)
        if (f.GRIDERRO->TextMatrix(r, 0) == QLatin1String("1")) f.GRIDERRO->clickCell(r, 0);
    f.TXTTITULO->setText_(title);
    f.TXTDETALHE_BREQ->setText_(QStringLiteral("O lote 'P190001'\nrepete a etiqueta"));
}
QStringList breqShown() {
    const Breq& f = form<Breq>();
    return {f.LBLNR_BREQ->Caption(), f.TXTTITULO->Text(), f.TXTDETALHE_BREQ->Text()};
}

const QString kLongo = QString(121, QLatin1Char('C'));

QString textIn(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->toPlainText();
    return QString();
}
QString selectedIn(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->selectedText();
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->textCursor().selectedText();
    return QString();
}

const Entry kEntries[] = {
    {"NewContact", 1, newContact, [](const QString& v) { form<Agenda>().TXTNOMECLIENTE->setText_(v); },
     [] { form<Agenda>().BTSALVAR->click(); }, [] { return onScreen<Agenda>(&Agenda::BTSALVAR); }, agendaShown,
     QStringLiteral("CARLOS") + kSeparador + QStringLiteral("PEREIRA"), QStringLiteral("CARLOS PEREIRA"),
     "O NOME DO CONTATO TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 7 - NADA FOI GRAVADO", "VANTORIS", "SIS_AGENDA", "RAZAO_SOCIAL"},
    {"ChangedContact", 1, changeMothersContact, [](const QString& v) { form<Agenda>().TXTENDERECO->setText_(v); },
     [] { form<Agenda>().BTSALVAR->click(); }, [] { return onScreen<Agenda>(&Agenda::BTSALVAR); }, agendaShown,
     QStringLiteral("RUA DAS FLORES") + kSeparador + QStringLiteral("12"), QStringLiteral("RUA DAS FLORES 12"),
     "O ENDEREÇO DO CONTATO TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 15 - NADA FOI GRAVADO", "VANTORIS", "SIS_AGENDA", "ENDERECO", false},
    {"Message", 1, message, [](const QString& v) { form<Correio>().TXTASSUNTOPRI->setText_(v); },
     [] { form<Correio>().BTENVIAR->click(); }, [] { return onScreen<Correio>(&Correio::BTENVIAR); }, correioShown,
     QStringLiteral("LOTE") + kSeparador + QStringLiteral("P190001"), QStringLiteral("LOTE P190001"),
     "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 5 - NADA FOI GRAVADO", "VANTORIS", "SIS_CORREIO", "ASSUNTO"},
    {"MessageWithAJoinerTypedBetweenSymbols", 1, typedMessage, [](const QString& v) { form<Correio>().TXTASSUNTOPRI->setText_(v); },
     [] { form<Correio>().BTENVIAR->click(); }, [] { return onScreen<Correio>(&Correio::BTENVIAR); }, correioShown,
     QStringLiteral("LOTE ©") + QChar(0x200D) + QStringLiteral("™"), QStringLiteral("LOTE ©™"),
     "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+200D) NA POSIÇÃO 7 - NADA FOI GRAVADO", "VANTORIS", "SIS_CORREIO", "ASSUNTO"},
    {"MessageFromANewContact", 1, fromNewContact, [](const QString& v) { form<Correio>().TXTCONTATO->setText_(v); },
     [] { form<Correio>().BTENVIAR->click(); }, [] { return onScreen<Correio>(&Correio::BTENVIAR); }, correioShown, kLongo, kLongo.left(120),
     "O NOME DO CONTATO TEM NO MAXIMO 120 CARACTERES - NADA FOI GRAVADO", "VANTORIS", "SIS_CORREIO", "NOME_EMITENTE"},
    {"ServiceTask", 1, task, [](const QString& v) { form<Gerserv>().TXTASSUNTO->setText_(v); }, [] { form<Gerserv>().BTENVIAR_Click(); },
     [] { return onScreen<Gerserv>(&Gerserv::BTENVIAR); }, gerservShown, QStringLiteral("SEPARAR") + kEscape + QStringLiteral("AS CAIXAS"),
     QStringLiteral("SEPARAR\nAS CAIXAS"), "O TEXTO DA TAREFA TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 8 - NADA FOI GRAVADO", "VANTORIS", "SIS_GERSERV",
     "TEXTO"},
    {"FailureReport", 1, report, [](const QString& v) { form<Rcfi>().TXTTITULO_RCFI->setText_(v); }, [] { form<Rcfi>().BTCONFIRMAR_Click(); },
     [] { return onScreen<Rcfi>(&Rcfi::BTCONFIRMAR); }, rcfiShown, QStringLiteral("A TELA") + kSeparador + QStringLiteral("FECHOU"),
     QStringLiteral("A TELA FECHOU"), "O TITULO DO RCFI TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 7 - NADA FOI GRAVADO", "VANTORIS", "VANTORIS_RCFI",
     "TITULO_RCFI"},
    {"CorrectionOfAnError", 3, correction, [](const QString& v) { form<Breq>().TXTTITULO->setText_(v); },
     [] { form<Breq>().BTSALVAR_Click(); }, [] { return onScreen<Breq>(&Breq::BTSALVAR); }, breqShown,
     QStringLiteral("CARREGAR_GRIDLOTE") + kSeparador + QStringLiteral("P190001"), QStringLiteral("CARREGAR_GRIDLOTE P190001"),
     "O TITULO DO BREQ TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 18 - NADA FOI GRAVADO", "VANTORIS_DOC", "VANTORIS_BREQ", "TITULO_BREQ"},
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class ARefusedSave : public ScreenTest, public ::testing::WithParamInterface<Entry> {
protected:
    void prepare() override {
        LoginContext& who = signIn(GetParam().user, today());
        who.userName = GetParam().user == 3 ? QStringLiteral("SUPORTE") : QStringLiteral("TESTE DA QUALIDADE");
    }
    int stored(const Entry& e, const QString& value) {
        return count(QString::fromLatin1(e.db), QString::fromLatin1(e.table),
                     QStringLiteral("%1 = '%2'").arg(QString::fromLatin1(e.column), QString(value).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }
    int rows(const Entry& e) { return count(QString::fromLatin1(e.db), QString::fromLatin1(e.table)); }
    // The screen opened and the entry typed, `value` in its field: what its controls then hold.
    QStringList typed(const Entry& e, const QString& value) {
        e.type(value);
        EXPECT_TRUE(e.entering()) << "the entry is not on screen";
        return e.shown();
    }
    // The next save stores the entry as its field now holds `value` (the table held `before` rows).
    void nextSaveStores(const Entry& e, const QString& value, int before) {
        ui->clear();
        e.save();
        EXPECT_EQ(rows(e) - before, e.adds ? 1 : 0) << ui->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(e, value), 1) << "the entry was not stored: " << ui->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(e.entering()) << "the stored entry was left on screen to be saved again";
    }
};

TEST_P(ARefusedSave, KeepsTheEntryAsTypedAndTheMendedEntryIsStoredNext) {
    const Entry& e = GetParam();
    const QStringList typed = this->typed(e, e.bad);
    ASSERT_TRUE(typed.contains(e.bad)) << "the entry does not hold the value typed: " << typed.join(QLatin1Char('|')).toStdString();
    const int before = rows(e);
    ui->clear();
    e.save();
    EXPECT_EQ(ui->texts(), QStringList{QString::fromUtf8(e.refusal)});
    EXPECT_EQ(rows(e), before);
    EXPECT_TRUE(e.entering()) << "the screen left the entry after the refusal";
    EXPECT_EQ(e.shown(), typed) << "what was typed is no longer on screen";
    // Refused for a character: the box holding it has the focus, the character selected.
    const QRegularExpressionMatch named = QRegularExpression(QStringLiteral(R"(\(U\+([0-9A-F]+)\))")).match(QString::fromUtf8(e.refusal));
    if (named.hasMatch()) {
        // The form holding the entry, and the control it gives the keys to.
        QWidget* form = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>())
                if (textIn(w) == e.bad) form = top;
        ASSERT_NE(form, nullptr) << "no box holds the entry";
        QWidget* box = form->focusWidget();
        ASSERT_NE(box, nullptr) << "no control of the form has the focus";
        EXPECT_EQ(textIn(box), e.bad) << "the focus is on " << box->objectName().toStdString();
        const char32_t code = named.captured(1).toUInt(nullptr, 16);
        EXPECT_EQ(selectedIn(box), QString::fromUcs4(&code, 1)) << box->objectName().toStdString();
    }

    e.mend(e.good);
    nextSaveStores(e, e.good, before);
}

INSTANTIATE_TEST_SUITE_P(Screens, ARefusedSave, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& i) { return std::string(i.param.name); });

// A save whose connection the server ends as the entry is written (killed by an administrator, a
// restart) is told as lost with nothing written, not as a fault: the program goes on, the entry
// stays as typed, and the next save opens the connection again and stores it.
class ALostSave : public ARefusedSave {};

// The first statement of the save that writes: the connection is killed just before it is sent.
bool isAWrite(const QString& sql) {
    const QString s = sql.trimmed().toUpper();
    return s.startsWith(QLatin1String("INSERT")) || s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("DELETE"));
}

TEST_P(ALostSave, IsToldNothingWasWrittenKeepsTheEntryAndTheNextSaveStoresIt) {
    const Entry& e = GetParam();
    const QStringList typed = this->typed(e, e.good);
    const int before = rows(e), faults = count(D, QStringLiteral("VANTORIS_ERRO_RELDETALHE"));
    bool killed = false;
    QString lostOn;
    db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) {
        if (killed || !isAWrite(sql)) return;
        killed = true;
        lostOn = sql;
        killConnection(currentConnectionId());
    });
    ui->clear();
    EXPECT_NO_THROW(e.save()) << "the program ended";
    db::setStatementObserver({});
    ASSERT_TRUE(killed) << "the save wrote nothing";
    ASSERT_EQ(ui->messages.size(), 1) << ui->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ui->messages[0].title, kTituloConexaoPerdida) << ui->messages[0].text.toStdString();
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("FOI PERDIDA DURANTE A GRAVAÇÃO: NADA DESTA OPERAÇÃO FOI GRAVADO")))
        << ui->messages[0].text.toStdString() << "\nlost on: " << lostOn.toStdString();
    EXPECT_EQ(rows(e), before);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO_RELDETALHE")), faults) << "registered as a fault";
    EXPECT_TRUE(e.entering()) << "the screen left the entry after the lost connection";
    EXPECT_EQ(e.shown(), typed) << "what was typed is no longer on screen";
    nextSaveStores(e, e.good, before);
}

INSTANTIATE_TEST_SUITE_P(Screens, ALostSave, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& i) { return std::string(i.param.name); });

// A change refused because another station rewrote the contact meanwhile is no entry to mend:
// the contact is shown as it now stands, the change typed given up.
class AConflictingSave : public ScreenTest {};

TEST_F(AConflictingSave, ShowsTheContactAsAnotherStationLeftIt) {
    changeMothersContact(QStringLiteral("RUA DAS FLORES 12"));
    sql(V, QStringLiteral("UPDATE SIS_AGENDA SET ENDERECO = 'RUA DA ESTAÇÃO B', VERSAO = VERSAO + 1 WHERE NR_CONTATO = 580001"));
    Agenda& f = form<Agenda>();
    ui->clear();
    f.BTSALVAR->click();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("O CONTATO 580001 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO")});
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("RUA DA ESTAÇÃO B"));
    EXPECT_EQ(f.TXTAPELIDO->Text(), QStringLiteral("MAE"));
}

} // namespace
