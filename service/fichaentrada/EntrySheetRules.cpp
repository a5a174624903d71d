/*
 * Decides what a service order's entry sheet asks for and accepts, then stores it. One group of
 * functions answers questions from fixed tables and string positions: which accessories a machine
 * class has, whether a label is acceptable, which field is still empty. Another reads the database
 * for photo locations and for a serial already held by another open order. Saving ties to an
 * earlier read: the text from storedSheet travels in the Correction as loadedSheet, and save
 * builds it again under lock and refuses if the two differ. Sheet, IBM block and serial are then
 * written in one transaction, the sheet before the block because the block is keyed by the sheet's
 * number.
 */
#include "service/fichaentrada/EntrySheetRules.h"
#include "common/step/PlainText.h"
#include "common/step/Parse.h"
#include "common/ChangedElsewhere.h"
#include "common/step/Step.h"
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

namespace entrysheet {

namespace {

// One machine class with its accessory captions and the message for each missing answer. The two
// lists run in parallel: question i belongs to row i, so an accessory has to be inserted at the
// same place in both.
struct ClassRow {
    const char* code;
    const char* name;
    QStringList rows;
    // May be left empty, as for codes 10 and 14: their captions are still listed, but no answer is
    // demanded.
    QStringList questions;
};

const QList<ClassRow>& classes() {
    // Built once on first use and never changed afterwards, which is why findClass can hand out
    // pointers into it.
    static const QList<ClassRow> c = {
        {"1", "MONITOR DE VIDEO", {"CABO AC", "DRIVER", "CABO VIDEO", "PEDESTAL", "PROTET.TELA"},
         {QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM OS DRIVERS DE INSTALAÇÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM CABO DE VIDEO  !"),
          QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM O PEDESTAL !"),
          QStringLiteral("FAVOR INFORMAR SE O MONITOR ESTA COM PROTETOR DE TELA  !")}},
        {"2", "IMPRESSORA JATO TINTA", {"CABO AC", "DRIVER", "CART.COLOR", "CART.PRETO", "FONTE EXTER", "MANUAL", "C.PARALELO", "CABO USB"},
         {QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM CABO AC !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA COM OS DRIVERS DE INSTALAÇÃO !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CARTUCHO IMPRESSÃO COLOR  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA COM CARTUCHO IMPRESSÃO PRETO !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM FONTE EXTERNA !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM OS MANUAIS DO EQUIPAMENTO  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CABO COMUNICAÇÃO PARALELO OU SERIAL  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CABO DE COMUNICAÇÃO USB  !")}},
        {"3", "IMPRESSORA MATRICIAL", {"CABO AC", "DRIVER", "FITA", "CABO.COMUNICA", "FONTE EXTER", "TAMPA ACRILICA", "CABO USB", "MANUAL"},
         {QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL COM OS DRIVERS DE INSTALAÇÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM A FITA DE IMPRESSÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM OS CABOS DE COMUNICAÇÃO PARALELO OU SERIAL !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM FONTE EXTERNA  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM TAMPA ACRILICA !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM CABO COMUNICAÇÃO USB !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM MANUAL  !")}},
        {"4", "IMPRESSORA LASER JET", {"CABO AC", "DRIVER", "CILINDRO", "TONER"},
         {QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA LASER COM OS DRIVERS DE INSTALAÇÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM CILINDRO DE IMPRESSÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM TONER !")}},
        {"5", "APARELHOS DE FAX", {"CABO AC", "PAPEL", "CARTUCHO", "CABO LINHA"},
         {QStringLiteral("FAVOR INFORMAR SE O APARELHO DE FAX  ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM PAPEL  !"),
          QStringLiteral("FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM SUPRIMENTO (TONER/CARTUCHO/FILME),EXETO FAX TERMICO  !"),
          QStringLiteral("FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM CABO DE LINHA !")}},
        {"6", "MICROCOMPUTADOR", {"CABO AC", "DRIVER", "MANUAL"},
         {QStringLiteral("FAVOR INFORMAR SE O MICROCOMPUTADOR  ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE O MICROCOMPUTADOR ESTA COM OS DRIVERS DE INSTALAÇÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE O MICROCOMPUTADOR ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !")}},
        {"7", "NOTEBOOK", {"CABO AC", "DRIVER", "FTE EXTERNA", "MALETA", "MANUAL"},
         {QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM OS DRIVERS DE INSTALAÇÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM FONTE EXTERNA  !"),
          QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM A MALETA DE TRANSPORTE !"),
          QStringLiteral("FAVOR INFORMAR SE O NOTEBOOK ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !")}},
        {"8", "M.ESCREVER", {"CABO AC", "CORRETIVO", "FITA IMPRES", "MARGARIDA", "MANUAL"},
         {QStringLiteral("FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM CABO AC  !"),
          QStringLiteral("FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM O CORRETIVO  !"),
          QStringLiteral("FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM FITA DE IMPRESSÃO  !"),
          QStringLiteral("FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM MARGARIDA !"),
          QStringLiteral("FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !")}},
        {"10", "PERIFERICOS DE REDE", {"CABO AC", "FONTE"}, {}},
        {"14", "IMPRESSORA 40 COLUNAS ", {"CABO AC", "BOBINA", "FITA IMPRES", "MANUAL"}, {}},
    };
    return c;
}

// The code is compared as exact text, so "01" or "1 " does not find class "1". Callers must handle
// a null result, which stands for any code outside the table.
const ClassRow* findClass(const QString& code) {
    for (const ClassRow& c : classes())
        if (code == QLatin1String(c.code)) return &c;
    return nullptr;
}

// Turns an empty text into an invalid QVariant, which is bound as SQL NULL, so an unfilled box is
// stored as NULL and not as an empty string.
QVariant orNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

const QString kCountry = QStringLiteral("ETIQUETA IBM52S INVALIDA - PAIS INVALIDO");
const QString kLetter = QStringLiteral("ETIQUETA IBM52S INVALIDA - LETRA INVALIDA");

// The letter sits at index 18, so a label needs at least 19 characters; the length test also keeps
// at(18) within bounds. The comparison is case sensitive: a lower-case 'c' is refused.
bool letterOk(const QString& label) {
    if (label.size() < 19) return false;
    const QChar c = label.at(18);
    return c == QLatin1Char('C') || c == QLatin1Char('D') || c == QLatin1Char('M') || c == QLatin1Char('L');
}

} // namespace

// Codes 11, 12 and 13 get a layout whose first member is false, with no title and no rows. A code
// in the table gets its own title and captions; any other code, the empty one included, falls back
// to the general title with no captions.
AccessoryLayout accessoryLayout(const QString& code) {
    if (code == QLatin1String("11") || code == QLatin1String("12") || code == QLatin1String("13")) return {false, {}, {}};
    if (const ClassRow* c = findClass(code)) return {true, QString::fromUtf8(c->name), c->rows};
    return {true, QStringLiteral("OUTROS EQUIPAMENTOS"), {}};
}

// Gives the first gap in table order, numbered from 1. For code "6" with the answers "S", "", "S",
// question 1 passes and the result is 2 with the driver question. Classes without questions and
// unknown codes yield nothing.
std::optional<Unanswered> firstUnansweredAccessory(const QString& code, const QStringList& answers) {
    const ClassRow* c = findClass(code);
    if (!c) return std::nullopt;
    // The loop is bounded by the questions, not the answers. value(i) returns an empty string past
    // the end of the list, so a list that is too short counts as unanswered.
    for (int i = 0; i < c->questions.size(); ++i)
        if (answers.value(i).isEmpty()) return Unanswered{i + 1, c->questions[i]};
    return std::nullopt;
}

// Reads the label by fixed positions: indexes 3 to 9 are the part number, 10 and 11 the country,
// 18 the letter. "11S1234567BR123456C" gives part number 1234567, country BR and letter C, and
// passes. An accepted label leaves refusal unset.
LabelCheck check52S(const QString& label, LabelSituation situation) {
    LabelCheck r;
    // Filled before any check, so the caller receives the part number even with a refusal. mid()
    // returns a shorter or empty text when the label ends early.
    r.partNumber = label.mid(3, 7);
    const bool country = label.mid(10, 2) == QLatin1String("BR");
    // A label from another supplier may carry any country, but it still has to pass the letter
    // check below.
    if (situation != LabelSituation::OtherSupplier && !country) {
        r.refusal = kCountry;
        // Only the invoice-bound reading is thrown away on a wrong country.
        r.emptiesLabel = situation == LabelSituation::PartNumberOnInvoice;
        // Returning here lets the country message win when the letter is wrong too, and keeps the
        // letter branch from setting emptiesLabel for situations that should keep their label.
        return r;
    }
    if (!letterOk(label)) {
        r.refusal = kLetter;
        // Unlike a wrong country, a wrong letter empties the label in every situation.
        r.emptiesLabel = true;
    }
    return r;
}

// Checks the four boxes in a fixed order and reports only the first empty one. The positions count
// from 0, whereas firstUnansweredAccessory counts from 1. Only emptiness is tested, so a single
// space passes as filled.
std::optional<YellowGap> firstYellowGap(const QString& ref, const QString& fil, const QString& registration, const QString& defect) {
    if (ref.isEmpty()) return YellowGap{0, QStringLiteral("POR FAVOR - INFORME O CAMPO REF DA ETIQUETA AMARELA")};
    if (fil.isEmpty()) return YellowGap{1, QStringLiteral("POR FAVOR - INFORME O CAMPO FIL DA ETIQUETA AMARELA")};
    if (registration.isEmpty()) return YellowGap{2, QStringLiteral("POR FAVOR - INFORME O CAMPO MATRICULA DA ETIQUETA AMARELA")};
    if (defect.isEmpty()) return YellowGap{3, QStringLiteral("POR FAVOR - INFORME O CAMPO DEFEITO DA ETIQUETA AMARELA")};
    return std::nullopt;
}

// Compares two-digit groups at positions 0, 3 and 6, as in hh:mm:ss. From 10:15:20 to 10:15:21 the
// difference is 1 and the result 99; to 10:15:22 it is 2 and the result 0. Differing minutes give
// -1, as from 10:15:59 to 10:16:00, and differing hours give 0 before the minutes are looked at.
int readingTime(const QString& start, const QString& end) {
    auto part = [](const QString& t, int at) { return t.mid(at, 2).toInt(); };
    if (part(start, 0) != part(end, 0)) return 0;
    if (part(start, 3) != part(end, 3)) return -1;
    return part(end, 6) - part(start, 6) > 1 ? 0 : 99;
}

// An empty result means that the company has no active row or no folder set; photoPaths then
// yields no paths.
QString photoFolder(qint64 company) {
    QString folder;
    {
        shared::ConnectionScope conn(QStringLiteral("PELUMA"));
        db::Recordset rs(QStringLiteral("SELECT DIR_FOTO_PRODUTO FROM PELUMA_REVZIVEZUVA WHERE cRSS = ? AND SIT_REG = 'E'"), {company});
        if (!rs.EOF_()) folder = rs["DIR_FOTO_PRODUTO"].toString().trimmed();
    }
    // An absolute folder is used as stored. Only a relative one is resolved through
    // db::sourceFile, and an empty one must not get there, or it would be resolved as if it were a
    // folder.
    if (folder.isEmpty() || QDir::isAbsolutePath(folder)) return folder;
    return db::sourceFile(folder);
}

// An unknown product and a product without a photo both come back as an empty name, which
// photoPaths treats as no photo. The name is returned untrimmed, and photoPaths refuses one with
// outer blanks.
QString photoName(const QString& productCode) {
    if (productCode.isEmpty()) return QString();
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT FOTO FROM OS_PRODUTO WHERE C_PROD = ?"), {productCode});
    return rs.EOF_() ? QString() : rs["FOTO"].toString();
}

// Builds two candidate paths for the same file name, the second in the subfolder A. With folder
// "D:/dados" and name "x.jpg" they are "D:/dados/FOTOS/PRODUTO/x.jpg" and
// "D:/dados/FOTOS/PRODUTO/A/x.jpg". Whether either file exists is not checked here.
std::optional<QPair<QString, QString>> photoPaths(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return std::nullopt;
    // A plain file name only: the register must not lead the loader out of the photo folders.
    static const QRegularExpression bad(QStringLiteral(R"([/\\:]|^\.{1,2}$|\.\.)"));
    // The pattern refuses separators, colons and two dots in a row anywhere, so "x..jpg" is turned
    // down as well. A name with leading or trailing blanks is refused, not trimmed.
    if (bad.match(name).hasMatch() || name.trimmed() != name) return std::nullopt;
    return qMakePair(folder + QStringLiteral("/FOTOS/PRODUTO/") + name, folder + QStringLiteral("/FOTOS/PRODUTO/A/") + name);
}

// Returns the message naming the lowest-numbered other order with this serial, or an empty string
// when the serial is free. The test on B.SPK also drops orders without a position row, since NULL
// < 600 is not true. It opens no connection of its own, so that save can run it inside its
// transaction.
QString duplicateSerial(qint64 nrOs, const QString& serial) {
    db::Recordset rs(QStringLiteral("SELECT A.NR_OS, A.CTRL_INTERNO FROM OS A LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                                    " WHERE A.SERIE_PECA = ? AND A.SIT_REG = 'E' AND B.SPK < 600 AND A.NR_OS <> ? ORDER BY A.NR_OS LIMIT 1"),
                     {serial, nrOs});
    if (rs.EOF_()) return QString();
    return QStringLiteral("JA EXISTE UMA ORDEM DE SERVIÇOS COM ESTE MESMO NUMERO DE SERIE EM ABERTO- POR FAVOR VERIFIQUE >OS ") +
           rs["NR_OS"].toString() + QStringLiteral(" CTRLINTERNO ") + rs["CTRL_INTERNO"].toString();
}

// Returns the reason for the first text that does not fit its column, or an empty string when all
// listed ones fit. The array order decides which message the user sees first. The pairs refer to
// the texts inside c without copying them, so they are only valid while c lives.
QString unstorable(const Correction& c) {
    using step::Lines;
    // Each text as its column holds it; the observation and the mentioned defect are typed into
    // boxes of several lines.
    const std::pair<const QString&, step::TextField> fields[] = {
        {c.serial, {QStringLiteral("O NUMERO DE SERIE"), 60}},
        {c.observation, {QStringLiteral("A OBSERVAÇÃO DE ENTRADA"), 255, Lines::Many}},
        {c.mentionedDefect, {QStringLiteral("O DEFEITO MENCIONADO"), 255, Lines::Many}},
        {c.branchItautec, {QStringLiteral("A FILIAL DO CLIENTE"), 60}},
        {c.customerItautec, {QStringLiteral("O CLIENTE"), 60}},
        {c.ibmBlock.label52S, {QStringLiteral("A ETIQUETA 52S"), 60}},
        {c.ibmBlock.ref, {QStringLiteral("O CAMPO REF."), 60}},
        {c.ibmBlock.fil, {QStringLiteral("O CAMPO FIL/PC"), 60}},
        {c.ibmBlock.registration, {QStringLiteral("A MATRICULA"), 60}},
        {c.ibmBlock.defect, {QStringLiteral("O DEFEITO IBM"), 255}},
    };
    for (const auto& [text, field] : fields)
        if (QString why = step::unfit(text, field); !why.isEmpty()) return why;
    return QString();
}

// Packs the active sheet and its IBM block into one text that save can compare as a whole. The
// column list and its order are part of that text, so both sides of a comparison must come from
// this query. With lock set the rows stay locked until the transaction ends, which only makes
// sense inside one.
QString storedSheet(qint64 nrOs, bool lock) {
    db::Recordset rs(QStringLiteral("SELECT A.NRFE, A.OBS_FENTRADA, A.TP_SERV, A.PRAZO_AGSERV, A.DT_PASV, A.OBS_DEFMENCIONADO, A.TDM, A.CDEF,"
                                    " A.FILIAL_CLI, A.CLIENTE_CLI, A.ME1, A.ME2, A.ME3, A.ME4, A.ME5, A.ME6, A.ME7, A.ME8,"
                                    " B.SIT_REG AS SIT_IBM, B.IBM_52S, B.CDI_TIPO, B.CDI_REF, B.CDI_FIL, B.CDI_MATR, B.DEFEITO_IBM, B.CDI_RECPCAO,"
                                    " B.CDI_DIVID, B.FILIAL_CLI AS FILIAL_IBM, B.CLIENTE_CLI AS CLIENTE_IBM, B.BOD, B.LCD"
                                    " FROM OS_FICHAENTRADA A LEFT JOIN OS_FICHAENTRADA_IBM B ON B.NRFE = A.NRFE"
                                    " WHERE A.NR_OS = ? AND A.SIT_REG = 'E' ORDER BY A.NRFE LIMIT 1") +
                         (lock ? QStringLiteral(" FOR UPDATE") : QString()),
                     {nrOs});
    // No active sheet gives an empty text. A screen opened before any sheet existed therefore
    // matches only while there is still none.
    if (rs.EOF_()) return QString();
    // Each value with its length, so no text can pass for another split differently.
    QString out;
    for (int i = 0; i < rs.columnCount(); ++i) {
        const db::Field f = rs[i];
        // NULL becomes "-;" and an empty text "0:;", so a change between the two is noticed. "AB"
        // then "C" gives "2:AB;1:C;", while "A" then "BC" gives "1:A;2:BC;".
        out += f.isNull() ? QStringLiteral("-;") : QString::number(f.toString().size()) + QLatin1Char(':') + f.toString() + QLatin1Char(';');
    }
    return out;
}

namespace {

// A party that does not parse as a whole number compares as false.
bool isItautec(const QString& party) {
    return parse::whole(party) == 43;
}

// Updates the order's active sheet or inserts the first one, and returns its NRFE either way. It
// relies on the caller's transaction: the FOR UPDATE lock has to last until the commit.
qint64 writeSheet(const Correction& c) {
    const bool typed = !c.serviceType.isEmpty();
    // A delivery date counts only together with a service type; without one it is ignored even if
    // valid.
    const QVariant delivery = typed && c.delivery.isValid() ? QVariant(c.delivery) : QVariant();
    const bool itautec = isItautec(c.party);
    // Picks the sheet by the same condition and order as storedSheet, so the row updated is the
    // one that was compared.
    db::Recordset sheet(QStringLiteral("SELECT NRFE FROM OS_FICHAENTRADA WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY NRFE LIMIT 1 FOR UPDATE"),
                        {c.nrOs});
    if (!sheet.EOF_()) {
        const qint64 nrfe = sheet["NRFE"].toLong();
        // Only what the user gave changes; the observation follows its box, empty or not.
        QStringList sets{QStringLiteral("OBS_FENTRADA = ?")};
        db::Params p{orNull(c.observation)};
        // Adds the column and its value together, keeping placeholders and parameters in the same
        // order. The column name goes into the SQL text itself, so it must come from this code and
        // never from input; values are bound.
        auto add = [&](const char* column, const QVariant& v) {
            sets << QString::fromLatin1(column) + QStringLiteral(" = ?");
            p << v;
        };
        if (typed) {
            add("TP_SERV", c.serviceType);
            add("PRAZO_AGSERV", c.serviceType);
            // Without a valid date the stored one stays on an update, whereas a new sheet gets
            // NULL.
            if (delivery.isValid()) add("DT_PASV", delivery);
        }
        if (!c.mentionedDefect.isEmpty()) add("OBS_DEFMENCIONADO", c.mentionedDefect);
        if (!c.defectKind.isEmpty()) add("TDM", c.defectKind);
        if (!c.defectCode.isEmpty()) add("CDEF", c.defectCode.toLongLong());
        if (itautec) {
            if (!c.branchItautec.isEmpty()) add("FILIAL_CLI", c.branchItautec);
            if (!c.customerItautec.isEmpty()) add("CLIENTE_CLI", c.customerItautec);
        }
        // Answer i goes to column ME(i+1), so the first answer lands in ME1. An empty or absent
        // answer leaves the stored one alone, and the direct index is reached only when value(i)
        // has shown that the entry exists.
        for (int i = 0; i < 8; ++i)
            if (!c.accessories.value(i).isEmpty()) add(QStringLiteral("ME%1").arg(i + 1).toLatin1().constData(), c.accessories[i]);
        // Has to be added last, because the WHERE placeholder follows all those of the SET list.
        p << nrfe;
        db::Execute(QStringLiteral("UPDATE OS_FICHAENTRADA SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE NRFE = ? AND SIT_REG = 'E'"),
                    p);
        return nrfe;
    }
    // A first save keeps everything the user filled, as a later one would.
    db::NewRow row(QStringLiteral("OS_FICHAENTRADA"));
    // The RMR is written only when the sheet is created; text that is no whole number is stored as
    // NULL.
    const auto rmr = parse::whole(c.rmr);
    row.set(QStringLiteral("RMR"), rmr ? QVariant(*rmr) : QVariant())
        .set(QStringLiteral("NR_OS"), c.nrOs)
        .set(QStringLiteral("OBS_FENTRADA"), orNull(c.observation))
        .set(QStringLiteral("TP_SERV"), orNull(c.serviceType))
        .set(QStringLiteral("PRAZO_AGSERV"), orNull(c.serviceType))
        .set(QStringLiteral("DT_PASV"), delivery)
        .set(QStringLiteral("TDM"), orNull(c.defectKind))
        .set(QStringLiteral("CDEF"), c.defectCode.isEmpty() ? QVariant() : QVariant(c.defectCode.toLongLong()))
        .set(QStringLiteral("OBS_DEFMENCIONADO"), orNull(c.mentionedDefect))
        .set(QStringLiteral("FILIAL_CLI"), itautec ? orNull(c.branchItautec) : QVariant())
        .set(QStringLiteral("CLIENTE_CLI"), itautec ? orNull(c.customerItautec) : QVariant())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    for (int i = 0; i < 8; ++i) row.set(QStringLiteral("ME%1").arg(i + 1), orNull(c.accessories.value(i)));
    // The value returned here becomes the NRFE under which writeIbm stores its block and which
    // save hands back.
    return row.Update();
}

// Updates the active block of the sheet, or writes a complete one when there is none. The sheet
// must exist already, as its number is the key.
void writeIbm(qint64 nrfe, const IbmBlock& b) {
    const QString kind = b.good ? QStringLiteral("BOA") : QStringLiteral("RUIM");
    const QString fromStock = b.fromStock ? QStringLiteral("S") : QStringLiteral("N");
    const QString divergent = b.divergent ? QStringLiteral("S") : QStringLiteral("N");
    db::Recordset active(QStringLiteral("SELECT NRFE FROM OS_FICHAENTRADA_IBM WHERE NRFE = ? AND SIT_REG = 'E' FOR UPDATE"), {nrfe});
    if (!active.EOF_()) {
        QStringList sets;
        db::Params p;
        auto add = [&](const char* column, const QVariant& v) {
            sets << QString::fromLatin1(column) + QStringLiteral(" = ?");
            p << v;
        };
        if (!b.bornOn.isEmpty()) add("BOD", b.bornOn);
        if (!b.lastCharge.isEmpty()) add("LCD", b.lastCharge);
        // Label, kind and the two S/N flags always follow the screen, so an emptied label is
        // stored as NULL. The other fields here are written only when filled, and an empty box
        // keeps what is stored.
        add("IBM_52S", orNull(b.label52S));
        add("CDI_TIPO", kind);
        if (!b.ref.isEmpty()) add("CDI_REF", b.ref);
        if (!b.fil.isEmpty()) add("CDI_FIL", b.fil);
        if (!b.registration.isEmpty()) add("CDI_MATR", b.registration);
        if (!b.defect.isEmpty()) add("DEFEITO_IBM", b.defect);
        add("CDI_RECPCAO", fromStock);
        add("CDI_DIVID", divergent);
        p << nrfe;
        db::Execute(QStringLiteral("UPDATE OS_FICHAENTRADA_IBM SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE NRFE = ? AND SIT_REG = 'E'"),
                    p);
        return;
    }
    // The block is keyed by its sheet: an annulled one is replaced by the new block.
    const db::Params v{nrfe, orNull(b.label52S), kind, orNull(b.ref), orNull(b.fil), orNull(b.registration), fromStock, divergent,
                       orNull(b.fil), QVariant(), orNull(b.defect), orNull(b.bornOn), orNull(b.lastCharge)};
    // The values are bound by position, 13 for 13 placeholders, so columns and list must change
    // together; b.fil is bound twice, for CDI_FIL and FILIAL_CLI. On an existing key each of these
    // columns is overwritten, NULLs included, so nothing of the annulled block survives, and
    // SIT_REG returns to 'E'.
    db::Execute(QStringLiteral("INSERT INTO OS_FICHAENTRADA_IBM (NRFE, IBM_52S, CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, CDI_RECPCAO, CDI_DIVID,"
                               " FILIAL_CLI, CLIENTE_CLI, DEFEITO_IBM, BOD, LCD, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"
                               " ON DUPLICATE KEY UPDATE IBM_52S = VALUES(IBM_52S), CDI_TIPO = VALUES(CDI_TIPO), CDI_REF = VALUES(CDI_REF),"
                               " CDI_FIL = VALUES(CDI_FIL), CDI_MATR = VALUES(CDI_MATR), CDI_RECPCAO = VALUES(CDI_RECPCAO),"
                               " CDI_DIVID = VALUES(CDI_DIVID), FILIAL_CLI = VALUES(FILIAL_CLI), CLIENTE_CLI = VALUES(CLIENTE_CLI),"
                               " DEFEITO_IBM = VALUES(DEFEITO_IBM), BOD = VALUES(BOD), LCD = VALUES(LCD), SIT_REG = 'E'"),
                v);
}

} // namespace

// Returns the NRFE of the saved sheet or a refusal with its text. The order of steps matters: lock
// the order, compare with what was loaded, claim the serial, write, commit.
step::Result<qint64> save(const Correction& c) {
    // The plain box the entry sheet shows for a refused save.
    const auto plain = [](const QString& text, bool moved = false) {
        step::Refusal r;
        r.text = text;
        r.moved = moved;
        return r;
    };
    // Done before the connection is opened, so a text that is too long costs no lock and no query.
    if (const QString refused = unstorable(c); !refused.isEmpty()) return plain(refused);
    // An unchanged serial skips the duplicate check, so an order can still have its other fields
    // corrected when its serial already appears elsewhere.
    const bool newSerial = !c.serial.isEmpty() && c.serial != c.shownSerial;
    const step::Result<qint64> saved = step::run([&] {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // Rows are read as committed when they are locked: the duplicate check sees the serial
        // another workstation gave just before.
        step::Transaction tx;
        // The order is held for the whole save: two saves of one order take turns, and the
        // second finds the entry sheet the first inserted.
        db::Recordset order(QStringLiteral("SELECT NR_OS, SERIE_PECA FROM OS WHERE NR_OS = ? FOR UPDATE"), {c.nrOs});
        // The lines below read the order's row, so they depend on step::refuse not coming back.
        if (order.EOF_()) step::refuse(plain(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR")));
        // Only over what the screen showed: a sheet or serial another workstation saved since
        // then is not replaced unseen.
        if (storedSheet(c.nrOs, true) != c.loadedSheet || (!c.serial.isEmpty() && order["SERIE_PECA"].toString() != c.shownSerial))
            step::refuse(plain(rules::changedElsewhere(rules::Noun::masculine(QStringLiteral("REGISTRO DA FICHA DE ENTRADA DA OS ") + QString::number(c.nrOs))), true));
        // An empty serial means none was given: the stored one stays, in the order and in the
        // ledger.
        if (!c.serial.isEmpty()) {
            if (newSerial) {
                // One lock row per serial: a second workstation giving the same serial waits here
                // until the first has committed, then finds it taken.
                db::Execute(QStringLiteral("INSERT INTO OS_SERIE_TRAVA (SERIE_PECA, NR_OS) VALUES (?, ?)"
                                           " ON DUPLICATE KEY UPDATE NR_OS = VALUES(NR_OS)"),
                            {c.serial, c.nrOs});
                // Must come after the lock row is inserted. Checked earlier, two workstations
                // could both find the serial free before either had stored it.
                if (const QString taken = duplicateSerial(c.nrOs, c.serial); !taken.isEmpty()) step::refuse(plain(taken));
            }
            // The serial only: the order's and its ledger rows' states stay as they are.
            db::Execute(QStringLiteral("UPDATE OS SET SERIE_PECA = ? WHERE NR_OS = ?"), {c.serial, c.nrOs});
            // The ledger keeps its own copy of the serial, so both tables are changed in the same
            // transaction to stay equal.
            db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SERIE_PECA = ? WHERE NR_OS = ?"), {c.serial, c.nrOs});
        }
        const qint64 nrfe = writeSheet(c);
        if (c.ibm) writeIbm(nrfe, c.ibmBlock);
        // The only commit, placed after all writes, so serial, sheet and block become visible to
        // others together.
        tx.commit();
        return nrfe;
    });
    // Stands outside the lambda so that it is reached after a returned refusal as well as after a
    // successful save.
    db::FECHAR_CONEXAO();
    return saved;
}

} // namespace entrysheet
