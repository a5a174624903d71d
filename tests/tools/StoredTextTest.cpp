// The desk's writers called directly, as no screen calls them: a text holding a control
// character is refused by the writer itself, naming the text, and nothing is stored; a text of
// many lines keeps its tabs and line breaks.
#include "tests/support/DbTest.h"
#include "tools/desk/Contact.h"
#include "tools/mail/Message.h"
#include "tools/support/BreqRecord.h"
#include "tools/support/RcfiRecord.h"
#include "tools/tasks/ServiceTask.h"

#include <functional>
#include <ostream>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString D = QStringLiteral("VANTORIS_DOC");

class StoredTextTest : public DbTest {};

const QDate kDay(2026, 6, 15);

mail::Message message() { return {.recipient = 2, .assunto = QStringLiteral("ASSUNTO"), .texto = QStringLiteral("TEXTO")}; }
const mail::Stamp kStamp{1, QStringLiteral("TESTE DA QUALIDADE"), kDay, QTime(10, 0)};

gerserv::NewTask task() {
    return {.dtEm = kDay, .hora = QTime(10, 0), .cf = QStringLiteral("1002"), .texto = QStringLiteral("SEPARAR AS CAIXAS"),
            .nomeRedator = QStringLiteral("TESTE DA QUALIDADE")};
}

contacts::Contact contact() {
    return {QStringLiteral("MARIA"), QStringLiteral("MAE"), QStringLiteral("F"), QStringLiteral("RUA A 1"), {}, QStringLiteral("CENTRO"),
            QStringLiteral("CAMPINAS")};
}

rcfi::Report report() {
    return {.tipo = 2, .prioridade = QStringLiteral("BAIXA"), .titulo = QStringLiteral("RELATO"), .detalhe = QStringLiteral("DETALHE"),
            .cus = 1, .em = QDateTime(kDay, QTime(10, 0))};
}

breq::Protocol protocol() {
    return {.nr = breq::kNovo, .tipo = QStringLiteral("2"), .titulo = QStringLiteral("TITULO"), .detalhe = QStringLiteral("DETALHE"),
            .prioridade = QStringLiteral("ALTA"), .modulo = QStringLiteral("VIZOR"), .formulario = QStringLiteral("SIS_FRMAGENDA")};
}

template <class T>
std::optional<step::Refusal> refusalOf(const step::Result<T>& r) {
    return r.refused() ? std::optional<step::Refusal>(r.refusal()) : std::nullopt;
}

struct Writer {
    const char* name;
    std::function<std::optional<step::Refusal>(const QString& text)> write;   // the writer, with `text` in one of its texts
    const char* what;     // how the refusal names the text
    const char* table;    // where it would have stored it
    const char* db;
    bool manyLines;       // whether a tab and a line break are text there
};

const Writer kWriters[] = {
    {"MailText", [](const QString& t) { mail::Message m = message(); m.texto = t; return refusalOf(mail::send(m, kStamp)); },
     "O TEXTO DA MENSAGEM", "SIS_CORREIO", "VANTORIS", true},
    {"MailSender", [](const QString& t) { mail::Message m = message(); m.emitente = t; return refusalOf(mail::send(m, kStamp)); },
     "O NOME DO EMITENTE", "SIS_CORREIO", "VANTORIS", false},
    {"MailNewContact", [](const QString& t) {
         mail::Message m = message();
         m.senderKind = mail::kRemetenteContato;
         m.contato.razaoSocial = t;
         return refusalOf(mail::send(m, kStamp));
     }, "O NOME DO CONTATO", "SIS_AGENDA", "VANTORIS", false},
    {"TaskText", [](const QString& t) { gerserv::NewTask n = task(); n.texto = t; return refusalOf(gerserv::incluir(n)); },
     "O TEXTO DA TAREFA", "SIS_GERSERV", "VANTORIS", true},
    {"TaskWriter", [](const QString& t) { gerserv::NewTask n = task(); n.nomeRedator = t; return refusalOf(gerserv::incluir(n)); },
     "O NOME DO REDATOR", "SIS_GERSERV", "VANTORIS", false},
    {"ContactName", [](const QString& t) { contacts::Contact c = contact(); c.razaoSocial = t; return refusalOf(contacts::add(c, 1, kDay)); },
     "O NOME DO CONTATO", "SIS_AGENDA", "VANTORIS", false},
    {"ContactPhoneRewritten", [](const QString& t) {
         const qint64 nr = contacts::add(contact(), 1, kDay).value();
         contacts::Contact c = contact();
         c.telefone = t;
         const auto r = contacts::rewrite(nr, 1, c, kDay, 0);
         if (r.ok()) return std::optional<step::Refusal>();
         (void)contacts::remove(nr, 1, 0);   // the row this case made itself
         return refusalOf(r);
     }, "O TELEFONE DO CONTATO", "SIS_AGENDA", "VANTORIS", false},
    {"FailureReportDetail", [](const QString& t) { rcfi::Report r = report(); r.detalhe = t; return refusalOf(rcfi::solicitar(r)); },
     "O DETALHE DO RCFI", "VANTORIS_RCFI", "VANTORIS", true},
    {"SupportProtocolTitle", [](const QString& t) {
         breq::Protocol p = protocol();
         p.titulo = t;
         return refusalOf(breq::salvar(p, {7, kDay, QTime(10, 0)}));
     }, "O TITULO DO BREQ", "VANTORIS_BREQ", "VANTORIS_DOC", true},
};

// The case by its name in a test's report.
void PrintTo(const Writer& c, std::ostream* os) { *os << c.name; }

class AWriter : public StoredTextTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(AWriter, RefusesAControlCharacterInAStoredTextAndStoresNothing) {
    const Writer& w = GetParam();
    const QString db = QString::fromLatin1(w.db), table = QString::fromLatin1(w.table);
    const int before = count(db, table);
    for (const QChar c : {QChar(0x01), QChar(0x1b), QChar(0x7f), QChar(0x00), QChar(0x85)}) {
        const QString text = QStringLiteral("CAIXA ") + c + QStringLiteral(" 12");
        const std::optional<step::Refusal> r = w.write(text);
        ASSERT_TRUE(r.has_value()) << "stored a text holding U+" << QString::number(c.unicode(), 16).toStdString();
        EXPECT_EQ(r->text, QString::fromUtf8(w.what) + QStringLiteral(" TEM UM CARACTERE DE CONTROLE - NADA FOI GRAVADO"));
        EXPECT_EQ(count(db, table), before);
    }
    // A tab and line breaks: text of a text of many lines, refused in a text of one.
    const std::optional<step::Refusal> lines = w.write(QStringLiteral("LINHA 1\r\nLINHA 2\tFIM"));
    EXPECT_EQ(lines.has_value(), !w.manyLines) << (lines ? lines->text.toStdString() : std::string("stored"));
    EXPECT_EQ(count(db, table), before + (w.manyLines ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Writers, AWriter, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& i) { return std::string(i.param.name); });

} // namespace
