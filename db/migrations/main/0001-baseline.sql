-- The baseline: every table and trigger of this database as the server writes them back.
-- Applied to an empty database it makes them; applied to one made before the schema had
-- versions, or left half made, it makes what is missing or made otherwise (a table, a column,
-- an index, a trigger) as written here. It drops no table, column or row of data, but for what
-- the statements before the structure name.

-- Run first, each only where the database holds what it names: what older versions made
-- otherwise.
-- The product names' pieces were kept in other tables, by other triggers.
DROP TRIGGER IF EXISTS SIS_PRODUTO_TRECHO_INCLUI;
DROP TRIGGER IF EXISTS SIS_PRODUTO_TRECHO_RETIRA_ANTIGO;
DROP TRIGGER IF EXISTS SIS_PRODUTO_TRECHO_INCLUI_NOVO;
DROP TRIGGER IF EXISTS SIS_PRODUTO_TRECHO_RETIRA;
DROP TRIGGER IF EXISTS SIS_PRODUTO_CURTO_INCLUI;
DROP TRIGGER IF EXISTS SIS_PRODUTO_CURTO_RETIRA_ANTIGO;
DROP TRIGGER IF EXISTS SIS_PRODUTO_CURTO_INCLUI_NOVO;
DROP TRIGGER IF EXISTS SIS_PRODUTO_CURTO_RETIRA;
DROP TABLE IF EXISTS SIS_PRODUTO_NOME_TRECHO;
DROP TABLE IF EXISTS SIS_PRODUTO_NOME_TRECHO_CURTO;
-- Indexes that wider ones replaced.
ALTER TABLE OS_ARQUIVO_SERVICO DROP INDEX IF EXISTS ix_os_arquivo_servico_dt_em;
ALTER TABLE SIS_PRODUTO_NOME_PEDACO DROP INDEX IF EXISTS ix_sis_produto_nome_pedaco_produto;
ALTER TABLE SIS_PRODUTO_NOME_PEDACO DROP INDEX IF EXISTS ix_sis_produto_nome_pedaco_nome;
ALTER TABLE SIS_PRODUTO_NOME_PEDACO_CURTO DROP INDEX IF EXISTS ix_sis_produto_nome_pedaco_curto_nome;
ALTER TABLE SIS_CORREIO DROP INDEX IF EXISTS cUS_Dest;
ALTER TABLE VIZOR_RME_RELDADOS DROP INDEX IF EXISTS ix_vizor_rme_reldados_rme;
ALTER TABLE FIN_OCC_ARQPEDIDO_DETALHE DROP INDEX IF EXISTS ix_fin_occ_detalhe_os;
ALTER TABLE FIN_OCC_ARQPEDIDO_DETALHE DROP INDEX IF EXISTS ix_fin_occ_detalhe_occ;
ALTER TABLE OS_ARQUIVO_SERVICO_RELFICHATECNICA DROP INDEX IF EXISTS ix_relfichatecnica_nr_os;
ALTER TABLE SIS_PRODUTO_FABR_MARCA DROP INDEX IF EXISTS ix_sis_produto_fabr_marca_nome;
ALTER TABLE SIS_PRODUTO_FABR_MARCA DROP INDEX IF EXISTS ix_sis_produto_fabr_marca_fabr;
ALTER TABLE OS_ARQUIVO_RESTRICAO_POSICAO DROP INDEX IF EXISTS ix_os_restricao_posicao_nr_os;
ALTER TABLE FISCAL_ARQLF_RELNOTA DROP INDEX IF EXISTS ix_fiscal_arqlf_relnota_nr_fiscal;
-- A unique key the first flow table had: left, it would refuse rows the program writes.
ALTER TABLE FLUXO_TRABALHO DROP INDEX IF EXISTS uq_fluxo_trabalho_ctrl;
-- The mail's first table numbered its rows ID_CORREIO: they keep their numbers as the messages'.
ALTER TABLE SIS_CORREIO CHANGE COLUMN IF EXISTS ID_CORREIO `NR_MSG` int(11) NOT NULL AUTO_INCREMENT;
-- The log of a message read at two workstations at once could hold two rows of it before its
-- unique key: the later one goes.
DELETE A FROM SIS_CORREIO_ARQPOSICAO A JOIN SIS_CORREIO_ARQPOSICAO B ON B.NR_MSG = A.NR_MSG AND B.ID < A.ID;

-- The structure.
CREATE TABLE `adm_contrato` (
  `NR_CTRATO` int(11) NOT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `IDtOpFiscal` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_CTRATO`),
  KEY `ix_adm_contrato_ccsp_crs` (`CCSP`,`CRS`),
  KEY `ix_adm_contrato_ccsp_cmz` (`CCSP`,`CMZ`),
  KEY `ix_adm_contrato_crs` (`CRS`),
  KEY `ix_adm_contrato_cmz` (`CMZ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `adm_estatistica` (
  `cCSP` int(11) NOT NULL,
  `NOME_CCSP` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cCSP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `adm_estatistica_centrocusto` (
  `CCC` int(11) NOT NULL,
  `CENTRO_CUSTO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CCC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `adm_estatistica_dia_funcionario` (
  `DIA` date NOT NULL,
  `CF` int(11) NOT NULL,
  `QT_VELDO` int(11) DEFAULT NULL,
  PRIMARY KEY (`DIA`,`CF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `adm_estatistica_dia_geral` (
  `DIA` date NOT NULL,
  `QT_VELDO` int(11) DEFAULT NULL,
  PRIMARY KEY (`DIA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `adm_rh_funcionario_custo` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CRS` int(11) DEFAULT NULL,
  `TEC` char(1) DEFAULT NULL,
  `vDESPESA` decimal(19,4) DEFAULT NULL,
  `DT_INI` date DEFAULT NULL,
  `DT_FIM` date DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_funcionario_custo_periodo` (`TEC`,`DT_INI`),
  KEY `ix_funcionario_custo_crs` (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `chklist` (
  `CHKLIST` int(11) NOT NULL AUTO_INCREMENT,
  `TP_CHK` varchar(20) DEFAULT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `nVDA` int(11) DEFAULT NULL,
  `CF_VELDO` int(11) DEFAULT NULL,
  `DT_VELDO` date DEFAULT NULL,
  `HR_VELDO` varchar(8) DEFAULT NULL,
  `DT_CTRL` date DEFAULT NULL,
  `HR_CTRL` varchar(8) DEFAULT NULL,
  `CF_CTRL` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `TIPO_RS` int(11) DEFAULT NULL,
  `SIT_SAIDA` varchar(10) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CHKLIST`),
  KEY `ix_chklist_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `chklist_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `CHKLIST` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `ANO` char(2) DEFAULT NULL,
  `WEK` char(2) DEFAULT NULL,
  `SQC` int(11) DEFAULT NULL,
  `SEQ` char(3) DEFAULT NULL,
  `SEQ_GERADA` char(3) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `PN_DIVERGE` varchar(60) DEFAULT NULL,
  `TP` char(1) DEFAULT NULL,
  `CEI` char(1) DEFAULT NULL,
  `CHK1` varchar(40) DEFAULT NULL,
  `CHK2` varchar(40) DEFAULT NULL,
  `CHK3` varchar(40) DEFAULT NULL,
  `CHK4` varchar(40) DEFAULT NULL,
  `CHK5` varchar(40) DEFAULT NULL,
  `CHK6` varchar(40) DEFAULT NULL,
  `CHK7` varchar(40) DEFAULT NULL,
  `CHK8` varchar(40) DEFAULT NULL,
  `CHK9` varchar(40) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  UNIQUE KEY `uq_chklist_detalhe_item` (`CHKLIST`,`ITEM`),
  UNIQUE KEY `uq_chklist_detalhe_52s` (`PN_CLIENTE`,`ANO`,`WEK`,`SEQ_GERADA`),
  KEY `ix_chklist_detalhe_ctrl` (`CTRL`,`NR_CTRL`),
  KEY `ix_chklist_detalhe_seq` (`PN_CLIENTE`,`ANO`,`WEK`,`SQC`),
  KEY `ix_chklist_detalhe_label` (`PN_CLIENTE`,`ANO`,`WEK`,`SEQ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `chklist_seq_trava` (
  `PN_CLIENTE` varchar(60) NOT NULL,
  `ANO` char(2) NOT NULL,
  `WEK` char(2) NOT NULL,
  `QT_USO` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`PN_CLIENTE`,`ANO`,`WEK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `cliente` (
  `CRS` int(11) NOT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `CADASTRO` varchar(20) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `TIPO_RS` varchar(20) DEFAULT NULL,
  `ESPECIE_RS` varchar(40) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `CELULAR` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `nCPRA` int(11) DEFAULT NULL,
  `IDtAQMerc` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compraztr_idtipo` (
  `IDtAQMerc` int(11) NOT NULL,
  `NOME_AQUISICAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtAQMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_cltp_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CLTP` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_CLTP` (`NR_CLTP`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_cltp_ccpra_arqrelcltp` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CCPRA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_CCPRA` (`NR_CCPRA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor` (
  `NR_PCFOR` int(11) NOT NULL AUTO_INCREMENT,
  `IDpcfor` int(11) DEFAULT NULL,
  `IDtCPRA` int(11) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_PCFOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PCFOR` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_PCFOR` (`NR_PCFOR`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor_idpedido` (
  `IDpcfor` int(11) NOT NULL AUTO_INCREMENT,
  `DT_PRZ` date DEFAULT NULL,
  `NOME_VENDEDORFOR` varchar(120) DEFAULT NULL,
  `PEDIDO_FOR` varchar(60) DEFAULT NULL,
  `DT_PEDFOR` date DEFAULT NULL,
  `PRAZO_ENTREGA` int(11) DEFAULT NULL,
  `PRAZO_VAL` int(11) DEFAULT NULL,
  `DT_VAL` date DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDpcfor`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor_idtipo` (
  `IDtCPRA` int(11) NOT NULL,
  `TIPO_CPRA` varchar(80) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor_ocf` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OCF` int(11) DEFAULT NULL,
  `NR_PCFOR` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_pcfor_ocf_nr_ocf` (`NR_OCF`),
  KEY `ix_compra_pcfor_ocf_nr_pcfor` (`NR_PCFOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_pcfor_pedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PCFOR` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(15,4) DEFAULT NULL,
  `MOEDA_ORIGINAL` varchar(20) DEFAULT NULL,
  `CFMO` decimal(15,4) DEFAULT NULL,
  `vCPRA` decimal(15,4) DEFAULT NULL,
  `vStoCPRA` decimal(15,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_pcfor_pedido_nr` (`NR_PCFOR`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_rmerc` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `NR_OCF` int(11) DEFAULT NULL,
  `IDtRMERC` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_rmerc_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_rmerc_arqpedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `NR_OCF` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `vUNITARIO` decimal(19,4) DEFAULT NULL,
  `vTOTAL` decimal(19,4) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_rmerc_arqpedido_rmr` (`RMR`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_rmerc_bxocf` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `IDbxOCF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_compra_rmerc_bxocf_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_scpra` (
  `NR_SCPRA` int(11) NOT NULL AUTO_INCREMENT,
  `TE` int(11) DEFAULT NULL,
  `IDtSCPRA` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `STATUS_PEDIDO` varchar(60) DEFAULT NULL,
  `JUSTIFICATIVA` varchar(255) DEFAULT NULL,
  `DOE` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_SCPRA`),
  KEY `ix_compra_scpra_tipo` (`IDtSCPRA`,`SIT_REG`,`SPK`),
  KEY `ix_compra_scpra_status` (`SPK`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_scpra_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_SCPRA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE_SOL` decimal(15,4) DEFAULT NULL,
  `QTDE_SCPRA` decimal(15,4) DEFAULT NULL,
  `STATUS_SCPRA` varchar(20) DEFAULT NULL,
  `POSICAO_SCPRA` varchar(20) DEFAULT NULL,
  `CF_PSCPRA` int(11) DEFAULT NULL,
  `DT_PSCPRA` date DEFAULT NULL,
  `HR_PSCPRA` time DEFAULT NULL,
  `POSICAO_CPRA` varchar(20) DEFAULT NULL,
  `STATUS_CPRA` varchar(20) DEFAULT NULL,
  `QTDE_CPRA` decimal(15,4) DEFAULT NULL,
  `QTDE_PDTE` decimal(15,4) DEFAULT NULL,
  `QTDE_ATDE` decimal(15,4) DEFAULT NULL,
  `QTDE` decimal(15,4) DEFAULT NULL,
  `STATUS_ITEM` varchar(20) DEFAULT NULL,
  `CF_PCPRA` int(11) DEFAULT NULL,
  `DT_PCPRA` date DEFAULT NULL,
  `HR_PCPRA` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_SCPRA` (`NR_SCPRA`,`ITEM`),
  KEY `ix_compra_scpra_arqpedido_item` (`NR_SCPRA`,`CODPROD`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `compra_scpra_idtipo` (
  `IDtSCPRA` int(11) NOT NULL,
  `TIPO_SCPRA` varchar(80) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `DOE` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtSCPRA`),
  KEY `ix_compra_scpra_idtipo_nome` (`TIPO_SCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ctrlepf_envio_ocf` (
  `NR_ENVIO` int(11) NOT NULL,
  `NR_OCF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_ENVIO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ctrleprod_rimpacto` (
  `NR_RI` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_RI`),
  KEY `ix_ctrleprod_rimpacto_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmerc` (
  `nDevMerc` int(11) NOT NULL AUTO_INCREMENT,
  `IDtDevMerc` int(11) DEFAULT NULL,
  `IDeDevMerc` int(11) DEFAULT NULL,
  `Tp_Dev` int(11) DEFAULT NULL,
  `mDevMerc` int(11) DEFAULT NULL,
  `sEmbDevMerc` int(11) DEFAULT NULL,
  `aDevMerc` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `IDestq` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmercztr_acao` (
  `aDevMerc` int(11) NOT NULL,
  `ACAO_DevMerc` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`aDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmercztr_dev` (
  `Tp_Dev` int(11) NOT NULL,
  `TIPO_DEV` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`Tp_Dev`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmercztr_embalagem` (
  `sEmbDevMerc` int(11) NOT NULL,
  `SITUACAO_EMBDevMerc` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`sEmbDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmercztr_idespecie` (
  `IDeDevMerc` int(11) NOT NULL,
  `ESPECIE_DEVMERC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmercztr_idtipo` (
  `IDtDevMerc` int(11) NOT NULL,
  `TIPO_DEVMERC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmerc_arqlf_entrada` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `nDevMerc` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_devmerc_arqlf_entrada_rmr` (`RMR`),
  KEY `ix_devmerc_arqlf_entrada_ndevmerc` (`nDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `devmerc_motivo` (
  `mDevMerc` int(11) NOT NULL,
  `MOTIVO_DevMerc` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`mDevMerc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `empresa_depto` (
  `DOE` int(11) NOT NULL,
  `NOME_DEPTO` varchar(120) DEFAULT NULL,
  `TPD` int(11) DEFAULT NULL,
  `cCC` int(11) DEFAULT NULL,
  `cGD` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`DOE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque` (
  `C_PECA` varchar(60) NOT NULL,
  `NOME_PECA` varchar(255) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `CATEGORIA` varchar(120) DEFAULT NULL,
  `cCATEG` int(11) DEFAULT NULL,
  `TP` varchar(20) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `CEI` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`C_PECA`),
  KEY `ix_estoque_categoria` (`CATEGORIA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueimpr_scpra` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  `DATA_EMISSAO` varchar(30) DEFAULT NULL,
  `TIPO_SCPRA` varchar(80) DEFAULT NULL,
  `CF_ESCPRA` varchar(120) DEFAULT NULL,
  `STATUS_PEDIDO` varchar(60) DEFAULT NULL,
  `TE` varchar(20) DEFAULT NULL,
  `JUSTIFICATIVA` varchar(255) DEFAULT NULL,
  `NOME_DEPTO` varchar(120) DEFAULT NULL,
  `DT_ESCPRA` date DEFAULT NULL,
  `HR_ESCPRA` time DEFAULT NULL,
  `NOME_EMPRESA` varchar(120) DEFAULT NULL,
  `ENDERECO_EMPRESA` varchar(200) DEFAULT NULL,
  `CIDADE_EMPRESA` varchar(120) DEFAULT NULL,
  `FONE_EMPRESA` varchar(40) DEFAULT NULL,
  `FAX_EMPRESA` varchar(40) DEFAULT NULL,
  `EMAIL_EMPRESA` varchar(120) DEFAULT NULL,
  `SITE_EMPRESA` varchar(120) DEFAULT NULL,
  `MENSAGEM_EMPRESA` varchar(255) DEFAULT NULL,
  `CNPJ_EMPRESA` varchar(30) DEFAULT NULL,
  `IE_EMPRESA` varchar(30) DEFAULT NULL,
  `CCM_EMPRESA` varchar(30) DEFAULT NULL,
  `SAC_EMPRESA` varchar(40) DEFAULT NULL,
  `HRAT_EMPRESA` varchar(60) DEFAULT NULL,
  `UF_EMPRESA` varchar(2) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_estoqueimpr_scpra_posto` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueimpr_scpra_detalhes` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  `ITEM` varchar(20) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `NOME_PECA` varchar(255) DEFAULT NULL,
  `QTD_CPRA` varchar(30) DEFAULT NULL,
  `VL_PECA` varchar(30) DEFAULT NULL,
  `VL_CPRA` varchar(30) DEFAULT NULL,
  `QTD_CAT` varchar(30) DEFAULT NULL,
  `TIPO_SCPRA` varchar(80) DEFAULT NULL,
  `MOEDA_ORIGINAL` varchar(20) DEFAULT NULL,
  `CFMO` varchar(30) DEFAULT NULL,
  `GARANTIA` varchar(60) DEFAULT NULL,
  `QTD_MAX` varchar(30) DEFAULT NULL,
  `QTD_SALDO` varchar(30) DEFAULT NULL,
  `QTD_PEDIDO` varchar(30) DEFAULT NULL,
  `QTD_ATUAL` varchar(30) DEFAULT NULL,
  `SITUACAO` varchar(60) DEFAULT NULL,
  `POSICAO_SCPRA` varchar(20) DEFAULT NULL,
  `DT_PSCPRA` varchar(30) DEFAULT NULL,
  `FUNCIONARIO_PSCPRA` varchar(120) DEFAULT NULL,
  `NR_OCF` varchar(20) DEFAULT NULL,
  `STATUS_OCF` varchar(120) DEFAULT NULL,
  `NR_CCPRA` varchar(20) DEFAULT NULL,
  `STATUS_CCPRA` varchar(120) DEFAULT NULL,
  `nCPRA` varchar(20) DEFAULT NULL,
  `STATUS_CPRA` varchar(120) DEFAULT NULL,
  `DIAS` varchar(20) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_estoqueimpr_scpra_detalhes_posto` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueztr_consulta` (
  `cCSTE` int(11) NOT NULL,
  `NOME_CONSULTA` varchar(60) DEFAULT NULL,
  `P_SIS` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cCSTE`),
  KEY `ix_estoqueztr_consulta_psis` (`P_SIS`,`SIT_REG`,`NOME_CONSULTA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueztr_sitccpra` (
  `SIT_CCPRA` varchar(10) NOT NULL,
  `STATUS_CCPRA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_CCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueztr_sitcpra` (
  `SIT_CPRA` varchar(10) NOT NULL,
  `STATUS_CPRA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_CPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueztr_sitscfor` (
  `SIT_SCFOR` varchar(10) NOT NULL,
  `STATUS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_SCFOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoqueztr_tipo` (
  `TE` int(11) NOT NULL,
  `NOME_ESTOQUE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`TE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_ccpra` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CCPRA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `NR_SCPRA` int(11) DEFAULT NULL,
  `TIPO_CCPRA` varchar(40) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `NOME_PECA` varchar(255) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTD_COTADA` decimal(15,4) DEFAULT NULL,
  `vCOTACAO` decimal(15,4) DEFAULT NULL,
  `vTCOTACAO` decimal(15,4) DEFAULT NULL,
  `MOEDA_ORIGINAL` varchar(20) DEFAULT NULL,
  `CFMO` decimal(15,4) DEFAULT NULL,
  `GARANTIA` varchar(60) DEFAULT NULL,
  `QTD_MIN` decimal(15,4) DEFAULT NULL,
  `QTD_MAX` decimal(15,4) DEFAULT NULL,
  `QTD_ATUAL` decimal(15,4) DEFAULT NULL,
  `QTD_PEDIDO` decimal(15,4) DEFAULT NULL,
  `QTD_SALDO` decimal(15,4) DEFAULT NULL,
  `NR_CLTP` int(11) DEFAULT NULL,
  `ITEM_CLTP` int(11) DEFAULT NULL,
  `QTFORCOT` int(11) DEFAULT NULL,
  `QTIFOR` int(11) DEFAULT NULL,
  `SIT_SCFOR` varchar(10) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `DT_VAL` date DEFAULT NULL,
  `PRAZO_ENTREGA` varchar(40) DEFAULT NULL,
  `SIT_CCPRA` varchar(10) DEFAULT NULL,
  `OCF` varchar(20) DEFAULT NULL,
  `SIT_OCF` varchar(10) DEFAULT NULL,
  `DT_GOC` date DEFAULT NULL,
  `HR_GOC` time DEFAULT NULL,
  `CF_GOC` int(11) DEFAULT NULL,
  `DT_FAOC` date DEFAULT NULL,
  `HR_FAOC` time DEFAULT NULL,
  `CF_FAOC` int(11) DEFAULT NULL,
  `DT_IOCF` date DEFAULT NULL,
  `HR_IOCF` time DEFAULT NULL,
  `CF_IOCF` int(11) DEFAULT NULL,
  `DT_RCTO` date DEFAULT NULL,
  `HR_RCTO` time DEFAULT NULL,
  `CF_RCTO` int(11) DEFAULT NULL,
  `nCPRA` int(11) DEFAULT NULL,
  `SIT_CPRA` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_ccpra_item` (`SIT_REG`,`ITEM`),
  KEY `ix_estoque_ccpra_nr` (`NR_CCPRA`,`SIT_REG`,`ITEM`),
  KEY `ix_estoque_ccpra_peca` (`C_PECA`,`SIT_REG`,`ITEM`),
  KEY `ix_estoque_ccpra_scpra` (`NR_SCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_central` (
  `IDestq` int(11) NOT NULL AUTO_INCREMENT,
  `cMIOE` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `CE` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `cRS` int(11) DEFAULT NULL,
  `cMZ` int(11) DEFAULT NULL,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `PEDIDO_CLIENTE` varchar(60) DEFAULT NULL,
  `CF_CPRA` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CTRL_ATIVO` varchar(10) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`CTRL`,NULL)) VIRTUAL,
  PRIMARY KEY (`IDestq`),
  UNIQUE KEY `ux_estoque_central_ctrl` (`CTRL_ATIVO`,`NR_CTRL`),
  KEY `ix_estoque_central_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_central_entrada` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDestq` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `RME` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_central_entrada_idestq` (`IDestq`),
  KEY `ix_estoque_central_entrada_rmr` (`RMR`),
  KEY `ix_estoque_central_entrada_rme` (`RME`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_cltp` (
  `NR_CLTP` int(11) NOT NULL,
  `DT_CLTP` date DEFAULT NULL,
  `DT_VAL` date DEFAULT NULL,
  `HR_CLTP` time DEFAULT NULL,
  `QTFORCOT` int(11) DEFAULT NULL,
  `CF_CLTP` int(11) DEFAULT NULL,
  `TIPO_CLTP` varchar(40) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_CLTP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_cpra` (
  `nCPRA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PCFOR` int(11) DEFAULT NULL,
  `NR_OCF` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `TE` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nCPRA`),
  KEY `ix_estoque_cpra_pcfor` (`NR_PCFOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_cpra_pedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `nCPRA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(15,4) DEFAULT NULL,
  `vCPRA` decimal(15,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_cpra_pedido_peca` (`nCPRA`,`C_PECA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_cpra_pedido_reldados` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `nCPRA` int(11) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_cpra_pedido_reldados_peca` (`nCPRA`,`C_PECA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_dev_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_DEV` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_DEV` (`NR_DEV`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_ivto_pedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_IVTO` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_IVTO` (`NR_IVTO`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_le_local` (
  `CESTQ` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_LOCALESTOQUE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CESTQ`),
  KEY `ix_estoque_le_local_nome` (`NOME_LOCALESTOQUE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_le_local_estoque` (
  `CLE` int(11) NOT NULL AUTO_INCREMENT,
  `CESTQ` int(11) DEFAULT NULL,
  `LOCAL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CLE`),
  KEY `ix_estoque_le_local_estoque_cestq` (`CESTQ`),
  KEY `ix_estoque_le_local_estoque_local` (`LOCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_le_local_estoque_armario` (
  `LEA` int(11) NOT NULL AUTO_INCREMENT,
  `CLE` int(11) DEFAULT NULL,
  `ARMARIO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`LEA`),
  KEY `ix_estoque_le_local_estoque_armario_cle` (`CLE`),
  KEY `ix_estoque_le_local_estoque_armario_nome` (`ARMARIO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_le_local_estoque_armario_tamanho` (
  `cTGEstq` int(11) NOT NULL AUTO_INCREMENT,
  `LEA` int(11) DEFAULT NULL,
  `TAMANHO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cTGEstq`),
  KEY `ix_estoque_le_tamanho_lea` (`LEA`),
  KEY `ix_estoque_le_tamanho_nome` (`TAMANHO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_partn` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `C_PECA` varchar(60) NOT NULL,
  `PARTN` varchar(60) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_partn_peca` (`C_PECA`,`PARTN`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_pcfor` (
  `NR_PCFOR` int(11) NOT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_PCFOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `estoque_pcfor_pedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PCFOR` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTD_CPRA` decimal(15,4) DEFAULT NULL,
  `MOEDA_ORIGINAL` varchar(20) DEFAULT NULL,
  `CFMO` decimal(15,4) DEFAULT NULL,
  `vTotPECAMO` decimal(15,4) DEFAULT NULL,
  `vTotDESCMO` decimal(15,4) DEFAULT NULL,
  `vTotACREMO` decimal(15,4) DEFAULT NULL,
  `vTotCPRAMO` decimal(15,4) DEFAULT NULL,
  `vTotPECA` decimal(15,4) DEFAULT NULL,
  `vTotDESC` decimal(15,4) DEFAULT NULL,
  `vTotACRE` decimal(15,4) DEFAULT NULL,
  `vTotCPRA` decimal(15,4) DEFAULT NULL,
  `vBC_ICMS` decimal(15,4) DEFAULT NULL,
  `vICMS` decimal(15,4) DEFAULT NULL,
  `vBC_ICMSST` decimal(15,4) DEFAULT NULL,
  `vICMSST` decimal(15,4) DEFAULT NULL,
  `VICMSDESON` decimal(15,4) DEFAULT NULL,
  `vBC_PIS` decimal(15,4) DEFAULT NULL,
  `vPIS` decimal(15,4) DEFAULT NULL,
  `vBC_COFINS` decimal(15,4) DEFAULT NULL,
  `vCOFINS` decimal(15,4) DEFAULT NULL,
  `vIPI` decimal(15,4) DEFAULT NULL,
  `vTRIBUTO` decimal(15,4) DEFAULT NULL,
  `vDESC` decimal(15,4) DEFAULT NULL,
  `INDTOT` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_estoque_pcfor_pedido_nr` (`NR_PCFOR`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_arqrelfat` (
  `IDFat` int(11) NOT NULL AUTO_INCREMENT,
  `CCSP` int(11) DEFAULT NULL,
  `vVDA` decimal(18,6) DEFAULT NULL,
  `vSERV` decimal(18,6) DEFAULT NULL,
  `vDESCONTO` decimal(18,6) DEFAULT NULL,
  `vACRE` decimal(18,6) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` int(11) DEFAULT NULL,
  `vFat` decimal(18,6) DEFAULT NULL,
  `vFrete` decimal(18,6) DEFAULT NULL,
  `vEntrega` decimal(18,6) DEFAULT NULL,
  `vSeguro` decimal(18,6) DEFAULT NULL,
  `vSegurado` decimal(18,6) DEFAULT NULL,
  `vTransp` decimal(18,6) DEFAULT NULL,
  `vOutros` decimal(18,6) DEFAULT NULL,
  `vDesc` decimal(18,6) DEFAULT NULL,
  `vRECEITA` decimal(18,6) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(18,6) DEFAULT NULL,
  `vICMS_Cred` decimal(18,6) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(18,6) DEFAULT NULL,
  `vIPI_Cred` decimal(18,6) DEFAULT NULL,
  `pPis` decimal(9,4) DEFAULT NULL,
  `vPis` decimal(18,6) DEFAULT NULL,
  `pCofins` decimal(9,4) DEFAULT NULL,
  `vCofins` decimal(18,6) DEFAULT NULL,
  `pIRPJ` decimal(9,4) DEFAULT NULL,
  `vIRPJ` decimal(18,6) DEFAULT NULL,
  `pCSLL` decimal(9,4) DEFAULT NULL,
  `vCSLL` decimal(18,6) DEFAULT NULL,
  `pISS` decimal(9,4) DEFAULT NULL,
  `vISS` decimal(18,6) DEFAULT NULL,
  `vTributos` decimal(18,6) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDFat`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_arqrelfat_serv` (
  `ID_SERV` int(11) NOT NULL AUTO_INCREMENT,
  `IDFat` int(11) DEFAULT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `vMAOBRA` decimal(18,6) DEFAULT NULL,
  `vLABO` decimal(18,6) DEFAULT NULL,
  `vCTRQ` decimal(18,6) DEFAULT NULL,
  `vEMB` decimal(18,6) DEFAULT NULL,
  `vADM` decimal(18,6) DEFAULT NULL,
  `vPECA` decimal(18,6) DEFAULT NULL,
  `vPECAORCA` decimal(18,6) DEFAULT NULL,
  `vCOMSERV` decimal(18,6) DEFAULT NULL,
  `CTRLEPF` varchar(10) DEFAULT NULL,
  `NR_CTRLEPF` int(11) DEFAULT NULL,
  `vTERZ` decimal(18,6) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_SERV`),
  KEY `ix_fatlog_serv_os` (`NR_OS`),
  KEY `ix_fatlog_serv_idfat` (`IDFat`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_fatfiscal` (
  `NR_FAT` int(11) NOT NULL AUTO_INCREMENT,
  `IDtFat` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `QTD_ITEM` decimal(19,4) DEFAULT NULL,
  `vTotFrete` decimal(19,4) DEFAULT NULL,
  `vTotSeguro` decimal(19,4) DEFAULT NULL,
  `vTotSEGURADO` decimal(19,4) DEFAULT NULL,
  `vTotTransp` decimal(19,4) DEFAULT NULL,
  `vTotEntrega` decimal(19,4) DEFAULT NULL,
  `vTotOutros` decimal(19,4) DEFAULT NULL,
  `vTotDesc` decimal(19,4) DEFAULT NULL,
  `vTotReceita` decimal(19,4) DEFAULT NULL,
  `vTotServ` decimal(19,4) DEFAULT NULL,
  `vTotVda` decimal(19,4) DEFAULT NULL,
  `vTotFAT` decimal(19,4) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_FAT`),
  KEY `ix_fatlog_fatfiscal_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_fatfiscal_idtipo` (
  `IDtFAT` int(11) NOT NULL,
  `TIPO_FATURAMENTO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtFAT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_fatfiscal_relfat` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FAT` int(11) DEFAULT NULL,
  `IDFat` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fatlog_fatfiscal_relfat_nr_fat` (`NR_FAT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_faturamento` (
  `nFat` int(11) NOT NULL AUTO_INCREMENT,
  `IDtFAT` int(11) DEFAULT NULL,
  `NR_RECEITA` int(11) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `vTotFAT` decimal(19,4) DEFAULT NULL,
  `vTotServ` decimal(19,4) DEFAULT NULL,
  `vTotVda` decimal(19,4) DEFAULT NULL,
  `vRECEITA` decimal(19,4) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_RECEITA` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_RECEITA`,NULL)) STORED,
  `NR_NFFat` int(11) DEFAULT NULL,
  `DT_NFFat` date DEFAULT NULL,
  `IDbxOCC` int(11) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `mDFat` int(11) DEFAULT NULL,
  `vTotFrete` decimal(19,4) DEFAULT NULL,
  `vTotSeguro` decimal(19,4) DEFAULT NULL,
  `vTotSegurado` decimal(19,4) DEFAULT NULL,
  `vTotEntrega` decimal(19,4) DEFAULT NULL,
  `vTotTransp` decimal(19,4) DEFAULT NULL,
  `vTotOutros` decimal(19,4) DEFAULT NULL,
  `vTotDesc` decimal(19,4) DEFAULT NULL,
  `vTotReceita` decimal(19,4) DEFAULT NULL,
  `vTotIST` decimal(19,4) DEFAULT NULL,
  `vTotIPI` decimal(19,4) DEFAULT NULL,
  PRIMARY KEY (`nFat`),
  UNIQUE KEY `uq_fatlog_faturamento_ativo` (`ATIVO_RECEITA`),
  KEY `ix_fatlog_faturamento_receita` (`NR_RECEITA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fatlog_faturamento_relfat` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `nFat` int(11) DEFAULT NULL,
  `NR_FAT` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fatlog_faturamento_relfat_nr_fat` (`NR_FAT`),
  KEY `ix_fatlog_faturamento_relfat_nfat` (`nFat`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_despesa_despcod` (
  `TPD` int(11) NOT NULL,
  `NOME_DESPCOD` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`TPD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_despesa_gasto` (
  `cGD` int(11) NOT NULL,
  `NOME_GASTO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cGD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_despesa_grd` (
  `GRD` int(11) NOT NULL,
  `GRUPO_DESPESA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`GRD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_fat_mfc` (
  `cMFC` int(11) NOT NULL,
  `MFC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMFC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_fat_tfc` (
  `cTFC` varchar(5) NOT NULL,
  `TFC` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cTFC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_opfi` (
  `OPFI` int(11) NOT NULL,
  `OPERACAO_FINANCEIRA` varchar(120) DEFAULT NULL,
  `tPag` varchar(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`OPFI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_opfi_forma` (
  `fOPFI` int(11) NOT NULL,
  `tOPFI` int(11) DEFAULT NULL,
  `FORMA_OPFI` varchar(120) DEFAULT NULL,
  `indPag` varchar(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`fOPFI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_opfi_prazo_fatura` (
  `pOPFI` int(11) NOT NULL,
  `PRAZO_OPFI` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`pOPFI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_opfi_tipo` (
  `tOPFI` int(11) NOT NULL,
  `TIPO_OPFI` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`tOPFI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `finztr_sitocf` (
  `SIT_OCF` varchar(10) NOT NULL,
  `STATUS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_OCF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_af_pdcia` (
  `NR_PDCIA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FATURA` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NOME` varchar(120) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `vPDCIA` decimal(19,4) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `ST_TITULO` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_FATURA` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_FATURA`,NULL)) STORED,
  PRIMARY KEY (`NR_PDCIA`),
  UNIQUE KEY `uq_fin_af_pdcia_ativo` (`ATIVO_FATURA`),
  KEY `ix_fin_af_pdcia_fatura` (`NR_FATURA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa` (
  `NR_DESPESA` int(11) NOT NULL AUTO_INCREMENT,
  `CCSP` int(11) DEFAULT NULL,
  `CE` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `cRS` int(11) DEFAULT NULL,
  `cMZ` int(11) DEFAULT NULL,
  `vDESPESA` decimal(19,4) DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `DOCUMENTO` varchar(255) DEFAULT NULL,
  `nLDesp` int(11) DEFAULT NULL,
  `nCPRA` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `pOPFI` int(11) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `Tpar` int(11) DEFAULT NULL,
  `vORIG` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vPag` decimal(19,4) DEFAULT NULL,
  `vTroco` decimal(19,4) DEFAULT NULL,
  `IDtParc` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_DESPESA`),
  KEY `ix_fin_despesa_nldesp` (`nLDesp`),
  KEY `ix_fin_despesa_ncpra` (`nCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa_arqldesp` (
  `nLDesp` int(11) NOT NULL AUTO_INCREMENT,
  `IDmDF` int(11) DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `DT_DF` date DEFAULT NULL,
  `IDtDESPESA` int(11) DEFAULT NULL,
  `CTRLE` varchar(10) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `vTotServ` decimal(19,4) DEFAULT NULL,
  `vTotVda` decimal(19,4) DEFAULT NULL,
  `vTotLDesp` decimal(19,4) DEFAULT NULL,
  `DOCUMENTO` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`nLDesp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa_duplicata` (
  `NR_DUPLICATA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `NR_PAR` varchar(10) DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `vDUPLICATA` decimal(19,4) DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `PGB` int(11) DEFAULT NULL,
  `DT_DUPLI` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `DUPLICATA` varchar(60) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `vPAG` decimal(19,4) DEFAULT NULL,
  `vTroco` decimal(19,4) DEFAULT NULL,
  PRIMARY KEY (`NR_DUPLICATA`),
  KEY `ix_fin_despesa_duplicata_despesa` (`NR_DESPESA`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa_idtipo` (
  `IDtDESPESA` int(11) NOT NULL,
  `TIPO_DESPESA` varchar(120) DEFAULT NULL,
  `DESPESA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtDESPESA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa_ocf` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `NR_OCF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_despesa_ocf_despesa` (`NR_DESPESA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_despesa_reldados` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `nCPRA` int(11) DEFAULT NULL,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_despesa_reldados_ncpra` (`nCPRA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_moeda` (
  `cMO` int(11) NOT NULL,
  `MOEDA_ORIGINAL` varchar(60) DEFAULT NULL,
  `SIGLA` varchar(10) DEFAULT NULL,
  `INDICE` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_occ` (
  `NR_OCC` int(11) NOT NULL,
  `OCC` varchar(60) DEFAULT NULL,
  `DT_VAL` date DEFAULT NULL,
  `NR_CTRATO` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `TPAR` int(11) DEFAULT NULL,
  `pOpfi` decimal(9,4) DEFAULT NULL,
  PRIMARY KEY (`NR_OCC`),
  KEY `ix_fin_occ_occ` (`OCC`),
  KEY `ix_fin_occ_contrato` (`NR_CTRATO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_occ_arqpedido_detalhe` (
  `IDocc` int(11) NOT NULL AUTO_INCREMENT,
  `vVDA` decimal(18,6) DEFAULT NULL,
  `vServ` decimal(18,6) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `cFamProd` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `NR_OS` int(11) NOT NULL DEFAULT 0,
  `CODPROD` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_FAT` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `vOC` decimal(18,4) DEFAULT NULL,
  `LSTR` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `SI_IBM` varchar(60) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  PRIMARY KEY (`IDocc`),
  KEY `ix_occ_detalhe_nr_occ` (`NR_OCC`,`cFamProd`,`SPK`),
  KEY `ix_occ_detalhe_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_occ_idtipo` (
  `IDtOC` int(11) NOT NULL,
  `TIPO_OC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtOC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_ocf` (
  `NR_OCF` int(11) NOT NULL,
  `OCF` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `DT_VALOC` date DEFAULT NULL,
  `vOCF` decimal(19,4) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `pOPFI` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `MODFRETE` int(11) DEFAULT NULL,
  `CFRETE` int(11) DEFAULT NULL,
  `CTP` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `MOEDA_ORIGINAL` varchar(20) DEFAULT NULL,
  `TIPO_OPFI` varchar(40) DEFAULT NULL,
  `FORMA_OPFI` varchar(40) DEFAULT NULL,
  `PRAZO_OPFI` varchar(40) DEFAULT NULL,
  `TPAR` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `CCC` int(11) DEFAULT NULL,
  `TPD` int(11) DEFAULT NULL,
  `GRD` int(11) DEFAULT NULL,
  `cGD` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_OCF`),
  KEY `ix_fin_ocf_sit` (`SIT_REG`,`NR_OCF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_ocf_previsao` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OCF` int(11) DEFAULT NULL,
  `PARCELA` int(11) DEFAULT NULL,
  `DT_PCX` date DEFAULT NULL,
  `vPCX` decimal(15,4) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `NR_REGEST` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_ocf_previsao_nr` (`NR_OCF`,`SIT_REG`,`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_opfi_boleto` (
  `NR_BOLETO` int(11) NOT NULL AUTO_INCREMENT,
  `IDtBOLETO` int(11) DEFAULT NULL,
  `NR_FATURA` int(11) DEFAULT NULL,
  `PR_BOL` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_FATURA` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_FATURA`,NULL)) STORED,
  PRIMARY KEY (`NR_BOLETO`),
  UNIQUE KEY `uq_fin_opfi_boleto_ativo` (`ATIVO_FATURA`),
  KEY `ix_fin_opfi_boleto_fatura` (`NR_FATURA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_opfi_despesa_ccredito` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_duplicata` int(11) DEFAULT NULL,
  `NR_CCREDITODEB` int(11) DEFAULT NULL,
  `NR_FATCC` int(11) DEFAULT NULL,
  `NR_ORPAG` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_opfi_despesa_ccredito_duplicata` (`NR_duplicata`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_opfi_despesa_ccredito_cadastro` (
  `NR_CCREDITODEB` int(11) NOT NULL,
  `tBand` varchar(4) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `tpIntegra` varchar(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_CCREDITODEB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_opfi_receita_crpc` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FATURA` int(11) DEFAULT NULL,
  `NR_RCCD` int(11) DEFAULT NULL,
  `cAut` varchar(30) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_opfi_receita_crpc_fatura` (`NR_FATURA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_opfi_receita_crpc_cadastro_cartao` (
  `NR_RCCD` int(11) NOT NULL AUTO_INCREMENT,
  `tBand` varchar(4) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `tpIntegra` varchar(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_RCCD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_receita` (
  `NR_RECEITA` int(11) NOT NULL AUTO_INCREMENT,
  `nFAT` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `vRECEITA` decimal(19,4) DEFAULT NULL,
  `IDtRECEITA` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_FAT` int(11) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `TPAR` int(11) DEFAULT NULL,
  `OBS` varchar(255) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `pOPFI` int(11) DEFAULT NULL,
  `vOrig` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vPag` decimal(19,4) DEFAULT NULL,
  `vTroco` decimal(19,4) DEFAULT NULL,
  `DOCUMENTO` varchar(60) DEFAULT NULL,
  `CTRLE` varchar(20) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  `IDtParc` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_RECEITA`),
  KEY `ix_fin_receita_nfat` (`nFAT`),
  KEY `ix_fin_receita_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_fin_receita_nr_fat` (`NR_FAT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_receita_fatura` (
  `NR_FATURA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_RECEITA` int(11) DEFAULT NULL,
  `NR_PAR` varchar(10) DEFAULT NULL,
  `DUPLICATA` varchar(60) DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` decimal(19,4) DEFAULT NULL,
  `vFATURA` decimal(19,4) DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `vPag` decimal(19,4) DEFAULT NULL,
  `vTroco` decimal(19,4) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_PAR` varchar(24) GENERATED ALWAYS AS (if(`SIT_REG` = 'E' and `NR_PAR` is not null,concat(`NR_RECEITA`,'/',`NR_PAR`),NULL)) STORED,
  PRIMARY KEY (`NR_FATURA`),
  UNIQUE KEY `uq_fin_receita_fatura_ativo` (`ATIVO_PAR`),
  KEY `ix_fin_receita_fatura_receita` (`NR_RECEITA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_receita_relcredito` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_RECEITA` int(11) DEFAULT NULL,
  `NR_PAR` int(11) DEFAULT NULL,
  `DUPLICATA` varchar(30) DEFAULT NULL,
  `DT_VCTO` date DEFAULT NULL,
  `vFATURA` decimal(19,4) DEFAULT NULL,
  `OPERACAO_FINANCEIRA` varchar(120) DEFAULT NULL,
  `NR_FATURA` int(11) DEFAULT NULL,
  `DT_PAGO` date DEFAULT NULL,
  `vPAGO` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_receita_relcredito_nr_receita` (`NR_RECEITA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_tabvalcontrato` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CCSP` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `NR_CTRATO` int(11) DEFAULT NULL,
  `vSERV` decimal(19,4) DEFAULT NULL,
  `vVDA` decimal(19,4) DEFAULT NULL,
  `vFAT` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_tabvalcontrato_ccsp_prod` (`CCSP`,`CODPROD`,`NR_CTRATO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fin_tabvalserv` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CCSP` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `vSERV` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fin_tabvalserv_ccsp_prod` (`CCSP`,`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_crt` (
  `CRT` int(11) NOT NULL,
  `REGIME_TRIBUTARIO` varchar(120) DEFAULT NULL,
  `TICMS` varchar(10) DEFAULT NULL,
  `pSN` decimal(9,4) DEFAULT NULL,
  `pCSOCIAL` decimal(9,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_cofins` (
  `IDcstCOFINS` int(11) NOT NULL,
  `CST_COFINS` varchar(4) DEFAULT NULL,
  `NOME_CSTCOFINS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDcstCOFINS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_cofins_modbc` (
  `modBC_Cofins` char(2) NOT NULL,
  `CALC_COFINS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_Cofins`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_cofins_modbcst` (
  `modBC_CofinsST` char(2) NOT NULL,
  `CALC_COFINSST` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_CofinsST`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_icms` (
  `IDcstICMS` int(11) NOT NULL,
  `CST_ICMS` varchar(4) DEFAULT NULL,
  `NOME_CSTICMS` varchar(255) DEFAULT NULL,
  `TICMS` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDcstICMS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_icms_modbc` (
  `modBC_ICMS` char(2) NOT NULL,
  `MODALIDADE_BC` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_ICMS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_icms_modbcst` (
  `modBC_IST` char(2) NOT NULL,
  `MODALIDADE_BCST` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_IST`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_icms_motdesicms` (
  `motDesonICMS` char(2) NOT NULL,
  `MOTIVO_DesonICMS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`motDesonICMS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_ipi` (
  `IDcstIPI` int(11) NOT NULL,
  `CST_IPI` varchar(4) DEFAULT NULL,
  `NOME_CSTIPI` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDcstIPI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_pis` (
  `IDcstPIS` int(11) NOT NULL,
  `CST_PIS` varchar(4) DEFAULT NULL,
  `NOME_CSTPIS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDcstPIS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_pis_modbc` (
  `modBC_Pis` char(2) NOT NULL,
  `CALC_PIS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_Pis`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_cst_pis_modbcst` (
  `modBC_PisST` char(2) NOT NULL,
  `CALC_PisST` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`modBC_PisST`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_idf_em` (
  `IDF_EM` int(11) NOT NULL,
  `IDENTIFICAO_EMISSOR` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDF_EM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_modelodocfiscal` (
  `IDmDF` int(11) NOT NULL,
  `mDF` int(11) DEFAULT NULL,
  `MODELO_FISCAL` varchar(120) DEFAULT NULL,
  `SEL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDmDF`),
  KEY `MODELO_FISCAL` (`MODELO_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_natoperacao` (
  `ID_NATOPERACAO` int(11) NOT NULL AUTO_INCREMENT,
  `NATUREZA_OPERACAO` varchar(255) DEFAULT NULL,
  `tpNF` int(11) DEFAULT NULL,
  `finNFe` int(11) DEFAULT NULL,
  `CNOP` int(11) DEFAULT NULL,
  `CFOPR_E` int(11) DEFAULT NULL,
  `CFOPR_I` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_NATOPERACAO`),
  KEY `ix_fiscalztr_natoperacao_cnop` (`CNOP`),
  KEY `tpNF` (`tpNF`,`finNFe`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_naturezaopserv` (
  `cNopServ` int(11) NOT NULL,
  `NOME_NATUREZAOP` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cNopServ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfe_danfe` (
  `tpImp` int(11) NOT NULL,
  `TIPO_IMPRESSAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`tpImp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfe_finalidade` (
  `finNFe` int(11) NOT NULL,
  `NOME_FINNFe` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`finNFe`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfe_iddest` (
  `idDest` int(11) NOT NULL,
  `DESTINO_OPERACAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`idDest`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfe_indpres` (
  `indPres` int(11) NOT NULL,
  `INDICADOR_PRESENCA` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`indPres`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfe_tpemis` (
  `tpEmis` int(11) NOT NULL,
  `TIPODE_EMISSAONFe` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`tpEmis`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfse_coddenatop` (
  `cTNopNFSe` int(11) NOT NULL,
  `NOME_CNOPNFSe` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cTNopNFSe`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfse_indexigiss` (
  `indISS` int(11) NOT NULL,
  `INDICADOR` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`indISS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfse_regesptributacao` (
  `cRegTrib` int(11) NOT NULL,
  `NOME_RETNFSe` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRegTrib`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_nfse_tiporps` (
  `IDtRPS` int(11) NOT NULL,
  `TIPO_RPS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRPS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_ofe` (
  `OFE` varchar(10) NOT NULL,
  `IDtOFE` int(11) DEFAULT NULL,
  `OPERACAO_ESPECIFICA` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `cDAF` int(11) DEFAULT NULL,
  PRIMARY KEY (`OFE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_ofe_idtipo` (
  `IDtOFE` int(11) NOT NULL,
  `TIPO_OFE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtOFE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_origem` (
  `orig` char(2) NOT NULL,
  `ORIGEM_MERCADORIA` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`orig`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_sitdf` (
  `IDsitDF` int(11) NOT NULL,
  `SITUACAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDsitDF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_sitfiscal` (
  `SIT_FISCAL` varchar(10) NOT NULL,
  `NOME_SITFISCAL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_sped_tipoitem` (
  `IdTITEN` int(11) NOT NULL,
  `TIPO_ITEM` varchar(120) DEFAULT NULL,
  `TITEN` varchar(4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IdTITEN`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_tldf` (
  `TLDF` varchar(40) NOT NULL,
  `LDF` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`TLDF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_tlf_idtipo` (
  `IDtTLF` int(11) NOT NULL,
  `TIPO_TLF` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtTLF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_tpnf` (
  `tpNF` int(11) NOT NULL,
  `TIPO_NF` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`tpNF`),
  KEY `TIPO_NF` (`TIPO_NF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_unidade_comercial` (
  `IduCOM` int(11) NOT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `NOME_uCOMERCIAL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IduCOM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscalztr_unidade_tributaria` (
  `IduTRIB` int(11) NOT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `NOME_uTRIBUTARIA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IduTRIB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf` (
  `NR_FISCAL` int(11) NOT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `IDF_EM` int(11) DEFAULT NULL,
  `tpNF` int(11) DEFAULT NULL,
  `IDmDF` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `IDsitdf` int(11) DEFAULT NULL,
  `QTD_IPRNF` int(11) DEFAULT NULL,
  `OFE` varchar(10) DEFAULT NULL,
  `TLDF` varchar(40) DEFAULT NULL,
  `nAEF` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CMZ` int(11) DEFAULT NULL,
  `PRNF` int(11) DEFAULT NULL,
  `serie` int(11) DEFAULT NULL,
  `dEmi` date DEFAULT NULL,
  `Versao` varchar(10) DEFAULT NULL,
  `verProc` varchar(40) DEFAULT NULL,
  `tpAmb` int(11) DEFAULT NULL,
  `indPres` int(11) DEFAULT NULL,
  `tpEmis` int(11) DEFAULT NULL,
  `tpImp` int(11) DEFAULT NULL,
  `finNFe` int(11) DEFAULT NULL,
  `idDest` int(11) DEFAULT NULL,
  `indFinal` int(11) DEFAULT NULL,
  `procEmi` int(11) DEFAULT NULL,
  `refnfe` char(1) DEFAULT NULL,
  `indPag` int(11) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `CNOP` int(11) DEFAULT NULL,
  `IDtPRNF` int(11) DEFAULT NULL,
  `DT_LDF` date DEFAULT NULL,
  `DT_VDF` date DEFAULT NULL,
  `dSaiEnt` date DEFAULT NULL,
  `hSaiEnt` time DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `cPART` int(11) DEFAULT NULL,
  `CE` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `vTotProd` decimal(19,4) DEFAULT NULL,
  `vTotNF` decimal(19,4) DEFAULT NULL,
  `vTotFRETE` decimal(19,4) DEFAULT NULL,
  `vTotSEGURO` decimal(19,4) DEFAULT NULL,
  `vTotOUTROS` decimal(19,4) DEFAULT NULL,
  `vTotDESC` decimal(19,4) DEFAULT NULL,
  `vTotBCICMS` decimal(19,4) DEFAULT NULL,
  `vTotICMS` decimal(19,4) DEFAULT NULL,
  `vTotBCIST` decimal(19,4) DEFAULT NULL,
  `vTotIST` decimal(19,4) DEFAULT NULL,
  `vTotICMSDESON` decimal(19,4) DEFAULT NULL,
  `vTotFCP` decimal(19,4) DEFAULT NULL,
  `vTotFCPST` decimal(19,4) DEFAULT NULL,
  `vTotFCPSTRet` decimal(19,4) DEFAULT NULL,
  `vTotIPI` decimal(19,4) DEFAULT NULL,
  `vTotIPIdev` decimal(19,4) DEFAULT NULL,
  `vTotBCPis` decimal(19,4) DEFAULT NULL,
  `vTotPis` decimal(19,4) DEFAULT NULL,
  `vTotPisST` decimal(19,4) DEFAULT NULL,
  `vTotBCCofins` decimal(19,4) DEFAULT NULL,
  `vTotCofins` decimal(19,4) DEFAULT NULL,
  `vTotCofinsST` decimal(19,4) DEFAULT NULL,
  `vTotABTTRIB` decimal(19,4) DEFAULT NULL,
  `vTotTRIB` decimal(19,4) DEFAULT NULL,
  `vTotFCPUF_Dest` decimal(19,4) DEFAULT NULL,
  `vTotICMSUF_Dest` decimal(19,4) DEFAULT NULL,
  `vTotICMSUF_Rem` decimal(19,4) DEFAULT NULL,
  `cUF` int(11) DEFAULT NULL,
  `vTotSERV` decimal(19,4) DEFAULT NULL,
  `vTotVDA` decimal(19,4) DEFAULT NULL,
  `vTotSEGURADO` decimal(19,4) DEFAULT NULL,
  `vTotENTREGA` decimal(19,4) DEFAULT NULL,
  `vTotTRANSP` decimal(19,4) DEFAULT NULL,
  `vTotIIMPORT` decimal(19,4) DEFAULT NULL,
  `TLF` char(1) DEFAULT NULL,
  `AAMM` varchar(6) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `DT_DF` date DEFAULT NULL,
  PRIMARY KEY (`NR_FISCAL`),
  KEY `ix_fiscal_arqlf_spk` (`SPK`,`SIT_REG`),
  KEY `ix_fiscal_arqlf_party` (`IDtRS`,`CRS`),
  KEY `ix_fiscal_arqlf_nr_df` (`NR_DF`),
  KEY `ix_fiscal_arqlf_crs` (`CRS`),
  KEY `ix_fiscal_arqlf_busca` (`SIT_REG`,`tpNF`,`DT_EM`),
  KEY `ix_fiscal_arqlf_dt_nfe` (`DT_NFE`),
  KEY `ix_fiscal_arqlf_cmz` (`CMZ`),
  KEY `ix_fiscal_arqlf_party_em` (`IDtRS`,`CRS`,`DT_EM`),
  KEY `ix_fiscal_arqlf_nr_df_rmr` (`NR_DF`,`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_arqentrada` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_arqentrada_nr_fiscal` (`NR_FISCAL`,`RMR`),
  KEY `ix_fiscal_arqlf_arqentrada_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_arqsaida` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `RMX` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_arqsaida_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_fiscal_arqlf_arqsaida_rmx` (`RMX`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_dadosad` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) NOT NULL,
  `cDAF` int(11) DEFAULT NULL,
  `infAdFisco` text DEFAULT NULL,
  `infAdCpl` text DEFAULT NULL,
  `nDarRef` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_NR_FISCAL` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_FISCAL`,NULL)) STORED,
  PRIMARY KEY (`ID`),
  UNIQUE KEY `uq_fiscal_arqlf_dadosad_ativo` (`ATIVO_NR_FISCAL`),
  KEY `ix_fiscal_arqlf_dadosad_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_import` (
  `NR_FISCAL` int(11) NOT NULL,
  `vTotBC_IImport` decimal(19,4) DEFAULT NULL,
  `vTotDespAdu` decimal(19,4) DEFAULT NULL,
  `vIOF` decimal(19,4) DEFAULT NULL,
  `vTotIImport` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfe_proprio` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `DT_DF` date DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `CF_RNF` int(11) DEFAULT NULL,
  `DT_RNF` date DEFAULT NULL,
  `HR_RNF` time DEFAULT NULL,
  `CF_LNF` int(11) DEFAULT NULL,
  `DT_LNF` date DEFAULT NULL,
  `HR_LNF` time DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_nfe_proprio_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_nfe_proprio_nr_df` (`NR_DF`),
  KEY `ix_fiscal_arqlf_nfe_proprio_nr_df` (`NR_DF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfe_proprio_chave` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_DF` int(11) DEFAULT NULL,
  `CHAVE` varchar(44) DEFAULT NULL,
  `cDV` int(11) DEFAULT NULL,
  `cNF` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_nfe_proprio_chave_nr_df` (`NR_DF`),
  KEY `ix_nfe_proprio_chave_chave` (`CHAVE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfe_terceiro` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `IDdDFe` int(11) DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `DT_DF` date DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_nfe_terceiro_nr_fiscal` (`NR_FISCAL`,`NR_DF`),
  KEY `ix_nfe_terceiro_nr_df` (`NR_DF`),
  KEY `ix_nfe_terceiro_iddfe` (`IDdDFe`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfe_terceiro_chave` (
  `IDdDFe` int(11) NOT NULL,
  `CHAVE` varchar(44) DEFAULT NULL,
  `cDV` int(11) DEFAULT NULL,
  `cNF` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDdDFe`),
  KEY `ix_nfe_terceiro_chave_chave` (`CHAVE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfse` (
  `PR_NFSe` int(11) NOT NULL,
  `nFAT` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `St_NFSe` varchar(2) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDF_EM` int(11) DEFAULT NULL,
  `DT_LDF` date DEFAULT NULL,
  `DT_VDF` date DEFAULT NULL,
  `RPS` int(11) DEFAULT NULL,
  `cNopServ` int(11) DEFAULT NULL,
  `cTNopNFSe` int(11) DEFAULT NULL,
  `cListServ` varchar(10) DEFAULT NULL,
  `indISS` int(11) DEFAULT NULL,
  `cRegTrib` int(11) DEFAULT NULL,
  `pISS` decimal(9,4) DEFAULT NULL,
  `vTotBC_ISS` decimal(19,4) DEFAULT NULL,
  `vTotIss` decimal(19,4) DEFAULT NULL,
  `vTotIssRet` decimal(19,4) DEFAULT NULL,
  `vTotDeducao` decimal(19,4) DEFAULT NULL,
  `vTotDescCond` decimal(19,4) DEFAULT NULL,
  `vTotDescInCond` decimal(19,4) DEFAULT NULL,
  `vTotOutros_Serv` decimal(19,4) DEFAULT NULL,
  `vTotBC_IRRF` decimal(19,4) DEFAULT NULL,
  `vTotIRRF` decimal(19,4) DEFAULT NULL,
  `pCSLL` decimal(9,4) DEFAULT NULL,
  `vTotCSLL` decimal(19,4) DEFAULT NULL,
  `vTotCSLLRet` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vTotPis` decimal(19,4) DEFAULT NULL,
  `vTotPisRet` decimal(19,4) DEFAULT NULL,
  `pCofins` decimal(9,4) DEFAULT NULL,
  `vTotCofins` decimal(19,4) DEFAULT NULL,
  `vTotCofinsRet` decimal(19,4) DEFAULT NULL,
  `vTotBC_PrevRet` decimal(19,4) DEFAULT NULL,
  `vTotPrevRet` decimal(19,4) DEFAULT NULL,
  `dCompet` date DEFAULT NULL,
  `cVerifica` varchar(60) DEFAULT NULL,
  `IDTAG` varchar(60) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `CF_EM` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  PRIMARY KEY (`PR_NFSe`),
  KEY `ix_fiscal_arqlf_nfse_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_fiscal_arqlf_nfse_nfat` (`nFAT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfseter_terceiro` (
  `NR_LCDF` int(11) NOT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_NFSe` int(11) DEFAULT NULL,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `nLDesp` int(11) DEFAULT NULL,
  `DT_NFSe` date DEFAULT NULL,
  `IDF_EM` int(11) DEFAULT NULL,
  `DT_LDF` date DEFAULT NULL,
  `DT_VDF` date DEFAULT NULL,
  `RPS_terc` varchar(30) DEFAULT NULL,
  `RETNFSe` varchar(2) DEFAULT NULL,
  `cNopServ` int(11) DEFAULT NULL,
  `cTNopNFSe` int(11) DEFAULT NULL,
  `cListServ` varchar(10) DEFAULT NULL,
  `indISS` int(11) DEFAULT NULL,
  `cRegTrib` int(11) DEFAULT NULL,
  `vTotFat` decimal(19,4) DEFAULT NULL,
  `vTotBC_ISS` decimal(19,4) DEFAULT NULL,
  `pISS` decimal(9,4) DEFAULT NULL,
  `vTotIss` decimal(19,4) DEFAULT NULL,
  `vTotIssRet` decimal(19,4) DEFAULT NULL,
  `vTotDeducao` decimal(19,4) DEFAULT NULL,
  `vTotDescCond` decimal(19,4) DEFAULT NULL,
  `vTotDescInCond` decimal(19,4) DEFAULT NULL,
  `vTotOutros_Serv` decimal(19,4) DEFAULT NULL,
  `vTotBC_IRRF` decimal(19,4) DEFAULT NULL,
  `vTotIRRF` decimal(19,4) DEFAULT NULL,
  `pIRPJ` decimal(9,4) DEFAULT NULL,
  `vTotCSLL` decimal(19,4) DEFAULT NULL,
  `vTotRetCSLL` decimal(19,4) DEFAULT NULL,
  `pCSLL` decimal(9,4) DEFAULT NULL,
  `vTotPis` decimal(19,4) DEFAULT NULL,
  `vTotRetPis` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vTotCofins` decimal(19,4) DEFAULT NULL,
  `vTotRetCofins` decimal(19,4) DEFAULT NULL,
  `pCofins` decimal(9,4) DEFAULT NULL,
  `vTotBC_RetPrev` decimal(19,4) DEFAULT NULL,
  `vTotRetPrev` decimal(19,4) DEFAULT NULL,
  `dCompet` date DEFAULT NULL,
  `cVerifica` varchar(60) DEFAULT NULL,
  `St_NFSe` varchar(2) DEFAULT NULL,
  `IDTAG` varchar(60) DEFAULT NULL,
  `vTotRet` decimal(19,4) DEFAULT NULL,
  `vTotNFSe` decimal(19,4) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `CF_EM` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  PRIMARY KEY (`NR_LCDF`),
  KEY `ix_nfseter_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_nfseter_nr_nfse` (`NR_NFSe`),
  KEY `ix_nfseter_nr_despesa` (`NR_DESPESA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfseter_terceiro_rps` (
  `RPS_terc` varchar(30) NOT NULL,
  `IDtRPS` int(11) DEFAULT NULL,
  `cNopServ` int(11) DEFAULT NULL,
  `QTD` decimal(19,4) DEFAULT NULL,
  `SERIE` varchar(10) DEFAULT NULL,
  `OUTRAS_INFORMACOES` varchar(255) DEFAULT NULL,
  `Descricao_Servico` text DEFAULT NULL,
  `TsSimNao` char(1) DEFAULT NULL,
  `cObra` varchar(30) DEFAULT NULL,
  `cArte` varchar(30) DEFAULT NULL,
  `NR_LOTE` int(11) DEFAULT NULL,
  `nPrcRPS` varchar(60) DEFAULT NULL,
  `SLRPS` varchar(10) DEFAULT NULL,
  `MSG_ALERTA` varchar(255) DEFAULT NULL,
  `MENSAGEM_ALERTA` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RPS_terc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfse_proprio` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `PR_NFSe` int(11) DEFAULT NULL,
  `NR_NFSe` int(11) DEFAULT NULL,
  `DT_NFSe` date DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_nfse_proprio_pr` (`PR_NFSe`),
  KEY `ix_nfse_proprio_nr` (`NR_NFSe`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfse_proprio_rps` (
  `RPS` int(11) NOT NULL,
  `IDtRPS` int(11) DEFAULT NULL,
  `cNopServ` int(11) DEFAULT NULL,
  `QTD` decimal(19,4) DEFAULT NULL,
  `SERIE` varchar(10) DEFAULT NULL,
  `OUTRAS_INFORMACOES` varchar(255) DEFAULT NULL,
  `Descricao_Servico` text DEFAULT NULL,
  `TsSimNao` char(1) DEFAULT NULL,
  `cObra` varchar(30) DEFAULT NULL,
  `cArte` varchar(30) DEFAULT NULL,
  `NR_LOTE` int(11) DEFAULT NULL,
  `nPrcRPS` varchar(60) DEFAULT NULL,
  `SLRPS` varchar(10) DEFAULT NULL,
  `MSG_ALERTA` varchar(255) DEFAULT NULL,
  `MENSAGEM_ALERTA` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RPS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_nfse_terceiro` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `PR_NFSe` int(11) DEFAULT NULL,
  `NR_NFSe` int(11) DEFAULT NULL,
  `DT_NFSe` date DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_nfse_terceiro_nr` (`NR_NFSe`),
  KEY `ix_nfse_terceiro_nr_df` (`NR_DF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_referencia` (
  `NR_FISCAL` int(11) NOT NULL,
  `ITEM` int(11) NOT NULL,
  `Tipo_RefDF` varchar(20) DEFAULT NULL,
  `CHAVE` varchar(44) DEFAULT NULL,
  `cDV` char(1) DEFAULT NULL,
  `cUF` varchar(2) DEFAULT NULL,
  `AAMM` varchar(4) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `mDF` varchar(4) DEFAULT NULL,
  `SERIE` varchar(4) DEFAULT NULL,
  `nNF` int(11) DEFAULT NULL,
  `NUM_DOC` int(11) DEFAULT NULL,
  `DT_DOC` date DEFAULT NULL,
  `nECF` int(11) DEFAULT NULL,
  `nCOO` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_FISCAL`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_ref_prnf` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) NOT NULL,
  `ORDEM_COMPRA` varchar(60) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CTRL` varchar(20) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `DT_CTRL` date DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_ref_prnf_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_relnota` (
  `IDpRNF` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `infAdProd` text DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(3) DEFAULT NULL,
  `pST` decimal(9,4) DEFAULT NULL,
  `vAbtNTrib` decimal(19,4) DEFAULT NULL,
  `FCP` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `NR_IMO` int(11) DEFAULT NULL,
  `NR_INS` int(11) DEFAULT NULL,
  `ID_INSUMO` int(11) DEFAULT NULL,
  `ATIVO_IMO` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_IMO`,NULL)) STORED,
  `ATIVO_INSUMO` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`ID_INSUMO`,NULL)) STORED,
  `RMR` int(11) DEFAULT NULL,
  `C_PROD` varchar(20) DEFAULT NULL,
  `CODIGO` varchar(60) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `vUNITARIO` decimal(19,4) DEFAULT NULL,
  `vTOTAL` decimal(19,4) DEFAULT NULL,
  PRIMARY KEY (`IDpRNF`),
  UNIQUE KEY `uq_fiscal_arqlf_relnota_item` (`NR_FISCAL`,`ITEM`),
  UNIQUE KEY `uq_relnota_maodeobra` (`NR_FISCAL`,`ATIVO_IMO`),
  UNIQUE KEY `uq_relnota_insumo` (`NR_FISCAL`,`ATIVO_INSUMO`),
  KEY `ix_fiscal_arqlf_relnota_rmr` (`RMR`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_relnota_import` (
  `IDpRNF` int(11) NOT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `vBC_IImport` decimal(19,4) DEFAULT NULL,
  `vDespAdu` decimal(19,4) DEFAULT NULL,
  `vIimport` decimal(19,4) DEFAULT NULL,
  `vIOF` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDpRNF`),
  KEY `ix_relnota_import_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp` (
  `IDTransp` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ModFrete` int(11) DEFAULT NULL,
  `cFRETE` int(11) DEFAULT NULL,
  `cTP` int(11) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `vTotServ` decimal(19,4) DEFAULT NULL,
  `vTotBC_RetIcms` decimal(19,4) DEFAULT NULL,
  `pIcmsRet` decimal(9,4) DEFAULT NULL,
  `vIcmsRet` decimal(19,4) DEFAULT NULL,
  `cMunFG` int(11) DEFAULT NULL,
  `RNTC` varchar(20) DEFAULT NULL,
  `Placa` varchar(10) DEFAULT NULL,
  `UF_Placa` char(2) DEFAULT NULL,
  `Reboque` varchar(60) DEFAULT NULL,
  `Vagao` varchar(20) DEFAULT NULL,
  `balsa` varchar(20) DEFAULT NULL,
  `cMTransp` int(11) DEFAULT NULL,
  `UF_Ret` char(2) DEFAULT NULL,
  PRIMARY KEY (`IDTransp`),
  KEY `ix_fiscal_arqlf_transp_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp_ctrlr` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDTransp` int(11) NOT NULL,
  `IDtCTRLR` int(11) DEFAULT NULL,
  `TTCM` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_transp_ctrlr_idtransp` (`IDTransp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp_ctrls` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDTransp` int(11) NOT NULL,
  `IDtCTRLS` int(11) DEFAULT NULL,
  `TTCM` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_transp_ctrls_idtransp` (`IDTransp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp_portador` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDTransp` int(11) NOT NULL,
  `CNPJ` varchar(18) DEFAULT NULL,
  `CPF` varchar(14) DEFAULT NULL,
  `TRANSPORTADOR` varchar(150) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `cMun` int(11) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_transp_portador_idtransp` (`IDTransp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp_vol` (
  `IDvolume` int(11) NOT NULL AUTO_INCREMENT,
  `IDTransp` int(11) DEFAULT NULL,
  `IDtEMB` int(11) DEFAULT NULL,
  `QTD_VOL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `MARCA` varchar(60) DEFAULT NULL,
  `ESPECIE_VOL` varchar(60) DEFAULT NULL,
  `cEspvol` int(11) DEFAULT NULL,
  `nVOL` varchar(60) DEFAULT NULL,
  `dimensao_vol` varchar(60) DEFAULT NULL,
  `PESO_LIQUIDO` decimal(15,3) DEFAULT NULL,
  `PESO_BRUTO` decimal(15,3) DEFAULT NULL,
  PRIMARY KEY (`IDvolume`),
  KEY `ix_fiscal_arqlf_transp_vol_idtransp` (`IDTransp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqlf_transp_vol_lacres` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDvolume` int(11) DEFAULT NULL,
  `QTD_VOL` int(11) DEFAULT NULL,
  `MARCA` varchar(60) DEFAULT NULL,
  `ESPECIE_VOL` varchar(60) DEFAULT NULL,
  `nVOL` varchar(60) DEFAULT NULL,
  `PESO_LIQUIDO` decimal(15,3) DEFAULT NULL,
  `PESO_BRUTO` decimal(15,3) DEFAULT NULL,
  `VOL_TOTAL` int(11) DEFAULT NULL,
  `VOL_NF` int(11) DEFAULT NULL,
  `COMPROVANTE` varchar(60) DEFAULT NULL,
  `NR_LACRE` varchar(30) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqlf_transp_vol_lacres_volume` (`IDvolume`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqsf` (
  `nAEF` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `AAMM` varchar(4) DEFAULT NULL,
  `IDtTLF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nAEF`),
  KEY `ix_fiscal_arqsf_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqsf_aef` (
  `nAEF` int(11) NOT NULL,
  `AAMM` varchar(4) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nAEF`),
  KEY `ix_fiscal_arqsf_aef_spk` (`SPK`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqsf_relnota` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `IDpRNF` int(11) DEFAULT NULL,
  `COD_INF_ITEM` varchar(20) DEFAULT NULL,
  `IND_MOV` varchar(2) DEFAULT NULL,
  `CFOP_E` varchar(10) DEFAULT NULL,
  `cCAC` varchar(20) DEFAULT NULL,
  `vCONTABIL` decimal(19,4) DEFAULT NULL,
  `cVF_ICMS` varchar(4) DEFAULT NULL,
  `vBC_CRED_ICMS` decimal(19,4) DEFAULT NULL,
  `vBC_DEB_ICMS` decimal(19,4) DEFAULT NULL,
  `vCRED_ICMS` decimal(19,4) DEFAULT NULL,
  `vDEB_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vCRED_ICMS_OP` decimal(19,4) DEFAULT NULL,
  `vDEB_ICMS_OP` decimal(19,4) DEFAULT NULL,
  `pSN` decimal(9,4) DEFAULT NULL,
  `vCRED_ICMS_SN` decimal(19,4) DEFAULT NULL,
  `vDEB_ICMS_SN` decimal(19,4) DEFAULT NULL,
  `VL_BC_ICMS` decimal(19,4) DEFAULT NULL,
  `ALIQ_ICMS` decimal(9,4) DEFAULT NULL,
  `VL_ICMS` decimal(19,4) DEFAULT NULL,
  `VL_BC_ICMS_ST` decimal(19,4) DEFAULT NULL,
  `ALIQ_ST` decimal(9,4) DEFAULT NULL,
  `VL_ICMS_ST` decimal(19,4) DEFAULT NULL,
  `cVF_IPI` varchar(4) DEFAULT NULL,
  `vBC_CRED_IPI` decimal(19,4) DEFAULT NULL,
  `vBC_DEB_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vCRED_IPI` decimal(19,4) DEFAULT NULL,
  `vDEB_IPI` decimal(19,4) DEFAULT NULL,
  `VL_BC_IPI` decimal(19,4) DEFAULT NULL,
  `ALIQ_IPI` decimal(9,4) DEFAULT NULL,
  `VL_IPI` decimal(19,4) DEFAULT NULL,
  `CL_EMQ` varchar(10) DEFAULT NULL,
  `VL_UNID` decimal(19,4) DEFAULT NULL,
  `QUANT_PAD` decimal(19,4) DEFAULT NULL,
  `cVF_PIS` varchar(4) DEFAULT NULL,
  `vBC_CRED_PIS` decimal(19,4) DEFAULT NULL,
  `vBC_DEB_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vCRED_PIS` decimal(19,4) DEFAULT NULL,
  `vDEB_PIS` decimal(19,4) DEFAULT NULL,
  `VL_BC_PIS` decimal(19,4) DEFAULT NULL,
  `ALIQ_PIS` decimal(9,4) DEFAULT NULL,
  `VL_PIS` decimal(19,4) DEFAULT NULL,
  `QTD_BC_PIS` decimal(19,4) DEFAULT NULL,
  `VL_BC_PIS_ST` decimal(19,4) DEFAULT NULL,
  `VL_PIS_ST` decimal(19,4) DEFAULT NULL,
  `cVF_COFINS` varchar(4) DEFAULT NULL,
  `vBC_CRED_COFINS` decimal(19,4) DEFAULT NULL,
  `vBC_DEB_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCRED_COFINS` decimal(19,4) DEFAULT NULL,
  `vDEB_COFINS` decimal(19,4) DEFAULT NULL,
  `VL_BC_COFINS` decimal(19,4) DEFAULT NULL,
  `ALIQ_COFINS` decimal(9,4) DEFAULT NULL,
  `VL_COFINS` decimal(19,4) DEFAULT NULL,
  `QTD_BC_COFINS` decimal(19,4) DEFAULT NULL,
  `VL_BC_COFINS_ST` decimal(19,4) DEFAULT NULL,
  `VL_COFINS_ST` decimal(19,4) DEFAULT NULL,
  `FCP` decimal(19,4) DEFAULT NULL,
  `VL_FCP_UF_DEST` decimal(19,4) DEFAULT NULL,
  `VL_ICMS_UF_DEST` decimal(19,4) DEFAULT NULL,
  `VL_ICMS_UF_REM` decimal(19,4) DEFAULT NULL,
  `VL_ABAT_NT` decimal(19,4) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqsf_relnota_nr_fiscal` (`NR_FISCAL`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_arqxml_entrada` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `VNRXML` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_arqxml_entrada_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfentrada` (
  `NR_LFE` int(11) NOT NULL AUTO_INCREMENT,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `DT_RECM` date DEFAULT NULL,
  `DT_RCTO` date DEFAULT NULL,
  `DT_FIM` date DEFAULT NULL,
  `TIPO_RS` varchar(10) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `OC` varchar(30) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_LFE`),
  KEY `ix_fiscal_lfentrada_rmr` (`RMR`),
  KEY `ix_fiscal_lfentrada_dt_nfe` (`DT_NFE`),
  KEY `ix_fiscal_lfentrada_dt_recm` (`DT_RECM`),
  KEY `ix_fiscal_lfentrada_dt_rcto` (`DT_RCTO`),
  KEY `ix_fiscal_lfentrada_spk` (`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfentrada_detalhe` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_LFE` int(11) NOT NULL,
  `C_PROD` varchar(20) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_lfentrada_detalhe_nr_lfe` (`NR_LFE`),
  KEY `ix_fiscal_lfentrada_detalhe_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqativo` (
  `IDPROD` int(11) NOT NULL AUTO_INCREMENT,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDPROD`),
  KEY `ix_fiscal_lfrelestqativo_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqconsumo` (
  `IDPROD` int(11) NOT NULL AUTO_INCREMENT,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDPROD`),
  KEY `ix_fiscal_lfrelestqconsumo_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqmprima` (
  `IDPROD` int(11) NOT NULL AUTO_INCREMENT,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDPROD`),
  KEY `ix_fiscal_lfrelestqmprima_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqserv` (
  `IDPROD` int(11) NOT NULL AUTO_INCREMENT,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDPROD`),
  KEY `ix_fiscal_lfrelestqserv_rmr` (`RMR`),
  KEY `ix_fiscal_lfrelestqserv_ctrl_interno` (`CTRL_INTERNO`),
  KEY `ix_fiscal_lfrelestqserv_serie_peca` (`SERIE_PECA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqvda` (
  `CODPROD` int(11) DEFAULT NULL,
  `IDLESTQ` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDPROD` int(11) NOT NULL AUTO_INCREMENT,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `nVDA` int(11) DEFAULT NULL,
  `nCPRA` int(11) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `nLOTE` varchar(30) DEFAULT NULL,
  `CTRLE` varchar(20) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  PRIMARY KEY (`IDPROD`),
  KEY `ix_fiscal_lfrelestqvda_prod` (`CODPROD`,`IDLESTQ`,`SPK`),
  KEY `ix_fiscal_lfrelestqvda_rmr` (`RMR`,`CODPROD`,`SPK`),
  KEY `ix_fiscal_lfrelestqvda_nvda` (`nVDA`),
  KEY `ix_fiscal_lfrelestqvda_ncpra` (`nCPRA`,`C_PECA`),
  KEY `ix_fiscal_lfrelestqvda_serie_peca` (`SERIE_PECA`),
  KEY `ix_fiscal_lfrelestqvda_idlestq` (`IDLESTQ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelestqvda_os` (
  `ID_LINK` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `IDPROD` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINK`),
  KEY `ix_lfrelestqvda_os_os` (`NR_OS`),
  KEY `ix_lfrelestqvda_os_idprod` (`IDPROD`),
  KEY `ix_lfrelestqvda_os_spk` (`SPK`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelretorno` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `RMR` int(11) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `vNFE` decimal(19,4) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `DM` varchar(30) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `IDpRnf` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `CS` int(11) DEFAULT NULL,
  `DT_RECM` date DEFAULT NULL,
  `DT_RCTO` date DEFAULT NULL,
  `TIPO_RS` varchar(10) DEFAULT NULL,
  `CODIGO` varchar(60) DEFAULT NULL,
  `SIT_FAT` char(1) DEFAULT NULL,
  `NDF` char(1) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `OC` varchar(30) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `SF` varchar(10) DEFAULT NULL,
  `SIT_FISCAL` varchar(10) DEFAULT NULL,
  `NR_NFS` int(11) DEFAULT NULL,
  `DT_NFS` date DEFAULT NULL,
  `NR_NFFATURA` int(11) DEFAULT NULL,
  `DT_NFFATURA` date DEFAULT NULL,
  `NR_NFSERV` int(11) DEFAULT NULL,
  `NR_FAT` int(11) DEFAULT NULL,
  `DT_FAT` date DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `DT_DF` date DEFAULT NULL,
  `mDF` varchar(10) DEFAULT NULL,
  `NF_SAIDA` int(11) DEFAULT NULL,
  `NFE` int(11) DEFAULT NULL,
  `DT_AGORCA` date DEFAULT NULL,
  `DT_AGPRONTA` date DEFAULT NULL,
  `NOME_PRODUTO` varchar(150) DEFAULT NULL,
  `C_PROD` varchar(20) DEFAULT NULL,
  `vUNITARIO` decimal(19,4) DEFAULT NULL,
  `OS_UTIL` int(11) DEFAULT NULL,
  `SERIE_UTIL` varchar(60) DEFAULT NULL,
  `CTRLI_UTIL` varchar(30) DEFAULT NULL,
  `OS_AS` int(11) DEFAULT NULL,
  `SERIE_AS` varchar(60) DEFAULT NULL,
  `CTRLI_AS` varchar(30) DEFAULT NULL,
  `PRAZO` varchar(20) DEFAULT NULL,
  `RE` varchar(20) DEFAULT NULL,
  `RMD` varchar(20) DEFAULT NULL,
  `DEVM` varchar(20) DEFAULT NULL,
  `SIT_RSVA` varchar(10) DEFAULT NULL,
  `NRL` int(11) DEFAULT NULL,
  `ITEM_NF` int(11) DEFAULT NULL,
  `SIT_TITULO` varchar(10) DEFAULT NULL,
  `SIT_ENTRADA` varchar(10) DEFAULT NULL,
  `SIT_PRE` varchar(10) DEFAULT NULL,
  `REGISTRO` varchar(30) DEFAULT NULL,
  `DIR` varchar(30) DEFAULT NULL,
  `DAR` varchar(30) DEFAULT NULL,
  `DER` varchar(30) DEFAULT NULL,
  `SETOR` int(11) DEFAULT NULL,
  `SPGIBM` varchar(30) DEFAULT NULL,
  `PGIBM` int(11) DEFAULT NULL,
  `VEM_IBM` varchar(30) DEFAULT NULL,
  `SI_IBM` varchar(30) DEFAULT NULL,
  `NR_CM` int(11) DEFAULT NULL,
  `DT_CM` date DEFAULT NULL,
  `NR_ERM` int(11) DEFAULT NULL,
  `DT_ERM` date DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_lfrelretorno_nr_os` (`NR_OS`,`SIT_REG`,`CCSP`),
  KEY `ix_fiscal_lfrelretorno_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_fiscal_lfrelretorno_dt_recm` (`DT_RECM`),
  KEY `ix_fiscal_lfrelretorno_crs_recm` (`CRS`,`DT_RECM`),
  KEY `ix_fiscal_lfrelretorno_cmz_recm` (`CMZ`,`DT_RECM`),
  KEY `ix_fiscal_lfrelretorno_dt_rcto` (`DT_RCTO`),
  KEY `ix_fiscal_lfrelretorno_dt_nfe` (`DT_NFE`),
  KEY `ix_fiscal_lfrelretorno_ccsp` (`CCSP`,`NR_OS`,`SIT_REG`,`TIPO_RS`,`CRS`,`CMZ`,`NR_NFE`,`DT_NFE`,`RAZAO_SOCIAL`),
  KEY `ix_fiscal_lfrelretorno_rmr` (`RMR`,`SIT_REG`),
  KEY `ix_fiscal_lfrelretorno_crs` (`CRS`,`SIT_REG`,`DT_NFE`),
  KEY `ix_fiscal_lfrelretorno_crs_em` (`CRS`,`SIT_REG`,`DT_EM`),
  KEY `ix_fiscal_lfrelretorno_cmz` (`CMZ`,`SIT_REG`,`DT_NFE`),
  KEY `ix_fiscal_lfrelretorno_codprod` (`CODPROD`,`SIT_REG`),
  KEY `ix_fiscal_lfrelretorno_dt_em` (`DT_EM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfrelvenda` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `NR_RECEBIMENTO` int(11) DEFAULT NULL,
  `C_PECA` varchar(60) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(15,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fiscal_lfrelvenda_rmr` (`RMR`),
  KEY `ix_fiscal_lfrelvenda_recebimento` (`NR_RECEBIMENTO`,`C_PECA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_lfsaida_pedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `RMX` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `RMX` (`RMX`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_rf` (
  `NR_RF` int(11) NOT NULL AUTO_INCREMENT,
  `NCM` int(11) DEFAULT NULL,
  `UF_Orig` char(2) DEFAULT NULL,
  `UF_Dest` char(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_RF`),
  KEY `ix_fiscal_rf_ncm` (`NCM`,`UF_Orig`,`UF_Dest`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_rf_dadosad_fisco` (
  `cDAF` int(11) NOT NULL,
  `DADOS_ADFISCO` text DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cDAF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fiscal_rf_icms_alqi` (
  `ID_ALQI` int(11) NOT NULL AUTO_INCREMENT,
  `NR_RF` int(11) NOT NULL,
  `pICMS_ORIG` decimal(9,4) DEFAULT NULL,
  `pICMS_Dest` decimal(9,4) DEFAULT NULL,
  `pICMS_Int` decimal(9,4) DEFAULT NULL,
  PRIMARY KEY (`ID_ALQI`),
  KEY `ix_fiscal_rf_icms_alqi_rf` (`NR_RF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fluxo_trabalho` (
  `NR_FLUXO` int(11) NOT NULL AUTO_INCREMENT,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `COMENTARIO` varchar(255) DEFAULT NULL,
  `STATUS_FLX` varchar(60) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CFS` int(11) DEFAULT NULL,
  `IDflx` int(11) DEFAULT NULL,
  `CF_FLX` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_FLUXO`),
  KEY `ix_fluxo_trabalho_ctrl` (`CTRL`,`NR_CTRL`),
  KEY `ix_fluxo_trabalho_pke` (`PKE`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `fornecedor` (
  `CRS` int(11) NOT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `CELULAR` varchar(20) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ibm_processos` (
  `CP_IBM` int(11) NOT NULL,
  `PS_IBM` varchar(120) DEFAULT NULL,
  `SELS` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CP_IBM`),
  KEY `ix_ibm_processos_ps_ibm` (`PS_IBM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `icm` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IMPOSTO` varchar(20) DEFAULT NULL,
  `ALIQUOTA` decimal(7,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_icm_imposto` (`IMPOSTO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `imprcorreio` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `NR_MSG` int(11) DEFAULT NULL,
  `STATUS` varchar(20) DEFAULT NULL,
  `NOME_EMITENTE` varchar(120) DEFAULT NULL,
  `DT_EM` varchar(20) DEFAULT NULL,
  `HORA` varchar(10) DEFAULT NULL,
  `ASSUNTO` varchar(150) DEFAULT NULL,
  `SIT_SERV` char(1) DEFAULT NULL,
  `NOME_REDATOR` varchar(120) DEFAULT NULL,
  `CF` int(11) DEFAULT NULL,
  `TEXTO` varchar(255) DEFAULT NULL,
  `NOME_USUARIO` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_imprcorreio_ccuvnt` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `impr_relatorio` (
  `cCUVNT` int(11) NOT NULL,
  `DT_I` date DEFAULT NULL,
  `DT_F` date DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `PRODUTO` varchar(150) DEFAULT NULL,
  `QT_ENVIO` int(11) DEFAULT NULL,
  `QT_ENVIORP` int(11) DEFAULT NULL,
  `QT_ENVIOGSV` int(11) DEFAULT NULL,
  `QT_TOTALDEV` int(11) DEFAULT NULL,
  `QT_DEVRP` int(11) DEFAULT NULL,
  `QT_DEVRPOK` int(11) DEFAULT NULL,
  `QT_DEVRPOK_SDEF` int(11) DEFAULT NULL,
  `QT_DEVRPORCA` int(11) DEFAULT NULL,
  `QT_DEVGAR` int(11) DEFAULT NULL,
  `QT_DEVGARNDF` int(11) DEFAULT NULL,
  `QT_DEVGARGV` int(11) DEFAULT NULL,
  `QT_DEVPERDA` int(11) DEFAULT NULL,
  `QT_DEVDIVID` int(11) DEFAULT NULL,
  `QT_DEVSCRAP` int(11) DEFAULT NULL,
  `QT_DEVBAD` int(11) DEFAULT NULL,
  `QT_DEVDEV` int(11) DEFAULT NULL,
  `QT_DEVDEVRP` int(11) DEFAULT NULL,
  `QT_DEVDEVGA` int(11) DEFAULT NULL,
  `QT_TOTALSERV` int(11) DEFAULT NULL,
  `QT_TOTALREP` int(11) DEFAULT NULL,
  `QT_TOTALREPRP` int(11) DEFAULT NULL,
  `QT_REPOK` int(11) DEFAULT NULL,
  `QT_REPOK_SDEF` int(11) DEFAULT NULL,
  `QT_REPORCA` int(11) DEFAULT NULL,
  `QT_TOTALREPGSV` int(11) DEFAULT NULL,
  `QT_REPNDF` int(11) DEFAULT NULL,
  `QT_REPGAR` int(11) DEFAULT NULL,
  `QT_REPPERDA` int(11) DEFAULT NULL,
  `QT_REPDIVID` int(11) DEFAULT NULL,
  `QT_REPSCRAP` int(11) DEFAULT NULL,
  `QT_REPBAD` int(11) DEFAULT NULL,
  `QT_REPDEV` int(11) DEFAULT NULL,
  `QT_REPDEVRP` int(11) DEFAULT NULL,
  `QT_REPDEVGA` int(11) DEFAULT NULL,
  `QT_PDTE` int(11) DEFAULT NULL,
  `IDC_YIELD` double DEFAULT NULL,
  `IDC_YIELDGROSS` double DEFAULT NULL,
  `IDC_YIELDNET` int(11) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `impr_relveldo` (
  `cCUVNT` int(11) NOT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `DT_I` date DEFAULT NULL,
  `DT_F` date DEFAULT NULL,
  `IQI` varchar(30) DEFAULT NULL,
  `QTDAD` int(11) DEFAULT NULL,
  `QTDAP` int(11) DEFAULT NULL,
  `QTDRP` int(11) DEFAULT NULL,
  `IQEX` varchar(30) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ind_insumos` (
  `NR_INS` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OP` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_INS`),
  KEY `ix_ind_insumos_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ind_insumos_arqpedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_INS` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `ORIG` char(2) DEFAULT NULL,
  `IdTITEN` int(11) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `pRedBC_icms` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `IDcstCofins` int(11) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_ind_insumos_arqpedido_nr_ins` (`NR_INS`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ind_maodeobra` (
  `NR_IMO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `NR_OP` int(11) DEFAULT NULL,
  `vTotMaoObra` decimal(19,4) DEFAULT NULL,
  `vTotProd` decimal(19,4) DEFAULT NULL,
  `vTotNF` decimal(19,4) DEFAULT NULL,
  `vTotDesc` decimal(19,4) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `vTotBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vTotICMS` decimal(19,4) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vTotBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vTotIPI` decimal(19,4) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `vTotBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPis` decimal(9,4) DEFAULT NULL,
  `vTotPIS` decimal(19,4) DEFAULT NULL,
  `IDcstCofins` int(11) DEFAULT NULL,
  `vTotBC_Cofins` decimal(19,4) DEFAULT NULL,
  `pCofins` decimal(9,4) DEFAULT NULL,
  `vTotCofins` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_IMO`),
  KEY `ix_ind_maodeobra_nr_fiscal` (`NR_FISCAL`),
  KEY `ix_ind_maodeobra_nr_op` (`NR_OP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ind_op` (
  `NR_OP` int(11) NOT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_OP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `item_trava` (
  `TABELA` varchar(64) NOT NULL,
  `DOCUMENTO` bigint(20) NOT NULL,
  `ITEM_PEDIDO` int(11) NOT NULL,
  `ULTIMO_ITEM` int(11) NOT NULL DEFAULT 0,
  `QT_USO` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`TABELA`,`DOCUMENTO`,`ITEM_PEDIDO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `morvan_arquivo_veldo` (
  `NR_ICQ` int(11) NOT NULL AUTO_INCREMENT,
  `TIPO_ICQ` varchar(20) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `OBSERVACAO` text DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_ICQ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `morvan_arquivo_veldo_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_ICQ` int(11) DEFAULT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `IDPROD` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `OBS` text DEFAULT NULL,
  `PICQ` char(1) DEFAULT NULL,
  `CF_CQ` int(11) DEFAULT NULL,
  `DT_CQ` date DEFAULT NULL,
  `HR_CQ` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  UNIQUE KEY `ix_veldo_detalhe_icq` (`NR_ICQ`,`ITEM`),
  KEY `ix_veldo_detalhe_os` (`NR_OS`),
  KEY `ix_veldo_detalhe_idprod` (`IDPROD`,`SPK`),
  KEY `ix_veldo_detalhe_spk` (`SPK`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `morvan_os_analisefalha` (
  `ID_ANALISE` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `PAFG` int(11) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `SMPG` varchar(5) DEFAULT NULL,
  `DOA` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_ANALISE`),
  KEY `ix_morvan_os_analisefalha_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `morvan_relatorio_numero` (
  `cREL` int(11) NOT NULL,
  `NR_RELATORIO` int(11) NOT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cREL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os` (
  `NR_OS` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `PATRIMONIO` varchar(60) DEFAULT NULL,
  `SERIAL_CLIENTE` varchar(60) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `DM` varchar(30) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NR_NFE` int(11) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  PRIMARY KEY (`NR_OS`),
  KEY `ix_os_ctrl_interno` (`CTRL_INTERNO`),
  KEY `ix_os_serie_peca` (`SERIE_PECA`),
  KEY `ix_os_serial_cliente` (`SERIAL_CLIENTE`),
  KEY `ix_os_rmr` (`RMR`),
  KEY `ix_os_codprod` (`CODPROD`),
  KEY `ix_os_ccsp` (`CCSP`),
  KEY `ix_os_dt_em` (`DT_EM`,`CODPROD`,`CTRL_INTERNO`,`SERIE_PECA`,`PN_CLIENTE`),
  KEY `ix_os_nr_nfe` (`NR_NFE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osvda` (
  `OSVDA` int(11) NOT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`OSVDA`),
  KEY `ix_osvda_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osvda_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OSVDA` int(11) DEFAULT NULL,
  `OSVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `vCPECA` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `QTD_DEV` decimal(19,4) DEFAULT NULL,
  `QTD_SPE` decimal(19,4) DEFAULT NULL,
  `QTD_BAIXA` decimal(19,4) DEFAULT NULL,
  `QTD_SALDO` decimal(19,4) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_OSVDA` (`NR_OSVDA`,`ITEM`),
  KEY `OSVDA` (`OSVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osvda_stp_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_STP` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_STP` (`NR_STP`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osvda_stp_arqpedido_reldados` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDpOSVDA` int(11) NOT NULL,
  `IDpSTP` int(11) NOT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_osvda_stp_reldados_osvda` (`IDpOSVDA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_conta` (
  `CCSP` int(11) NOT NULL,
  `TP_DEBITO` varchar(40) DEFAULT NULL,
  `CONTA` varchar(100) DEFAULT NULL,
  `NOME_CCSP` varchar(120) DEFAULT NULL,
  `CS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CCSP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_ctrlrp` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `SRCTRL` int(11) DEFAULT NULL,
  `NOME_SRCTRL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_osztr_ctrlrp_srctrl` (`SRCTRL`),
  KEY `ix_osztr_ctrlrp_nome` (`NOME_SRCTRL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_dm` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_DM` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_reserva` (
  `RE` int(11) NOT NULL,
  `NOME_RESERVA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_reserva_tipo` (
  `RMD` int(11) NOT NULL,
  `NOME_RMD` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RMD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_servico` (
  `CS` int(11) NOT NULL,
  `NOME_SERVICO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CS`),
  KEY `NOME_SERVICO` (`NOME_SERVICO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_sititem` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `SIT_ITEM` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_sitos` (
  `SIT_OS` int(11) NOT NULL,
  `SITUACAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_OS`),
  KEY `SITUACAO` (`SITUACAO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_sitproduto` (
  `S_PROD` int(11) NOT NULL,
  `SITUACAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`S_PROD`),
  KEY `SITUACAO` (`SITUACAO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_situacaoserv` (
  `STS` int(11) NOT NULL,
  `NOME_STS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`STS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_solucaotecnica` (
  `CTR` int(11) NOT NULL,
  `NOME_CTR` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CTR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_spr` (
  `SPR` int(11) NOT NULL,
  `SITUACAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SPR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_stctrls` (
  `STCTRLS` int(11) NOT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`STCTRLS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_stdev` (
  `StDEV` int(11) NOT NULL,
  `ST_DEV` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`StDEV`),
  KEY `ST_DEV` (`ST_DEV`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_sts` (
  `STS` int(11) NOT NULL,
  `NOME_STS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`STS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `osztr_tipodevolucao` (
  `DEVM` int(11) NOT NULL,
  `NOME_DEVM` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`DEVM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_posicao` (
  `NR_OS` int(11) NOT NULL,
  `CF_TEC` int(11) DEFAULT NULL,
  `CF_IG` int(11) DEFAULT NULL,
  `DT_IG` date DEFAULT NULL,
  `HR_IG` varchar(8) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `S_PROD` int(11) DEFAULT NULL,
  `SIT_OS` int(11) DEFAULT NULL,
  `StDEV` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CF_CQA` int(11) DEFAULT NULL,
  `DT_CQA` date DEFAULT NULL,
  `HR_CQA` time DEFAULT NULL,
  `CF_CQR` int(11) DEFAULT NULL,
  `DT_CQR` date DEFAULT NULL,
  `HR_CQR` time DEFAULT NULL,
  `CF_EMB` int(11) DEFAULT NULL,
  `DT_EMB` date DEFAULT NULL,
  `HR_EMB` time DEFAULT NULL,
  `DT_DISPO` date DEFAULT NULL,
  `HR_DISPO` time DEFAULT NULL,
  PRIMARY KEY (`NR_OS`),
  KEY `ix_os_arquivo_posicao_spk` (`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_restricao` (
  `ID_RSTR` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `PN_DIVERGE` varchar(60) DEFAULT NULL,
  `CODPROD_DIV` int(11) DEFAULT NULL,
  `CF_RSTR` int(11) DEFAULT NULL,
  `DT_RSTR` date DEFAULT NULL,
  `HR_RSTR` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `RSTR` varchar(60) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `MSG_RSTR` varchar(255) DEFAULT NULL,
  `SIT_RSTR` int(11) DEFAULT NULL,
  `RM` char(1) DEFAULT NULL,
  `MG` char(1) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  PRIMARY KEY (`ID_RSTR`),
  KEY `ix_os_arquivo_restricao_nr_os` (`NR_OS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_restricao_posicao` (
  `ID_RSTRPOS` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `VEM_IBM` varchar(60) DEFAULT NULL,
  `CF_RSTR` int(11) DEFAULT NULL,
  `DT_RSTR` date DEFAULT NULL,
  `HR_RSTR` varchar(8) DEFAULT NULL,
  `NR_LACRE` varchar(30) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `DT_PVEM` date DEFAULT NULL,
  `CF_SVEM` int(11) DEFAULT NULL,
  `DT_SVEM` date DEFAULT NULL,
  `HR_SVEM` time DEFAULT NULL,
  `CF_IVEM` int(11) DEFAULT NULL,
  `DT_IVEM` date DEFAULT NULL,
  `HR_IVEM` time DEFAULT NULL,
  `CF_ERI` int(11) DEFAULT NULL,
  `DT_ERI` date DEFAULT NULL,
  `HR_ERI` time DEFAULT NULL,
  `CF_TRI` int(11) DEFAULT NULL,
  `DT_TRI` date DEFAULT NULL,
  `HR_TRI` time DEFAULT NULL,
  `CF_PRI` int(11) DEFAULT NULL,
  `DT_PRI` date DEFAULT NULL,
  `HR_PRI` time DEFAULT NULL,
  PRIMARY KEY (`ID_RSTRPOS`),
  KEY `ix_os_arquivo_restricao_posicao_nr_os` (`NR_OS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_restricao_rstr` (
  `RSTR` int(11) NOT NULL,
  `NOME_RSTR` varchar(120) DEFAULT NULL,
  `IDsitem` int(11) DEFAULT NULL,
  `SEL_SC` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RSTR`),
  KEY `ix_os_arquivo_restricao_rstr_nome` (`NOME_RSTR`),
  KEY `ix_os_arquivo_restricao_rstr_idsitem` (`IDsitem`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_servico` (
  `NR_OS` int(11) NOT NULL,
  `TDA` char(1) DEFAULT NULL,
  `OBS_DEFAPRESENTADO` varchar(1000) DEFAULT NULL,
  `OBS_CONCLUIR` varchar(1000) DEFAULT NULL,
  `STS` int(11) DEFAULT NULL,
  `CTR` int(11) DEFAULT NULL,
  `NDF` varchar(60) DEFAULT NULL,
  `CTRLS` varchar(10) DEFAULT NULL,
  `CTRLEPF` varchar(10) DEFAULT NULL,
  `NR_CTRLEPF` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `DT_EM` date DEFAULT NULL,
  `DT_RECM` date DEFAULT NULL,
  `DT_RCTO` date DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `TIPO_RS` varchar(10) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `SIT_OS` char(1) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `CS` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `OC` varchar(30) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `OBS_DEFMENCIONADO` varchar(1000) DEFAULT NULL,
  `CODIGO_TECNICO` int(11) DEFAULT NULL,
  PRIMARY KEY (`NR_OS`),
  KEY `ix_os_arquivo_servico_ctrl` (`CTRLS`,`NR_CTRLEPF`),
  KEY `ix_os_arquivo_servico_nr_ctrlepf` (`NR_CTRLEPF`),
  KEY `ix_os_arquivo_servico_sit_em` (`SIT_OS`,`TIPO_RS`,`DT_EM`,`CRS`,`CMZ`,`NR_NFE`,`PARTNUMBER`,`SIT_ITEM`,`CCSP`,`CTR`,`CS`),
  KEY `ix_os_arquivo_servico_dt_recm` (`DT_RECM`),
  KEY `ix_os_arquivo_servico_dt_rcto` (`DT_RCTO`),
  KEY `ix_os_arquivo_servico_dt_nfe` (`DT_NFE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_servico_reldetalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `STATUS` varchar(200) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `IDUS` char(1) DEFAULT NULL,
  `OBSERVACAO` text DEFAULT NULL,
  `STS` int(11) DEFAULT NULL,
  `CTR` int(11) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  UNIQUE KEY `ix_os_servico_reldetalhe_os` (`NR_OS`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_arquivo_servico_relfichatecnica` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `CF_TEC` int(11) DEFAULT NULL,
  `DT_ITEC` date DEFAULT NULL,
  `HR_ITEC` varchar(8) DEFAULT NULL,
  `DT_FTEC` date DEFAULT NULL,
  `HR_FTEC` varchar(8) DEFAULT NULL,
  `TOT_HORA` int(11) DEFAULT NULL,
  `SPR` int(11) DEFAULT NULL,
  `CF_ICQ` int(11) DEFAULT NULL,
  `DT_ICQ` date DEFAULT NULL,
  `HR_ICQ` varchar(8) DEFAULT NULL,
  `PICQ` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_os_fichatecnica_os` (`NR_OS`,`SIT_REG`,`SPR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf` (
  `NR_CTRLEPF` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `IDtCTRLEPF` int(11) DEFAULT NULL,
  `SIT_PAG` int(11) DEFAULT NULL,
  `sREP` varchar(30) DEFAULT NULL,
  `OBS_ENVIOSTEC` text DEFAULT NULL,
  `NR_ENVIO` int(11) DEFAULT NULL,
  `cCSF` int(11) DEFAULT NULL,
  `NR_RMT` int(11) DEFAULT NULL,
  `DT_RMT` date DEFAULT NULL,
  `PROTOCOLO` varchar(60) DEFAULT NULL,
  `FORNECEDOR_INFORMOU` varchar(255) DEFAULT NULL,
  `DT_POS` date DEFAULT NULL,
  `HR_POS` varchar(8) DEFAULT NULL,
  `Prze` int(11) DEFAULT NULL,
  `DT_PRZ` date DEFAULT NULL,
  `vSERV` decimal(18,6) DEFAULT NULL,
  `vDESCONTO` decimal(18,6) DEFAULT NULL,
  `vTerz` decimal(18,6) DEFAULT NULL,
  `vFRETE` decimal(18,6) DEFAULT NULL,
  `vOUTROS` decimal(18,6) DEFAULT NULL,
  `vDesc` decimal(18,6) DEFAULT NULL,
  `vFATURA` decimal(18,6) DEFAULT NULL,
  `DESCRICAO_SERVOFICINA` text DEFAULT NULL,
  `SIT_ORCA` varchar(10) DEFAULT NULL,
  `DT_VAL` date DEFAULT NULL,
  `PRZ_ORCA` int(11) DEFAULT NULL,
  `OBSORCAMENTO` text DEFAULT NULL,
  `DT_ORCA` date DEFAULT NULL,
  `HR_ORCA` varchar(8) DEFAULT NULL,
  `CF_ORCA` int(11) DEFAULT NULL,
  `CLIENTE_INFORMOU` varchar(255) DEFAULT NULL,
  `DT_PCLI` date DEFAULT NULL,
  `HR_PCLI` varchar(8) DEFAULT NULL,
  `DOCUMENTO` varchar(60) DEFAULT NULL,
  `RMR` int(11) DEFAULT NULL,
  `NR_NFR` int(11) DEFAULT NULL,
  `DT_NFR` date DEFAULT NULL,
  `NR_DESPESA` int(11) DEFAULT NULL,
  `mDFat` int(11) DEFAULT NULL,
  `NR_NFFat` int(11) DEFAULT NULL,
  `DT_NFFat` date DEFAULT NULL,
  `CF_IPFOR` int(11) DEFAULT NULL,
  `DT_IPFOR` date DEFAULT NULL,
  `HR_IPFOR` varchar(8) DEFAULT NULL,
  `CF_IPCLI` int(11) DEFAULT NULL,
  `DT_IPCLI` date DEFAULT NULL,
  `HR_IPCLI` varchar(8) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_CTRLEPF`),
  KEY `ix_os_ctrlepf_nr_os` (`NR_OS`,`SIT_REG`),
  KEY `ix_os_ctrlepf_nr_rmt` (`NR_RMT`),
  KEY `ix_os_ctrlepf_nr_envio` (`NR_ENVIO`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_envio` (
  `NR_ENVIO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CTRLEPF` int(11) DEFAULT NULL,
  `IDtENVIO` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `NR_RMT` int(11) DEFAULT NULL,
  `DT_RMT` date DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_ENVIO`),
  KEY `ix_os_ctrlepf_envio_ctrlepf` (`NR_CTRLEPF`),
  KEY `ix_os_ctrlepf_envio_nr_rmt` (`NR_RMT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_envio_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_ENVIO` int(11) DEFAULT NULL,
  `NR_RMT` int(11) DEFAULT NULL,
  `IDtCTRLEPF` int(11) DEFAULT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `ix_os_ctrlepf_envio_detalhe_envio` (`NR_ENVIO`),
  KEY `ix_os_ctrlepf_envio_detalhe_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_idtipo` (
  `IDtCTRLEPF` int(11) NOT NULL,
  `TIPO_CTRLEPF` varchar(120) DEFAULT NULL,
  `CTRLEPF` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtCTRLEPF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_prevtec` (
  `NR_PRTF` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CTRLEPF` int(11) DEFAULT NULL,
  `DT_INFO` date DEFAULT NULL,
  `FORNECEDOR_INFO` varchar(120) DEFAULT NULL,
  `cMinfo` int(11) DEFAULT NULL,
  `DT_PRTF` date DEFAULT NULL,
  `OBS_PRTF` text DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_PRTF`),
  KEY `ix_os_ctrlepf_prevtec_ctrlepf` (`NR_CTRLEPF`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_rmt` (
  `NR_RMT` int(11) NOT NULL,
  `RME` int(11) DEFAULT NULL,
  `RMX` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `MODFRETE` int(11) DEFAULT NULL,
  `cFRETE` int(11) DEFAULT NULL,
  `cTP` int(11) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_RMT`),
  KEY `ix_os_ctrlepf_rmt_rme` (`RME`),
  KEY `ix_os_ctrlepf_rmt_rmx` (`RMX`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_rmt_pedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_RMT` int(11) NOT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_os_ctrlepf_rmt_pedido_rmt` (`NR_RMT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_rmt_pedido_reldados` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_RMT` int(11) NOT NULL,
  `CTRLE` varchar(10) DEFAULT NULL,
  `NR_CTRLE` int(11) DEFAULT NULL,
  `CTRLEPF` varchar(10) DEFAULT NULL,
  `NR_CTRLEPF` int(11) DEFAULT NULL,
  `NR_ENVIO` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_os_ctrlepf_rmt_reldados_rmt` (`NR_RMT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_sitorca` (
  `SIT_ORCA` varchar(10) NOT NULL,
  `SITUACAO_ORCA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_ORCA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_ztrccsf` (
  `cCSF` int(11) NOT NULL,
  `CONTA_SERFOR` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cCSF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_ctrlepf_ztrposreparo` (
  `sREP` varchar(30) NOT NULL,
  `POSICAO_REPARO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`sREP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_defeito` (
  `cDEF` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_DEFEITO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cDEF`),
  KEY `ix_os_defeito_nome` (`NOME_DEFEITO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_disponivel` (
  `ID_DISPO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `RMR` int(11) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `OCC` int(11) DEFAULT NULL,
  `CS` int(11) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `IBM_52S` varchar(22) DEFAULT NULL,
  `DT_DISPO` date DEFAULT NULL,
  `HR_DISPO` varchar(8) DEFAULT NULL,
  `SDISP` char(1) DEFAULT NULL,
  `SIT_OS` int(11) DEFAULT NULL,
  `DM` varchar(30) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `PE` char(1) DEFAULT NULL,
  `S_EMB` char(1) DEFAULT NULL,
  `SE` char(1) DEFAULT NULL,
  `SRE` char(1) DEFAULT NULL,
  `SEXP` char(1) DEFAULT NULL,
  `OS_AS` int(11) DEFAULT NULL,
  `SIT_FAT` char(1) DEFAULT NULL,
  `PPS` char(1) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `RME` int(11) DEFAULT NULL,
  `RMX` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ATIVO_OS` int(11) GENERATED ALWAYS AS (if(`SIT_REG` = 'E',`NR_OS`,NULL)) STORED,
  PRIMARY KEY (`ID_DISPO`),
  UNIQUE KEY `uq_os_disponivel_ativo` (`ATIVO_OS`),
  KEY `ix_os_disponivel_os` (`NR_OS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_fichaentrada` (
  `NRFE` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `NR_OS` int(11) NOT NULL,
  `NR_SD` varchar(30) DEFAULT NULL,
  `OBS_FENTRADA` varchar(255) DEFAULT NULL,
  `ME1` varchar(10) DEFAULT NULL,
  `ME2` varchar(10) DEFAULT NULL,
  `ME3` varchar(10) DEFAULT NULL,
  `ME4` varchar(10) DEFAULT NULL,
  `ME5` varchar(10) DEFAULT NULL,
  `ME6` varchar(10) DEFAULT NULL,
  `ME7` varchar(10) DEFAULT NULL,
  `ME8` varchar(10) DEFAULT NULL,
  `TP_SERV` varchar(20) DEFAULT NULL,
  `PRAZO_AGSERV` varchar(20) DEFAULT NULL,
  `DT_PASV` date DEFAULT NULL,
  `HR_PASV` time DEFAULT NULL,
  `NR_NFCPRA` varchar(30) DEFAULT NULL,
  `DT_CPRA` date DEFAULT NULL,
  `LOJA` varchar(60) DEFAULT NULL,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `FD` varchar(30) DEFAULT NULL,
  `FOTO` varchar(120) DEFAULT NULL,
  `TDM` char(1) DEFAULT NULL,
  `CDEF` int(11) DEFAULT NULL,
  `OBS_DEFMENCIONADO` varchar(255) DEFAULT NULL,
  `OBS_PENDENCIA` varchar(255) DEFAULT NULL,
  `DT_ATPD` date DEFAULT NULL,
  `DT_PRPD` date DEFAULT NULL,
  `FILIAL_CLI` varchar(60) DEFAULT NULL,
  `CLIENTE_CLI` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NRFE`),
  KEY `ix_os_fichaentrada_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_fichaentrada_ibm` (
  `NRFE` int(11) NOT NULL,
  `IBM_52S` varchar(60) DEFAULT NULL,
  `CDI_TIPO` varchar(10) DEFAULT NULL,
  `CDI_REF` varchar(60) DEFAULT NULL,
  `CDI_FIL` varchar(60) DEFAULT NULL,
  `CDI_MATR` varchar(60) DEFAULT NULL,
  `CDI_RECPCAO` char(1) DEFAULT NULL,
  `CDI_DIVID` char(1) DEFAULT NULL,
  `FILIAL_CLI` varchar(60) DEFAULT NULL,
  `CLIENTE_CLI` varchar(60) DEFAULT NULL,
  `DEFEITO_IBM` varchar(255) DEFAULT NULL,
  `BOD` varchar(7) DEFAULT NULL,
  `LCD` varchar(7) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NRFE`),
  KEY `ix_os_fichaentrada_ibm_52s` (`IBM_52S`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_infoservice` (
  `ID_INFO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `STATUS_INFO` varchar(60) DEFAULT NULL,
  `INFORMACAO` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_INFO`),
  KEY `ix_os_infoservice_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_laudotecnico` (
  `ID_LAUDO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `CF_TEC` int(11) DEFAULT NULL,
  `DT_TEC` date DEFAULT NULL,
  `HR_TEC` time DEFAULT NULL,
  `CHK1` char(1) DEFAULT NULL,
  `CHK2` char(1) DEFAULT NULL,
  `CHK3` char(1) DEFAULT NULL,
  `CHK4` char(1) DEFAULT NULL,
  `DETALHE` varchar(255) DEFAULT NULL,
  `OBSERVACAO` text DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LAUDO`),
  KEY `ix_os_laudotecnico_nr_os` (`NR_OS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_orca` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) NOT NULL,
  `vSERV` decimal(19,4) DEFAULT NULL,
  `vPECA` decimal(19,4) DEFAULT NULL,
  `vFAT` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_os_orca_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_posicao_veldo` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_OS` int(11) DEFAULT NULL,
  `DT_CTRL` date DEFAULT NULL,
  `TIPO_RS` varchar(10) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTA` int(11) DEFAULT NULL,
  `QTAP` int(11) DEFAULT NULL,
  `QTRP` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_os_posicao_veldo_dt_ctrl` (`DT_CTRL`),
  KEY `ix_os_posicao_veldo_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_produto` (
  `C_PROD` varchar(20) NOT NULL,
  `NOME_PRODUTO` varchar(150) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `FOTO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`C_PROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_serie_trava` (
  `SERIE_PECA` varchar(60) NOT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  PRIMARY KEY (`SERIE_PECA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `os_veldo_rp` (
  `NR_OS` int(11) NOT NULL,
  `TC` char(1) DEFAULT NULL,
  `CODIGO` int(11) DEFAULT NULL,
  `DT_CQR` date DEFAULT NULL,
  `HR_CQR` varchar(8) DEFAULT NULL,
  `CF_CQR` int(11) DEFAULT NULL,
  `CF_TEC` int(11) DEFAULT NULL,
  `OBSERVACAO` text DEFAULT NULL,
  `SRCTRL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `relatorio_serviço` (
  `cCUVNT` int(11) NOT NULL,
  `ITEM` int(11) NOT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `C_PROD` varchar(20) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `OBSDEFMENCIONADO` varchar(1000) DEFAULT NULL,
  `TDA` char(1) DEFAULT NULL,
  `OBSDEFAPRESENTADO` varchar(1000) DEFAULT NULL,
  `OBSCONCLUIR` varchar(1000) DEFAULT NULL,
  `STS` int(11) DEFAULT NULL,
  `CTR` int(11) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `relatorio_veldo` (
  `cCUVNT` int(11) NOT NULL,
  `ITEM` int(11) NOT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `QTA` int(11) DEFAULT NULL,
  `QTR` int(11) DEFAULT NULL,
  `IQPN` double DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `DT_RECM` date DEFAULT NULL,
  `DT_FIM` date DEFAULT NULL,
  `OC` varchar(30) DEFAULT NULL,
  `C_PROD` varchar(20) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `DIAS` int(11) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `relatorio_yield` (
  `cCUVNT` int(11) NOT NULL,
  `ID` int(11) NOT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `QTDE_ENVIADO` int(11) DEFAULT NULL,
  `QTDE_ENVIADORP` int(11) DEFAULT NULL,
  `QTDE_ENVIADOGS` int(11) DEFAULT NULL,
  `QTDE_PDTE` int(11) DEFAULT NULL,
  `QTDE_REPARADO` int(11) DEFAULT NULL,
  `QTDE_GOOD19` int(11) DEFAULT NULL,
  `QTDE_GOOD21` int(11) DEFAULT NULL,
  `QTDE_GOOD4` int(11) DEFAULT NULL,
  `QTDE_GOOD23` int(11) DEFAULT NULL,
  `QTDE_SCRAP` int(11) DEFAULT NULL,
  `QTDE_DIVID` int(11) DEFAULT NULL,
  `QTDE_BAD` int(11) DEFAULT NULL,
  `QTDE_DEV` int(11) DEFAULT NULL,
  `QTDE_PERDA` int(11) DEFAULT NULL,
  `QTDE_DEVGS` int(11) DEFAULT NULL,
  `QTDE_DEVRP` int(11) DEFAULT NULL,
  `IYIELD` double DEFAULT NULL,
  `IYIELDGROSS` double DEFAULT NULL,
  `IYIELDNET` double DEFAULT NULL,
  `IDREP` double DEFAULT NULL,
  `IDQE` double DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`,`ID`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `relnota` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CODIGO` varchar(60) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `ORIG` char(2) DEFAULT NULL,
  `CST_ICMS` varchar(4) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `vUNITARIO` decimal(19,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_relnota_nr_fiscal` (`NR_FISCAL`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `relprenotadetalhe` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `CODIGO` varchar(60) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `CTRLI_ADECLI` varchar(30) DEFAULT NULL,
  `SERIE_ADECLI` varchar(60) DEFAULT NULL,
  `OS_ADECLI` int(11) DEFAULT NULL,
  `RMD` int(11) DEFAULT NULL,
  `OS_UTIL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_relprenotadetalhe_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `rh_justificativa_idtipo` (
  `IDtJRH` int(11) NOT NULL,
  `TIPO_JUSTIFICATIVA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtJRH`),
  KEY `TIPO_JUSTIFICATIVA` (`TIPO_JUSTIFICATIVA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `rh_justificativa_motivo` (
  `MotJRH` int(11) NOT NULL,
  `IDtJRH` int(11) NOT NULL,
  `MOTIVO_JUSTIFICATIVA` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`MotJRH`),
  KEY `IDtJRH` (`IDtJRH`,`SIT_REG`),
  KEY `MOTIVO_JUSTIFICATIVA` (`MOTIVO_JUSTIFICATIVA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sisini_acesso` (
  `ID_ACESSO` int(11) NOT NULL AUTO_INCREMENT,
  `CUS` int(11) NOT NULL,
  `USUARIO` varchar(60) NOT NULL,
  `ACESSO` varchar(255) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `HR_ATUA` varchar(10) DEFAULT NULL,
  `NA_SHA` int(11) DEFAULT NULL,
  `P_SIS` char(1) DEFAULT NULL,
  `P_ESTQ` char(1) DEFAULT NULL,
  `P_FIN` char(1) DEFAULT NULL,
  `P_VDA` char(1) DEFAULT NULL,
  `P_ADM` char(1) DEFAULT NULL,
  `P_FISCAL` char(1) DEFAULT NULL,
  `P_MORVAN` char(1) DEFAULT NULL,
  `P_SGI` char(1) DEFAULT NULL,
  `P_CPRA` char(1) DEFAULT NULL,
  `P_DER` char(1) DEFAULT NULL,
  `P_SERV` char(1) DEFAULT NULL,
  `P_SPED` char(1) DEFAULT NULL,
  `P_FATLOG` char(1) DEFAULT NULL,
  `P_CONTAB` char(1) DEFAULT NULL,
  `P_FERR` char(1) DEFAULT NULL,
  `P_CHFABR` char(1) DEFAULT NULL,
  `NIVEL_ACESSO` varchar(20) DEFAULT NULL,
  `P_LRMR` char(1) DEFAULT NULL,
  `N_SUP` char(1) DEFAULT NULL,
  `CF_ATUA` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `USUARIO_ATIVO` varchar(60) CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin GENERATED ALWAYS AS (if(`SIT_REG` = 'E',ucase(`USUARIO`),NULL)) VIRTUAL,
  PRIMARY KEY (`ID_ACESSO`),
  UNIQUE KEY `USUARIO_ATIVO` (`USUARIO_ATIVO`),
  KEY `USUARIO` (`USUARIO`,`SIT_REG`),
  KEY `CUS` (`CUS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_agenda` (
  `NR_CONTATO` int(11) NOT NULL AUTO_INCREMENT,
  `CF` int(11) NOT NULL,
  `DT_CADE` date DEFAULT NULL,
  `DT_ATUALIZACAO` date DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(120) NOT NULL DEFAULT '',
  `APELIDO` varchar(60) NOT NULL DEFAULT '',
  `TIPO_CONTATO` char(1) NOT NULL DEFAULT '',
  `ENDERECO` varchar(150) NOT NULL DEFAULT '',
  `CEP` varchar(9) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `ESTADO` varchar(2) DEFAULT NULL,
  `DDD` varchar(4) DEFAULT NULL,
  `FAX` varchar(9) DEFAULT NULL,
  `teleFONE` varchar(9) DEFAULT NULL,
  `CELULAR` varchar(9) DEFAULT NULL,
  `BIP` varchar(15) DEFAULT NULL,
  `EMAIL` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`NR_CONTATO`),
  KEY `ix_sis_agenda_cf` (`CF`,`APELIDO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_correio` (
  `NR_MSG` int(11) NOT NULL AUTO_INCREMENT,
  `cUS_Dest` int(11) DEFAULT NULL,
  `IDtREMT` int(11) DEFAULT NULL,
  `NOME_REDATOR` varchar(120) DEFAULT NULL,
  `NOME_EMITENTE` varchar(150) DEFAULT NULL,
  `ASSUNTO` varchar(150) DEFAULT NULL,
  `TEXTO` text DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `sMSG` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_MSG`),
  KEY `ix_sis_correio_dest` (`cUS_Dest`,`SIT_REG`,`SPK`),
  KEY `ix_sis_correio_spk` (`SPK`),
  KEY `ix_sis_correio_sit_reg` (`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_correio_arqposicao` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_MSG` int(11) NOT NULL,
  `DT_LER` date DEFAULT NULL,
  `HR_LER` time DEFAULT NULL,
  `DT_ARQ` date DEFAULT NULL,
  `HR_ARQ` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  UNIQUE KEY `ux_sis_correio_arqposicao_msg` (`NR_MSG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_correio_idremetente` (
  `IDtREMT` int(11) NOT NULL,
  `TIPO_REMETENTE` varchar(60) DEFAULT NULL,
  `SEL` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtREMT`),
  KEY `SEL` (`SEL`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_correio_statusmsg` (
  `sMSG` int(11) NOT NULL,
  `STATUS_MSG` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`sMSG`),
  KEY `STATUS_MSG` (`STATUS_MSG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_funcionario` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CF` int(11) NOT NULL,
  `NOME` varchar(120) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(120) DEFAULT NULL,
  `STATUS` char(1) DEFAULT NULL,
  `SETOR` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NOME_FUNCIONARIO` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_sis_funcionario_cf` (`CF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_gerserv` (
  `NR_GERSERV` int(11) NOT NULL AUTO_INCREMENT,
  `STATUS` varchar(20) DEFAULT NULL,
  `NOME_REDATOR` varchar(120) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HORA` time DEFAULT NULL,
  `CF` int(11) DEFAULT NULL,
  `TP_SERV` varchar(20) DEFAULT NULL,
  `ACAO` varchar(60) DEFAULT NULL,
  `CODIGO_TAREFA` int(11) DEFAULT NULL,
  `TEXTO` varchar(255) DEFAULT NULL,
  `NOME_USUARIO` varchar(120) DEFAULT NULL,
  `NOME_EMITENTE` varchar(120) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `TIPO_RS` varchar(20) DEFAULT NULL,
  `ESPECIE_RS` varchar(40) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  PRIMARY KEY (`NR_GERSERV`),
  KEY `ix_sis_gerserv_cf_spk` (`CF`,`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto` (
  `CODPROD` int(11) NOT NULL AUTO_INCREMENT,
  `CODIGO` varchar(60) DEFAULT NULL,
  `NOME_PRODUTO` varchar(255) DEFAULT NULL,
  `DESCRICAO` varchar(200) DEFAULT NULL,
  `NOME_INVERTIDO` varchar(255) GENERATED ALWAYS AS (reverse(`NOME_PRODUTO`)) VIRTUAL,
  `TC` char(1) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `CFABR` int(11) DEFAULT NULL,
  `CMAR` int(11) DEFAULT NULL,
  `cMODE` int(11) DEFAULT NULL,
  `cFamProd` int(11) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `ORIG` smallint(6) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `IdTITEN` int(11) DEFAULT NULL,
  `IduCOM` int(11) DEFAULT NULL,
  `COD_ITEM` varchar(60) DEFAULT NULL,
  `cEAN` varchar(20) DEFAULT NULL,
  `cEANTrib` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CODPROD`),
  KEY `ix_sis_produto_nome` (`SIT_REG`,`TC`,`NOME_PRODUTO`),
  KEY `ix_sis_produto_nome_invertido` (`SIT_REG`,`TC`,`NOME_INVERTIDO`),
  KEY `ix_sis_produto_nome_qualquer` (`NOME_PRODUTO`),
  KEY `ix_sis_produto_codigo` (`CODIGO`),
  KEY `ix_sis_produto_fabr` (`CFABR`),
  KEY `ix_sis_produto_marca` (`CMAR`),
  KEY `ix_sis_produto_modelo` (`cMODE`),
  KEY `ix_sis_produto_familia` (`cFamProd`),
  KEY `ix_sis_produto_setor` (`cSetor`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque` (
  `CODPROD` int(11) NOT NULL,
  `CTIT` int(11) DEFAULT NULL,
  `cCATEG` int(11) DEFAULT NULL,
  `CGRP` int(11) DEFAULT NULL,
  `CPE` int(11) DEFAULT NULL,
  `CG` int(11) DEFAULT NULL,
  `SPE` int(11) DEFAULT NULL,
  `EV` char(1) DEFAULT NULL,
  `EC` char(1) DEFAULT NULL,
  `ER` char(1) DEFAULT NULL,
  `EA` char(1) DEFAULT NULL,
  `EP` char(1) DEFAULT NULL,
  `PARTNUMBER` varchar(60) DEFAULT NULL,
  `PN_OEM` varchar(60) DEFAULT NULL,
  `PN_PADRAO` varchar(60) DEFAULT NULL,
  `CT_VAL` char(1) DEFAULT NULL,
  PRIMARY KEY (`CODPROD`),
  KEY `ix_sis_produto_estoque_partnumber` (`PARTNUMBER`),
  KEY `ix_sis_produto_estoque_titulo` (`CTIT`),
  KEY `ix_sis_produto_estoque_categoria` (`cCATEG`),
  KEY `ix_sis_produto_estoque_grupo` (`CGRP`),
  KEY `ix_sis_produto_estoque_producao` (`CPE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoqueztr_garantia` (
  `CG` int(11) NOT NULL,
  `GARANTIA` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`CG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoqueztr_producao` (
  `CPE` int(11) NOT NULL,
  `NOME_PRODUCAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CPE`),
  KEY `ix_sis_produto_estoqueztr_producao_nome` (`NOME_PRODUCAO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoqueztr_spe` (
  `SPE` int(11) NOT NULL,
  `SITUACAO` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`SPE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_cad_categoria` (
  `cCATEG` int(11) NOT NULL AUTO_INCREMENT,
  `CATEGORIA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cCATEG`),
  KEY `ix_sis_produto_estoque_cad_categoria_nome` (`CATEGORIA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_cad_grupo` (
  `cGRP` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_GRUPO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cGRP`),
  KEY `ix_sis_produto_estoque_cad_grupo_nome` (`NOME_GRUPO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_cad_titulo` (
  `cTIT` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_TITULO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cTIT`),
  KEY `ix_sis_produto_estoque_cad_titulo_nome` (`NOME_TITULO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_oferta` (
  `cORF` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_OFERTA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cORF`),
  KEY `ix_sis_produto_estoque_oferta_nome` (`NOME_OFERTA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_qtde` (
  `CODPROD` int(11) NOT NULL,
  `QTD_ATUAL` int(11) DEFAULT NULL,
  `QTD_SALDO` int(11) DEFAULT NULL,
  `QTD_EV` int(11) DEFAULT NULL,
  `QTD_EC` int(11) DEFAULT NULL,
  `QTD_ER` int(11) DEFAULT NULL,
  `QTD_EA` int(11) DEFAULT NULL,
  `QTD_EP` int(11) DEFAULT NULL,
  `QTD_PEDIDO` int(11) DEFAULT NULL,
  `QTD_DEV` int(11) DEFAULT NULL,
  `QPEC` int(11) DEFAULT NULL,
  `QPEV` int(11) DEFAULT NULL,
  `QPER` int(11) DEFAULT NULL,
  `QPEP` int(11) DEFAULT NULL,
  `QTD_RSVA` int(11) DEFAULT NULL,
  `QTD_MTGE` int(11) DEFAULT NULL,
  `QTD_STP` int(11) DEFAULT NULL,
  `QTD_BKP` int(11) DEFAULT NULL,
  `QTD_BKPD` int(11) DEFAULT NULL,
  `QTD_BKPR` int(11) DEFAULT NULL,
  PRIMARY KEY (`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_tabela` (
  `cTABVDA` int(11) NOT NULL AUTO_INCREMENT,
  `TABELA_VENDA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cTABVDA`),
  KEY `ix_sis_produto_estoque_tabela_nome` (`TABELA_VENDA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_estoque_valor` (
  `CODPROD` int(11) NOT NULL,
  `vAQCPRA` decimal(15,4) DEFAULT NULL,
  `PRECO_RVDA` decimal(15,4) DEFAULT NULL,
  `PRECO_VDA` decimal(15,4) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `CFMO` int(11) DEFAULT NULL,
  PRIMARY KEY (`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_fabr` (
  `cFABR` int(11) NOT NULL AUTO_INCREMENT,
  `FABRICANTE` varchar(120) DEFAULT NULL,
  `IDFABR` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(255) DEFAULT NULL,
  `ENDERECO` varchar(255) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `EMAIL` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cFABR`),
  KEY `ix_sis_produto_fabr_nome` (`FABRICANTE`),
  KEY `ix_sis_produto_fabr_razao` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_fabr_marca` (
  `cMAR` int(11) NOT NULL AUTO_INCREMENT,
  `CFABR` int(11) DEFAULT NULL,
  `MARCA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMAR`),
  KEY `CFABR` (`CFABR`,`SIT_REG`),
  KEY `MARCA` (`MARCA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_fabr_marca_eqp` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cMAR` int(11) DEFAULT NULL,
  `EQP` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `cMAR` (`cMAR`,`SIT_REG`),
  KEY `EQP` (`EQP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_fabr_marca_mode` (
  `cMODE` int(11) NOT NULL AUTO_INCREMENT,
  `cMAR` int(11) DEFAULT NULL,
  `NOME_MODELO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMODE`),
  KEY `ix_sis_produto_fabr_marca_mode_marca` (`cMAR`,`SIT_REG`),
  KEY `ix_sis_produto_fabr_marca_mode_nome` (`NOME_MODELO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_nome_pedaco` (
  `CHAVE` int(10) unsigned NOT NULL,
  `CODPROD` int(11) NOT NULL,
  `NOME` varchar(255) NOT NULL,
  PRIMARY KEY (`CHAVE`,`NOME`,`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_nome_pedaco_curto` (
  `CHAVE` int(10) unsigned NOT NULL,
  `CODPROD` int(11) NOT NULL,
  `NOME` varchar(255) NOT NULL,
  PRIMARY KEY (`CHAVE`,`NOME`,`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_nome_pedaco_longo` (
  `CHAVE` int(10) unsigned NOT NULL,
  `CODPROD` int(11) NOT NULL,
  `NOME` varchar(255) NOT NULL,
  PRIMARY KEY (`CHAVE`,`NOME`,`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_partn` (
  `cPARTN` int(11) NOT NULL AUTO_INCREMENT,
  `PARTN` varchar(120) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `TCPART` varchar(20) DEFAULT NULL,
  `ICPART` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cPARTN`),
  KEY `ix_sis_produto_partn_nome` (`PARTN`,`IDtRS`,`SIT_REG`),
  KEY `ix_sis_produto_partn_tipo` (`IDtRS`,`SIT_REG`),
  KEY `ix_sis_produto_partn_partn` (`PARTN`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_partn_familia` (
  `cFamProd` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_FAMILIA` varchar(120) DEFAULT NULL,
  `FAMILIA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cFamProd`),
  KEY `NOME_FAMILIA` (`NOME_FAMILIA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_pncliente` (
  `cPNCLIENTE` int(11) NOT NULL AUTO_INCREMENT,
  `CODPROD` int(11) NOT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `NOME_PNCLIENTE` varchar(255) DEFAULT NULL,
  `cPARTN` int(11) DEFAULT NULL,
  `CHKLIST` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cPNCLIENTE`),
  KEY `ix_sis_produto_pncliente_codprod` (`CODPROD`,`SIT_REG`),
  KEY `ix_sis_produto_pncliente_pn` (`PN_CLIENTE`,`cPARTN`),
  KEY `ix_sis_produto_pncliente_partn` (`cPARTN`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_pnfornecedor` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CODPROD` int(11) NOT NULL,
  `PN_FORN` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_sis_produto_pnfornecedor_pn` (`PN_FORN`),
  KEY `ix_sis_produto_pnfornecedor_codprod` (`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_servico` (
  `CODPROD` int(11) NOT NULL,
  `EQP` varchar(60) DEFAULT NULL,
  `CLPROD` varchar(60) DEFAULT NULL,
  `ETQ_PROD` varchar(20) DEFAULT NULL,
  PRIMARY KEY (`CODPROD`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_servico_eqp` (
  `EQP` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_EQP` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`EQP`),
  KEY `NOME_EQP` (`NOME_EQP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_servico_eqp_classeprod` (
  `CLPROD` int(11) NOT NULL AUTO_INCREMENT,
  `EQP` int(11) DEFAULT NULL,
  `CLASSE_PRODUTO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CLPROD`),
  KEY `EQP` (`EQP`,`SIT_REG`),
  KEY `CLASSE_PRODUTO` (`CLASSE_PRODUTO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_produto_servico_modelo` (
  `cMODE` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_MODELO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMODE`),
  KEY `ix_sis_produto_servico_modelo_nome` (`NOME_MODELO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_reg_estorno` (
  `NR_REGEST` int(11) NOT NULL AUTO_INCREMENT,
  `PKE` int(11) DEFAULT NULL,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `CES` int(11) DEFAULT NULL,
  `JUSTIFICATIVA` text DEFAULT NULL,
  `CUS` varchar(20) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_REGEST`),
  KEY `ix_sis_reg_estorno_ctrl` (`CTRL`,`NR_CTRL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_reg_estorno_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_REGEST` int(11) DEFAULT NULL,
  `TABELA` varchar(60) DEFAULT NULL,
  `CAMPO` varchar(60) DEFAULT NULL,
  `INFORMACAO` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`ID_LINHA`),
  KEY `ix_sis_reg_estorno_detalhe_reg` (`NR_REGEST`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_administradora` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_administradora_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agenda` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agenda_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agimobiliario` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agimobiliario_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agremiacao` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_agremiacao_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_aluno` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_aluno_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_armazem` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_armazem_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_associado` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_associado_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cartorio` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cartorio_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDcep` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CLASSE` char(1) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_clienteauto` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_especifico_cobra` (
  `CRS` int(11) NOT NULL,
  `COBRA` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_especifico_ibm` (
  `CRS` int(11) NOT NULL,
  `IBM` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_financeiro_fatcom` (
  `cRS` int(11) NOT NULL,
  `cMFC` int(11) DEFAULT NULL,
  `cTFC` varchar(5) DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `Tpar` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_financeiro_fatserv` (
  `cRS` int(11) NOT NULL,
  `TFOP` varchar(5) DEFAULT NULL,
  `TPL_OCC` varchar(5) DEFAULT NULL,
  `cTFC` varchar(5) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `cMFC` int(11) DEFAULT NULL,
  `fOPFI` int(11) DEFAULT NULL,
  `OPFI` int(11) DEFAULT NULL,
  `Tpar` int(11) DEFAULT NULL,
  PRIMARY KEY (`cRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_fiscal` (
  `CRS` int(11) NOT NULL,
  `PARTCOD` char(1) DEFAULT NULL,
  `CVL4` char(1) DEFAULT NULL,
  `IND` char(1) DEFAULT NULL,
  `SerialPROD` char(1) DEFAULT NULL,
  `IDtSerialPROD` char(1) DEFAULT NULL,
  `IDcnae` int(11) DEFAULT NULL,
  `CRT` int(11) DEFAULT NULL,
  `ATPROP` char(1) DEFAULT NULL,
  `cNATJUR` int(11) DEFAULT NULL,
  `EMAIL_NFe` varchar(150) DEFAULT NULL,
  `DT_SITF` date DEFAULT NULL,
  `SIT_FISCALCAD` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cliente_partn` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CRS` int(11) DEFAULT NULL,
  `cPARTN` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_sis_rs_cliente_partn_crs` (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cobrança` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_cobrança_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_condominio` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_condominio_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_consumidor` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_consumidor_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_contabilidade` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_contabilidade_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_convidado` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_convidado_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_despachante` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_despachante_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_diadia` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_diadia_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_educacao` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_educacao_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_empresa` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDcep` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CCM` varchar(20) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`),
  KEY `FANTASIA` (`FANTASIA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_empresa_diretoria_depto` (
  `cDepto` int(11) NOT NULL AUTO_INCREMENT,
  `DOE` int(11) DEFAULT NULL,
  `NOME_DEPTO` varchar(120) DEFAULT NULL,
  `dPSS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cDepto`),
  KEY `DOE` (`DOE`,`SIT_REG`),
  KEY `NOME_DEPTO` (`NOME_DEPTO`),
  KEY `dPSS` (`dPSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_empresa_diretoria_depto_setor` (
  `SETOR` int(11) NOT NULL,
  `NOME_SETOR` varchar(120) DEFAULT NULL,
  `DOE` int(11) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `cDepto` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SETOR`),
  KEY `cDepto` (`cDepto`,`SIT_REG`),
  KEY `NOME_SETOR` (`NOME_SETOR`),
  KEY `cSetor` (`cSetor`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_empresa_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_empresa_relsocio` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_entregador` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_entregador_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_factoryng` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_factoryng_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_familia` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_familia_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_financeira` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_financeira_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fintech` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fintech_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_folhapagto` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_folhapagto_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fordiadia` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fordiadia_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_forestrangeiro` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_forestrangeiro_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fornecedor` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDcep` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fornecedorsemid` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fornecedor_cpra` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `CRS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_fornecedor_cpra_crs` (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fornecedor_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fornecedor_fiscal` (
  `CRS` int(11) NOT NULL,
  `IDcnae` int(11) DEFAULT NULL,
  `CRT` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_funcionario` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `NOME_FUNCIONARIO` varchar(120) DEFAULT NULL,
  `CARGO` varchar(60) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `CELULAR` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `ix_sis_rs_funcionario_nome` (`NOME_FUNCIONARIO`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_funcionario_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_funcionario_setor` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cRS` int(11) NOT NULL,
  `SETOR` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `cRS` (`cRS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fundacao` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_fundacao_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_hospedagem` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_hospedagem_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_idcadastro` (
  `IDcRS` int(11) NOT NULL,
  `CADASTRO` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDcRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_idtipo` (
  `IDtRS` int(11) NOT NULL,
  `TIPO_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRS`),
  KEY `TIPO_RS` (`TIPO_RS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_igreja` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_igreja_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_imprensa` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_imprensa_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_industria` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_industria_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_instituicao_financeira` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_instituicao_financeira_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_juridico` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_juridico_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_local_evento` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_local_evento_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_ong` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_ong_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_orgaopublico` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_orgaopublico_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_participante` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `cPART` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_sis_rs_participante_party` (`IDtRS`,`CRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_pspublico` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_pspublico_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_psservico` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_psservico_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_razaoauto` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_razaoauto_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_renda_ganho` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_renda_ganho_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_saude` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_saude_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_seguradora` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_seguradora_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_sindicato` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_sindicato_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_socio` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_socio_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_tagpag` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(120) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` char(1) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `CNPJ` varchar(20) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `CPF` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_tagpag_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_transportadora` (
  `CRS` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRS` int(11) DEFAULT NULL,
  `IDcRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `FANTASIA` varchar(150) DEFAULT NULL,
  `NOME_FILIAL` varchar(150) DEFAULT NULL,
  `EaSis` char(1) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `FONE` varchar(20) DEFAULT NULL,
  `FAX` varchar(20) DEFAULT NULL,
  `CELULAR` varchar(20) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NUMERO` varchar(20) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  `CLASSE` varchar(20) DEFAULT NULL,
  `CNPJ` varchar(18) DEFAULT NULL,
  `CPF` varchar(14) DEFAULT NULL,
  `IE` varchar(20) DEFAULT NULL,
  `RG` varchar(20) DEFAULT NULL,
  `indIEDest` int(11) DEFAULT NULL,
  `IDcep` int(11) DEFAULT NULL,
  `IDeRS` int(11) DEFAULT NULL,
  `ETIQUETA` varchar(20) DEFAULT NULL,
  `CONTATO_PRINCIPAL` varchar(120) DEFAULT NULL,
  `TELEFONE` varchar(30) DEFAULT NULL,
  `EMAIL` varchar(150) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `DT_UCTO` date DEFAULT NULL,
  `CLISUB` int(11) DEFAULT NULL,
  `COND` int(11) DEFAULT NULL,
  `DT_NIVER` date DEFAULT NULL,
  `CE_E` char(1) DEFAULT NULL,
  `CE_F` char(1) DEFAULT NULL,
  PRIMARY KEY (`CRS`),
  KEY `IDtRS` (`IDtRS`,`SIT_REG`),
  KEY `CMZ` (`CMZ`),
  KEY `RAZAO_SOCIAL` (`RAZAO_SOCIAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_rs_transportadora_especie` (
  `IDeRS` int(11) NOT NULL,
  `ESPECIE_RS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDeRS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_sitentrada` (
  `SEP` int(11) NOT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SEP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_sitsaida` (
  `SSP` int(11) NOT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SSP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_srs_usuario` (
  `CUS` int(11) NOT NULL AUTO_INCREMENT,
  `cRS` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `NOME` varchar(120) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_tarefa` (
  `CODIGO_TAREFA` int(11) NOT NULL AUTO_INCREMENT,
  `NOME_TAREFA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CODIGO_TAREFA`),
  KEY `ix_sis_tarefa_nome` (`NOME_TAREFA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_transporte_frete` (
  `cFRETE` int(11) NOT NULL,
  `NOME_FRETE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cFRETE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_transporte_modal` (
  `cMTransp` int(11) NOT NULL,
  `MODAL_TRANSPORTE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMTransp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `sis_transporte_modfrete` (
  `ModFrete` int(11) NOT NULL,
  `MODALIDADE_FRETE` varchar(120) DEFAULT NULL,
  `CONTA_FRETE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ModFrete`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_anos` (
  `ANO` int(11) NOT NULL,
  PRIMARY KEY (`ANO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador` (
  `cCUVNT` int(11) NOT NULL AUTO_INCREMENT,
  `COMPUTADOR` varchar(60) NOT NULL,
  `DESCRICAO_LOCAL` varchar(120) DEFAULT NULL,
  `IDtCUVNT` int(11) DEFAULT NULL,
  `DESCRICAO_TECNICA` varchar(255) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cCUVNT`),
  KEY `COMPUTADOR` (`COMPUTADOR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_atversao` (
  `ID_ATVERSAO` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `CMS` int(11) NOT NULL,
  `MAIOR` int(11) DEFAULT NULL,
  `MENOR` int(11) DEFAULT NULL,
  `REV` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `HR_ATUA` varchar(12) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_ATVERSAO`),
  KEY `cCUVNT` (`cCUVNT`,`CMS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_idtipo` (
  `IDtCUVNT` int(11) NOT NULL,
  `TIPO_USO` varchar(120) DEFAULT NULL,
  PRIMARY KEY (`IDtCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_modulo` (
  `cCUVNT` int(11) NOT NULL,
  `CMS01` char(1) DEFAULT NULL,
  `CMS02` char(1) DEFAULT NULL,
  `CMS03` char(1) DEFAULT NULL,
  `CMS04` char(1) DEFAULT NULL,
  `CMS05` char(1) DEFAULT NULL,
  `CMS06` char(1) DEFAULT NULL,
  `CMS07` char(1) DEFAULT NULL,
  `CMS08` char(1) DEFAULT NULL,
  `CMS09` char(1) DEFAULT NULL,
  `CMS10` char(1) DEFAULT NULL,
  `CMS11` char(1) DEFAULT NULL,
  `CMS12` char(1) DEFAULT NULL,
  `CMS13` char(1) DEFAULT NULL,
  `CMS14` char(1) DEFAULT NULL,
  `CMS15` char(1) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_permissao` (
  `cCUVNT` int(11) NOT NULL,
  `INCLUIR` char(1) DEFAULT NULL,
  `EDITAR` char(1) DEFAULT NULL,
  `EXCLUIR` char(1) DEFAULT NULL,
  `CONSULTAR` char(1) DEFAULT NULL,
  `ESTORNAR` char(1) DEFAULT NULL,
  `FIN` char(1) DEFAULT NULL,
  `FIN_OP` char(1) DEFAULT NULL,
  `FIN_CST` char(1) DEFAULT NULL,
  `FIN_AT` char(1) DEFAULT NULL,
  PRIMARY KEY (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_permissao_depto` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `DOE` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `cCUVNT` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_permissao_depto_setor` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `SETOR` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `cCUVNT` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_permissao_usuario` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `CUS` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `cCUVNT` (`cCUVNT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_computador_printer` (
  `ID_PRINTER` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `DEVICE_RELATORIO` varchar(120) DEFAULT NULL,
  `DEVICE_ETIQUETA` varchar(120) DEFAULT NULL,
  `DEVICE_CUPOM` varchar(120) DEFAULT NULL,
  `DEVICE_DANFE` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_PRINTER`),
  KEY `cCUVNT` (`cCUVNT`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_infosistema` (
  `ID_INFO` int(11) NOT NULL AUTO_INCREMENT,
  `cRSS` int(11) NOT NULL,
  `MS` varchar(10) DEFAULT NULL,
  `REDE` varchar(10) DEFAULT NULL,
  `SIT_MESGER` char(1) DEFAULT NULL,
  `MENSAGER` varchar(500) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_INFO`),
  KEY `cRSS` (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_rcfi` (
  `RCFI` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRCFI` int(11) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `CFS` int(11) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `PRI` varchar(20) DEFAULT NULL,
  `TITULO_RCFI` varchar(60) DEFAULT NULL,
  `DETALHE_RCFI` varchar(255) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `pTecSis` int(11) DEFAULT NULL,
  `sTecSis` int(11) DEFAULT NULL,
  `jRCFI` int(11) DEFAULT NULL,
  `DT_FIM` date DEFAULT NULL,
  `SOLUCAO` varchar(255) DEFAULT NULL,
  `DESENVOLVEDOR` text DEFAULT NULL,
  PRIMARY KEY (`RCFI`),
  KEY `SPK` (`SPK`,`IDtRCFI`,`CUS`,`DT_EM`),
  KEY `CUS` (`CUS`),
  KEY `PKE` (`PKE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_rcfi_idtipo` (
  `IDtRCFI` int(11) NOT NULL,
  `TIPO_RCFI` varchar(60) DEFAULT NULL,
  `SEL_USER` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRCFI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_rcfi_justificativa` (
  `jRCFI` int(11) NOT NULL,
  `JUSTIFICATIVA_RCFI` varchar(120) DEFAULT NULL,
  `sTecSis` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`jRCFI`),
  KEY `sTecSis` (`sTecSis`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_rcfi_postecsis` (
  `pTecSis` int(11) NOT NULL,
  `POSICAO_TECNICA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`pTecSis`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_rcfi_soltecsis` (
  `sTecSis` int(11) NOT NULL,
  `SOLUCAO_TECNICA` varchar(120) DEFAULT NULL,
  `pTecSis` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`sTecSis`),
  KEY `pTecSis` (`pTecSis`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_regcli` (
  `cRSS` int(11) NOT NULL AUTO_INCREMENT,
  `CE` int(11) DEFAULT NULL,
  `EMPRESA` varchar(120) DEFAULT NULL,
  `SUPERVISOR` varchar(120) DEFAULT NULL,
  `cPAIS` int(11) DEFAULT NULL,
  `cMO` int(11) DEFAULT NULL,
  `cIDIOMA` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `veldo_arquivo` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `CMZ` int(11) DEFAULT NULL,
  `NR_OS` int(11) NOT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_veldo_arquivo_nr_os` (`NR_OS`,`SIT_REG`),
  KEY `ix_veldo_arquivo_crs` (`CRS`),
  KEY `ix_veldo_arquivo_cmz` (`CMZ`),
  KEY `ix_veldo_arquivo_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `venda` (
  `nVDA` int(11) NOT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nVDA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `venda_pedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `nVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `nVDA` (`nVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `venda_pedidosel` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `nVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `nVDA` (`nVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `venda_pedidosel_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `nVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `nVDA` (`nVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `venda_rsvda_pedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `nRSVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `nRSVDA` (`nRSVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ctrls` (
  `NR_CTRLS` int(11) NOT NULL,
  `IDtCTRLS` int(11) DEFAULT NULL,
  `NR_ERM` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  PRIMARY KEY (`NR_CTRLS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ctrls_arqpedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_CTRLS` int(11) DEFAULT NULL,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_ctrls_arqpedido_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ctrls_idtipo` (
  `IDtCTRLS` int(11) NOT NULL,
  `TIPO_CTRLS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtCTRLS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ctrls_protocolo` (
  `NR_ERM` int(11) NOT NULL,
  `DT_FIN` date DEFAULT NULL,
  `HR_FIN` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  PRIMARY KEY (`NR_ERM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ctrls_ttcm` (
  `TTCM` int(11) NOT NULL,
  `TIPO_COLETA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`TTCM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_embalagem_idtipo` (
  `IDtEMB` int(11) NOT NULL,
  `TIPO_EMB` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtEMB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_embalagem_lacre` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_LACRE` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_embalagem_lacre_party` (`IDtRS`,`CRS`,`NR_LACRE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_expedicao` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `NR_FISCAL` int(11) DEFAULT NULL,
  `CF_SPRNF` int(11) DEFAULT NULL,
  `DT_SPRNF` date DEFAULT NULL,
  `HR_SPRNF` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NR_CTRLS` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_expedicao_nr_fiscal` (`NR_FISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_ibm_lstr` (
  `LSTR` varchar(20) NOT NULL,
  `CP_IBM` int(11) DEFAULT NULL,
  `SPGIBM` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `RMR` int(11) DEFAULT NULL,
  PRIMARY KEY (`LSTR`),
  KEY `ix_vizor_ibm_lstr_rmr` (`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_prnf_pedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PRNF` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_PRNF` (`NR_PRNF`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_prnf_pedido_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `NR_PRNF` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `NR_PRNF` (`NR_PRNF`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rme` (
  `RME` int(11) NOT NULL AUTO_INCREMENT,
  `IDtRME` int(11) DEFAULT NULL,
  `IDtPSS` int(11) DEFAULT NULL,
  `IDtENVIO` int(11) DEFAULT NULL,
  `IDtENTREGA` int(11) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `RSTR_RI` char(1) DEFAULT NULL,
  `RSTR_VEN` char(1) DEFAULT NULL,
  `GAR` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RME`),
  KEY `ix_vizor_rme_spk` (`SPK`,`RME`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmerc_idtipo` (
  `IDtRMERC` int(11) NOT NULL,
  `TIPO_RMERC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRMERC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmerc_pedidosel_detalhe` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `RMERC` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `RMERC` (`RMERC`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmerc_sit` (
  `SitRMERC` int(11) NOT NULL,
  `SITUACAO_RMERC` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SitRMERC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rme_idtipo` (
  `IDtRME` int(11) NOT NULL,
  `TIPO_RME` varchar(80) DEFAULT NULL,
  `ENVIO` varchar(40) DEFAULT NULL,
  `PASSAGEM` varchar(40) DEFAULT NULL,
  `DESTINO` varchar(40) DEFAULT NULL,
  `GARVO` char(1) DEFAULT NULL,
  `EXP` char(1) DEFAULT NULL,
  `ESTQ` char(1) DEFAULT NULL,
  `VELDO` char(1) DEFAULT NULL,
  `LABO` char(1) DEFAULT NULL,
  `FERT` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRME`),
  KEY `ix_vizor_rme_idtipo_tipo` (`TIPO_RME`),
  KEY `ix_vizor_rme_idtipo_destino` (`DESTINO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rme_posicao` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RME` int(11) NOT NULL,
  `IDtENTREGA` int(11) DEFAULT NULL,
  `IDtENVIO` int(11) DEFAULT NULL,
  `nEnvio` int(11) DEFAULT NULL,
  `dPSS` int(11) DEFAULT NULL,
  `cDepto` int(11) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `CF_EVP` int(11) DEFAULT NULL,
  `DT_EVP` date DEFAULT NULL,
  `HR_EVP` time DEFAULT NULL,
  `OBS_EVP` varchar(255) DEFAULT NULL,
  `CF_RPP` int(11) DEFAULT NULL,
  `DT_RPP` date DEFAULT NULL,
  `HR_RPP` time DEFAULT NULL,
  `OBS_RPP` varchar(255) DEFAULT NULL,
  `SIT_RPP` int(11) DEFAULT NULL,
  `CF_EPP` int(11) DEFAULT NULL,
  `DT_EPP` date DEFAULT NULL,
  `HR_EPP` time DEFAULT NULL,
  `OBS_EPP` varchar(255) DEFAULT NULL,
  `CF_LDP` int(11) DEFAULT NULL,
  `DT_LDP` date DEFAULT NULL,
  `HR_LDP` time DEFAULT NULL,
  `OBS_LDP` varchar(255) DEFAULT NULL,
  `SIT_LDP` int(11) DEFAULT NULL,
  `CF_RNCP` int(11) DEFAULT NULL,
  `DT_RNCP` date DEFAULT NULL,
  `HR_RNCP` time DEFAULT NULL,
  `OBS_RNCP` varchar(255) DEFAULT NULL,
  `SIT_RNCP` int(11) DEFAULT NULL,
  `sRNCP` int(11) DEFAULT NULL,
  `CF_RRME` int(11) DEFAULT NULL,
  `DT_RRME` date DEFAULT NULL,
  `HR_RRME` time DEFAULT NULL,
  `CF_LRME` int(11) DEFAULT NULL,
  `DT_LRME` date DEFAULT NULL,
  `HR_LRME` time DEFAULT NULL,
  `CF_FRME` int(11) DEFAULT NULL,
  `DT_FRME` date DEFAULT NULL,
  `HR_FRME` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  UNIQUE KEY `ix_vizor_rme_posicao_rme` (`RME`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rme_reldados` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RME` int(11) NOT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `IDtRS` int(11) DEFAULT NULL,
  `CRS` int(11) DEFAULT NULL,
  `NR_DF` int(11) DEFAULT NULL,
  `CTRL` varchar(10) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `CTRL_INTERNO` varchar(30) DEFAULT NULL,
  `SERIE_PECA` varchar(60) DEFAULT NULL,
  `SERIAL_CLIENTE` varchar(60) DEFAULT NULL,
  `QTD_VOL` int(11) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  UNIQUE KEY `ix_vizor_rme_reldados_item` (`RME`,`ITEM`),
  KEY `ix_vizor_rme_reldados_ctrl` (`CTRL`,`NR_CTRL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmr` (
  `RMR` int(11) NOT NULL,
  `IDtRMERC` int(11) DEFAULT NULL,
  `IDtRMR` int(11) DEFAULT NULL,
  `IDtPSS` int(11) DEFAULT NULL,
  `SitRMERC` int(11) DEFAULT NULL,
  `DT_EDF` date DEFAULT NULL,
  `HR_EDF` time DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `QTD_Itens` int(11) DEFAULT NULL,
  `QTD_TotItens` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RMR`),
  KEY `ix_vizor_rmr_spk` (`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmr_arqpedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_rmr_arqpedido_rmr` (`RMR`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmr_idtipo` (
  `IDtRMR` int(11) NOT NULL,
  `TIPO_RMR` varchar(100) DEFAULT NULL,
  `GARVO` char(1) DEFAULT NULL,
  `VELDO` char(1) DEFAULT NULL,
  `ESTQ` char(1) DEFAULT NULL,
  `LABO` char(1) DEFAULT NULL,
  `FERR` char(1) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmr_posicao` (
  `nENVIO` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) NOT NULL,
  `IDtENTREGA` int(11) DEFAULT NULL,
  `IDtENVIO` int(11) DEFAULT NULL,
  `dPSS` int(11) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CF_EVP` int(11) DEFAULT NULL,
  `DT_EVP` date DEFAULT NULL,
  `HR_EVP` time DEFAULT NULL,
  `OBS_EVP` varchar(255) DEFAULT NULL,
  `CF_LDP` int(11) DEFAULT NULL,
  `DT_LDP` date DEFAULT NULL,
  `HR_LDP` time DEFAULT NULL,
  `OBS_LDP` varchar(255) DEFAULT NULL,
  `SIT_LDP` int(11) DEFAULT NULL,
  `sRNCP` int(11) DEFAULT NULL,
  `SIT_RNCP` int(11) DEFAULT NULL,
  `CF_RNCP` int(11) DEFAULT NULL,
  `DT_RNCP` date DEFAULT NULL,
  `HR_RNCP` time DEFAULT NULL,
  `OBS_RNCP` varchar(255) DEFAULT NULL,
  `CF_LNCP` int(11) DEFAULT NULL,
  `DT_LNCP` date DEFAULT NULL,
  `HR_LNCP` time DEFAULT NULL,
  `OBS_LNCP` varchar(255) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_RMR` char(1) DEFAULT NULL,
  `DT_ERMR` date DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`nENVIO`),
  KEY `ix_vizor_rmr_posicao_rmr` (`RMR`),
  KEY `ix_vizor_rmr_posicao_spk` (`SPK`,`RMR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmr_reldados` (
  `idRELRMR` int(11) NOT NULL AUTO_INCREMENT,
  `RMR` int(11) NOT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `IDPROD` int(11) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `NR_OS` int(11) DEFAULT NULL,
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  `nENVIO` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `QTD_VOL` int(11) DEFAULT NULL,
  `MARCA` varchar(60) DEFAULT NULL,
  `ESPECIE_VOL` varchar(60) DEFAULT NULL,
  `nVOL` varchar(60) DEFAULT NULL,
  `PESO_LIQUIDO` decimal(15,3) DEFAULT NULL,
  `PESO_BRUTO` decimal(15,3) DEFAULT NULL,
  `VOL_TOTAL` int(11) DEFAULT NULL,
  `VOL_NF` int(11) DEFAULT NULL,
  `COMPROVANTE` varchar(60) DEFAULT NULL,
  `NR_LACRE` varchar(30) DEFAULT NULL,
  PRIMARY KEY (`idRELRMR`),
  KEY `ix_vizor_rmr_reldados_rmr` (`RMR`,`ITEM`),
  KEY `ix_vizor_rmr_reldados_nenvio` (`nENVIO`),
  KEY `ix_vizor_rmr_reldados_nr_os` (`NR_OS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx` (
  `RMX` int(11) NOT NULL,
  `IDtRMX` int(11) DEFAULT NULL,
  `IDtPSS` int(11) DEFAULT NULL,
  `QTD_I` int(11) DEFAULT NULL,
  `QTD_TotI` int(11) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `OBSERVACAO` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`RMX`),
  KEY `ix_vizor_rmx_spk` (`SPK`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx_arqpedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMX` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_rmx_arqpedido_rmx` (`RMX`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx_com` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `RMX` int(11) NOT NULL,
  `nVDA` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_vizor_rmx_com_rmx` (`RMX`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx_idtipo` (
  `IDtRMX` int(11) NOT NULL,
  `TIPO_RMX` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtRMX`),
  KEY `TIPO_RMX` (`TIPO_RMX`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx_posicao` (
  `RMX` int(11) NOT NULL,
  `IDtENVIO` int(11) DEFAULT NULL,
  `IDtENTREGA` int(11) DEFAULT NULL,
  `CF_EVP` int(11) DEFAULT NULL,
  `DT_EVP` date DEFAULT NULL,
  `HR_EVP` time DEFAULT NULL,
  `OBS_EVP` varchar(255) DEFAULT NULL,
  `CF_RPP` int(11) DEFAULT NULL,
  `DT_RPP` date DEFAULT NULL,
  `HR_RPP` time DEFAULT NULL,
  `OBS_RPP` varchar(255) DEFAULT NULL,
  `SIT_RPP` int(11) DEFAULT NULL,
  `CF_RRNC` int(11) DEFAULT NULL,
  `DT_RRNC` date DEFAULT NULL,
  `HR_RRNC` time DEFAULT NULL,
  `OBS_RRNC` varchar(255) DEFAULT NULL,
  `RECUSA_EB` varchar(120) DEFAULT NULL,
  `CF_EPP` int(11) DEFAULT NULL,
  `DT_EPP` date DEFAULT NULL,
  `HR_EPP` time DEFAULT NULL,
  `OBS_EPP` varchar(255) DEFAULT NULL,
  `CF_LDP` int(11) DEFAULT NULL,
  `DT_LDP` date DEFAULT NULL,
  `HR_LDP` time DEFAULT NULL,
  `OBS_LDP` varchar(255) DEFAULT NULL,
  `SIT_LDP` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`RMX`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vizor_rmx_reldados` (
  `IDpdRMX` int(11) NOT NULL AUTO_INCREMENT,
  `RMX` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `QTDE` decimal(19,4) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `ITEM` int(11) DEFAULT NULL,
  `SUBITEM` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `vNFE` decimal(19,4) DEFAULT NULL,
  `IDpRNF` int(11) DEFAULT NULL,
  `LSTR` varchar(20) DEFAULT NULL,
  `NR_OCC` int(11) DEFAULT NULL,
  `OS_ADECLI` int(11) DEFAULT NULL,
  `OS_UTIL` int(11) DEFAULT NULL,
  `OS_SIS` int(11) DEFAULT NULL,
  `QTD_VOL` int(11) DEFAULT NULL,
  `nVDA` int(11) DEFAULT NULL,
  `NR_CTRL` int(11) DEFAULT NULL,
  `QTDE_TRIB` decimal(19,4) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `NR_LACRE` varchar(30) DEFAULT NULL,
  `RE` int(11) DEFAULT NULL,
  `RMD` int(11) DEFAULT NULL,
  `DEVM` int(11) DEFAULT NULL,
  `DT_SPRNF` date DEFAULT NULL,
  `HR_SPRNF` time DEFAULT NULL,
  `CF_SPRNF` int(11) DEFAULT NULL,
  `MARCA` varchar(60) DEFAULT NULL,
  `ESPECIE_VOL` varchar(60) DEFAULT NULL,
  `nVOL` varchar(60) DEFAULT NULL,
  `PESO_LIQUIDO` decimal(15,3) DEFAULT NULL,
  `PESO_BRUTO` decimal(15,3) DEFAULT NULL,
  `VOL_NF` int(11) DEFAULT NULL,
  `VOL_TOTAL` int(11) DEFAULT NULL,
  `COMPROVANTE` varchar(60) DEFAULT NULL,
  PRIMARY KEY (`IDpdRMX`),
  KEY `ix_vizor_rmx_reldados_rmx` (`RMX`,`CODPROD`),
  KEY `ix_vizor_rmx_reldados_item` (`RMX`,`ITEM`),
  KEY `ix_vizor_rmx_reldados_nvda` (`RMX`,`nVDA`),
  KEY `ix_vizor_rmx_reldados_os` (`OS_ADECLI`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `xml_medicamento` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `VNRXML` int(11) NOT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nLote` varchar(20) DEFAULT NULL,
  `qLote` decimal(19,3) DEFAULT NULL,
  `dFab` date DEFAULT NULL,
  `dVal` date DEFAULT NULL,
  `vMPC` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_xml_medicamento_vnrxml` (`VNRXML`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `xml_relnota` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `VNRXML` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `nDI` varchar(15) DEFAULT NULL,
  `dDI` date DEFAULT NULL,
  `xLocDesemb` varchar(60) DEFAULT NULL,
  `UFDesemb` char(2) DEFAULT NULL,
  `cExportador` varchar(60) DEFAULT NULL,
  `nAdicao` int(11) DEFAULT NULL,
  `nSeqAdic` int(11) DEFAULT NULL,
  `cFabricante` varchar(60) DEFAULT NULL,
  `vDescDI` decimal(19,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_xml_relnota_vnrxml` (`VNRXML`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_bairro` (
  `cBAIRRO` int(11) NOT NULL,
  `BAIRRO` varchar(120) DEFAULT NULL,
  `cMun` int(11) DEFAULT NULL,
  `cREGIAO` int(11) DEFAULT NULL,
  PRIMARY KEY (`cBAIRRO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_cep` (
  `IDcep` int(11) NOT NULL,
  `CEP` varchar(10) DEFAULT NULL,
  `cBAIRRO` int(11) DEFAULT NULL,
  `ENDERECO` varchar(150) DEFAULT NULL,
  `CLG` int(11) DEFAULT NULL,
  `TIPO_CEP` varchar(10) DEFAULT NULL,
  `CEP_CIDADE` varchar(10) DEFAULT NULL,
  `CEP_LADO` varchar(10) DEFAULT NULL,
  `CEP_NUMERO` varchar(10) DEFAULT NULL,
  `NR_MAIORQ` int(11) DEFAULT NULL,
  `NR_NENORQ` int(11) DEFAULT NULL,
  `NR_MAIORQMENORQ` int(11) DEFAULT NULL,
  `NUMERO` varchar(10) DEFAULT NULL,
  `COMPLEMENTO` varchar(60) DEFAULT NULL,
  `CCE` int(11) DEFAULT NULL,
  PRIMARY KEY (`IDcep`),
  KEY `ix_ztr_cep_cep` (`CEP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_cidade` (
  `cMun` int(11) NOT NULL,
  `CIDADE` varchar(120) DEFAULT NULL,
  `cUF` int(11) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `DDD` varchar(5) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMun`),
  KEY `ix_ztr_cidade_cidade` (`CIDADE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_cidade_ddd` (
  `cMun` int(11) NOT NULL,
  `DDD` varchar(4) DEFAULT NULL,
  PRIMARY KEY (`cMun`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_complemento` (
  `CCE` int(11) NOT NULL,
  `NOME_CCE` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CCE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_estorno` (
  `ID_ESTORNO` int(11) NOT NULL AUTO_INCREMENT,
  `PKE` int(11) DEFAULT NULL,
  `STATUS` varchar(200) DEFAULT NULL,
  `CES` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_ESTORNO`),
  KEY `ix_ztr_estorno_pke` (`PKE`,`SIT_REG`),
  KEY `ix_ztr_estorno_status` (`STATUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_idioma` (
  `cIDIOMA` int(11) NOT NULL,
  `IDIOMA` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cIDIOMA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_logradouro` (
  `CLG` int(11) NOT NULL,
  `LOGRADOURO` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CLG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_meioinfo` (
  `cMinfo` int(11) NOT NULL,
  `MEIO_INFO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMinfo`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_moeda` (
  `cMOEDA` int(11) NOT NULL,
  `MOEDA` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cMOEDA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_pais` (
  `cPAIS` int(11) NOT NULL,
  `PAIS` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cPAIS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_prazodias` (
  `PRAZO` varchar(60) NOT NULL,
  `DIAS` int(11) DEFAULT NULL,
  PRIMARY KEY (`PRAZO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_prenota` (
  `PRNF` int(11) NOT NULL,
  `NOME_PRENOTA` varchar(120) DEFAULT NULL,
  `tFctrs` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`PRNF`),
  KEY `NOME_PRENOTA` (`NOME_PRENOTA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_prenota_idtipo` (
  `IDtPRNF` int(11) NOT NULL,
  `TIPO_PRENOTA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtPRNF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_destino` (
  `dPSS` int(11) NOT NULL,
  `DESTINO_PSS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`dPSS`),
  KEY `DESTINO_PSS` (`DESTINO_PSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_destino_posicao` (
  `SIT_LDP` int(11) NOT NULL,
  `POSICAO_LDP` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_LDP`),
  KEY `POSICAO_LDP` (`POSICAO_LDP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_envio` (
  `IDtENVIO` int(11) NOT NULL,
  `TIPO_ENVIO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtENVIO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_envio_tipoentrega` (
  `IDtENTREGA` int(11) NOT NULL,
  `TIPO_ENTREGA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDtENTREGA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_idtipo` (
  `IDtPSS` int(11) NOT NULL,
  `TIPO_PROTOCOLO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `cPSS` int(11) DEFAULT NULL,
  `oPSS` int(11) DEFAULT NULL,
  `psPSS` int(11) DEFAULT NULL,
  `dPSS` int(11) DEFAULT NULL,
  PRIMARY KEY (`IDtPSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_motivo_recusa` (
  `sRNCP` int(11) NOT NULL,
  `RECUSA` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`sRNCP`),
  KEY `RECUSA` (`RECUSA`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_origem` (
  `oPSS` int(11) NOT NULL,
  `ORIGEM_PSS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`oPSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_passagem` (
  `psPSS` int(11) NOT NULL,
  `PASSAGEM_PSS` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`psPSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_passagem_posicao` (
  `SIT_RPP` int(11) NOT NULL,
  `POSICAO_RPP` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_RPP`),
  KEY `POSICAO_RPP` (`POSICAO_RPP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_protocolo_posicao_rnc` (
  `SIT_RNCP` int(11) NOT NULL,
  `POSICAO_PSS_RNCP` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SIT_RNCP`),
  KEY `POSICAO_PSS_RNCP` (`POSICAO_PSS_RNCP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_regiao` (
  `cREGIAO` int(11) NOT NULL,
  `REGIAO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cREGIAO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_status` (
  `SPK` int(11) NOT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `IDspk` int(11) DEFAULT NULL,
  `DETALHE` varchar(1000) DEFAULT NULL,
  `OUT_PKE` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SPK`),
  KEY `IDspk` (`IDspk`,`SIT_REG`),
  KEY `STATUS` (`STATUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_status_estoque` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `SPK` int(11) DEFAULT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_ztr_status_estoque_status` (`STATUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_status_fiscal` (
  `SPK` int(11) NOT NULL,
  `STATUS` varchar(150) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`SPK`),
  KEY `STATUS` (`STATUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_status_idtipo` (
  `IDspk` int(11) NOT NULL,
  `NOME_TIPO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDspk`),
  KEY `NOME_TIPO` (`NOME_TIPO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_status_relderec` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `SPK` int(11) DEFAULT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `STATUS` (`STATUS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_strme` (
  `STRME` int(11) NOT NULL,
  `STATUS` varchar(255) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`STRME`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `ztr_uf` (
  `cUF` int(11) NOT NULL,
  `UF` char(2) DEFAULT NULL,
  `cPAIS` int(11) DEFAULT NULL,
  `ESTADO` varchar(60) DEFAULT NULL,
  PRIMARY KEY (`cUF`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_osvda_arqpedido` (
  `ID_LINHA` int(11) NOT NULL AUTO_INCREMENT,
  `PedServ` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_LINHA`),
  KEY `PedServ` (`PedServ`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_relderec` (
  `idTerd` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) NOT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `RAZAO_SOCIAL` varchar(150) DEFAULT NULL,
  `cRS` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `NOME_PRODUTO` varchar(255) DEFAULT NULL,
  `NR_NFE` int(11) DEFAULT NULL,
  `DT_NFE` date DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CCSP` int(11) DEFAULT NULL,
  `SIT_ITEM` varchar(20) DEFAULT NULL,
  `cSetor` int(11) DEFAULT NULL,
  `UF` char(2) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`idTerd`),
  KEY `ix_zxtemp_relderec_ccuvnt` (`cCUVNT`,`SIT_REG`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_rmr` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDrmr` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_zxtemp_rmr_idrmr` (`IDrmr`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_rmx` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDrmx` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_zxtemp_rmx_idrmx` (`IDrmx`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_rmx_ctrlepf` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `IDrmx` int(11) DEFAULT NULL,
  `Item` int(11) DEFAULT NULL,
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `NitemPed` int(11) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID`),
  KEY `ix_zxtemp_rmx_ctrlepf_idrmx` (`IDrmx`,`Item`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `zxtemp_vda_pedido` (
  `ID` int(11) NOT NULL AUTO_INCREMENT,
  `idVDA` int(11) DEFAULT NULL,
  `ITEM` int(11) DEFAULT NULL,
  `nItemPed` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `OP_CTRL` varchar(20) DEFAULT NULL,
  `infAdProd` varchar(500) DEFAULT NULL,
  `CODPROD` int(11) DEFAULT NULL,
  `PN_CLIENTE` varchar(60) DEFAULT NULL,
  `cPROD` varchar(60) DEFAULT NULL,
  `xProd` varchar(120) DEFAULT NULL,
  `cEan` varchar(20) DEFAULT NULL,
  `cEanTrib` varchar(20) DEFAULT NULL,
  `NCM` varchar(20) DEFAULT NULL,
  `EXTIPI` varchar(10) DEFAULT NULL,
  `NVE` varchar(10) DEFAULT NULL,
  `CEST` varchar(20) DEFAULT NULL,
  `indEscala` char(2) DEFAULT NULL,
  `CNPJFab` varchar(18) DEFAULT NULL,
  `cBenef` varchar(10) DEFAULT NULL,
  `GENERO` varchar(10) DEFAULT NULL,
  `IdTiten` int(11) DEFAULT NULL,
  `Rastro` varchar(255) DEFAULT NULL,
  `CFOP` varchar(10) DEFAULT NULL,
  `uCOM` varchar(10) DEFAULT NULL,
  `qCom` decimal(19,4) DEFAULT NULL,
  `vUnCom` decimal(19,4) DEFAULT NULL,
  `vProd` decimal(19,4) DEFAULT NULL,
  `uTRIB` varchar(10) DEFAULT NULL,
  `qTrib` decimal(19,4) DEFAULT NULL,
  `vUnTrib` decimal(19,4) DEFAULT NULL,
  `vFrete` decimal(19,4) DEFAULT NULL,
  `vSeguro` decimal(19,4) DEFAULT NULL,
  `vDesc` decimal(19,4) DEFAULT NULL,
  `vOutros` decimal(19,4) DEFAULT NULL,
  `vNF` decimal(19,4) DEFAULT NULL,
  `PrzE` varchar(20) DEFAULT NULL,
  `INDTOT` char(2) DEFAULT NULL,
  `XPED` varchar(20) DEFAULT NULL,
  `orig` char(2) DEFAULT NULL,
  `OP_ICMS` char(1) DEFAULT NULL,
  `IDcstICMS` int(11) DEFAULT NULL,
  `modBC_ICMS` char(2) DEFAULT NULL,
  `pRedBC_ICMS` decimal(9,4) DEFAULT NULL,
  `vBC_ICMS` decimal(19,4) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `vICMS` decimal(19,4) DEFAULT NULL,
  `vBC_FCP` decimal(19,4) DEFAULT NULL,
  `pFCP` decimal(9,4) DEFAULT NULL,
  `vFCP` decimal(19,4) DEFAULT NULL,
  `OP_IST` char(1) DEFAULT NULL,
  `pMVAST` decimal(9,4) DEFAULT NULL,
  `modBC_IST` char(2) DEFAULT NULL,
  `pRedBC_IST` decimal(9,4) DEFAULT NULL,
  `vBC_IST` decimal(19,4) DEFAULT NULL,
  `pIST` decimal(9,4) DEFAULT NULL,
  `vIST` decimal(19,4) DEFAULT NULL,
  `UF_ST` char(2) DEFAULT NULL,
  `vBC_FCPST` decimal(19,4) DEFAULT NULL,
  `pFCPST` decimal(9,4) DEFAULT NULL,
  `vFCPST` decimal(19,4) DEFAULT NULL,
  `vBC_ISTRet` decimal(19,4) DEFAULT NULL,
  `pISTRet` decimal(9,4) DEFAULT NULL,
  `vISTRet` decimal(19,4) DEFAULT NULL,
  `vBC_FCPSTRet` decimal(19,4) DEFAULT NULL,
  `pFCPSTRet` decimal(9,4) DEFAULT NULL,
  `vFCPSTRet` decimal(19,4) DEFAULT NULL,
  `pRedBC_IcmsEfet` decimal(9,4) DEFAULT NULL,
  `vBC_IcmsEfet` decimal(19,4) DEFAULT NULL,
  `pIcmsEfet` decimal(9,4) DEFAULT NULL,
  `vIcmsEfet` decimal(19,4) DEFAULT NULL,
  `motDesonICMS` char(2) DEFAULT NULL,
  `vDesonICMS` decimal(19,4) DEFAULT NULL,
  `vICMSDif` decimal(19,4) DEFAULT NULL,
  `pICMSDIF` decimal(9,4) DEFAULT NULL,
  `vICMSOp` decimal(19,4) DEFAULT NULL,
  `pBCop` decimal(9,4) DEFAULT NULL,
  `vBC_UFDest` decimal(19,4) DEFAULT NULL,
  `pICMSUFDest` decimal(9,4) DEFAULT NULL,
  `vICMSUFDest` decimal(19,4) DEFAULT NULL,
  `vBC_FCPUFDest` decimal(19,4) DEFAULT NULL,
  `pFCPUFDest` decimal(9,4) DEFAULT NULL,
  `vFCPUFDest` decimal(19,4) DEFAULT NULL,
  `pICMSinter` decimal(9,4) DEFAULT NULL,
  `pICMSinterPart` decimal(9,4) DEFAULT NULL,
  `vICMSUFRem` decimal(19,4) DEFAULT NULL,
  `pCredSN` decimal(9,4) DEFAULT NULL,
  `vCredIcmsSN` decimal(19,4) DEFAULT NULL,
  `OP_IPI` char(1) DEFAULT NULL,
  `IDcstIPI` int(11) DEFAULT NULL,
  `vBC_IPI` decimal(19,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `vIPI` decimal(19,4) DEFAULT NULL,
  `clEnq` varchar(5) DEFAULT NULL,
  `CNPJprod` varchar(18) DEFAULT NULL,
  `cSelo` varchar(60) DEFAULT NULL,
  `qSelo` decimal(19,4) DEFAULT NULL,
  `cEnq` varchar(3) DEFAULT NULL,
  `vUnid` decimal(19,4) DEFAULT NULL,
  `qUnid` decimal(19,4) DEFAULT NULL,
  `vIPIDev` decimal(19,4) DEFAULT NULL,
  `pIPIDev` decimal(9,4) DEFAULT NULL,
  `CALC_IPI` varchar(10) DEFAULT NULL,
  `TIPO_IPI` varchar(10) DEFAULT NULL,
  `OP_PIS` char(1) DEFAULT NULL,
  `IDcstPIS` int(11) DEFAULT NULL,
  `CALC_PIS` varchar(10) DEFAULT NULL,
  `ModBc_PIS` char(2) DEFAULT NULL,
  `vBC_PIS` decimal(19,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `vPIS` decimal(19,4) DEFAULT NULL,
  `qBCProd_PIS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PIS` decimal(19,4) DEFAULT NULL,
  `CALC_PISST` varchar(10) DEFAULT NULL,
  `ModBc_PISST` char(2) DEFAULT NULL,
  `vBC_PISST` decimal(19,4) DEFAULT NULL,
  `vPISST` decimal(19,4) DEFAULT NULL,
  `pPISST` decimal(9,4) DEFAULT NULL,
  `qBCProd_PISST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_PISST` decimal(19,4) DEFAULT NULL,
  `OP_COFINS` char(1) DEFAULT NULL,
  `IDcstCOFINS` int(11) DEFAULT NULL,
  `CALC_Cofins` varchar(10) DEFAULT NULL,
  `ModBc_Cofins` char(2) DEFAULT NULL,
  `vBC_COFINS` decimal(19,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `vCOFINS` decimal(19,4) DEFAULT NULL,
  `qBCProd_COFINS` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINS` decimal(19,4) DEFAULT NULL,
  `CALC_CofinsST` varchar(10) DEFAULT NULL,
  `ModBc_CofinsST` char(2) DEFAULT NULL,
  `vBC_COFINSST` decimal(19,4) DEFAULT NULL,
  `vCOFINSST` decimal(19,4) DEFAULT NULL,
  `pCOFINSST` decimal(9,4) DEFAULT NULL,
  `qBCProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `VAliqProd_COFINSST` decimal(19,4) DEFAULT NULL,
  `vAbtTrib` decimal(19,4) DEFAULT NULL,
  `vTrib` decimal(19,4) DEFAULT NULL,
  `vAbtTribNTrib` decimal(19,4) DEFAULT NULL,
  `EnfAMCV` char(1) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  PRIMARY KEY (`ID`),
  KEY `idVDA` (`idVDA`,`ITEM`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TRIGGER `SIS_PRODUTO_PEDACO_RETIRA` AFTER DELETE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_253 S JOIN SIS_PRODUTO_NOME_PEDACO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, 3) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq <= CHAR_LENGTH(OLD.NOME_PRODUTO) - 2;

CREATE TRIGGER `SIS_PRODUTO_PEDACO_CURTO_RETIRA` AFTER DELETE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_255 S JOIN seq_1_to_2 L JOIN SIS_PRODUTO_NOME_PEDACO_CURTO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, L.seq) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq + L.seq - 1 <= CHAR_LENGTH(OLD.NOME_PRODUTO);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_LONGO_RETIRA` AFTER DELETE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_250 S JOIN SIS_PRODUTO_NOME_PEDACO_LONGO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, 6) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq <= CHAR_LENGTH(OLD.NOME_PRODUTO) - 5;

CREATE TRIGGER `SIS_PRODUTO_PEDACO_INCLUI` AFTER INSERT ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, seq, 3) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_253 WHERE seq <= CHAR_LENGTH(NEW.NOME_PRODUTO) - 2;

CREATE TRIGGER `SIS_PRODUTO_PEDACO_CURTO_INCLUI` AFTER INSERT ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO_CURTO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, S.seq, L.seq) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_255 S JOIN seq_1_to_2 L WHERE S.seq + L.seq - 1 <= CHAR_LENGTH(NEW.NOME_PRODUTO);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_LONGO_INCLUI` AFTER INSERT ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO_LONGO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, seq, 6) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_250 WHERE seq <= CHAR_LENGTH(NEW.NOME_PRODUTO) - 5;

CREATE TRIGGER `SIS_PRODUTO_PEDACO_RETIRA_ANTIGO` AFTER UPDATE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_253 S JOIN SIS_PRODUTO_NOME_PEDACO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, 3) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq <= CHAR_LENGTH(OLD.NOME_PRODUTO) - 2
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_INCLUI_NOVO` AFTER UPDATE ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, seq, 3) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_253 WHERE seq <= CHAR_LENGTH(NEW.NOME_PRODUTO) - 2
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_CURTO_RETIRA_ANTIGO` AFTER UPDATE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_255 S JOIN seq_1_to_2 L JOIN SIS_PRODUTO_NOME_PEDACO_CURTO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, L.seq) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq + L.seq - 1 <= CHAR_LENGTH(OLD.NOME_PRODUTO)
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_CURTO_INCLUI_NOVO` AFTER UPDATE ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO_CURTO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, S.seq, L.seq) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_255 S JOIN seq_1_to_2 L WHERE S.seq + L.seq - 1 <= CHAR_LENGTH(NEW.NOME_PRODUTO)
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_LONGO_RETIRA_ANTIGO` AFTER UPDATE ON `sis_produto` FOR EACH ROW DELETE T FROM seq_1_to_250 S JOIN SIS_PRODUTO_NOME_PEDACO_LONGO T
    ON T.CHAVE = CRC32(WEIGHT_STRING(SUBSTRING(OLD.NOME_PRODUTO, S.seq, 6) COLLATE utf8mb4_unicode_ci)) AND T.NOME = OLD.NOME_PRODUTO AND T.CODPROD = OLD.CODPROD
  WHERE S.seq <= CHAR_LENGTH(OLD.NOME_PRODUTO) - 5
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);

CREATE TRIGGER `SIS_PRODUTO_PEDACO_LONGO_INCLUI_NOVO` AFTER UPDATE ON `sis_produto` FOR EACH ROW INSERT IGNORE INTO SIS_PRODUTO_NOME_PEDACO_LONGO (CHAVE, CODPROD, NOME)
  SELECT CRC32(WEIGHT_STRING(SUBSTRING(NEW.NOME_PRODUTO, seq, 6) COLLATE utf8mb4_unicode_ci)), NEW.CODPROD, NEW.NOME_PRODUTO
  FROM seq_1_to_250 WHERE seq <= CHAR_LENGTH(NEW.NOME_PRODUTO) - 5
    AND NOT (CAST(NEW.NOME_PRODUTO AS BINARY) <=> CAST(OLD.NOME_PRODUTO AS BINARY) AND NEW.CODPROD = OLD.CODPROD);
