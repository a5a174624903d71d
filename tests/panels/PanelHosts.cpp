#include "tests/panels/PanelHosts.h"

namespace panels_test {

PanelHostBase::PanelHostBase(const QString& title, Host h) : FormFrame(Options{title, 9001, false}), host(this, h) {
    page = new QWidget(this);
    page->setGeometry(0, 40, 780, 460);
    BTIMPRIMIR = new ui::CommandButton(QStringLiteral("BTIMPRIMIR"), this, QStringLiteral("Imprimir"));
    BTEXCEL = new ui::CommandButton(QStringLiteral("BTEXCEL"), this, QStringLiteral("&Exportar"));
    for (const char* c : {"CHKAGRP_PRODUTO", "CHKAGRP_OCC", "CHKAGRP_STATUS", "CHKAGRP_SETOR", "CHKAGRP_CCSP", "CHKAGRP_SITITEM"})
        new ui::CheckBox(QString::fromLatin1(c), this, QString::fromLatin1(c));
    host.switchTabOff = [this](int t) { tabsOff << t; };
    host.extraRearm = [this] { ++rearms; };
    party = new PartySelector(host, page);
    product = new ProductPanel(host, page);
    const bool vizor = h == Host::RelatorioVizor;
    if (h != Host::VeldoOs) period = new PeriodPanel(host, page);
    if (vizor || h == Host::GerenciaFiscal || h == Host::RelatorioVeldo) fiscal = new FiscalDocFilter(host, page);
    if (vizor || h == Host::AnaliseFalha || h == Host::RmrRecbto || h == Host::RelatorioVeldo) nfe = new ReceivedNfeFilter(host, page);
    if (vizor || h == Host::GerenciaFiscal) {
        osKeys = new OsKeyFilters(host, page);
        occ = new OccFilter(host, page);
    }
    if (vizor) cascade = new ClassificationCascade(host, page);
    if (vizor || h == Host::AnaliseFalha) codes = new CodeListFilters(host, page);
}

void createForeignTables(const std::function<void(const QString&)>& sql) {
    sql(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS SIS_PRODUTO (CODPROD INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(60) NULL, NOME_PRODUTO VARCHAR(200) NULL,"
        " TC CHAR(1) NULL, cFamProd INT NULL, SIT_REG CHAR(1) NOT NULL DEFAULT 'E');"
        "CREATE TABLE IF NOT EXISTS SIS_PRODUTO_PNCLIENTE (ID INT AUTO_INCREMENT PRIMARY KEY, CODPROD INT NOT NULL, PN_CLIENTE VARCHAR(60) NULL,"
        " SIT_REG CHAR(1) NOT NULL DEFAULT 'E');"
        "CREATE TABLE IF NOT EXISTS SIS_RS_CLIENTE_ESPECIFICO_IBM (CRS INT NOT NULL PRIMARY KEY, IBM CHAR(1) NULL);"
        "CREATE TABLE IF NOT EXISTS SIS_RS_CLIENTE_FINANCEIRO_FATSERV (cRS INT NOT NULL PRIMARY KEY, TFOP VARCHAR(5) NULL, TPL_OCC VARCHAR(5) NULL,"
        " cTFC VARCHAR(5) NULL, SIT_REG CHAR(1) NOT NULL DEFAULT 'E');"
        "CREATE TABLE IF NOT EXISTS OSZTR_CONTA (CCSP INT NOT NULL PRIMARY KEY, NOME_CCSP VARCHAR(100) NULL, SIT_REG CHAR(1) NOT NULL DEFAULT 'E');"
        "CREATE TABLE IF NOT EXISTS fin_occ (NR_OCC INT NOT NULL PRIMARY KEY, occ VARCHAR(60) NULL, DT_VAL DATE NULL, SIT_REG CHAR(1) NOT NULL DEFAULT 'E');"
        "CREATE TABLE IF NOT EXISTS VANTORIS_ANOS (ANO INT NOT NULL PRIMARY KEY);"));
}

} // namespace panels_test
