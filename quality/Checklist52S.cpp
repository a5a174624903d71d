#include "quality/Checklist52S.h"
#include "quality/VerdictWriters.h"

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

LabelWeek labelWeek(const QDate& d) {
    int year = 0;
    const int week = d.weekNumber(&year);
    return {QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'))};
}

bool nextSequence(const QString& last, bool lastIsNull, QString* seq, int* sqc) {
    if (lastIsNull) { *seq = QStringLiteral("100"); *sqc = 100; return true; }
    const QString s = last.trimmed();
    const int letter = s.isEmpty() ? -1 : kLetters.indexOf(s.at(0));
    if (letter >= 0) {
        bool ok = false;
        int n = s.mid(1, 3).toInt(&ok);
        if (!ok) n = 0;
        int li = letter;
        if (++n > 99) { n = 0; ++li; }
        if (li >= kLetters.size()) return false;
        *seq = kLetters.at(li) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        *sqc = letteredSqc(li, n);
        return true;
    }
    bool ok = false;
    int n = s.toInt(&ok);
    if (!ok) n = 0;
    ++n;
    if (n > 999) { *seq = QStringLiteral("A00"); *sqc = letteredSqc(0, 0); return true; }
    *seq = threeDigits(n);
    *sqc = n;
    return true;
}

void GRAVAR_CHKLIST(VerdictUnit& u) {
    openMain();
    const QVariant os = u.LBLOS.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(requireNumber(u.LBLOS, QStringLiteral("NR OS")));
    const QVariant cus = u.LBLCUS.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(requireNumber(u.LBLCUS, QStringLiteral("USUARIO")));
    const qint64 key = db::NewRow(QStringLiteral("CHKLIST"))
                           .set(QStringLiteral("TP_CHK"), QStringLiteral("SERVIÇO"))
                           .set(QStringLiteral("NR_OS"), os)
                           .set(QStringLiteral("CF_VELDO"), cus)
                           .set(QStringLiteral("DT_VELDO"), today())
                           .set(QStringLiteral("HR_VELDO"), now())
                           .set(QStringLiteral("SPK"), 990)
                           .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                           .Update();
    u.LBLCHKLIST = QString::number(key);
}

void GERAR_SEQSTR(VerdictUnit& u) {
    u.SEQ_LETRA.clear();
    u.SEQ_NUMERO = 0;
    u.SEQ_TEXTO.clear();
    if (u.LBLPN_CLIENTE.trimmed().isEmpty())
        step::refuse(QStringLiteral("A OS ") + u.LBLOS + QStringLiteral(" NÃO TEM PART NUMBER DO CLIENTE PARA A ETIQUETA 52S - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    openMain();
    // Units of one part number and week are numbered one at a time: the first statement
    // takes (or creates) the lock row, held until the unit commits.
    db::Execute(QStringLiteral("INSERT INTO CHKLIST_SEQ_TRAVA (PN_CLIENTE, ANO, WEK, QT_USO) VALUES (?, ?, ?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_USO = QT_USO + 1"),
                {u.LBLPN_CLIENTE, u.ANO_SEQ, u.LBLSEMANA});
    // A locking read sees the lines other workstations committed before the lock was granted.
    db::Recordset rs(QStringLiteral("SELECT SEQ FROM CHKLIST_DETALHE WHERE PN_CLIENTE = ? AND ANO = ? AND WEK = ?"
                                    " ORDER BY SQC DESC, ID_LINHA DESC LIMIT 1 FOR UPDATE"),
                     {u.LBLPN_CLIENTE, u.ANO_SEQ, u.LBLSEMANA});
    if (rs.EOF_()) {
        u.SEQ_NUMERO = 0;
        u.SEQ_TEXTO = QStringLiteral("001");
        return;
    }
    QString seq;
    int sqc = 0;
    if (!nextSequence(rs["SEQ"].toString(), rs["SEQ"].isNull(), &seq, &sqc))
        step::refuse(QStringLiteral("A SEQUÊNCIA DA ETIQUETA 52S DO PART NUMBER ") + u.LBLPN_CLIENTE +
                      QStringLiteral(" NESTA SEMANA SE ESGOTOU - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    if (kLetters.contains(seq.at(0))) u.SEQ_LETRA = seq.left(1);
    u.SEQ_NUMERO = sqc;
    u.SEQ_TEXTO = seq;
}

void GRAVAR_CHKLIST_DETALHE(VerdictUnit& u) {
    const qint64 cs = requireNumber(u.cs, u.LBLCS, QStringLiteral("CLASSE DE SERVIÇO (CS)"));
    const bool carried = cs == 10 || cs == 12;
    QVariant seq;
    bool generated = false;
    // The week is taken once, at the write, and the sequence is numbered within it.
    const LabelWeek w = labelWeek(today());
    if (!carried) {
        u.LBLSEMANA = w.wek;
        u.ANO_SEQ = w.ano;
        GERAR_SEQSTR(u);
        seq = u.SEQ_TEXTO;
        generated = true;
    } else if (!u.LBLIBM52S.isEmpty()) {
        if (u.LBLIBM52S.size() != 22)
            step::refuse(QStringLiteral("A ETIQUETA 52S DA OS ") + u.LBLOS + QStringLiteral(" (") + u.LBLIBM52S +
                          QStringLiteral(") NÃO TEM 22 CARACTERES - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        u.LBLSEMANA = u.LBLIBM52S.mid(16, 2);
        u.ANO_SEQ = u.LBLIBM52S.mid(14, 2);
        u.SEQ_TEXTO = u.LBLIBM52S.mid(19, 3);
        bool ok = false;
        const int n = u.SEQ_TEXTO.toInt(&ok);
        if (ok && n >= 0) {
            u.SEQ_NUMERO = n;
        } else {
            const int li = kLetters.indexOf(u.SEQ_TEXTO.at(0));
            bool okl = false;
            const int ln = u.SEQ_TEXTO.mid(1).toInt(&okl);
            if (li < 0 || !okl || ln < 0)
                step::refuse(QStringLiteral("A SEQUÊNCIA DA ETIQUETA 52S DA OS ") + u.LBLOS + QStringLiteral(" (") + u.SEQ_TEXTO +
                              QStringLiteral(") NÃO É VÁLIDA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
            u.SEQ_NUMERO = letteredSqc(li, ln);
        }
        seq = u.SEQ_TEXTO;
    } else {
        u.SEQ_NUMERO = 0;
        u.SEQ_TEXTO.clear();
        u.LBLSEMANA = w.wek;
        u.ANO_SEQ = w.ano;
        seq = QVariant(QMetaType(QMetaType::QString));
    }

    QVariant tp = QStringLiteral("C");
    QString cei = QStringLiteral("U");
    if (u.ccsp == 18) tp = u.LBLIBM52S.size() >= 19 ? QVariant(u.LBLIBM52S.mid(18, 1)) : QVariant(QMetaType(QMetaType::QString));
    else if (u.ccsp == 19) cei = QStringLiteral("R");

    const qint64 item = u.pke == 1187 ? u.CONTADOR_LOTE : 1;
    openMain();
    db::NewRow row(QStringLiteral("CHKLIST_DETALHE"));
    row.set(QStringLiteral("CHKLIST"), u.LBLCHKLIST.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(requireNumber(u.LBLCHKLIST, QStringLiteral("CHKLIST"))))
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("SUBITEM"), 1)
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("CTRL"), QStringLiteral("OS"))
        .set(QStringLiteral("NR_CTRL"), u.LBLOS.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(requireNumber(u.LBLOS, QStringLiteral("NR OS"))))
        .set(QStringLiteral("ANO"), text(u.ANO_SEQ))
        .set(QStringLiteral("WEK"), text(u.LBLSEMANA))
        .set(QStringLiteral("SQC"), u.SEQ_NUMERO)
        .set(QStringLiteral("SEQ"), seq)
        .set(QStringLiteral("SEQ_GERADA"), generated ? seq : QVariant(QMetaType(QMetaType::QString)))
        .set(QStringLiteral("CODPROD"), u.LBLCODPROD.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(requireNumber(u.LBLCODPROD, QStringLiteral("PRODUTO"))))
        .set(QStringLiteral("PN_CLIENTE"), text(u.LBLPN_CLIENTE))
        .set(QStringLiteral("PN_DIVERGE"), text(u.LBLPNCORRETO))
        .set(QStringLiteral("TP"), tp)
        .set(QStringLiteral("CEI"), cei);
    for (int i = 0; i < 9; ++i) row.set(QStringLiteral("CHK%1").arg(i + 1), text(u.CMBCHK.value(i)));
    row.set(QStringLiteral("CTRL_INTERNO"), text(u.LBLCTRLINTERNO))
        .set(QStringLiteral("SERIE_PECA"), text(u.LBLSERIE))
        .set(QStringLiteral("SPK"), 990)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    row.Update();
}

void IMPRESSAO_CHECKLIST() {
    ui::MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DO CHECKLIST ?"), ui::vbYesNo, QStringLiteral("Atenção"));
}

} // namespace veldo
