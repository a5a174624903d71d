/*
 * Writes the audit checklist of a service order, a header and a detail line, and works out the
 * year, week and sequence of its 52S label. The header goes first, because the detail line stores
 * the key that it leaves in the shared VerdictUnit. The detail writer either takes year, week and
 * sequence from the label the unit already carries or has GERAR_SEQSTR number it within the
 * current week. A refusal at any of these steps is worded for the user and says the audit was not
 * saved.
 */
#include "quality/Checklist52S.h"
#include "quality/VerdictWriters.h"

#include "common/step/Parse.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace veldo {

using namespace detail;

namespace {
// Letters of a sequence past 999, in the order the commerce labels continue them.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXWZ");

// Ordering counter of a lettered sequence: after every numbered one.
int letteredSqc(int letterIndex, int n) { return 1000 + letterIndex * 100 + n; }

QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
} // namespace

// The year is the one the ISO week belongs to, not the calendar year of the date: 30 December 2024
// falls in week 1 of 2025 and gives 25 and 01. Taking the year from the date itself would file
// that week under the wrong year.
LabelWeek labelWeek(const QDate& d) {
    int year = 0;
    const int week = d.weekNumber(&year);
    return {QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'))};
}

// Gives the sequence after the last one, with its ordering counter: 042 gives 043 and 43, 999
// gives A00 and 1000, A99 gives B00 and 1100. On false both outputs are left untouched.
bool nextSequence(const QString& last, bool lastIsNull, QString* seq, int* sqc) {
    // A null last sequence comes from a line such as a carried unit without a label; numbering
    // then goes on from 100.
    if (lastIsNull) { *seq = QStringLiteral("100"); *sqc = 100; return true; }
    const QString s = last.trimmed();
    // The empty test must come first, since at(0) needs a character. The lookup is case-sensitive.
    const int letter = s.isEmpty() ? -1 : kLetters.indexOf(s.at(0));
    if (letter >= 0) {
        int n = int(parse::whole(s.mid(1, 3)).value_or(0));
        int li = letter;
        // Letters follow their position in kLetters, not the alphabet: V99 (3199) is followed by
        // X00 (3200).
        if (++n > 99) { n = 0; ++li; }
        // After Z99 the week has no sequence left, and the caller must refuse.
        if (li >= kLetters.size()) return false;
        *seq = kLetters.at(li) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        *sqc = letteredSqc(li, n);
        return true;
    }
    // Empty or unreadable text counts as zero, so the next sequence is 001.
    int n = int(parse::whole(s).value_or(0));
    ++n;
    if (n > 999) { *seq = QStringLiteral("A00"); *sqc = letteredSqc(0, 0); return true; }
    *seq = threeDigits(n);
    *sqc = n;
    return true;
}

// Keeps the result of Update in chkList, which GRAVAR_CHKLIST_DETALHE writes into its line; it
// therefore has to run first.
void GRAVAR_CHKLIST(VerdictUnit& u) {
    openMain();
    u.chkList = db::NewRow(QStringLiteral("CHKLIST"))
                    .set(QStringLiteral("TP_CHK"), QStringLiteral("SERVIÇO"))
                    .set(QStringLiteral("NR_OS"), orNull(u.os))
                    .set(QStringLiteral("CF_VELDO"), orNull(u.cus))
                    .set(QStringLiteral("DT_VELDO"), today())
                    .set(QStringLiteral("HR_VELDO"), now())
                    .set(QStringLiteral("SPK"), 990)
                    .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                    .Update();
}

// Needs week and seqYear already set, as they are part of the key for both the lock row and the
// search for the last line.
void GERAR_SEQSTR(VerdictUnit& u) {
    u.seqLetter.clear();
    u.seqOrder = 0;
    u.seqText.clear();
    // The part number is part of the numbering key, so a blank one is refused before anything is
    // locked.
    if (u.pnCliente.trimmed().isEmpty())
        step::refuse(QStringLiteral("A OS ") + shown(u.os) + QStringLiteral(" NÃO TEM PART NUMBER DO CLIENTE PARA A ETIQUETA 52S - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    openMain();
    // Units of one part number and week are numbered one at a time: the first statement
    // takes (or creates) the lock row, held until the unit commits.
    db::Execute(QStringLiteral("INSERT INTO CHKLIST_SEQ_TRAVA (PN_CLIENTE, ANO, WEK, QT_USO) VALUES (?, ?, ?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_USO = QT_USO + 1"),
                {u.pnCliente, u.seqYear, u.week});
    // A locking read sees the lines other workstations committed before the lock was granted.
    db::Recordset rs(QStringLiteral("SELECT SEQ FROM CHKLIST_DETALHE WHERE PN_CLIENTE = ? AND ANO = ? AND WEK = ?"
                                    " ORDER BY SQC DESC, ID_LINHA DESC LIMIT 1 FOR UPDATE"),
                     {u.pnCliente, u.seqYear, u.week});
    // The first unit of the week finds no detail line to hold, so the lock row is what makes a
    // second workstation wait. It is stored with order 0; the next unit reads 001 and gets 002
    // with order 2.
    if (rs.EOF_()) {
        u.seqOrder = 0;
        u.seqText = QStringLiteral("001");
        return;
    }
    QString seq;
    int sqc = 0;
    if (!nextSequence(rs["SEQ"].toString(), rs["SEQ"].isNull(), &seq, &sqc))
        step::refuse(QStringLiteral("A SEQUÊNCIA DA ETIQUETA 52S DO PART NUMBER ") + u.pnCliente +
                     QStringLiteral(" NESTA SEMANA SE ESGOTOU - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    // Only lettered sequences fill seqLetter; for numbered ones it stays cleared.
    if (kLetters.contains(seq.at(0))) u.seqLetter = seq.left(1);
    u.seqOrder = sqc;
    u.seqText = seq;
}

void GRAVAR_CHKLIST_DETALHE(VerdictUnit& u) {
    const qint64 cs = required(u.cs, QStringLiteral("CLASSE DE SERVIÇO (CS)"));
    // These two service classes keep the label the unit came with; the others get a new sequence.
    const bool carried = cs == 10 || cs == 12;
    QVariant seq;
    // SEQ_GERADA is filled only for a sequence made here, which tells it apart from one read off a
    // label.
    bool generated = false;
    // The week is taken once, at the write, and the sequence is numbered within it.
    const LabelWeek w = labelWeek(today());
    if (!carried) {
        u.week = w.wek;
        u.seqYear = w.ano;
        GERAR_SEQSTR(u);
        seq = u.seqText;
        generated = true;
    } else if (!u.ibm52s.isEmpty()) {
        // The exact length keeps the fixed positions below valid. Counting from zero, a label
        // ending in 2407C123 has year 24 at 14, week 07 at 16, type C at 18 and sequence 123 at
        // 19.
        if (u.ibm52s.size() != 22)
            step::refuse(QStringLiteral("A ETIQUETA 52S DA OS ") + shown(u.os) + QStringLiteral(" (") + u.ibm52s +
                         QStringLiteral(") NÃO TEM 22 CARACTERES - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        u.week = u.ibm52s.mid(16, 2);
        u.seqYear = u.ibm52s.mid(14, 2);
        u.seqText = u.ibm52s.mid(19, 3);
        const std::optional<qint64> n = parse::whole(u.seqText);
        if (n && *n >= 0) {
            u.seqOrder = int(*n);
        } else {
            // Not a plain number, so it must be a letter and digits: B07 gets order 1107, the same
            // counter nextSequence would give it.
            const int li = kLetters.indexOf(u.seqText.at(0));
            const std::optional<qint64> ln = parse::whole(u.seqText.mid(1));
            if (li < 0 || !ln || *ln < 0)
                step::refuse(QStringLiteral("A SEQUÊNCIA DA ETIQUETA 52S DA OS ") + shown(u.os) + QStringLiteral(" (") + u.seqText +
                             QStringLiteral(") NÃO É VÁLIDA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
            u.seqOrder = letteredSqc(li, int(*ln));
        }
        seq = u.seqText;
    } else {
        // A carried unit without a label is filed under the current week with a null sequence and
        // order 0.
        u.seqOrder = 0;
        u.seqText.clear();
        u.week = w.wek;
        u.seqYear = w.ano;
        seq = QVariant(QMetaType(QMetaType::QString));
    }

    QVariant tp = QStringLiteral("C");
    QString cei = QStringLiteral("U");
    // The size is tested again because the 22-character check covers carried units only; a shorter
    // label gives a null type.
    if (u.ccsp == 18) tp = u.ibm52s.size() >= 19 ? QVariant(u.ibm52s.mid(18, 1)) : QVariant(QMetaType(QMetaType::QString));
    else if (u.ccsp == 19) cei = QStringLiteral("R");

    // In this one step the item number follows the caller's batchCount; elsewhere the line is item
    // 1.
    const qint64 item = u.pke == 1187 ? u.batchCount : 1;
    // Carried units get here without passing through GERAR_SEQSTR, so the call is needed here too.
    openMain();
    db::NewRow row(QStringLiteral("CHKLIST_DETALHE"));
    row.set(QStringLiteral("CHKLIST"), orNull(u.chkList))
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("SUBITEM"), 1)
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("CTRL"), QStringLiteral("OS"))
        .set(QStringLiteral("NR_CTRL"), orNull(u.os))
        .set(QStringLiteral("ANO"), text(u.seqYear))
        .set(QStringLiteral("WEK"), text(u.week))
        .set(QStringLiteral("SQC"), u.seqOrder)
        .set(QStringLiteral("SEQ"), seq)
        .set(QStringLiteral("SEQ_GERADA"), generated ? seq : QVariant(QMetaType(QMetaType::QString)))
        .set(QStringLiteral("CODPROD"), orNull(u.codProd))
        .set(QStringLiteral("PN_CLIENTE"), text(u.pnCliente))
        .set(QStringLiteral("PN_DIVERGE"), text(u.pnCorreto))
        .set(QStringLiteral("TP"), tp)
        .set(QStringLiteral("CEI"), cei);
    // Fills CHK1 to CHK9; value(i) gives a default for an answer that is not there instead of
    // reading past the end.
    for (int i = 0; i < 9; ++i) row.set(QStringLiteral("CHK%1").arg(i + 1), text(u.chk.value(i)));
    row.set(QStringLiteral("CTRL_INTERNO"), text(u.ctrlInterno))
        .set(QStringLiteral("SERIE_PECA"), text(u.serie))
        .set(QStringLiteral("SPK"), 990)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    row.Update();
}

void IMPRESSAO_CHECKLIST() {
    ui::MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DO CHECKLIST ?"), ui::vbYesNo, QStringLiteral("Atenção"));
}

} // namespace veldo
