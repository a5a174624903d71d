/*
 * Checks dates, periods and required fields typed on a screen, and shows the refusal when one
 * fails. The datecheck functions work out a refusal and return it as text without showing it; the
 * VALIDAR functions show it and return false. Parts are cut from the text at the fixed positions
 * of the mask, and an untyped part becomes -1, which fails the range checks. The year is looked up
 * in VANTORIS_ANOS last, so the database is asked only about a text that passed the other steps.
 */
#include "forms/DateChecks.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Form.h"
#include "platform/MaskEdBox.h"
#include "platform/Ui.h"

namespace {

const QString kDiaInvalido = QStringLiteral("O DIA INFORMADO NÃO E VALIDO ");
const QString kMesInvalido = QStringLiteral("O MES INFORMADO NÃO E VALIDO ");
const QString kDiaDoMes = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
const QString kAnoZero = QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
const QString kAnoVazio = QStringLiteral("POR FAVOR INFORMAR O ANO");
const QString kAnoSemDados = QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO");
const QString kPeriodoTitulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
const QString kAusente = QStringLiteral("Informação Obrigatoria Ausente !! ");

// Returns false so that a check can show its message and fail in one statement.
bool refuse(const QString& message) {
    ui::MsgBox(message, ui::vbOKOnly);
    return false;
}

// A two-digit part, or -1 when it is not two digits (a part left partly untyped).
int twoDigits(const QString& s, int pos) {
    const QString p = s.mid(pos, 2);
    // mid gives a shorter text near the end of the string, so the size is tested before the
    // characters are read. "1_" gives -1, "07" gives 7.
    if (p.size() != 2 || !p[0].isDigit() || !p[1].isDigit()) return -1;
    return p.toInt();
}

// The year as a number, or -1 unless it is exactly four digits: "20__" gives -1.
int fourDigits(const QString& s) {
    if (s.size() != 4) return -1;
    for (QChar c : s)
        if (!c.isDigit()) return -1;
    return s.toInt();
}

bool dayValid(int d) { return d >= 1 && d <= 31; }
bool monthValid(int m) { return m >= 1 && m <= 12; }

// The year steps the checks share: "0000", "____" (when asked), the table.
std::optional<QString> yearRefusal(const QString& year, bool askUntyped) {
    if (year == QLatin1String("0000")) return kAnoZero;
    // Without askUntyped an untyped year falls through to the table and gets the "no data" message
    // instead, as does a half-typed "20__" in either case.
    if (askUntyped && year == QLatin1String("____")) return kAnoVazio;
    if (!datecheck::yearKnown(year)) return kAnoSemDados;
    return std::nullopt;
}

bool yearSteps(const QString& year, bool askUntyped) {
    if (const auto r = yearRefusal(year, askUntyped)) return refuse(*r);
    return true;
}

// A part's leading digits as a number; 0 without any.
int leadingNumber(const QString& part) { return int(parse::leadingWhole(part).value_or(0)); }

} // namespace

namespace datecheck {

// 2024 and 2000 are leap years, 1900 is not.
bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int monthLength(int m, int y) {
    switch (m) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return (y <= 0 || isLeapYear(y)) ? 29 : 28;
    // Also reached by a month outside 1 to 12, so callers check the month first.
    default: return 31;
    }
}

bool yearKnown(const QString& year) {
    const int y = fourDigits(year);
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // A year that is not four digits is asked for as -1.
    db::Recordset rs(QStringLiteral("SELECT ANO FROM VANTORIS_ANOS WHERE ANO = ?"), {y < 0 ? QVariant(-1) : QVariant(y)});
    const bool found = !rs.EOF_();
    // The result is already in found, so the recordset can be closed, and the connection after it.
    rs.Close();
    db::FECHAR_CONEXAO();
    return found;
}

} // namespace datecheck

namespace datecheck {

std::optional<QString> dateRefusal(const QString& date) {
    const int d = twoDigits(date, 0), m = twoDigits(date, 3);
    const QString year = date.mid(6, 4);
    // Day and month ranges come before the month's length, which means nothing for an invalid
    // month.
    if (!dayValid(d)) return kDiaInvalido;
    if (!monthValid(m)) return kMesInvalido;
    // The floor of 1 keeps an untyped or zero year away from monthLength's "any year" rule:
    // 29/02/____ is measured against 28 days and refused for its day, before the year is looked
    // at.
    if (d > datecheck::monthLength(m, std::max(fourDigits(year), 1))) return kDiaDoMes;
    return yearRefusal(year, true);
}

std::optional<QString> rhDateRefusal(const QString& date) {
    // Past this point the parts are known to be digits, so the plain toInt calls below are enough.
    if (const auto r = dateRefusal(date)) return r;
    const QString today = login::workingDateText();
    if (date == today) return std::nullopt;
    const int y = date.mid(6, 4).toInt(), m = date.mid(3, 2).toInt(), d = date.mid(0, 2).toInt();
    const int ty = today.mid(6, 4).toInt(), tm = today.mid(3, 2).toInt(), td = today.mid(0, 2).toInt();
    // The largest part that differs decides. With a working date of 15/03/2024, 31/12/2023 passes
    // on the year and 20/02/2024 on the month, though their days are later; 16/03/2024 is refused
    // on the day.
    if (y != ty) {
        if (y > ty) return QStringLiteral("O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO");
        return std::nullopt;
    }
    if (m != tm) {
        if (m > tm) return QStringLiteral("O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA");
        return std::nullopt;
    }
    if (d > td) return QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA");
    return std::nullopt;
}

} // namespace datecheck

bool VALIDAR_DATA(const QString& date) {
    if (const auto r = datecheck::dateRefusal(date)) return refuse(*r);
    return true;
}

bool VALIDAR_DATA_RH(const QString& date) {
    if (const auto r = datecheck::rhDateRefusal(date)) return refuse(*r);
    return true;
}

// Month at position 0, year at position 3, as in 03/2024; the year is checked only once the month
// passes.
bool VALIDAR_MES_ANO(const QString& monthYear) {
    if (!monthValid(twoDigits(monthYear, 0))) return refuse(kMesInvalido);
    return yearSteps(monthYear.mid(3, 4), true);
}

bool VALIDAR_DIA_MES(const QString& dayMonth) {
    const int d = twoDigits(dayMonth, 0), m = twoDigits(dayMonth, 3);
    if (!monthValid(m)) return refuse(kMesInvalido);
    // Year 0 stands for any year, so 29/02 passes while 30/02 and 31/04 are refused. An untyped
    // day is -1 and gets the same message.
    if (d < 1 || d > datecheck::monthLength(m, 0)) return refuse(kDiaDoMes);
    return true;
}

bool VALIDAR_ANO(const QString& year) { return yearSteps(year, true); }

bool VALIDAR_DIA_ANO(const QString& dayYear) {
    if (!dayValid(twoDigits(dayYear, 0))) return refuse(kDiaInvalido);
    // An untyped year gets the table's "no data" message here, not the request to type one.
    return yearSteps(dayYear.mid(3, 4), false);
}

// Compares the two dates only; whether each is a real date is not checked. Untyped parts count as
// 0, so an empty start passes before any end, and an empty end is refused after a typed start.
bool VALIDAR_PERIODO(const QString& from, const QString& to) {
    const int d1 = leadingNumber(from.mid(0, 2)), m1 = leadingNumber(from.mid(3, 2)), y1 = leadingNumber(from.mid(6, 4));
    const int d2 = leadingNumber(to.mid(0, 2)), m2 = leadingNumber(to.mid(3, 2)), y2 = leadingNumber(to.mid(6, 4));
    auto no = [](const QString& text) {
        ui::MsgBox(text, ui::vbInformation, kPeriodoTitulo);
        return false;
    };
    if (y1 > y2) return no(QStringLiteral("O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "));
    // An earlier start year settles it, so 31/12/2023 to 01/01/2024 passes without comparing month
    // or day. The month step below works the same way, and equal dates pass.
    if (y1 < y2) return true;
    if (m1 > m2)
        return no(QStringLiteral("O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES FINAL "));
    if (m1 < m2) return true;
    if (d1 > d2) return no(QStringLiteral("O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "));
    return true;
}

bool VALIDAR_CAMPO_OBRIGATORIO(QObject* control, const QString& label) {
    return VALIDAR_TEXTO_OBRIGATORIO(ui::textOf(control), label);
}

// Only builds the refusal, with the label set into the text; VALIDAR_TEXTO_OBRIGATORIO shows it.
rules::Refusal requiredMissing(const QString& label) {
    return {kAusente + label + QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
            ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario")};
}

rules::Refusal requiredPairMissing(const QString& label) {
    return {kAusente + label + QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
            ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario")};
}

bool VALIDAR_TEXTO_OBRIGATORIO(const QString& text, const QString& label) {
    if (!text.isEmpty()) return true;
    const rules::Refusal r = requiredMissing(label);
    ui::MsgBox(r.text, r.style, r.title);
    return false;
}

// Both controls must hold text; one empty or both empty gives the same single message for the
// pair.
bool VALIDAR_CAMPO_OBRIGATORIO_ISS(QObject* first, QObject* second, const QString& label) {
    if (!ui::textOf(first).isEmpty() && !ui::textOf(second).isEmpty()) return true;
    const rules::Refusal r = requiredPairMissing(label);
    ui::MsgBox(r.text, r.style, r.title);
    return false;
}

bool VALIDAR_DATA_CAIXA(ui::MaskEdBox* box) {
    if (box->isEmpty()) return true;
    // Asks dateRefusal rather than VALIDAR_DATA, which would show its message before the box could
    // be emptied.
    const std::optional<QString> refused = datecheck::dateRefusal(box->Text());
    if (!refused) return true;
    box->setText(box->emptyText());
    ui::MsgBox(*refused, ui::vbOKOnly);
    // A box on a hidden page of the window is not given the focus.
    if (box->isVisibleTo(box->window())) box->setFocus();
    return false;
}

// An untouched date mask is not an empty text, so it is compared with the mask itself. A
// half-typed date passes here; its validity is left to the date checks.
bool VALIDAR_DATA_OBRIGATORIA(QObject* maskedDate, const QString& label) {
    if (ui::textOf(maskedDate) != QLatin1String("__/__/____")) return true;
    ui::MsgBox(kAusente + label +
                   QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"));
    return false;
}
