#pragma once
#include <QString>

namespace db { class NewRow; }

// The workstation's computer name (at most 15 characters), also written into the argument.
QString OBTER_NOME_COMPUTADOR(QString& receiver);
QString OBTER_NOME_COMPUTADOR();
// dd/mm/yyyy and hh:mm:ss to yyyy-mm-ddThh:mm:ss plus the company's UTC offset
// (PELUMA_GERAL: "-02:00" in summer time, "-03:00" otherwise, for the zone "ADT"; none for others).
QString FORMATAR_DATAHORA_UTC(const QString& date, const QString& time);
// dd/mm/yyyy to yyyy-mm-dd by position; the text is not validated.
QString CONVERTER_DATA_AMD(const QString& date);
// "1.234,56" to "1234.56": commas become points, points are dropped.
QString TROCAR_VIRGULA_PONTO(const QString& number);
// Writes the registered company's name into a report staging row about to be added.
void CARREGAR_DADOS_EMPRESA(db::NewRow& row);
// Minutes as text to hours and minutes, "hh:mm" ("90" gives "01:30"); a negative or
// unreadable value gives "00:00".
QString CONVERTER_MINUTOS_HORA(const QString& minutes);
