#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Single-value lookups over the main and settings databases, and the status write.
// Table and column names are accepted only from the program's list of known identifiers.

extern const QString kNaoObtido;          // "NÃO OBTIDO-STR"
extern const QString kCampoNulo;          // "VERIFICAR CAMPO NULO"
extern const QString kNaoIdentificado;    // "NÃO IDENTIFICADO"
extern const QString kRazaoNaoLocalizada; // "NÃO LOCALIZADO NO CADASTRO DE RAZAO"

QString OBTER_NOME_USUARIO(qint64 cus);
int OBTER_NA_SHA(qint64 cus);
QVariant OBTER_DESCRICAO_STATUS(const QString& kind, qint64 code);
// The text of a column of the row with that key (kNaoObtido without a key or a row, kCampoNulo
// for a null); the same keyed by a control's text is forms/ControlLookups.h.
QString OBTER_CAMPO_TEXTO(std::optional<qint64> key, const QString& table, const QString& keyColumn, const QString& resultColumn);
// The number in a column of the row whose key column holds that text; 0 without one. With a filter
// column, the code of the chosen text among the rows a filtered list offers (CARREGAR_COMBO_FILTRO_TEXTO's
// filter): a row of the same text the list leaves out is not the one chosen.
qint64 OBTER_CODIGO(const QString& key, const QString& table, const QString& keyColumn, const QString& resultColumn,
                    const QString& filterColumn = QString(), const QString& filterText = QString());
qint64 OBTER_PELUMA_NUMERO(const QString& table, const QString& column, qint64 cRSS);
QString OBTER_PELUMA_TEXTO(const QString& table, const QString& column, qint64 cRSS);
bool VERIFICAR_CORREIO_NOVO(qint64 cus);
// Run on the caller's open connection and leave it open. OBTER_ULTIMO_CODIGO gives the key
// that this connection's last insert generated, when it is a row of that table (0 otherwise);
// call it right after the insert. Inside the caller's transaction PROXIMO_ITEM holds the
// document's lock row until the transaction ends, so call it inside the db::Transaction
// that inserts the line: a second workstation waits and then numbers after it.
qint64 OBTER_ULTIMO_CODIGO(const QString& table, const QString& keyColumn);
qint64 PROXIMO_ITEM(const QString& kind, qint64 documentNumber, qint64 orderItem);
QString OBTER_RAZAO_POR_TIPO(qint64 idtrs, qint64 crs);
QString OBTER_SITUACAO_CADASTRO(qint64 code);
void ATUALIZAR_STATUS(const QString& table, const QString& keyColumn, qint64 key, qint64 spk);
