-- @database VANTORIS

CREATE TABLE adm_contrato (
  NR_CTRATO INT NOT NULL PRIMARY KEY,
  CCSP INT NULL,
  CRS INT NULL,
  CMZ INT NULL,
  IDtOpFiscal INT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY ix_adm_contrato_ccsp_crs (CCSP, CRS),
  KEY ix_adm_contrato_ccsp_cmz (CCSP, CMZ),
  KEY ix_adm_contrato_crs (CRS),
  KEY ix_adm_contrato_cmz (CMZ)
) ENGINE=InnoDB;

CREATE TABLE adm_rh_funcionario_custo (
  ID INT AUTO_INCREMENT PRIMARY KEY,
  CRS INT NULL,
  TEC CHAR(1) NULL,
  vDESPESA DECIMAL(19,4) NULL,
  DT_INI DATE NULL,
  DT_FIM DATE NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY ix_funcionario_custo_periodo (TEC, DT_INI),
  KEY ix_funcionario_custo_crs (CRS)
) ENGINE=InnoDB;

-- Daily counters: one row per day, and per day and inspector, counted atomically.
CREATE TABLE ADM_ESTATISTICA_DIA_GERAL (
  DIA DATE NOT NULL PRIMARY KEY,
  QT_VELDO INT NULL
) ENGINE=InnoDB;

CREATE TABLE ADM_ESTATISTICA_DIA_FUNCIONARIO (
  DIA DATE NOT NULL,
  CF INT NOT NULL,
  QT_VELDO INT NULL,
  PRIMARY KEY (DIA, CF)
) ENGINE=InnoDB;

-- The company's employees: the sector each works in (a release right is by sector).
CREATE TABLE SIS_FUNCIONARIO (
  ID INT AUTO_INCREMENT PRIMARY KEY,
  CF INT NOT NULL,
  NOME VARCHAR(120) NULL,
  RAZAO_SOCIAL VARCHAR(120) NULL,
  STATUS CHAR(1) NULL,
  SETOR INT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  NOME_FUNCIONARIO VARCHAR(120) NULL,
  KEY ix_sis_funcionario_cf (CF)
) ENGINE=InnoDB;
