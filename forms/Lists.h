#pragma once
#include <QObject>
#include <QString>

// List loaders over the main database. A list control is a ui::ComboBox or
// ui::ListBox; a key control is any control whose displayed text is read.
// Table and column names are accepted only from the program's list of known identifiers.

extern const QString kTipoRazaoNaoLocalizado;   // "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"

void CARREGAR_COMBO_TABELA(QObject* list, const QString& table, const QString& column);
void CARREGAR_COMBO_FILTRO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, QObject* keyControl);
void CARREGAR_COMBO_FILTRO_TEXTO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, const QString& keyText);
void CARREGAR_COMBO_DESTINO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, const QString& keyText,
                            const QString& destination);
// As CARREGAR_COMBO_TABELA, then "TODOS" / "TODAS" last, shown as the list's text.
void CARREGAR_COMBO_TODOS(QObject* list, const QString& table, const QString& column);
void CARREGAR_COMBO_TODAS(QObject* list, const QString& table, const QString& column);

// The register a party kind's name list reads and which of its rows it lists ("IDtRS = ?",
// bound to the kind); no table for a kind the program keeps no register of.
struct NameListSource {
    QString table;
    QString where;
};
NameListSource nameListSource(int idtrs);
// The parties of a party-type text (SIS_RS_IDTIPO.TIPO_RS).
void CARREGAR_COMBO_RAZAO(QObject* list, const QString& partyType);
void CARREGAR_COMBO_NATUREZA_OPERACAO(QObject* list, int tpNF, int finNFe);
// Trade names of the group's own companies, in branch-name order.
void CARREGAR_COMBO_EMPRESA(QObject* list);
