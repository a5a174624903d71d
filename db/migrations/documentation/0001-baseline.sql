-- The baseline: every table and trigger of this database as the server writes them back.
-- Applied to an empty database it makes them; applied to one made before the schema had
-- versions, or left half made, it makes what is missing or made otherwise (a table, a column,
-- an index, a trigger) as written here. It drops no table, column or row of data, but for what
-- the statements before the structure name.

-- The structure.
CREATE TABLE `vantoris18_formulario` (
  `CFS` int(11) NOT NULL,
  `FORMULARIO` varchar(120) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `DATA_REVISAO` date DEFAULT NULL,
  `REV19` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CFS`),
  KEY `FORMULARIO` (`FORMULARIO`),
  KEY `SIT_REG` (`SIT_REG`,`CMS`,`REV19`),
  KEY `CMS` (`CMS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo` (
  `CMS` int(11) NOT NULL,
  `NOME_MODULO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CMS`),
  KEY `NOME_MODULO` (`NOME_MODULO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo_ast` (
  `ID_MODULO_AST` int(11) NOT NULL AUTO_INCREMENT,
  `CMS` int(11) NOT NULL,
  `AST` int(11) NOT NULL,
  PRIMARY KEY (`ID_MODULO_AST`),
  KEY `CMS` (`CMS`),
  KEY `AST` (`AST`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo_ast_top_prc` (
  `ID_MODULO_PRC` int(11) NOT NULL AUTO_INCREMENT,
  `CMS` int(11) NOT NULL,
  `AST` int(11) NOT NULL,
  `TOP` int(11) NOT NULL,
  `PRC` int(11) NOT NULL,
  PRIMARY KEY (`ID_MODULO_PRC`),
  KEY `CMS` (`CMS`,`AST`,`TOP`),
  KEY `PRC` (`PRC`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo_atversao` (
  `ID_ATVERSAO` int(11) NOT NULL AUTO_INCREMENT,
  `CMS` int(11) NOT NULL,
  `MAIOR` int(11) DEFAULT NULL,
  `MENOR` int(11) DEFAULT NULL,
  `REV` int(11) DEFAULT NULL,
  `CF_ATUA` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `HR_ATUA` varchar(12) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_ATVERSAO`),
  KEY `CMS` (`CMS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo_atversao_ad` (
  `ID_AD` int(11) NOT NULL AUTO_INCREMENT,
  `cCUVNT` int(11) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `MAIOR` int(11) DEFAULT NULL,
  `MENOR` int(11) DEFAULT NULL,
  `REV` int(11) DEFAULT NULL,
  `CF_EM` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(12) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_AD`),
  KEY `cCUVNT` (`cCUVNT`),
  KEY `CMS` (`CMS`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris18_modulo_atversao_atualizacao` (
  `ID_ATUALIZACAO` int(11) NOT NULL AUTO_INCREMENT,
  `CMS` int(11) NOT NULL,
  `MAIOR` int(11) DEFAULT NULL,
  `MENOR` int(11) DEFAULT NULL,
  `REV` int(11) DEFAULT NULL,
  `CF_ATUA` int(11) DEFAULT NULL,
  `DT_ATUA` date DEFAULT NULL,
  `HR_ATUA` varchar(12) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_ATUALIZACAO`),
  KEY `CMS` (`CMS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_breq` (
  `NR_BREQ` int(11) NOT NULL AUTO_INCREMENT,
  `IDtBREQ` int(11) DEFAULT NULL,
  `PKE` int(11) DEFAULT NULL,
  `PRC` int(11) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `TITULO_BREQ` varchar(60) DEFAULT NULL,
  `DESCRICAO_BREQ` varchar(255) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`NR_BREQ`),
  KEY `PKE` (`PKE`,`IDtBREQ`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_breq_pds_arqposicao` (
  `ID_POSICAO` int(11) NOT NULL AUTO_INCREMENT,
  `NR_BREQ` int(11) NOT NULL,
  `POSICAO_BREQ` varchar(255) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` time DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_POSICAO`),
  KEY `NR_BREQ` (`NR_BREQ`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_documento_cursos_afsd` (
  `ID_CURSO` int(11) NOT NULL AUTO_INCREMENT,
  `TITULO` varchar(200) DEFAULT NULL,
  `DETALHE` varchar(400) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_CURSO`),
  KEY `SIT_REG` (`SIT_REG`,`DETALHE`(100))
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_ast` (
  `AST` int(11) NOT NULL,
  `ASSUNTO` varchar(200) DEFAULT NULL,
  `LAST` varchar(60) DEFAULT NULL,
  `FAIXA` varchar(60) DEFAULT NULL,
  `PASTA` varchar(60) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`AST`),
  KEY `ASSUNTO` (`ASSUNTO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_ast_procedimento` (
  `PRC` int(11) NOT NULL,
  `NOME_PROCEDIMENTO` varchar(200) DEFAULT NULL,
  `CFS` int(11) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `TOP` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`PRC`),
  KEY `CFS` (`CFS`,`CMS`),
  KEY `NOME_PROCEDIMENTO` (`NOME_PROCEDIMENTO`),
  KEY `TOP` (`TOP`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_ast_topico` (
  `TOP` int(11) NOT NULL,
  `AST` int(11) DEFAULT NULL,
  `NOME_TOPICO` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`TOP`),
  KEY `AST` (`AST`),
  KEY `NOME_TOPICO` (`NOME_TOPICO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_pke_processo` (
  `PKE` int(11) NOT NULL,
  `SEL` varchar(200) DEFAULT NULL,
  `PROCESSO` varchar(200) DEFAULT NULL,
  `PRC` int(11) DEFAULT NULL,
  `CMER` varchar(120) DEFAULT NULL,
  `IDPKE` int(11) DEFAULT NULL,
  `NR_BREQ` int(11) DEFAULT NULL,
  `DATA` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`PKE`),
  KEY `PRC` (`PRC`,`CMER`),
  KEY `SEL` (`SEL`),
  KEY `SIT_REG` (`SIT_REG`,`IDPKE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_pke_processo_status` (
  `IDPKE` int(11) NOT NULL,
  `STATUS_PROCESSO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`IDPKE`),
  KEY `STATUS_PROCESSO` (`STATUS_PROCESSO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_relatorio` (
  `cREL` int(11) NOT NULL,
  `RELATORIO` varchar(200) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cREL`),
  KEY `RELATORIO` (`RELATORIO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_relatorio_pke` (
  `ID_RELPKE` int(11) NOT NULL AUTO_INCREMENT,
  `PKE` int(11) DEFAULT NULL,
  `cREL` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_RELPKE`),
  KEY `PKE` (`PKE`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_doc_relatorio_rps` (
  `ID_RPS` int(11) NOT NULL AUTO_INCREMENT,
  `cREL` int(11) DEFAULT NULL,
  `PRINT` varchar(120) DEFAULT NULL,
  `NOME_REL` varchar(200) DEFAULT NULL,
  `dRS` varchar(200) DEFAULT NULL,
  `AGRUPADA_POR` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_RPS`),
  KEY `cREL` (`cREL`,`SIT_REG`),
  KEY `PRINT` (`PRINT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_erro` (
  `NR_ERRO` int(11) NOT NULL AUTO_INCREMENT,
  `COD_ERRO` varchar(40) DEFAULT NULL,
  `PKE` varchar(40) DEFAULT NULL,
  `PRC` varchar(40) DEFAULT NULL,
  `CMS` int(11) DEFAULT NULL,
  `ERRO` varchar(255) DEFAULT NULL,
  `QTDE` int(11) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SPK` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `NR_BREQ` int(11) DEFAULT NULL,
  `OPEN_COD` varchar(40) GENERATED ALWAYS AS (case when `SPK` = 975 and `SIT_REG` = 'E' and `COD_ERRO` <> '999999' then `COD_ERRO` end) STORED,
  PRIMARY KEY (`NR_ERRO`),
  UNIQUE KEY `OPEN_COD` (`OPEN_COD`),
  KEY `COD_ERRO` (`COD_ERRO`,`SIT_REG`,`SPK`),
  KEY `NR_BREQ` (`NR_BREQ`),
  KEY `ix_vantoris_erro_cms` (`CMS`,`SIT_REG`,`SPK`,`DT_EM`),
  KEY `ix_vantoris_erro_cus` (`CUS`,`SIT_REG`,`SPK`,`DT_EM`),
  KEY `ix_vantoris_erro_dt` (`DT_EM`,`SIT_REG`,`SPK`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `vantoris_erro_reldetalhe` (
  `ID_RELDETALHE` int(11) NOT NULL AUTO_INCREMENT,
  `NR_ERRO` int(11) NOT NULL,
  `cCUVNT` int(11) DEFAULT NULL,
  `COMPUTADOR` varchar(60) DEFAULT NULL,
  `CUS` int(11) DEFAULT NULL,
  `USUARIO` varchar(120) DEFAULT NULL,
  `DT_EM` date DEFAULT NULL,
  `HR_EM` varchar(8) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_RELDETALHE`),
  KEY `NR_ERRO` (`NR_ERRO`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
