#pragma once
#include "common/RuleEngine.h"

#include <QObject>
#include <QString>
#include <optional>

// Checks a screen runs before it searches, filters or saves. Each refusal shows its
// own message and returns false; the caller only returns the focus or stops.
// Date texts come from masked fields, "_" standing for an untyped digit.

bool VALIDAR_DATA(const QString& date);              // dd/mm/yyyy
bool VALIDAR_DATA_RH(const QString& date);           // dd/mm/yyyy, not after the working date
bool VALIDAR_MES_ANO(const QString& monthYear);      // mm/yyyy
bool VALIDAR_DIA_MES(const QString& dayMonth);       // dd/mm
bool VALIDAR_ANO(const QString& year);               // yyyy
bool VALIDAR_DIA_ANO(const QString& dayYear);        // dd/yyyy
bool VALIDAR_PERIODO(const QString& from, const QString& to);
bool VALIDAR_CAMPO_OBRIGATORIO(QObject* control, const QString& label);
// The same check of a value a screen holds as text (a list's chosen text).
bool VALIDAR_TEXTO_OBRIGATORIO(const QString& text, const QString& label);
bool VALIDAR_CAMPO_OBRIGATORIO_ISS(QObject* first, QObject* second, const QString& label);
// The refusals the two required-field checks show, as values for a writer that returns them.
rules::Refusal requiredMissing(const QString& label);        // VALIDAR_CAMPO_OBRIGATORIO
rules::Refusal requiredPairMissing(const QString& label);    // VALIDAR_CAMPO_OBRIGATORIO_ISS
bool VALIDAR_DATA_OBRIGATORIA(QObject* maskedDate, const QString& label);

namespace ui { class MaskEdBox; }
// A full-date box ("##/##/####") as a screen checks it on leaving it or before a step: an empty
// box or a date VALIDAR_DATA takes passes; any other text, an impossible or half-typed date, is
// emptied to the box's mask first, so it never stays beside the refusal; the check's own message
// is the one refusal shown, and the focus goes back into the emptied box for the date to be typed
// again. Nothing of the refused date is left for a later step to refuse again.
bool VALIDAR_DATA_CAIXA(ui::MaskEdBox* box);

namespace datecheck {
// Length of a month (1-12) of a year; a year <= 0 stands for "any year" (February 29).
int monthLength(int month, int year);
bool isLeapYear(int year);
// Whether the year is one of VANTORIS_ANOS.
bool yearKnown(const QString& year);
// The refusals VALIDAR_DATA and VALIDAR_DATA_RH show, as values; nothing when the date passes.
std::optional<QString> dateRefusal(const QString& date);
std::optional<QString> rhDateRefusal(const QString& date);
} // namespace datecheck
