#pragma once
// Gates and lookups of the pre-invoice, expedition, fiscal-document, billing, purchase-order
// and purchase processes. A gate answers with a verdict (common/RuleEngine.h): the screen
// shows a refusal with rules::showRefusal, which sets FLAG_CONSISTE, and stops. The lookups
// that find nothing show their own message. Each opens and closes the connection it needs,
// except where a declaration says it works on the caller's open connection.
#include "common/Money.h"
#include "common/RuleEngine.h"

#include <QDate>
#include <QString>

// ---- Pre-invoice and invoice gate ----
// issuer: IDF_EM the caller expects (0 own issue, 1 third party); direction: tpNF (0 in, 1 out);
// model: IDmDF. Step 894 also runs the invoice-issue checks (status, volumes, fiscal
// operation and, outgoing, the item quantities against the RMX).
rules::Verdict VALIDAR_PROCESSO_PRENOTA(int pke, qint64 nrFiscal, int issuer, int direction, int model);

// ---- Expedition-protocol gate ----
rules::Verdict VALIDAR_PROCESSO_RMX(int pke, qint64 rmx);

// ---- Pre-invoice lookups ----
rules::Verdict VERIFICAR_RMX(qint64 rmx);
qint64 OBTER_NR_FISCAL_RMX(qint64 rmx);
// The pre-invoice kind: "SERVICO", "COMERCIO", "RETIRA", or an empty text.
QString OBTER_TIPO_PRENOTA(qint64 prnf);

// ---- Fiscal document lookups ----
bool LOCALIZAR_DOC_FISCAL_NFE(const QString& origin, int model, const QString& direction, qint64 nrDf, int idtrs, qint64 crs);
bool LOCALIZAR_DOC_FISCAL(const QString& origin, int model, const QString& direction, qint64 number);
bool LOCALIZAR_DOC_FISCAL_MODELO(int origin, int model, int tpNf, qint64 nrDf);
qint64 OBTER_NR_LCDF(const QString& kind, qint64 number);           // kind "NFSe" or "DESPESA"
qint64 OBTER_PR_NFSE(const QString& kind, qint64 number);           // kind "NFSe" or "RECEITA"
qint64 OBTER_NR_FISCAL_POR_DF(int origin, qint64 nrDf);
qint64 OBTER_NR_FISCAL_POR_PROTOCOLO(const QString& kind, qint64 number);   // "RMR", else RMX
qint64 OBTER_NR_DF_POR_FISCAL(int origin, qint64 nrFiscal);
// "I" none, "U" one, "V" several received documents carry the number (not annulled).
QString VERIFICAR_DOC_TERCEIRO(int pke, const QString& kind, qint64 nrDf);

// ---- Service-invoice status checks ----
rules::Verdict VERIFICAR_STATUS_NFSE(int pke, qint64 prNfse);
rules::Verdict VERIFICAR_STATUS_NFSE_TERCEIRO(int pke, qint64 nrLcdf);
rules::Verdict LOCALIZAR_NFSE(const QString& origin, int model, const QString& direction, qint64 number, int pke);

// ---- Expedition and invoice-writing lookups ----
qint64 OBTER_DIAS_PRAZO(const QString& prazo);                       // 0 for an unknown term
qint64 OBTER_CPART_PARTICIPANTE(int idtrs, qint64 crs);
int OBTER_OPERACAO_FISCAL_CONTRATO(const QString& kind, qint64 number);   // kind "NR_OCC" or "CTRATO"
rules::Verdict VERIFICAR_MAO_DE_OBRA(qint64 nrFiscal);
void ATUALIZAR_STATUS_VENDA(qint64 nVda, int spk);
qint64 OBTER_NAEF(int spk);
// On the caller's open connection, which stays open. Table and column names only from
// the program's list of known identifiers (a run-time error otherwise); the key is bound.
qint64 OBTER_CAMPO(qint64 key, const QString& table, const QString& column, const QString& keyColumn);
// "SIM" when no active row has the key, "NAO" when one has.
QString REGISTRO_INEXISTENTE(qint64 key, const QString& table, const QString& keyColumn);

// ---- Service billing values (0 when the account has no source or no price is found) ----
// On the caller's open connection to the main database, which stays open.
Money OBTER_CONTRATO_SERVICO(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 nrOs);
Money OBTER_VALOR_VENDA_CONTRATO(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs);
Money OBTER_VALOR_FATURAMENTO(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs);

// ---- Labour and parts cost of a service order ----
Money CALCULAR_CUSTO_HORA_TECNICA(qint64 technician, qint64 nrOs);
// Cost of the technicians whose cost period holds the date (from DT_INI to DT_FIM, open-ended
// when DT_FIM is empty); one technician's when a party code is given.
Money OBTER_CUSTO_TECNICOS(const QDate& period);
Money OBTER_CUSTO_TECNICO(const QDate& period, qint64 technician);
Money CALCULAR_CUSTO_PECAS_OS(qint64 nrOs);
Money OBTER_VALOR_PECA_ORCAMENTO(qint64 nrOs);
Money CALCULAR_COMISSAO_SERVICO(qint64 nrOs, qint64 cus);
Money CALCULAR_VALOR_TERCEIRIZADO(qint64 nrOs);

// ---- Customer purchase-order lines ----
// The line backing the order: the one already reserved for it, else a free line (736) of the
// family from the customer's own purchase orders, reserved (739) only if still free. 0 with a
// message when there is none.
qint64 LASTREAR_OCC_OS(const QString& kind, qint64 customer, qint64 family, qint64 nrOs);
// The same reservation without the message, on the current transaction of the main database
// when one is open: a unit of work takes the line with the rest of its rows, or not at all.
qint64 TOMAR_OCC_OS(qint64 customer, qint64 family, qint64 nrOs);
// The line the reservation would give the order now, read only (0 when there is none).
qint64 OCC_LINHA_DISPONIVEL(qint64 customer, qint64 family, qint64 nrOs);
namespace rules {
// The message of an order no purchase-order line backs.
extern const QString kOccNaoCadastrada;
}
qint64 VERIFICAR_OCC_ITEM(qint64 idocc);
qint64 OBTER_NR_OCC(const QString& occ);
QString OBTER_PRAZO_OCC(qint64 nrOcc);

// ---- Purchase checks ----
rules::Verdict VERIFICAR_FORNECEDOR_COMPRA(qint64 crs, int pke);
rules::Verdict VERIFICAR_ORDEM_COMPRA_FORNECEDOR(qint64 nrOcf, int pke);
rules::Verdict OBTER_SOLICITACAO_COMPRA(int pke, int idtScpra, qint64 nrScpra);   // type 9999: any type

// ---- Small business lookups ----
QString OBTER_FLAG_CLIENTE_IBM(qint64 crs);
qint64 OBTER_OUT_PKE_STATUS(int spk);
QString OBTER_PARTN_CLIENTE(qint64 crs);
// On the caller's open connection, which stays open.
qint64 CONTAR_ESTOQUE_VENDA(qint64 codprod, qint64 idlestq);
int OBTER_NA_SHA_ACESSO(qint64 cus);
