// The desk's writers called directly, as no screen calls them: a text its column cannot hold (a
// control character, a line break of any kind or a character that shows nothing in a text of one
// line, a CR alone, a bidirectional override, half a character, more characters than the column)
// is refused by the writer itself, naming the text, and nothing is stored; a text of many lines
// keeps its tabs and line breaks.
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
    int most;             // the characters its column holds
};

const Writer kWriters[] = {
    {"MailText", [](const QString& t) { mail::Message m = message(); m.texto = t; return refusalOf(mail::send(m, kStamp)); },
     "O TEXTO DA MENSAGEM", "SIS_CORREIO", "VANTORIS", true, 16000},
    {"MailSender", [](const QString& t) { mail::Message m = message(); m.emitente = t; return refusalOf(mail::send(m, kStamp)); },
     "O NOME DO EMITENTE", "SIS_CORREIO", "VANTORIS", false, 150},
    {"MailNewContact", [](const QString& t) {
         mail::Message m = message();
         m.senderKind = mail::kRemetenteContato;
         m.contato.razaoSocial = t;
         return refusalOf(mail::send(m, kStamp));
     }, "O NOME DO CONTATO", "SIS_AGENDA", "VANTORIS", false, 120},
    {"MailSubject", [](const QString& t) { mail::Message m = message(); m.assunto = t; return refusalOf(mail::send(m, kStamp)); },
     "O ASSUNTO DA MENSAGEM", "SIS_CORREIO", "VANTORIS", false, 150},
    {"TaskText", [](const QString& t) { gerserv::NewTask n = task(); n.texto = t; return refusalOf(gerserv::incluir(n)); },
     "O TEXTO DA TAREFA", "SIS_GERSERV", "VANTORIS", true, 255},
    {"TaskWriter", [](const QString& t) { gerserv::NewTask n = task(); n.nomeRedator = t; return refusalOf(gerserv::incluir(n)); },
     "O NOME DO REDATOR", "SIS_GERSERV", "VANTORIS", false, 120},
    {"ContactName", [](const QString& t) { contacts::Contact c = contact(); c.razaoSocial = t; return refusalOf(contacts::add(c, 1, kDay)); },
     "O NOME DO CONTATO", "SIS_AGENDA", "VANTORIS", false, 120},
    {"ContactAddress", [](const QString& t) { contacts::Contact c = contact(); c.endereco = t; return refusalOf(contacts::add(c, 1, kDay)); },
     "O ENDEREÇO DO CONTATO", "SIS_AGENDA", "VANTORIS", false, 150},
    {"ContactPhoneRewritten", [](const QString& t) {
         const qint64 nr = contacts::add(contact(), 1, kDay).value();
         contacts::Contact c = contact();
         c.telefone = t;
         const auto r = contacts::rewrite(nr, 1, c, kDay, 0);
         if (r.ok()) return std::optional<step::Refusal>();
         EXPECT_TRUE(contacts::remove(nr, 1, 0).ok()) << "the row this case made itself stays";
         return refusalOf(r);
     }, "O TELEFONE DO CONTATO", "SIS_AGENDA", "VANTORIS", false, 9},
    {"FailureReportTitle", [](const QString& t) { rcfi::Report r = report(); r.titulo = t; return refusalOf(rcfi::solicitar(r)); },
     "O TITULO DO RCFI", "VANTORIS_RCFI", "VANTORIS", false, 60},
    {"FailureReportDetail", [](const QString& t) { rcfi::Report r = report(); r.detalhe = t; return refusalOf(rcfi::solicitar(r)); },
     "O DETALHE DO RCFI", "VANTORIS_RCFI", "VANTORIS", true, 255},
    {"SupportProtocolTitle", [](const QString& t) {
         breq::Protocol p = protocol();
         p.titulo = t;
         return refusalOf(breq::salvar(p, {7, kDay, QTime(10, 0)}));
     }, "O TITULO DO BREQ", "VANTORIS_BREQ", "VANTORIS_DOC", false, 60},
};

// The case by its name in a test's report.
void PrintTo(const Writer& c, std::ostream* os) { *os << c.name; }

class AWriter : public StoredTextTest, public ::testing::WithParamInterface<Writer> {};

QString hex(const QString& t) { return QString::fromLatin1(t.toUtf8().toHex(' ')); }
// A character as a refusal names it: "U+001B".
QString code(char16_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

TEST_P(AWriter, RefusesAControlCharacterInAStoredTextAndStoresNothing) {
    const Writer& w = GetParam();
    const QString db = QString::fromLatin1(w.db), table = QString::fromLatin1(w.table);
    const int before = count(db, table);
    // Controls, line breaks of other kinds, and the overrides and isolates that reorder what a
    // grid or a sheet shows around them: no text a person types, of one line or of many.
    // A CR alone breaks no line the readers of a text of many lines see.
    for (const char16_t c : {u'\x01', u'\x1b', u'\x7f', u'\0', u'\x85', u'\v', u'\u2028', u'\u2029', u'\u202a', u'\u202e', u'\u2066',
                             u'\u2069', u'\r'}) {
        const QString text = QStringLiteral("CAIXA ") + QChar(c) + QStringLiteral(" 12");
        const std::optional<step::Refusal> r = w.write(text);
        ASSERT_TRUE(r.has_value()) << "stored a text holding U+" << QString::number(c, 16).toStdString();
        EXPECT_EQ(r->text, QString::fromUtf8(w.what) + QStringLiteral(" TEM UM CARACTERE DE CONTROLE (%1) NA POSIÇÃO 7 - NADA FOI GRAVADO").arg(code(c)));
        EXPECT_EQ(count(db, table), before);
    }
    // Characters that show nothing (direction marks, zero-width space, U+FEFF, a soft hyphen): a
    // name holding one looks like another, so a text of one line takes none.
    if (!w.manyLines)
        for (const char16_t c : {u'\u200e', u'\u200f', u'\u061c', u'\u200b', u'\ufeff', u'\u00ad', u'\u2060'}) {
            const std::optional<step::Refusal> r = w.write(QStringLiteral("MARIA") + QChar(c) + QStringLiteral("SILVA"));
            ASSERT_TRUE(r.has_value()) << "stored a text holding U+" << QString::number(c, 16).toStdString();
            EXPECT_EQ(r->text, QString::fromUtf8(w.what) + QStringLiteral(" TEM UM CARACTERE DE CONTROLE (%1) NA POSIÇÃO 6 - NADA FOI GRAVADO").arg(code(c)));
            EXPECT_EQ(count(db, table), before);
        }
    // Half a character: no text at all, never stored as "?".
    const struct {
        QString text;
        const char* named;   // the half first met, and its place
    } halves[] = {{QStringLiteral("AB") + QChar(0xD83D) + QStringLiteral("CD"), "(U+D83D) NA POSIÇÃO 3"},
                  {QStringLiteral("AB") + QChar(0xDE00), "(U+DE00) NA POSIÇÃO 3"},
                  {QString(QChar(0xDE00)) + QChar(0xD83D), "(U+DE00) NA POSIÇÃO 1"}};
    for (const auto& [half, named] : halves) {
        const std::optional<step::Refusal> r = w.write(half);
        ASSERT_TRUE(r.has_value()) << "stored the half character of " << hex(half).toStdString();
        EXPECT_EQ(r->text, QString::fromUtf8(w.what) + QStringLiteral(" TEM UM CARACTERE INVÁLIDO ") + QString::fromUtf8(named) + QStringLiteral(" - NADA FOI GRAVADO"));
        EXPECT_EQ(count(db, table), before);
    }
    // A tab and line breaks: text of a text of many lines, refused in a text of one.
    const std::optional<step::Refusal> lines = w.write(QStringLiteral("LINHA 1\r\nLINHA 2\tFIM"));
    EXPECT_EQ(lines.has_value(), !w.manyLines) << (lines ? lines->text.toStdString() : std::string("stored"));
    EXPECT_EQ(count(db, table), before + (w.manyLines ? 1 : 0));
}

// A text as long as its column is stored whole, a character more is refused with the field's
// name and its limit (never the server's "Data too long"); the column counts characters, so a
// character outside the basic plane counts once.
TEST_P(AWriter, RefusesATextLongerThanItsColumnNamingTheLimit) {
    const Writer& w = GetParam();
    const QString db = QString::fromLatin1(w.db), table = QString::fromLatin1(w.table);
    const int before = count(db, table);
    const std::optional<step::Refusal> whole = w.write(QString(w.most, QLatin1Char('9')));
    EXPECT_FALSE(whole.has_value()) << whole->text.toStdString();
    const QString astral = QString(w.most - 1, QLatin1Char('9')) + QString::fromUtf8("\xF0\x9F\x93\x9E");   // U+1F4DE, two UTF-16 units
    const std::optional<step::Refusal> counted = w.write(astral);
    EXPECT_FALSE(counted.has_value()) << counted->text.toStdString();
    EXPECT_EQ(count(db, table), before + 2);
    for (const QString& over : {QString(w.most + 1, QLatin1Char('9')), astral + QLatin1Char('9')}) {
        const std::optional<step::Refusal> r = w.write(over);
        ASSERT_TRUE(r.has_value()) << "stored " << over.size() << " UTF-16 units";
        EXPECT_EQ(r->text, QString::fromUtf8(w.what) + QStringLiteral(" TEM NO MAXIMO %1 CARACTERES - NADA FOI GRAVADO").arg(w.most));
        EXPECT_EQ(count(db, table), before + 2);
    }
}

// The pager's column takes the first characters of a longer pager: it is stored cut, never refused.
TEST_F(StoredTextTest, AContactsPagerLongerThanItsColumnIsStoredAsItsFirstCharacters) {
    contacts::Contact c = contact();
    c.bip = QStringLiteral("12345678901234567890");
    const step::Result<qint64> added = contacts::add(c, 1, kDay);
    ASSERT_FALSE(added.refused()) << added.refusal().text.toStdString();
    EXPECT_EQ(one(V, QStringLiteral("SELECT BIP FROM SIS_AGENDA WHERE NR_CONTATO = %1").arg(added.value())).toString(),
              QStringLiteral("123456789012345"));
}

INSTANTIATE_TEST_SUITE_P(Writers, AWriter, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& i) { return std::string(i.param.name); });

} // namespace
