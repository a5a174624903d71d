#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

// Documentation-code lookups and the list loaders the frame uses.
// A list control is a ui::ComboBox or ui::ListBox; a key control is any control
// whose displayed text is read (label caption, box text).

// A documentation table as a statement on the main connection names it: in the documentation
// database when that lies on the main one's server, else the bare name (an installation whose
// main database holds the documentation tables itself). A screen that joins its own rows with
// the process tree reads both in one statement through it.
QString docTableOnMain(const QString& table);

QVariant OBTER_CMS_MODULO(const QString& moduleName);
QVariant OBTER_CFS_FORMULARIO(const QString& formName);
QString OBTER_SEL_PROCESSO(qint64 pke);
QString OBTER_NOME_PROCEDIMENTO(qint64 cfs);
QString OBTER_NOME_PROCEDIMENTO_MODULO(qint64 cfs, qint64 cms);
QString OBTER_NOME_PROCEDIMENTO_PRC(qint64 prc);
qint64 OBTER_PKE(const QString& sel);
qint64 OBTER_IDPKE_STATUS(const QString& status);
qint64 OBTER_PRC(const QString& procedureName);
qint64 OBTER_TOPICO(const QString& topic);
qint64 OBTER_ASSUNTO(const QString& subject);
qint64 OBTER_CREL(const QString& report);
// A tree name under its parent: the code of the active row of that name whose parent key
// is the given one (a name repeated under another parent gives this parent's code); 0 when none.
qint64 OBTER_TOPICO_ASSUNTO(const QString& topic, qint64 ast);
qint64 OBTER_PRC_TOPICO(const QString& procedureName, qint64 top);
qint64 OBTER_PKE_PRC(const QString& sel, qint64 prc);
QString OBTER_CAMPO_TEXTO_DOC(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn);

void CARREGAR_COMBO_MODULO(QObject* list);
void CARREGAR_COMBO_DOC(QObject* list, const QString& table, const QString& column);
void CARREGAR_COMBO_DOC_FILTRO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, QObject* keyControl);
void CARREGAR_COMBO_CMER(QObject* list, const QString& table, const QString& column, QObject* contextControl,
                         const QString& keyColumn, QObject* keyControl);
void CARREGAR_COMBO_STATUS_PROCESSO(QObject* list);
void CARREGAR_COMBO_RELATORIO_PKE(QObject* list, QObject* stepControl);
// The names of a step's reports in the order the links come, a link whose report has no row
// or no name left out; no message when there is none. Returns the names added.
int CARREGAR_COMBO_RELATORIOS_DO_PASSO(QObject* list, qint64 pke);
// The active subjects of a module's process tree (vantoris18_modulo_ast), by name; a subject
// linked twice to the module is listed twice. An empty result shows no message.
void CARREGAR_COMBO_AST_MODULO(QObject* list, qint64 cms);
